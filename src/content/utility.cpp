/*
 * Maps a game mode to its reader class and runs that reader over the raw level bytes, with a fresh
 * reader for each parse.
 */
#include "content/utility.h"

#include "content/core/bible/bible_data_reader.h"
#include "content/core/math/math_data_reader.h"
#include "content/core/riddles/riddles_data_reader.h"
#include "content/core/spelling/spelling_data_reader.h"
#include "frame/const_value.h"

namespace Lorvane {

std::unique_ptr<Core::DataReader> Utility::CreateReader(GameMode mode) {
  switch (mode) {
    case GameMode::Riddles:
      return std::make_unique<Core::Riddles::RiddlesDataReader>();
    case GameMode::Math:
      return std::make_unique<Core::Math::MathDataReader>();
    case GameMode::Bible:
      return std::make_unique<Core::Bible::BibleDataReader>();
    default:
      return std::make_unique<Core::Spelling::SpellingDataReader>();
  }
}

Core::Collection Utility::Parse(std::span<const std::uint8_t> bytes, GameMode mode) {
  // The reader is a temporary that is destroyed when this statement ends, so no parsing state
  // carries over to the next call.
  return CreateReader(mode)->Parse(bytes, ConstValue::chapterLevelCount);
}

}  // namespace Lorvane

#pragma once
// What the fuzz targets run on one input, shared with the test that replays
// the committed corpus. Inputs that the readers reject must end in
// Core::DataError; anything accepted must hold the model's promises.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "content/configure/configure_manager.h"
#include "content/core/common_question.h"
#include "content/core/data_error.h"
#include "content/core/safety_utils.h"
#include "content/utility.h"

namespace LorvaneFuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

inline void CheckCollection(const Lorvane::Core::Collection& collection) {
  for (const auto& chapter : collection.Chapters()) {
    Require(!chapter.Levels().empty() && chapter.Levels().size() <= 4);
    for (const auto& level : chapter.Levels()) {
      Require(!level.Questions().empty());
      for (const auto& question : level.Questions()) {
        Require(question != nullptr);
        if (const auto* common = dynamic_cast<const Lorvane::Core::CommonQuestion*>(question.get())) {
          Require(common->Options().size() == 4);
          for (std::size_t i = 0; i < 4; ++i) Require(common->Options()[i]->IsAnswer() == (i == 0));
        }
      }
    }
  }
}

// First byte: bit 0 set = the rest is a packed file as stored; clear = the
// rest is plain text, packed first so the whole read path runs on it.
// Bits 1-2 choose the reader.
inline void FuzzLevel(const std::uint8_t* data, std::size_t size) {
  using namespace Lorvane;
  if (size == 0) return;
  static constexpr GameMode kModes[] = {GameMode::Normal, GameMode::Math, GameMode::Bible, GameMode::Riddles};
  const GameMode mode = kModes[(data[0] >> 1) & 3];
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  try {
    if (data[0] & 1) {
      CheckCollection(Utility::Parse(rest, mode));
    } else {
      const auto packed = Core::SafetyUtils::Encrypt(rest, Core::SafetyUtils::SecretKey());
      CheckCollection(Utility::Parse(packed, mode));
    }
  } catch (const Core::DataError&) {
  }
}

// The configuration reader: a document it accepts must survive ToJson.
inline void FuzzConfig(const std::uint8_t* data, std::size_t size) {
  using Lorvane::Configure::ConfigureManager;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto config = ConfigureManager::TryFromJson(text, error)) {
    Require(ConfigureManager::FromJson(ConfigureManager::ToJson(*config)) == *config);
  } else {
    Require(!error.empty());
  }
  try {
    ConfigureManager::FromPackagedText(text);
  } catch (const Lorvane::Core::DataError&) {
  }
}

}  // namespace LorvaneFuzz

#pragma once
// Reads a level data file of any game mode with the mode's reader.
#include <cstdint>
#include <memory>
#include <span>

#include "content/core/collection.h"
#include "content/core/data_reader.h"
#include "frame/shared_types.h"

namespace Lorvane {

class Utility {
 public:
  // The reader of a mode: Riddles, Math and Bible have their own; every
  // other mode (Normal, Trivia, DailyChallenge) uses the spelling reader.
  static std::unique_ptr<Core::DataReader> CreateReader(GameMode mode);
  // Deciphers and parses with chapters of four levels; throws Core::DataError.
  static Core::Collection Parse(std::span<const std::uint8_t> bytes, GameMode mode);
};

}  // namespace Lorvane

#pragma once
// Names for simulated competitors (and the player's suggested nickname):
// a name from the flag's language, sometimes with a number, or a random code.
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "leaderboard/case_insensitive_id_set.h"

namespace Lorvane::Leaderboard {

class FakeIdCreator {
 public:
  static constexpr std::string_view letters = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr int randomIdLength = 6;
  static constexpr int maxIdLength = 15;

  // A random code not in `ids`; the caller records it.
  static std::string Create(const CaseInsensitiveIdSet& ids);
  // A name of `names` (shuffled in place by `random`) not in `ids`, perhaps
  // with a number, at most 15 characters; a random code once the names run
  // out. Without a source, one seeded from the shared generator is used.
  static std::string Create(const CaseInsensitiveIdSet& ids, std::vector<std::string>& names,
                            Engine::SeededRandom* random);
  // Six characters of `letters` from the shared generator.
  static std::string GenerateRandomId();
  // The first character upper or lower case, evenly.
  static std::string RandomFirstLetter(const std::string& name, Engine::SeededRandom& random);

  // Characters (code points) of UTF-8 text.
  static int CharacterCount(std::string_view utf8);
};

}  // namespace Lorvane::Leaderboard

#include "leaderboard/fake_id_creator.h"

#include <cctype>
#include <optional>
#include <utility>

#include "engine/text_case.h"

namespace Lorvane::Leaderboard {

namespace {

std::size_t FirstCharacterLength(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  return n > utf8.size() ? utf8.size() : n;
}

}  // namespace

int FakeIdCreator::CharacterCount(std::string_view utf8) {
  int count = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::string FakeIdCreator::GenerateRandomId() {
  std::string id(randomIdLength, ' ');
  for (char& c : id) c = letters[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(letters.size())))];
  return id;
}

std::string FakeIdCreator::Create(const CaseInsensitiveIdSet& ids) {
  std::string id;
  do {
    id = GenerateRandomId();
  } while (ids.Contains(id));
  return id;
}

std::string FakeIdCreator::RandomFirstLetter(const std::string& name, Engine::SeededRandom& random) {
  if (name.empty()) return name;
  const bool upper = random.NextDouble() < 0.5;
  const auto lead = static_cast<unsigned char>(name[0]);
  if (lead < 0x80) {
    // Plain ASCII, nearly every name: no need for the Unicode case tables.
    std::string out = name;
    out[0] = static_cast<char>(upper ? std::toupper(lead) : std::tolower(lead));
    return out;
  }
  const std::size_t n = FirstCharacterLength(name);
  const std::string_view first(name.data(), n);
  return (upper ? Engine::TextCase::ToUpper(first) : Engine::TextCase::ToLower(first)) + name.substr(n);
}

std::string FakeIdCreator::Create(const CaseInsensitiveIdSet& ids, std::vector<std::string>& names,
                                  Engine::SeededRandom* random) {
  std::optional<Engine::SeededRandom> own;
  if (!random) {
    own.emplace(static_cast<std::uint64_t>(Engine::Random::Range(0, 1001)));
    random = &*own;
  }
  // Shuffled as it is walked: nearly every call takes the first name, and a
  // full shuffle of a few hundred names for each of 998 entries would be most
  // of the cost of a board. Each step draws uniformly from the names not yet
  // visited, so the visiting order is a uniform shuffle all the same.
  const int count = static_cast<int>(names.size());
  for (int i = 0; i < count; ++i) {
    const int k = random->Next(i, count);
    if (k != i) std::swap(names[static_cast<std::size_t>(i)], names[static_cast<std::size_t>(k)]);
    const std::string candidate = RandomFirstLetter(names[static_cast<std::size_t>(i)], *random);
    // Neither an empty line nor an over-long name of a list becomes an id as is.
    const int bare = CharacterCount(candidate);
    if (bare >= 1 && bare <= maxIdLength && !ids.Contains(candidate) && random->NextDouble() < 0.3) return candidate;
    for (int n = random->Next(10, 1000);; ++n) {
      std::string numbered = candidate + std::to_string(n);
      if (ids.Contains(numbered)) continue;
      const int length = CharacterCount(numbered);
      if (length >= 1 && length <= maxIdLength) return numbered;
      break;
    }
  }
  return Create(ids);
}

}  // namespace Lorvane::Leaderboard

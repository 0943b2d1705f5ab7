#pragma once
// Ids in use on a board. Two ids that differ only in letter case read as the
// same name on screen, so they count as the same id.
#include <string>
#include <string_view>
#include <unordered_set>

namespace Lorvane::Leaderboard {

class CaseInsensitiveIdSet {
 public:
  // True when the id was not present yet.
  bool Add(std::string_view id) { return keys.insert(Fold(id)).second; }
  bool Contains(std::string_view id) const { return keys.contains(Fold(id)); }
  std::size_t Count() const { return keys.size(); }
  void Reserve(std::size_t n) { keys.reserve(n); }

  // Lower case; plain ASCII (nearly every id) skips the Unicode mapping.
  static std::string Fold(std::string_view id);

 private:
  std::unordered_set<std::string> keys;
};

}  // namespace Lorvane::Leaderboard

/*
 * Folds ids to lower case, byte by byte for as long as they are ASCII.
 */
#include "leaderboard/case_insensitive_id_set.h"

#include "engine/text_case.h"

namespace Lorvane::Leaderboard {

std::string CaseInsensitiveIdSet::Fold(std::string_view id) {
  std::string out(id);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    // The first non-ASCII byte discards the partly folded copy and maps the whole id from the
    // start.
    if (u >= 0x80) return Engine::TextCase::ToLower(id);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace Lorvane::Leaderboard

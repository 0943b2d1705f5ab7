#include "localization/framework/thai_mark_adjuster.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

namespace GameFramework::Localization {

namespace {

constexpr UChar32 kSaraAm = 0x0E33;

// Stacking rank of a Thai combining mark; -1 for anything else.
int Rank(UChar32 c) {
  if (c >= 0x0E38 && c <= 0x0E3A) return 0;                                   // below vowels
  if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47) return 1;  // above vowels
  if (c == 0x0E4D || c == 0x0E4E) return 1;                                   // nikhahit, yamakkan
  if (c >= 0x0E48 && c <= 0x0E4C) return 2;                                   // tone marks, thanthakhat
  return -1;
}

}  // namespace

std::string ThaiMarkAdjuster::Adjust(std::string_view utf8) {
  const icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  std::vector<UChar32> in;
  for (int32_t i = 0; i < u.length();) {
    const UChar32 cp = u.char32At(i);
    in.push_back(cp);
    i += U16_LENGTH(cp);
  }
  // Each run of marks (SARA AM included) after a base is put in stacking
  // order, with SARA AM last.
  std::vector<UChar32> out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size();) {
    if (Rank(in[i]) < 0 && in[i] != kSaraAm) {
      out.push_back(in[i++]);
      continue;
    }
    std::vector<UChar32> marks;
    int saraAm = 0;
    for (; i < in.size() && (Rank(in[i]) >= 0 || in[i] == kSaraAm); ++i) {
      if (in[i] == kSaraAm)
        ++saraAm;
      else
        marks.push_back(in[i]);
    }
    std::stable_sort(marks.begin(), marks.end(), [](UChar32 a, UChar32 b) { return Rank(a) < Rank(b); });
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    out.insert(out.end(), marks.begin(), marks.end());
    out.insert(out.end(), static_cast<std::size_t>(saraAm), kSaraAm);
  }
  icu::UnicodeString result;
  for (UChar32 c : out) result.append(c);
  std::string s;
  result.toUTF8String(s);
  return s;
}

}  // namespace GameFramework::Localization

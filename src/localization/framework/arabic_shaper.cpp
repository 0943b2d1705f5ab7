#include "localization/framework/arabic_shaper.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <vector>

#include "engine/rich_text.h"

namespace GameFramework::Localization {

namespace {

// Direction of the first strong letter: 1 right-to-left, 0 left-to-right, -1 none.
int FirstStrong(std::string_view utf8) {
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  for (int32_t i = 0; i < u.length();) {
    const UChar32 cp = u.char32At(i);
    const UCharDirection d = u_charDirection(cp);
    if (d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC) return 1;
    if (d == U_LEFT_TO_RIGHT) return 0;
    i += U16_LENGTH(cp);
  }
  return -1;
}

// One code point of Supplementary Private Use Area-A per tag: it is never a
// prefix of another placeholder (unlike "Tag1" and "Tag10") and the shaper
// leaves it alone.
std::string Placeholder(std::size_t index) {
  std::string out;
  icu::UnicodeString(static_cast<UChar32>(0xF0000 + static_cast<UChar32>(index))).toUTF8String(out);
  return out;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of the tag starting at `i`: "<name=value>" (value of letters,
// digits, ', " and #) or "</name>"; 0 when none starts there.
std::size_t TagAt(std::string_view s, std::size_t i) {
  if (s[i] != '<') return 0;
  std::size_t j = i + 1;
  const bool closing = j < s.size() && s[j] == '/';
  if (closing) ++j;
  const std::size_t nameStart = j;
  while (j < s.size() && IsAsciiLetter(s[j])) ++j;
  if (j == nameStart || j >= s.size()) return 0;
  if (closing) return s[j] == '>' ? j + 1 - i : 0;
  if (s[j] != '=') return 0;
  const std::size_t valueStart = ++j;
  while (j < s.size() && (IsAsciiLetter(s[j]) || (s[j] >= '0' && s[j] <= '9') || s[j] == '\'' || s[j] == '"' || s[j] == '#'))
    ++j;
  if (j == valueStart || j >= s.size() || s[j] != '>') return 0;
  return j + 1 - i;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string ArabicShaper::Shape(std::string_view utf8) {
  UErrorCode err = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(err);
  std::string out;
  if (U_SUCCESS(err) && nfc) {
    const icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    const icu::UnicodeString n = nfc->normalize(u, err);
    if (U_SUCCESS(err)) n.toUTF8String(out);
  }
  if (U_FAILURE(err)) out.assign(utf8);
  return out;
}

std::string ArabicShaper::ShapeKeepingTags(std::string_view utf8) {
  std::string text(utf8);
  std::vector<std::string> tags;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (const std::size_t n = TagAt(text, i)) {
      tags.push_back(text.substr(i, n));
      i += n - 1;
    }

  std::string shaped;
  if (tags.empty()) {
    shaped = Shape(text);
  } else {
    for (std::size_t i = 0; i < tags.size(); ++i) ReplaceAll(text, tags[i], Placeholder(i));
    shaped = Shape(text);
    for (std::size_t i = 0; i < tags.size(); ++i) ReplaceAll(shaped, Placeholder(i), tags[i]);
  }
  // The paragraph direction comes from the first strong letter; tags and
  // leading numbers must not turn an Arabic sentence left-to-right.
  const std::string plain = Engine::RichText::Strip(shaped);
  if (HasRightToLeft(plain) && !StartsRightToLeft(plain)) shaped.insert(0, kRightToLeftMark);
  return shaped;
}

bool ArabicShaper::StartsRightToLeft(std::string_view utf8) { return FirstStrong(utf8) == 1; }

bool ArabicShaper::HasRightToLeft(std::string_view utf8) {
  const icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  for (int32_t i = 0; i < u.length();) {
    const UChar32 cp = u.char32At(i);
    const UCharDirection d = u_charDirection(cp);
    if (d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC) return true;
    i += U16_LENGTH(cp);
  }
  return false;
}

}  // namespace GameFramework::Localization

/*
 * Converts UTF-8 to ICU's UTF-16 strings, to cut text at character boundaries or compare letters
 * by their folded forms. Neither function keeps state between calls, and an ICU failure yields a
 * coarser answer, not an error.
 */
#include "engine/grapheme_splitter.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <memory>

namespace Engine {

std::vector<std::string> GraphemeSplitter::Split(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  const icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !it) {
    // Without break rules (missing ICU data) whole code points are the safest split.
    for (int32_t i = 0; i < u.length();) {
      // Steps by code point, not by UTF-16 unit: U+1F600 takes two units, so i goes from 0 to 2
      // and the surrogate pair stays whole.
      const int32_t next = u.moveIndex32(i, 1);
      std::string piece;
      u.tempSubStringBetween(i, next).toUTF8String(piece);
      out.push_back(std::move(piece));
      i = next;
    }
    return out;
  }
  // The iterator refers to u without owning it, so u must stay alive and unchanged throughout the
  // loop.
  it->setText(u);
  int32_t start = it->first();
  // Each end becomes the next start, so pieces leave no gaps: "e", U+0301, "x" has boundaries 0,
  // 2, 3 and gives two pieces.
  for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
    std::string piece;
    u.tempSubStringBetween(start, end).toUTF8String(piece);
    out.push_back(std::move(piece));
  }
  return out;
}

bool GraphemeSplitter::SameLetter(std::string_view a, std::string_view b) {
  // Identical bytes match even when the folding data cannot load.
  if (a == b) return true;
  UErrorCode status = U_ZERO_ERROR;
  // Case folding over the compatibility-normalised forms: a key typed as a
  // precomposed letter matches the same letter stored decomposed.
  const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status) || !fold) return false;
  const icu::UnicodeString x = fold->normalize(
      icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size()))), status);
  const icu::UnicodeString y = fold->normalize(
      icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), static_cast<int32_t>(b.size()))), status);
  // One check covers both calls, since ICU functions do nothing once status holds a failure.
  return U_SUCCESS(status) && x == y;
}

}  // namespace Engine

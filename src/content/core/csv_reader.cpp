#include "content/core/csv_reader.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Lorvane::Core {

namespace {
constexpr std::array<bool, 256> MakeTable(std::string_view specials) {
  std::array<bool, 256> t{};
  for (char c : specials) t[static_cast<unsigned char>(c)] = true;
  return t;
}
// Characters that end a plain run outside and inside quotes.
constexpr std::array<bool, 256> kOutside = MakeTable(",\"\r\n");
constexpr std::array<bool, 256> kInside = MakeTable("\\\"\r\n");

// The first position at or after `from` whose byte is in `table` (whose four
// members are `a` to `d`), or `n`. Cells are long runs of plain text, so the
// search goes sixteen bytes at a time where the processor allows.
inline std::size_t FindSpecial(const char* s, std::size_t from, std::size_t n, const std::array<bool, 256>& table,
                               char a, char b, char c, char d) {
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c), vd = _mm_set1_epi8(d);
  while (from + 16 <= n) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + from));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                     _mm_or_si128(_mm_cmpeq_epi8(x, vc), _mm_cmpeq_epi8(x, vd)));
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    from += 16;
  }
#else
  (void)a, (void)b, (void)c, (void)d;
#endif
  while (from < n && !table[static_cast<unsigned char>(s[from])]) ++from;
  return from;
}

}  // namespace

bool CsvReader::Next(Row& row, int& rowLine) {
  row.clear();
  field_.clear();
  bool started = false;
  const char* s = text_.data();
  const std::size_t n = text_.size();
  while (pos_ < n) {
    if (!inQuotes_) {
      if (!started) {
        // Line ends between rows only count lines.
        const char c = s[pos_];
        if (c != '\r' && c != '\n') {
          started = true;
          rowLine = line_;
        }
      }
      const std::size_t j = FindSpecial(s, pos_, n, kOutside, ',', '"', '\r', '\n');
      if (j == n) {
        field_.append(s + pos_, j - pos_);
        pos_ = n;
        break;
      }
      const char c = s[j];
      if (c == ',' || c == '\r' || c == '\n') {
        if (field_.empty()) {
          if (j > pos_ || c == ',') row.emplace_back(s + pos_, j - pos_);
        } else {
          field_.append(s + pos_, j - pos_);
          row.emplace_back(field_);
          field_.clear();
        }
        pos_ = j + 1;
        if (c != ',') {
          CountLineEnd(c);
          if (!row.empty()) return true;
        }
      } else {  // '"': quoted mode, wherever the quote is
        field_.append(s + pos_, j - pos_);
        pos_ = j + 1;
        inQuotes_ = true;
      }
    } else {
      const std::size_t j = FindSpecial(s, pos_, n, kInside, '\\', '"', '\r', '\n');
      field_.append(s + pos_, j - pos_);
      if (j == n) {
        pos_ = n;
        break;
      }
      const char c = s[j];
      const char next = j + 1 < n ? s[j + 1] : '\0';
      if (c == '\\') {
        if (next == '"') {
          field_.push_back('"');
          pos_ = j + 2;
        } else if (next == 'n') {
          field_.push_back('\n');
          pos_ = j + 2;
        } else {
          field_.push_back('\\');
          pos_ = j + 1;
        }
      } else if (c == '"' && next == '"') {
        field_.push_back('"');
        pos_ = j + 2;
      } else if (c == '"') {
        row.emplace_back(field_);
        field_.clear();
        inQuotes_ = false;
        pos_ = j + 1;
        if (next == ',') ++pos_;
      } else {  // a line end inside quotes is kept, and counted
        field_.push_back(c);
        pos_ = j + 1;
        CountLineEnd(c);
      }
    }
  }
  if (!field_.empty()) {
    row.emplace_back(field_);
    field_.clear();
  }
  return !row.empty();
}

// CR LF is one line end; a CR alone is one too.
void CsvReader::CountLineEnd(char c) {
  if (c == '\n') {
    ++line_;
  } else if (c == '\r' && !(pos_ < text_.size() && text_[pos_] == '\n')) {
    ++line_;
  }
}

}  // namespace Lorvane::Core

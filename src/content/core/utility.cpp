/*
 * Splits cells into items at bars, joins items back, and builds shuffled copies of questions. Both
 * kinds of copy go through SortByFreshKeys, which draws one random key per element in input order
 * and sorts by it, so shuffling advances the shared random source. The source question is only
 * read, but a multiple-choice copy points at the same option objects.
 */
#include "content/core/utility.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "content/core/text_encoding.h"
#include "engine/grapheme_splitter.h"
#include "engine/random.h"

namespace Lorvane::Core {

namespace {

using Key = std::array<std::uint8_t, 16>;

Key FreshKey() {
  Key key;
  Engine::Random::Source().NextBytes16(key.data());
  return key;
}

// Orders `values` by one fresh random key each.
template <class T>
std::vector<T> SortByFreshKeys(std::vector<T> values) {
  std::vector<std::pair<Key, T>> keyed;
  keyed.reserve(values.size());
  for (auto& v : values) keyed.emplace_back(FreshKey(), std::move(v));
  // Only the keys are compared, so T needs no ordering of its own; elements with equal keys would
  // keep their input order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  values.clear();
  for (auto& [key, v] : keyed) values.push_back(std::move(v));
  return values;
}

}  // namespace

std::vector<std::string> Utility::Split(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  if (text.find('\\') == std::string_view::npos) {
    // No escapes: every bar ends an item.
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find(dataSeparator, start)) != std::string_view::npos; start = bar + 1)
      items.emplace_back(text.substr(start, bar - start));
    // The rest after the last bar is added even when empty, so "a|" gives "a" and an empty item.
    items.emplace_back(text.substr(start));
    return items;
  }
  std::string buffer;
  for (char c : text) {
    if (c == dataSeparator) {
      // The backslash is already in the buffer when its bar arrives, so the bar overwrites it:
      // a\|b|c gives "a|b" and "c".
      if (!buffer.empty() && buffer.back() == '\\') {
        buffer.back() = dataSeparator;
      } else {
        items.push_back(std::move(buffer));
        // A moved-from string has an unspecified value, so it is cleared before the next item.
        buffer.clear();
      }
    } else {
      buffer.push_back(c);
    }
  }
  items.push_back(std::move(buffer));
  return items;
}

std::string Utility::Join(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(dataSeparator);
    for (char c : items[i]) {
      if (c == dataSeparator) out.push_back('\\');
      out.push_back(c);
    }
  }
  return out;
}

// The result is a plain CommonQuestion whatever the source's derived kind, so a dynamic_cast to
// that kind gives null on the copy.
std::shared_ptr<CommonQuestion> Utility::NewRandomOptionQuestion(const CommonQuestion& question) {
  auto copy = std::make_shared<CommonQuestion>();
  copy->SetFixed(question.Fixed());
  copy->SetTip(question.Tip());
  copy->SetImage(question.Image());
  copy->SetDifficulty(question.Difficulty());
  copy->SetText(question.Text());
  copy->Tags() = question.Tags();
  copy->SetMessage(question.Message());
  copy->Options() = SortByFreshKeys(question.Options());
  return copy;
}

std::shared_ptr<Riddles::RiddlesQuestion> Utility::NewRandomLetterQuestion(const Riddles::RiddlesQuestion& question) {
  auto copy = std::make_shared<Riddles::RiddlesQuestion>();
  copy->SetText(question.Text());
  copy->SetAnswer(question.Answer());
  // Shuffled by whole letters: a code-point shuffle could part an accent or a
  // Thai vowel mark from its letter and show it alone on a tile.
  std::string key;
  for (auto& letter : SortByFreshKeys(Engine::GraphemeSplitter::Split(question.Key()))) key += letter;
  copy->SetKey(std::move(key));
  return copy;
}

}  // namespace Lorvane::Core

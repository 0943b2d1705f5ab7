/*
 * Turns a streak count and four milestones into positions, fill levels, box states and text,
 * without keeping any state. The first milestone is the start of the bar and the last its end, so
 * boxes and fill share one scale.
 */
#include "progression/winning_streak/winning_streak_progress_model.h"

#include <cstdio>

#include "frame/const_value.h"

namespace Lorvane::Strategy::WinningStreak {

namespace {
// Equal first and last milestones would make the divisions below divide by zero.
bool Valid(const WinningStreakProgressModel::Group& group) { return group.size() == 4 && group[3] != group[0]; }
}  // namespace

// With {6, 9, 12, 15} and a width of 300, box 0 sits at 3 / 9 * 300 = 100, or at 200 when
// mirrored. Bad input gives the start edge.
float WinningStreakProgressModel::BoxPosition(const Group& group, int index, float barWidth, bool isReverse) {
  if (!Valid(group) || index < 0 || index > 2) return isReverse ? barWidth : 0.0f;
  const float x = static_cast<float>(group[static_cast<std::size_t>(index) + 1] - group[0]) /
                  static_cast<float>(group[3] - group[0]) * barWidth;
  return isReverse ? barWidth - x : x;
}

std::int32_t WinningStreakProgressModel::BoxNumber(const Group& group, int index) {
  if (group.size() != 4 || index < 0 || index > 2) return 0;
  return group[static_cast<std::size_t>(index) + 1];
}

float WinningStreakProgressModel::Fill(std::int32_t count, const Group& group) {
  if (!Valid(group)) return 0.0f;
  float fill = static_cast<float>(count - group[0]) / static_cast<float>(group[3] - group[0]);
  // A count of 6 in {6, 9, 12, 15} would give 0 and is raised to 0.02; a count below the start is
  // negative and clamps to 0.
  if (fill == 0.0f && group[0] != 0) fill = 0.02f;
  return fill < 0.0f ? 0.0f : fill > 1.0f ? 1.0f : fill;
}

// BoxNumber returns 0 for a bad group or index, and the test above 0 keeps that from counting as
// collected. CanCollect is not returned here; GetCanCollectBoxIndex finds that box.
WinningStreakProgressModel::BoxState WinningStreakProgressModel::GetBoxState(std::int32_t count, const Group& group,
                                                                             int index) {
  return count >= BoxNumber(group, index) && BoxNumber(group, index) > 0 ? BoxState::Collected : BoxState::Normal;
}

int WinningStreakProgressModel::GetCanCollectBoxIndex(std::int32_t count, const Group& group) {
  if (group.size() != 4) return -1;
  for (int i = 0; i < 3; ++i)
    if (group[static_cast<std::size_t>(i) + 1] == count) return i;
  return -1;
}

float WinningStreakProgressModel::ChapterFill(int levelIndex, int stepCount) {
  if (stepCount <= 0) return 0.0f;
  // The second modulo brings a negative index into range: with ten levels per chapter, -1 would
  // become 9.
  const int step = ((levelIndex % ConstValue::chapterLevelCount) + ConstValue::chapterLevelCount) %
                   ConstValue::chapterLevelCount;
  return static_cast<float>(step) / static_cast<float>(stepCount);
}

std::string WinningStreakProgressModel::NumberText(std::uint32_t rgb, int size, std::int32_t count) {
  char buffer[96];
  // The mask limits the color to six hex digits. Even with two 11-character numbers the text has
  // 59 characters, so it fits the buffer.
  std::snprintf(buffer, sizeof buffer, "<color=#%06X><size=%d>%d</size></color>", rgb & 0xFFFFFFu, size, count);
  return buffer;
}

std::vector<std::string> WinningStreakProgressModel::AdditionParts(std::int32_t value) {
  if (value <= 0) return {std::to_string(value)};
  return {"+", std::to_string(value)};
}

}  // namespace Lorvane::Strategy::WinningStreak

#pragma once
// What the streak widgets of the win and failure screens show, apart from
// how they draw it: where the three gift boxes sit on the milestone bar, how
// full the bar is, which box is collected or ready, the streak number's
// markup and the floating "+n". The widgets animate between these values.
#include <cstdint>
#include <string>
#include <vector>

namespace Lorvane::Strategy::WinningStreak {

class WinningStreakProgressModel {
 public:
  using Group = std::vector<std::int32_t>;
  enum class BoxState { Normal = 0, CanCollect = 1, Collected = 2 };

  static constexpr float duration = 0.75f;
  static constexpr float textDuration = 0.5f;
  static constexpr float chapterProgressDuration = 0.4f;

  // Offset of box `index` (0..2) from the bar's start edge, mirrored from the
  // far edge when the language reads right to left.
  static float BoxPosition(const Group& group, int index, float barWidth, bool isReverse);
  // The number box `index` shows.
  static std::int32_t BoxNumber(const Group& group, int index);
  // 0..1; a later group never shows an empty bar.
  static float Fill(std::int32_t count, const Group& group);
  // Collected once the count has reached the box's milestone.
  static BoxState GetBoxState(std::int32_t count, const Group& group, int index);
  // The box whose milestone the count has just reached (the first of the
  // three), -1 when none.
  static int GetCanCollectBoxIndex(std::int32_t count, const Group& group);
  // The chapter bar after `levelIndex`: a step per level of the chapter.
  static float ChapterFill(int levelIndex, int stepCount);

  // "<color=#RRGGBB><size=S>n</size></color>"; `rgb` as 0xRRGGBB.
  static std::string NumberText(std::uint32_t rgb, int size, std::int32_t count);
  // The parts of the floating addition in logical order ("+", "3"), or the
  // bare number when it is not positive; the caller joins them in reading order.
  static std::vector<std::string> AdditionParts(std::int32_t value);
};

}  // namespace Lorvane::Strategy::WinningStreak

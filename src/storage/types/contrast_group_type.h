#pragma once
// The A/B test group a player was drawn into.
namespace Lorvane::Strategy::Contrast {

enum class ContrastGroupType {
  Normal = 0, NativeAds = 1, WinningStreak = 2, FullAdsExist = 3, FontSize = 4, StartGame = 5, Options = 6,
  NewMode1 = 7, Leaderboard = 8, Props = 9, HeadLevel = 10, NewMode27 = 11, ProfileAchievement = 12,
  DailyChallenge = 13
};

}  // namespace Lorvane::Strategy::Contrast

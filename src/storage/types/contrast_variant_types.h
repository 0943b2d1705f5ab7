#pragma once
// The variant of each A/B test, one namespace per test. Most are only kept in
// the stored record; the daily-challenge ones are read by that feature.
namespace Lorvane::Strategy::Contrast {

namespace NativeAds {
enum class NativeAdsType { Normal = 0, Native = 1 };
}
namespace WinningStreak {
enum class WinningStreakType { Normal = 0, WinningStreak = 1 };
}
namespace FullAdsExist {
enum class FullAdsExistType { None = 0, Exist = 1 };
}
namespace FontSize {
enum class FontSizeType { Normal = 0, New = 1, New_Biggest = 2 };
}
namespace StartGame {
enum class StartGameType { Normal = 0, Guide = 1 };
}
namespace Options {
enum class OptionsType { Normal = 0, Simple = 1 };
}
namespace NewMode1 {
enum class NewMode1Type { Normal = 0, AddOneMode = 1, AddThreeMode = 2 };
}
namespace Leaderboard {
enum class LeaderboardType { Normal = 0, Leaderboard = 1 };
}
namespace Props {
enum class PropsType { Normal = 0, NewEraseProps = 1, NewHintProps = 2, NewBothProps = 3, ThreeProps = 4, ThreePropsNewErase = 5 };
}
namespace HeadLevel {
enum class HeadLevelType { Normal = 0, New = 1 };
}
namespace NewMode27 {
enum class NewMode27Type { Normal = 0, Riddle = 1, Trivia = 2 };
}
namespace ProfileAchievement {
enum class ProfileAchievementType { Normal = 0, Profile = 1, Achievement = 2, Both = 3 };
}
namespace DailyChallenge {
enum class DailyChallengeType { Normal = 0, CompleteFixed = 1, CompleteChange = 2, Score = 3 };
enum class DailyChallengeState { Uninitialized = 0, InProgress = 1, Guide = 2, Expired = 3 };
}  // namespace DailyChallenge

}  // namespace Lorvane::Strategy::Contrast

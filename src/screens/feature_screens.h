#pragma once
// The views of the game's features beyond play itself, each registering its
// controllers and components with the template registries. Called by
// RegisterScreens; each is harmless to call again.
namespace Lorvane::Screens {

void RegisterLanguageScreens();
void RegisterDialogScreens();
void RegisterCalendarScreens();
void RegisterAchievementScreens();
void RegisterDailyRewardScreens();
void RegisterProfileScreens();
void RegisterLeaderboardScreens();
void RegisterStreakScreens();

}  // namespace Lorvane::Screens

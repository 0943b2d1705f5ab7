/*
 * Pairs enumerations with name tables, so a value can be turned into text through ToString and
 * text back into a value through the table's Parse. A table is indexed by the enumerator's number,
 * so numbers must run from 0 without gaps and names must stand in the same order. Stored data may
 * hold either form, so renumbering or renaming a member changes what existing data means.
 */
#pragma once
// Enumerations every layer shares: game modes, content languages and the
// screens by which views are opened.
#include <string>
#include <string_view>

#include "frame/enum_names.h"

namespace Lorvane {

enum class GameMode { Normal = 0, Bible = 1, Math = 2, Riddles = 3, Trivia = 4, DailyChallenge = 5 };
// The count must match the enumeration: too many names do not compile, while too few leave empty
// names at the end. A value outside the table, such as 6 here, gives an empty name.
inline constexpr GameFramework::EnumNames<GameMode, 6> kGameModeNames{
    {"Normal", "Bible", "Math", "Riddles", "Trivia", "DailyChallenge"}};
inline std::string_view ToString(GameMode m) { return kGameModeNames.Name(m); }

}  // namespace Lorvane

namespace GameFramework::Localization {

enum class Language {
  English = 0, Spanish = 1, Portuguese = 2, French = 3, German = 4, Italian = 5, Polish = 6, Russian = 7,
  Arabic = 8, Finnish = 9, Danish = 10, Thai = 11, Vietnamese = 12, Norwegian = 13, Swedish = 14, Czech = 15,
  Dutch = 16, Hungarian = 17, Icelandic = 18
};
// A new language goes at the end of both lists, and the 19 rises with it.
inline constexpr GameFramework::EnumNames<Language, 19> kLanguageNames{
    {"English", "Spanish", "Portuguese", "French", "German", "Italian", "Polish", "Russian", "Arabic", "Finnish",
     "Danish", "Thai", "Vietnamese", "Norwegian", "Swedish", "Czech", "Dutch", "Hungarian", "Icelandic"}};
inline std::string_view ToString(Language l) { return kLanguageNames.Name(l); }

}  // namespace GameFramework::Localization

namespace Lorvane::UI::View {

enum class ViewType {
  Loading = 0, Home = 1, Game = 2, Failed = 3, Recovery = 4, Win = 5, Shop = 6, FreeDiamonds = 7, DailyReward = 8,
  Rate = 9, Guide = 10, Pause = 11, Settings = 12, Quit = 13, Language = 14, AllComplete = 15, AppUpdate = 16,
  Level = 17, BibleList = 18, BibleContent = 19, Leaderboard = 20, LeaderboardReward = 21, RatingTip = 22,
  Profile = 23, AvatarSelection = 24, Calendar = 25, Achievement = 26, EnterNewName = 27
};
// Position decides the name: Win is 5 and "Win" is the sixth entry. Parse needs the exact
// spelling, including case.
inline constexpr GameFramework::EnumNames<ViewType, 28> kViewTypeNames{
    {"Loading", "Home", "Game", "Failed", "Recovery", "Win", "Shop", "FreeDiamonds", "DailyReward", "Rate", "Guide",
     "Pause", "Settings", "Quit", "Language", "AllComplete", "AppUpdate", "Level", "BibleList", "BibleContent",
     "Leaderboard", "LeaderboardReward", "RatingTip", "Profile", "AvatarSelection", "Calendar", "Achievement",
     "EnterNewName"}};
inline std::string_view ToString(ViewType v) { return kViewTypeNames.Name(v); }

// Has no name table, so it has no ToString.
enum class ViewLayer { GameViewLayer = 0, PopupLayer = 1, GuideLayer = 2 };

}  // namespace Lorvane::UI::View

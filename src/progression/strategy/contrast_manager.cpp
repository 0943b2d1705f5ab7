/*
 * Assigns the player to one contrast group and builds resource paths below a base directory.
 * Initialize picks the group from the install version and the language, stores it with a flag and
 * logs it.
 */
#include "progression/strategy/contrast_manager.h"

#include "frame/enum_names.h"
#include "frame/log_manager.h"
#include "gameplay/user_records.h"

namespace Lorvane::Strategy::Contrast {

namespace {
constexpr GameFramework::EnumNames<ContrastGroupType, 14> kGroupNames{
    {"Normal", "NativeAds", "WinningStreak", "FullAdsExist", "FontSize", "StartGame", "Options", "NewMode1",
     "Leaderboard", "Props", "HeadLevel", "NewMode27", "ProfileAchievement", "DailyChallenge"}};
}  // namespace

Storage::StorageDatas::ContrastData& ContrastManager::ContrastData() { return *Lorvane::Game::UserRecords::Contrast(); }

void ContrastManager::Initialize() {
  auto& data = ContrastData();
  // The flag makes the choice happen once: a later change of language does not move the player to
  // another group.
  if (!data.IsInitialize()) {
    const auto* version = Lorvane::Game::UserRecords::Version();
    const auto* settings = Lorvane::Game::UserRecords::Settings();
    // Without a version record the code is -1, which leads to Normal. Missing settings count as
    // English and so do not rule out the draw.
    const int versionCode = version ? version->InstallVersionCode() : -1;
    const Language language = settings ? settings->Language() : Language::English;
    const ContrastGroupType group = GetGroupType(versionCode, language);
    data.SetContrastGroupType(group);
    data.SetIsInitialize(true);
    GameFramework::LogManager::Log("Contrast: { Group: " + std::string(kGroupNames.Name(group)) + " }");
  }
}

ContrastGroupType ContrastManager::GetGroupType(int versionCode, Language language) {
  // Installs from version code 29 on, with English set, take part in the draw; everyone else gets
  // Normal. The weights add up to 1.
  if (versionCode < 29 || language != Language::English) return ContrastGroupType::Normal;
  return GetRandomType(std::vector<std::pair<ContrastGroupType, float>>{
      {ContrastGroupType::Normal, 0.7f},
      {ContrastGroupType::ProfileAchievement, 0.2f},
      {ContrastGroupType::DailyChallenge, 0.1f}});
}

GameFramework::Storage::PathArray ContrastManager::GetResourcePath(Language, bool, const std::string& baseDirectory,
                                                                   const std::string&,
                                                                   const GameFramework::Storage::PathArray& paths) {
  // The base directory goes first and the given parts follow in order: "a" with "b" and "c"
  // becomes a, b, c. The unnamed parameters have no effect on the result.
  GameFramework::Storage::PathArray all{baseDirectory};
  all.insert(all.end(), paths.begin(), paths.end());
  return GameFramework::Storage::Path::GetPathArray(std::move(all));
}

}  // namespace Lorvane::Strategy::Contrast

#pragma once
// Draws each new install into an A/B test group once and keeps it. The
// reporting hooks are called by the ads and the player progress for every
// group; no group records anything in this build.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "frame/math_utility.h"
#include "frame/shared_types.h"
#include "storage/framework/path.h"
#include "storage/types/contrast_group_type.h"

namespace Lorvane::Storage::StorageDatas {
class ContrastData;
}

namespace Lorvane::Strategy::Contrast {

class ContrastManager {
 public:
  using Language = GameFramework::Localization::Language;

  // Draws the group on the first start only.
  void Initialize();

  // Installs that began before version 29, and every language but English, stay Normal.
  static ContrastGroupType GetGroupType(int versionCode, Language language);

  template <class T>
  static T GetRandomType(const std::vector<std::pair<T, float>>& types) {
    return GameFramework::MathUtility::GetRandomValueWithWeight(types);
  }
  template <class T, std::size_t N>
  static T GetRandomType(const std::array<std::pair<T, float>, N>& types) {
    return GetRandomType(std::vector<std::pair<T, float>>(types.begin(), types.end()));
  }
  // Every one of the first `Count` members with the weight 1.
  template <class T, int Count>
  static T GetRandomType() {
    std::vector<std::pair<T, float>> types;
    for (int i = 0; i < Count; ++i) types.emplace_back(static_cast<T>(i), 1.0f);
    return GetRandomType(types);
  }

  // No group is served from the A/B resource folder, so only the base
  // directory and the segments make the path.
  static GameFramework::Storage::PathArray GetResourcePath(Language language, bool isLevel,
                                                           const std::string& baseDirectory,
                                                           const std::string& baseContrastDirectory,
                                                           const GameFramework::Storage::PathArray& paths);

  template <class Source>
  void LogFullAds(Source) {}
  template <class Source>
  void LogVideoAds(Source) {}
  template <class Source>
  void LogNativeAds(Source) {}
  void LogOpenAds() {}
  void LogLevelPassed(GameMode, int /*levelIndex*/, int /*questionIndex*/) {}

  Storage::StorageDatas::ContrastData& ContrastData();
};

}  // namespace Lorvane::Strategy::Contrast

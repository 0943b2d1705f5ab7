#pragma once
// The compact stored form of the simulated weekly boards: when the week
// ends, and per language the few entries worth keeping, each as a short
// positional array. The leaderboard rebuilds the rest on load.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "frame/shared_types.h"
#include "storage/framework/json_codec.h"

namespace Lorvane::Leaderboard {

class FakeScoreSaveData {
 public:
  // [id, rank, value, flag, showPrefix?, avatar?, avatarFrame?]; the trailing
  // elements may be missing in older saves, and the reader fills them.
  struct StoredScoreInfo {
    std::string id;
    int rank = 0;
    int value = 0;
    int iconType = 0;  // FakeIconType
    std::optional<bool> showPrefix;
    std::optional<int> avatar;
    std::optional<int> avatarFrame;
    bool operator==(const StoredScoreInfo&) const = default;

    void WriteStored(GameFramework::Storage::Json& out) const;
    // The first four elements are required; a later one may be missing only
    // when every one after it is missing too.
    void ReadStored(const GameFramework::Storage::Json& in, const std::string& where);
  };
  struct LanguageData {
    std::vector<StoredScoreInfo> scoreInfos;
    template <class Self, class F>
    static void Members(Self& s, F&& field) {
      field("scoreInfos", s.scoreInfos);
    }
    bool operator==(const LanguageData&) const = default;
  };

  Engine::DateTime resetTime = Engine::DateTime::MinValue();
  std::map<GameFramework::Localization::Language, LanguageData> languageDatas;

  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("resetTime", s.resetTime);
    field("languageDatas", s.languageDatas);
  }
};

}  // namespace Lorvane::Leaderboard

#pragma once
// One row of a leaderboard: rank, icon, flag, name and score, the player's
// rows drawn on their own background and height with arrows for the places
// won or lost. A row only draws an Info; the Info outlives the rows that
// show it (rows are recycled) and tells the row attached to it to redraw
// whenever one of its values changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"
#include "leaderboard/score_info.h"

namespace Engine {
class Sprite;
}

namespace Lorvane::Screens {

class LeaderboardIcon;

class LeaderboardItem : public GameFramework::GameFrameworkBehaviour {
 public:
  using ScoreInfo = Leaderboard::ScoreInfo;
  using ScoreInfoPtr = Leaderboard::ScoreInfoPtr;
  using AvatarType = ScoreInfo::AvatarType;
  using AvatarFrameType = ScoreInfo::AvatarFrameType;

  // The view model of one row. Every setter raises OnChanged, even for an
  // unchanged value, so a batch of writes may each redraw.
  class Info {
   public:
    Info() = default;
    explicit Info(const ScoreInfo& score);
    Info(const Info&) = delete;
    Info& operator=(const Info&) = delete;
    // Every value; the clone has no listeners of its own.
    std::shared_ptr<Info> Clone() const;

    int rank() const { return rank_; }
    void SetRank(int v) { rank_ = v; Changed(); }
    const std::shared_ptr<Leaderboard::IconDownloaderBase>& iconDownloader() const { return iconDownloader_; }
    void SetIconDownloader(std::shared_ptr<Leaderboard::IconDownloaderBase> v) { iconDownloader_ = std::move(v); Changed(); }
    const std::string& id() const { return id_; }
    void SetId(std::string v) { id_ = std::move(v); Changed(); }
    bool showPrefix() const { return showPrefix_; }
    void SetShowPrefix(bool v) { showPrefix_ = v; Changed(); }
    bool showAvatar() const { return showAvatar_; }
    void SetShowAvatar(bool v) { showAvatar_ = v; Changed(); }
    const std::string& userName() const { return userName_; }
    void SetUserName(std::string v) { userName_ = std::move(v); Changed(); }
    int score() const { return score_; }
    void SetScore(int v) { score_ = v; Changed(); }
    AvatarType avatar() const { return avatar_; }
    void SetAvatar(AvatarType v) { avatar_ = v; Changed(); }
    AvatarFrameType avatarFrame() const { return avatarFrame_; }
    void SetAvatarFrame(AvatarFrameType v) { avatarFrame_ = v; Changed(); }
    bool isLocal() const { return isLocal_; }
    void SetIsLocal(bool v) { isLocal_ = v; Changed(); }
    float heighScale() const { return heighScale_; }
    void SetHeighScale(float v) { heighScale_ = v; Changed(); }
    float alpha() const { return alpha_; }
    void SetAlpha(float v) { alpha_ = v; Changed(); }
    const ScoreInfoPtr& previousLocalUserInfo() const { return previousLocalUserInfo_; }
    void SetPreviousLocalUserInfo(ScoreInfoPtr v) { previousLocalUserInfo_ = std::move(v); Changed(); }
    bool hideOffset() const { return hideOffset_; }
    void SetHideOffset(bool v) { hideOffset_ = v; Changed(); }

    GameFramework::Event<>& OnChanged() { return onChanged; }

   private:
    void Changed() { onChanged(); }

    int rank_ = -1;
    std::shared_ptr<Leaderboard::IconDownloaderBase> iconDownloader_;
    std::string id_;
    bool showPrefix_ = false;
    bool showAvatar_ = false;
    std::string userName_;
    int score_ = 0;
    AvatarType avatar_ = AvatarType::Type0;
    AvatarFrameType avatarFrame_ = AvatarFrameType::Type0;
    bool isLocal_ = false;
    float heighScale_ = 1;
    float alpha_ = 1;
    ScoreInfoPtr previousLocalUserInfo_;
    bool hideOffset_ = false;
    GameFramework::Event<> onChanged;
  };
  using InfoPtr = std::shared_ptr<Info>;

  static constexpr float collapsedScale = 0.0001f;

  // ---- bound from the template (all optional) ----
  Engine::Handle<Engine::CanvasGroup> canvasGroup;
  Engine::Handle<Engine::Image> imageBackground;
  // [plain, player's]
  std::vector<std::shared_ptr<Engine::Sprite>> backgroundSprites;
  Engine::Handle<Engine::Node> upLayout;
  Engine::Handle<Engine::Text> textUp;
  Engine::Handle<Engine::Node> downLayout;
  Engine::Handle<Engine::Text> textDown;
  Engine::Handle<Engine::Text> textRank;
  // Medals behind the ranks 1 to 3; the plain rank shows no picture.
  Engine::Handle<Engine::Image> imageRank;
  std::vector<std::shared_ptr<Engine::Sprite>> rankSprites;
  Engine::Handle<LeaderboardIcon> icon;
  // The entry's flag beside the name, for rows whose icon shows an avatar.
  Engine::Handle<Engine::Image> imageFlag;
  Engine::Handle<Engine::Text> textId;
  Engine::Handle<Engine::Text> textScore;
  // The part of the row that shrinks with heighScale (the row's own node is
  // sized by the list).
  Engine::Handle<Engine::Node> content;
  // Content height [plain, player's] and the gap below a row.
  std::vector<float> heights{120, 136};
  float spacing = 16;

  // Detaches from the shown Info and draws `info` (null: nothing attached).
  virtual void UpdateInfo(InfoPtr info);
  const InfoPtr& CurrentInfo() const { return info; }
  virtual void UpdateUI();

  // Height of a row showing `info` with these heights and spacing.
  float RowHeight(const Info& info) const;
  static float RowHeight(const Info& info, const std::vector<float>& heights, float spacing);
  // The name a row shows for `info`: the player's display id on the
  // player's rows, the competitor's display name otherwise.
  static std::string DisplayName(const Info& info);

 protected:
  void OnDestroy() override;
  void DrawFlag();

  InfoPtr info;
  GameFramework::Connection infoConnection;
};

}  // namespace Lorvane::Screens

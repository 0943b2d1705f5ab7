/*
 * Draws one leaderboard row from a shared Info and redraws it whenever that Info reports a change.
 * UpdateInfo() moves the row's single connection to the new Info and then calls UpdateUI(), which
 * writes the texts, medal, icon, flag, height, background and arrows again from scratch. Because
 * rows are reused, each optional part is also switched off when the new Info does not need it. The
 * player's rows take index 1 in the height and background lists, other rows index 0.
 */
#include "screens/leaderboard/leaderboard_item.h"

#include <cstdlib>
#include <string>

#include "frame/system_manager.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard/icon_request_base.h"
#include "leaderboard/leaderboard_links.h"
#include "progression/profile/profile_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/leaderboard/leaderboard_icon.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

// ---- Info ----

LeaderboardItem::Info::Info(const ScoreInfo& score)
    : rank_(score.rank),
      iconDownloader_(score.iconDownloader),
      id_(score.id),
      showPrefix_(score.showPrefix),
      showAvatar_(score.showAvatar),
      userName_(score.userName),
      score_(score.value),
      avatar_(score.avatar),
      avatarFrame_(score.avatarFrame) {}

// Copying is disabled for Info, so the values are copied one by one, and a new field has to be
// added here too. Fields are written directly rather than through setters, so no change event is
// raised. The icon source and the previous score entry are shared with the original, not
// duplicated.
std::shared_ptr<LeaderboardItem::Info> LeaderboardItem::Info::Clone() const {
  auto copy = std::make_shared<Info>();
  copy->rank_ = rank_;
  copy->iconDownloader_ = iconDownloader_;
  copy->id_ = id_;
  copy->showPrefix_ = showPrefix_;
  copy->showAvatar_ = showAvatar_;
  copy->userName_ = userName_;
  copy->score_ = score_;
  copy->avatar_ = avatar_;
  copy->avatarFrame_ = avatarFrame_;
  copy->isLocal_ = isLocal_;
  copy->heighScale_ = heighScale_;
  copy->alpha_ = alpha_;
  copy->previousLocalUserInfo_ = previousLocalUserInfo_;
  copy->hideOffset_ = hideOffset_;
  return copy;
}

// ---- row ----

void LeaderboardItem::UpdateInfo(InfoPtr newInfo) {
  // Disconnected before the swap, or the old Info would go on redrawing a row that now shows
  // another.
  infoConnection.Reset();
  info = std::move(newInfo);
  if (info) {
    // The handle lets the callback find out whether the row still exists, since the Info can
    // outlive it.
    Engine::Handle<LeaderboardItem> self(this);
    infoConnection = info->OnChanged().Connect([self] {
      if (self) self->UpdateUI();
    });
  }
  UpdateUI();
}

void LeaderboardItem::OnDestroy() { infoConnection.Reset(); }

float LeaderboardItem::RowHeight(const Info& row, const std::vector<float>& heights, float spacing) {
  const std::size_t index = row.isLocal() ? 1 : 0;
  // A list too short for the index gives its last height, and an empty list gives 0.
  const float height = index < heights.size() ? heights[index] : (heights.empty() ? 0.0f : heights.back());
  // The gap shrinks with the row, so a collapsed row leaves almost no space. A player's row with
  // the defaults takes 136 + 16 = 152, and 76 at half scale.
  return row.heighScale() * height + spacing * row.heighScale();
}

float LeaderboardItem::RowHeight(const Info& row) const { return RowHeight(row, heights, spacing); }

std::string LeaderboardItem::DisplayName(const Info& row) {
  if (row.isLocal()) {
    auto* registry = SystemManager::Current();
    // Without a strategy manager the player's row falls through to the name built from the Info.
    if (registry && registry->strategyManager) return registry->strategyManager->Profile().GetDisplayId();
  }
  const auto language = Leaderboard::LeaderboardLinks::Current().CurrentLanguage();
  return Leaderboard::FakeScoreUtility::GetDisplayName(language, row.id(), row.showPrefix(), row.userName());
}

// Nothing is awaited here: while the request is still loading the flag stays hidden, and it can
// appear only at a later redraw.
void LeaderboardItem::DrawFlag() {
  Engine::Image* flag = imageFlag.Get();
  if (!flag) return;
  std::shared_ptr<Engine::Sprite> sprite;
  // The flag is shown beside an avatar; a row whose icon is its picture needs no second copy.
  if (info && info->showAvatar() && info->iconDownloader())
    if (auto request = info->iconDownloader()->GetIconRequest(); request && !request->keepWaiting())
      sprite = request->Icon();
  flag->SetSprite(sprite);
  flag->node().SetActive(sprite != nullptr);
}

void LeaderboardItem::UpdateUI() {
  if (!info) {
    // Only the alpha changes; the old texts and pictures stay in place, unseen, until the next
    // Info is drawn.
    if (Engine::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(0);
    return;
  }
  const Info& row = *info;
  if (Engine::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(row.alpha());
  ResultText::SetPlain(textRank.Get(), row.rank() == -1 ? "-" : std::to_string(row.rank()));
  if (Engine::Image* medal = imageRank.Get()) {
    const int r = row.rank();
    // Rank 2 uses rankSprites[1]. A rank of -1, a rank past the list or an empty slot hides the
    // medal.
    const bool hasMedal = r >= 1 && r <= static_cast<int>(rankSprites.size()) && rankSprites[r - 1];
    medal->node().SetActive(hasMedal);
    if (hasMedal) medal->SetSprite(rankSprites[r - 1]);
  }
  ResultText::SetPlain(textId.Get(), DisplayName(row));
  ResultText::SetPlain(textScore.Get(), std::to_string(row.score()));

  if (LeaderboardIcon* i = icon.Get()) {
    // The order counts, because each call shows its own layer and hides the others, so the last
    // one wins. The source comes first, then the player's frame, then the avatar.
    if (row.iconDownloader())
      i->SetDownloader(row.iconDownloader());
    else
      i->ResetIcon();
    if (row.isLocal()) {
      i->SetLocal();
      if (row.showAvatar()) {
        auto* registry = SystemManager::Current();
        // The player's avatar comes from the live profile; the values in the Info are used only
        // when there is no strategy manager.
        if (registry && registry->strategyManager) {
          auto& profile = registry->strategyManager->Profile();
          i->SetAvatar(profile.AvatarType(), profile.AvatarFrameType());
        } else {
          i->SetAvatar(row.avatar(), row.avatarFrame());
        }
      }
    } else if (row.showAvatar()) {
      i->SetAvatar(row.avatar(), row.avatarFrame());
    }
  }
  DrawFlag();

  const std::size_t index = row.isLocal() ? 1 : 0;
  const float height = index < heights.size() ? heights[index] : (heights.empty() ? 0.0f : heights.back());
  if (Engine::Node* c = content.Get()) {
    auto& rt = c->rectTransform();
    // Unlike RowHeight() this leaves out the gap: at half scale a player's row has 68 of content
    // within a height of 76.
    rt.SetSizeDelta({rt.sizeDelta().x, row.heighScale() * height});
  }
  if (Engine::Image* bg = imageBackground.Get())
    if (index < backgroundSprites.size() && backgroundSprites[index]) bg->SetSprite(backgroundSprites[index]);

  int offset = 0;
  if (row.isLocal() && !row.hideOffset() && row.previousLocalUserInfo())
    offset = row.rank() - row.previousLocalUserInfo()->rank;
  // The offset is the present rank minus the previous one, so going from 12 to 9 gives -3 and
  // shows the up arrow with 3. An offset of 0 hides both arrows.
  if (Engine::Node* up = upLayout.Get()) up->SetActive(offset < 0);
  if (Engine::Node* down = downLayout.Get()) down->SetActive(offset > 0);
  if (offset < 0) ResultText::SetPlain(textUp.Get(), std::to_string(-offset));
  if (offset > 0) ResultText::SetPlain(textDown.Get(), std::to_string(offset));
}

}  // namespace Lorvane::Screens

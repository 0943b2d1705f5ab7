/*
 * Fills one achievement row from its info and reports taps to whoever listens. SetInfo binds the
 * row to a record and Refresh rebuilds the view from it, both then and whenever the record's count
 * changes. The row claims nothing by itself: a tap raises an event, and the listener calls
 * PayReward and later ShrinkAway. Both size animations go through Resize.
 */
#include "screens/achievement/achievement_item.h"

#include <string>

#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "localization/framework/localization_system.h"
#include "screens/result/result_text.h"
#include "screens/screen_utility.h"

namespace Lorvane::Screens {

using Strategy::Achievement::AchievementViewData;

namespace {
Player::PlayerManager* Player() {
  auto* registry = SystemManager::Current();
  return registry && registry->playerManager ? registry->playerManager.get() : nullptr;
}

// Sets the text for `key` with "{count}" replaced by `count`: the English
// tables write the insert as {0}, but a table keeping the key's own spelling
// must read the same.
std::string Message(const std::string& key, int count) {
  // "Unlock 1 avatars" would read wrong: the table may hold the forms a count needs.
  const auto* system = GameFramework::Localization::LocalizationSystem::Instance();
  // The count goes in twice: here as the argument for {0}, and below for a text that still holds
  // "{count}".
  std::string text = ResultText::Get(system ? system->PluralKey(key, count) : key, {std::to_string(count)});
  const std::string insert = "{count}";
  // The search resumes at the replaced spot, which is enough because the digits put there cannot
  // contain the insert again.
  for (std::size_t at = text.find(insert); at != std::string::npos; at = text.find(insert, at))
    text.replace(at, insert.size(), std::to_string(count));
  return text;
}
}  // namespace

void AchievementItem::Awake() {
  // Taken before a resize changes the preferred height, so that it stays the full size the scale
  // is applied to.
  if (Engine::LayoutElement* e = layoutElement.Get()) fullHeight = e->preferredHeight();
  if (UI::ButtonController* b = claimButton.Get())
    claimConnection = b->OnClick().Connect([this] { onClickComplete(*this); });
  if (UI::ButtonController* b = goButton.Get()) goConnection = b->OnClick().Connect([this] {
    // The row may have completed since it was drawn: a tap then claims.
    if (info && info->IsCompleted() && !info->IsCollected())
      onClickComplete(*this);
    else
      onClickGo();
  });
}

void AchievementItem::SetInfo(AchievementInfo& value) {
  // Dropped first, so a row given a second info no longer refreshes for the old one.
  infoConnection.Reset();
  // Held as a plain pointer, so the record has to outlive the row's use of it.
  info = &value;
  type = value.Type();
  node().SetName(AchievementViewData::BuildItem(value).name);
  infoConnection = value.OnCurrentChanged().Connect([this] { Refresh(); });
  Refresh();
}

void AchievementItem::Refresh() {
  if (!info) return;
  view = AchievementViewData::BuildItem(*info);
  // The reward type is the index into the optional sprite list; a type past its end, or an empty
  // slot, leaves the picture as it was.
  const auto sprite = static_cast<std::size_t>(view.rewardType);
  if (Engine::Image* image = imageReward.Get(); image && sprite < rewardSprites.size() && rewardSprites[sprite])
    image->SetSprite(rewardSprites[sprite]);
  ResultText::SetPlain(textReward.Get(), ResultText::Layout({"\u00d7", std::to_string(view.rewardAmount)}));
  ResultText::SetPlain(textMessage.Get(), Message(view.messageKey, view.messageCount));
  if (UI::ProgressBar* bar = progressBar.Get()) bar->SetProgress(view.fill);
  ResultText::SetPlain(textProgress.Get(), view.progressText);
  using Button = AchievementViewData::ItemButton;
  // At most one of the two buttons and the done mark is active, because the three tests compare
  // the same value.
  if (UI::ButtonController* b = claimButton.Get()) b->node().SetActive(view.button == Button::Claim);
  if (UI::ButtonController* b = goButton.Get()) b->node().SetActive(view.button == Button::Unfinished);
  if (Engine::Node* n = doneMark.Get()) n->SetActive(view.button == Button::Done);
}

void AchievementItem::PayReward(const std::map<GiftType, int>& reward) {
  Player::PlayerManager* player = Player();
  for (const auto& [gift, amount] : reward) {
    if (amount <= 0) continue;
    switch (gift) {
      case GiftType::Item1:
        if (player) player->SetAddTimeItemCount(player->AddTimeItemCount() + amount);
        break;
      case GiftType::Item2:
        if (player) player->SetHintItemCount(player->HintItemCount() + amount);
        break;
      case GiftType::Item3:
        if (player) player->SetHintAnswerItemCount(player->HintAnswerItemCount() + amount);
        break;
      case GiftType::Gem: {
        // The gems start at the reward picture, or at the row itself when none is bound. With no
        // spawner in the scene they are added to the player's count directly.
        const Engine::Node* from = imageReward ? &imageReward->node() : &node();
        if (auto* spawner = GemSpawner::Instance())
          spawner->SpawnReward(ScreenUtility::SpawnerPosition(*from), amount, kGemIcons);
        else if (player)
          player->AddGem(amount);
        break;
      }
    }
  }
}

Engine::TweenPtr AchievementItem::Resize(float from, float to) {
  // Still -1 when Awake found no layout element, so it is looked up once more.
  if (fullHeight < 0)
    if (Engine::LayoutElement* e = layoutElement.Get()) fullHeight = e->preferredHeight();
  // The tween can outlast the row, so its step goes through a handle and does nothing once the row
  // is gone.
  Engine::Handle<AchievementItem> self(this);
  auto apply = [self](float s) {
    AchievementItem* item = self.Get();
    if (!item) return;
    item->rectTransform().SetLocalScale(Engine::Vector3{1, s, 1});
    if (Engine::LayoutElement* e = item->layoutElement.Get(); e && item->fullHeight > 0)
      e->SetPreferredHeight(item->fullHeight * s);
  };
  // Applied before the tween's first step, so a growing row does not flash at full height. With a
  // height of 120, a scale of 0.25 gives the list 30.
  apply(from);
  auto t = Engine::Tweens::Float(from, to, kResizeDuration, apply);
  t->SetEase(Engine::Ease::InOutSine).SetTarget(*this);
  return t;
}

Engine::TweenPtr AchievementItem::GrowIn() { return Resize(0, 1); }

Engine::TweenPtr AchievementItem::ShrinkAway() { return Resize(1, 0); }

void AchievementItem::OnDestroy() {
  infoConnection.Reset();
  claimConnection.Reset();
  goConnection.Reset();
}

}  // namespace Lorvane::Screens

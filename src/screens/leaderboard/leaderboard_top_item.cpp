/*
 * Adds the prize area, hint sprite and name colour to what the base row draws. UpdateUI takes the
 * current row's rank, asks the manager for that rank's rewards and passes them to ShowRewards,
 * which is static and works on whatever icons the caller hands in. HidePrizes sets a flag that
 * later updates obey.
 */
#include "screens/leaderboard/leaderboard_top_item.h"

#include "engine/text.h"
#include "leaderboard/leaderboard_manager.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

namespace {
Engine::Text* CountLabel(Engine::Node& node) {
  if (auto* t = node.GetComponent<Engine::Text>()) return t;
  return node.GetComponentInChildren<Engine::Text>(true);
}
}  // namespace

std::string LeaderboardTopItem::CountText(GiftType type, int count) {
  if (type == GiftType::Gem) return std::to_string(count);
  return ResultText::Layout({"\xC3\x97", std::to_string(count)});
}

void LeaderboardTopItem::ShowRewards(const std::map<GiftType, int>& rewards, Engine::Node* gem, Engine::Node* addTime,
                                     Engine::Node* hint, Engine::Node* hintAnswer) {
  auto show = [&rewards](Engine::Node* icon, GiftType type) {
    if (!icon) return;
    auto it = rewards.find(type);
    // A count of zero hides the icon just as a missing entry does: {Gem: 20, Item1: 0} shows the
    // gem with "20" and hides addTime.
    const bool has = it != rewards.end() && it->second > 0;
    icon->SetActive(has);
    if (has) ResultText::SetPlain(CountLabel(*icon), CountText(type, it->second));
  };
  show(addTime, GiftType::Item1);
  show(hint, GiftType::Item2);
  show(hintAnswer, GiftType::Item3);
  show(gem, GiftType::Gem);
}

void LeaderboardTopItem::UpdateInfo(InfoPtr newInfo) { LeaderboardItem::UpdateInfo(std::move(newInfo)); }

void LeaderboardTopItem::HidePrizes() {
  // The flag has to outlast this call, because the next UpdateUI sets the layout's active state
  // again.
  prizesHidden = true;
  if (Engine::Node* l = layout.Get()) l->SetActive(false);
}

void LeaderboardTopItem::UpdateUI() {
  LeaderboardItem::UpdateUI();
  const InfoPtr& row = CurrentInfo();
  // Without a row the rank is -1, which fails the 1 to 3 test below and so hides the prizes.
  const int rank = row ? row->rank() : -1;
  const bool hasPrize = !prizesHidden && rank >= 1 && rank <= 3;
  if (Engine::Node* l = layout.Get()) l->SetActive(hasPrize);
  if (hasPrize)
    ShowRewards(Leaderboard::LeaderboardManager::GetRewardCount(rank), gem.Get(), addTime.Get(), hint.Get(),
                hintAnswer.Get());
  if (Engine::Image* i = imageHint.Get(); i && hintSprites.size() > 1) i->SetSprite(hintSprites[1]);
  if (Engine::Text* t = textId.Get()) {
    // The local player's row takes colour 1, other rows colour 0; a list too short for the index
    // leaves the colour as it was.
    const std::size_t index = row && row->isLocal() ? 1 : 0;
    if (index < textColors.size()) t->SetColor(textColors[index]);
  }
}

}  // namespace Lorvane::Screens

#include "screens/daily_reward/daily_reward_button.h"

#include <string>

#include "engine/rect_transform.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/daily_reward/daily_reward_view_data.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

bool DailyRewardButton::Initialize(Strategy::DailyReward::DailyRewardManager& manager) {
  configured = manager.TryGetDailyReawrdInfo(type, info);
  using CollectState = Strategy::DailyReward::DailyRewardManager::CollectState;
  const CollectState collectState = configured ? manager.GetCollectState(info.Day()) : CollectState::CanNotCollect;
  const auto view = Strategy::DailyReward::DailyRewardViewData::BuildButton(type, configured, info, collectState);
  if (auto* day = textDay.Get()) {
    day->SetKey(kDayKey);
    day->SetInsertValues({view.dayInsert});
    // Written at once too, so the caption is right before (and without) a
    // language table; the component keeps it right across language changes.
    ResultText::Set(day->Text(), kDayKey, {view.dayInsert});
  }
  // The value reads "×30" in either direction: the sign leads the number.
  ResultText::SetPlain(textValue.Get(), ResultText::Layout({"\u00d7", std::to_string(info.GemCount())}));
  if (!clickConnection.Connected())
    if (auto* b = button.Get())
      clickConnection = b->OnClick().Connect([this] {
        if (state == State::CanCollect) onClick(*this);
      });
  state = configured ? static_cast<State>(view.state) : State::CanNotCollect;
  Apply();
  return configured;
}

void DailyRewardButton::SetButtonState(State value) {
  if (applied && value == state) return;
  state = value;
  Apply();
}

void DailyRewardButton::Apply() {
  applied = true;
  const bool collectable = state == State::CanCollect;
  const bool collected = state == State::Collected;
  if (auto* b = button.Get()) b->SetInteractable(collectable);
  if (auto* n = highlight.Get()) n->SetActive(collectable);
  if (auto* n = icon.Get()) n->SetActive(!collected);
  if (auto* t = textValue.Get()) t->node().SetActive(!collected);
  if (auto* n = collectedMark.Get()) n->SetActive(collected);
}

void DailyRewardButton::Start() {
  if (type == DailyRewardType::Day7 && ResultText::IsRightToLeft()) StartRoutine(ShiftIconForRightToLeft());
}

Engine::Routine DailyRewardButton::ShiftIconForRightToLeft() {
  // The layout places the icon in the first frame; the shift goes on top.
  co_await Engine::NextFrame{};
  if (auto* n = icon.Get()) {
    auto& rect = n->rectTransform();
    rect.SetAnchoredPosition(rect.anchoredPosition() - Engine::Vector2{kRightToLeftIconShift, 0});
  }
}

}  // namespace Lorvane::Screens

/*
 * Ties two areas, a preview, the name and gem texts and the tab buttons together through event
 * connections. A choice in an area flows to the preview, while a change of the profile's avatar
 * flows to the frame cells. The handlers capture this, so their connections sit in one list that
 * OnDestroy empties.
 */
#include "screens/profile/avatar_selection_view_controller.h"

#include "gameplay/player_manager.h"
#include "leaderboard/fake_score_utility.h"
#include "progression/profile/profile_manager.h"
#include "screens/game/game_texts.h"
#include "screens/profile/profile_screen_context.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

void AvatarSelectionViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  auto* profile = ProfileScreenContext::Profile();
  if (auto* area = avatarArea.Get()) {
    area->Initialize();
    connections.push_back(area->OnSelectionChanged().Connect([this](UI::AvatarSelection::AvatarArea::AvatarType type) {
      if (auto* preview = previewWidget.Get()) preview->SetAvatarType(type);
    }));
  }
  if (auto* area = frameArea.Get()) {
    area->Initialize();
    connections.push_back(area->OnSelectionChanged().Connect([this](UI::AvatarSelection::FrameArea::AvatarFrameType type) {
      if (auto* preview = previewWidget.Get()) preview->SetAvatarFrameType(type);
    }));
  }
  // The connections above carry only later choices, so the preview takes its starting avatar and
  // frame from the profile.
  if (profile) {
    if (auto* preview = previewWidget.Get()) {
      preview->SetAvatarType(profile->AvatarType());
      preview->SetAvatarFrameType(profile->AvatarFrameType());
    }
    // The frame cells show the avatar in use.
    connections.push_back(profile->OnAvatarChanged().Connect([this](UI::AvatarSelection::AvatarArea::AvatarType type) {
      if (auto* area = frameArea.Get()) area->SetAvatar(type);
    }));
    const std::string name = Leaderboard::FakeScoreUtility::GetDisplayName(GameTexts::CurrentLanguage(), profile->Id(),
                                                                           profile->ShowPrefix(), "");
    ResultText::SetPlain(textName.Get(), ResultText::Prepare(name));
  }
  // Written once here because the event below reports only later changes.
  ResultText::SetPlain(textGems.Get(), std::to_string(ProfileScreenContext::GemBalance()));
  if (auto* player = ProfileScreenContext::Player())
    connections.push_back(player->OnGemBalanceChanged().Connect(
        [this](int gems) { ResultText::SetPlain(textGems.Get(), std::to_string(gems)); }));
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    auto* tab = tabButtons[i].Get();
    auto* button = tab ? tab->node().GetComponent<UI::ButtonController>() : nullptr;
    // Captured by value, so each button keeps its own number. A missing tab still uses up its
    // number, which keeps tab i paired with area i.
    const int index = static_cast<int>(i);
    if (button) connections.push_back(button->OnClick().Connect([this, index] { SelectTab(index); }));
  }
  SelectTab(0);
}

void AvatarSelectionViewController::SelectTab(int index) {
  // The index is not checked against the lists: with two tabs and two areas, index 2 would
  // deselect both tabs and hide both areas.
  currentTab = index;
  for (std::size_t i = 0; i < tabButtons.size(); ++i)
    if (auto* tab = tabButtons[i].Get()) tab->SetIsSelected(static_cast<int>(i) == index);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    auto* group = areas[i].Get();
    if (!group) continue;
    const bool shown = static_cast<int>(i) == index;
    // The area is made transparent instead of inactive, so avatar widgets inside it can go on
    // loading, which they do only in an active hierarchy.
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
  }
}

void AvatarSelectionViewController::OnDestroy() {
  connections.clear();
  PopupViewController::OnDestroy();
}

}  // namespace Lorvane::Screens

/*
 * Builds a cell for each frame entry and keeps the cells, the unlock button and the price in step
 * with the profile. Initialize takes the frame in use as the first choice and builds the cells;
 * after that a tap goes through Select and a purchase through OnClickUnlock, and both end in
 * Refresh, which reads the profile afresh.
 */
#include "screens/profile/frame_area.h"

#include "progression/profile/profile_manager.h"
#include "progression/profile/profile_view_data.h"
#include "screens/profile/profile_screen_context.h"
#include "screens/profile/view_content_avatar_item.h"
#include "screens/result/result_text.h"

namespace Lorvane::UI::AvatarSelection {

using Screens::ProfileScreenContext;
using Strategy::Profile::ProfileManager;
using Strategy::Profile::ProfileViewData;

void FrameArea::Initialize() {
  auto* profile = ProfileScreenContext::Profile();
  // Set before Build, which passes the choice to the view data.
  selected = profile ? profile->AvatarFrameType() : AvatarFrameType::Type0;
  if (auto* b = unlockButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickUnlock(); }));
  Build();
}

void FrameArea::Build() {
  auto* profile = ProfileScreenContext::Profile();
  auto* parent = content.Get();
  if (!profile || !parent || !itemTemplate) return;
  cells.Clear(*parent);
  const auto avatar = profile->AvatarType();
  for (const auto& entry : ProfileViewData::FrameArea(*profile, selected)) {
    auto* item = cells.Add(*itemTemplate, *parent, entry.type, "FrameArea");
    if (!item) continue;
    // Each frame is shown around the avatar the player uses.
    if (auto* widget = item->avatarWidget.Get()) {
      widget->SetAvatarType(avatar);
      widget->SetAvatarFrameType(entry.type);
    }
    // Copied for the handler, because entry is gone by the time the cell is tapped.
    const AvatarFrameType type = entry.type;
    if (auto* b = item->button.Get()) connections.push_back(b->OnClick().Connect([this, type] { Select(type); }));
  }
  Refresh(true);
}

ViewContentAvatarItem* FrameArea::Item(AvatarFrameType type) const { return cells.Item(type); }

void FrameArea::Select(AvatarFrameType type) {
  selected = type;
  // A locked frame is only selected: the profile keeps its old frame, while the event still lets
  // listeners show the choice.
  if (auto* profile = ProfileScreenContext::Profile(); profile && profile->IsUnlock(type))
    profile->SetAvatarFrameType(type);
  // Done before the event, so listeners find the cells already up to date.
  Refresh(false);
  onSelectionChanged(type);
}

void FrameArea::Refresh(bool immediate) {
  auto* profile = ProfileScreenContext::Profile();
  if (!profile) return;
  // Entries are matched to cells by type, so the cells keep their build order even if the entries
  // now come in another one.
  for (const auto& entry : ProfileViewData::FrameArea(*profile, selected)) cells.Show(entry, false, immediate);
  const auto buttons = ProfileViewData::FrameButtons(*profile, selected);
  if (auto* b = unlockButton.Get()) b->node().SetActive(buttons.unlock);
  Screens::ResultText::SetPlain(unlockPrice.Get(), std::to_string(buttons.price));
}

void FrameArea::OnClickUnlock() {
  auto* profile = ProfileScreenContext::Profile();
  if (!profile) return;
  if (profile->Buy(selected) == ProfileManager::BuyResult::NotEnoughGems) {
    // The shop is opened here only when the profile has no openShop link of its own.
    if (!profile->links.openShop) ProfileScreenContext::OpenShop();
    return;
  }
  Refresh(false);
}

void FrameArea::SetAvatar(Strategy::Profile::AvatarType type) {
  for (auto& handle : cells.Items())
    if (auto* item = handle.Get())
      if (auto* widget = item->avatarWidget.Get()) widget->SetAvatarType(type);
}

void FrameArea::OnDestroy() { connections.clear(); }

}  // namespace Lorvane::UI::AvatarSelection

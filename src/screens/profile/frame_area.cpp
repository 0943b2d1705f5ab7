#include "screens/profile/frame_area.h"

#include "frame/log_manager.h"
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
  selected = profile ? profile->AvatarFrameType() : AvatarFrameType::Type0;
  if (auto* b = unlockButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickUnlock(); }));
  Build();
}

void FrameArea::Build() {
  auto* profile = ProfileScreenContext::Profile();
  auto* parent = content.Get();
  if (!profile || !parent || !itemTemplate) return;
  for (auto& child : parent->children()) Engine::Node::Destroy(*child);
  items.clear();
  itemTypes.clear();
  const auto avatar = profile->AvatarType();
  for (const auto& entry : ProfileViewData::FrameArea(*profile, selected)) {
    std::vector<Engine::TemplateError> errors;
    Engine::Node* node = itemTemplate->Instantiate(*parent, errors);
    auto* item = node ? node->GetComponent<ViewContentAvatarItem>() : nullptr;
    if (!item) {
      GameFramework::LogManager::LogError("FrameArea: the item template has no ViewContentAvatarItem.");
      continue;
    }
    // Each frame is shown around the avatar the player uses.
    if (auto* widget = item->avatarWidget.Get()) {
      widget->SetAvatarType(avatar);
      widget->SetAvatarFrameType(entry.type);
    }
    const AvatarFrameType type = entry.type;
    if (auto* b = item->button.Get()) connections.push_back(b->OnClick().Connect([this, type] { Select(type); }));
    items.emplace_back(item);
    itemTypes.push_back(type);
  }
  Refresh(true);
}

ViewContentAvatarItem* FrameArea::Item(AvatarFrameType type) const {
  for (std::size_t i = 0; i < itemTypes.size(); ++i)
    if (itemTypes[i] == type) return items[i].Get();
  return nullptr;
}

void FrameArea::Select(AvatarFrameType type) {
  selected = type;
  if (auto* profile = ProfileScreenContext::Profile(); profile && profile->IsUnlock(type))
    profile->SetAvatarFrameType(type);
  Refresh(false);
  onSelectionChanged(type);
}

void FrameArea::Refresh(bool immediate) {
  auto* profile = ProfileScreenContext::Profile();
  if (!profile) return;
  for (const auto& entry : ProfileViewData::FrameArea(*profile, selected)) {
    auto* item = Item(entry.type);
    if (!item) continue;
    item->SetIsSelected(entry.isSelected);
    item->SetIsLocked(entry.isLocked);
    item->SetIsLogin(false);
    if (immediate || item->IsUsed() != entry.isUsed) item->SetIsUsed(entry.isUsed, immediate);
  }
  const auto buttons = ProfileViewData::FrameButtons(*profile, selected);
  if (auto* b = unlockButton.Get()) b->node().SetActive(buttons.unlock);
  Screens::ResultText::SetPlain(unlockPrice.Get(), std::to_string(buttons.price));
}

void FrameArea::OnClickUnlock() {
  auto* profile = ProfileScreenContext::Profile();
  if (!profile) return;
  if (profile->Buy(selected) == ProfileManager::BuyResult::NotEnoughGems) {
    if (!profile->links.openShop) ProfileScreenContext::OpenShop();
    return;
  }
  Refresh(false);
}

void FrameArea::SetAvatar(Strategy::Profile::AvatarType type) {
  for (auto& handle : items)
    if (auto* item = handle.Get())
      if (auto* widget = item->avatarWidget.Get()) widget->SetAvatarType(type);
}

void FrameArea::OnDestroy() { connections.clear(); }

}  // namespace Lorvane::UI::AvatarSelection

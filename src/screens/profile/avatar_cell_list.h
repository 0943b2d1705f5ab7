#pragma once
// The cells of an avatar or a frame page in build order, each with the type
// it stands for, so both pages make, find and refresh their cells alike.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/template.h"
#include "frame/log_manager.h"
#include "screens/profile/view_content_avatar_item.h"

namespace Lorvane::UI::AvatarSelection {

template <class Type>
class AvatarCellList {
 public:
  // Removes every cell under `parent`.
  void Clear(Engine::Node& parent) {
    for (auto& child : parent.children()) Engine::Node::Destroy(*child);
    items_.clear();
    types_.clear();
  }

  // Makes the cell of `type` from `itemTemplate` under `parent`; null, with
  // an error under `owner`'s name, when the template has no cell component.
  ViewContentAvatarItem* Add(Engine::Template& itemTemplate, Engine::Node& parent, Type type, const char* owner) {
    std::vector<Engine::TemplateError> errors;
    Engine::Node* node = itemTemplate.Instantiate(parent, errors);
    auto* item = node ? node->GetComponent<ViewContentAvatarItem>() : nullptr;
    if (!item) {
      GameFramework::LogManager::LogError(std::string(owner) + ": the item template has no ViewContentAvatarItem.");
      return nullptr;
    }
    items_.emplace_back(item);
    types_.push_back(type);
    return item;
  }

  ViewContentAvatarItem* Item(Type type) const {
    for (std::size_t i = 0; i < types_.size(); ++i)
      if (types_[i] == type) return items_[i].Get();
    return nullptr;
  }

  // Shows one entry of the page's view data on its cell.
  template <class Entry>
  void Show(const Entry& entry, bool isLogin, bool immediate) const {
    auto* item = Item(entry.type);
    if (!item) return;
    item->SetIsSelected(entry.isSelected);
    item->SetIsLocked(entry.isLocked);
    item->SetIsLogin(isLogin);
    if (immediate || item->IsUsed() != entry.isUsed) item->SetIsUsed(entry.isUsed, immediate);
  }

  const std::vector<Engine::Handle<ViewContentAvatarItem>>& Items() const { return items_; }
  const std::vector<Type>& Types() const { return types_; }

 private:
  std::vector<Engine::Handle<ViewContentAvatarItem>> items_;
  std::vector<Type> types_;
};

}  // namespace Lorvane::UI::AvatarSelection

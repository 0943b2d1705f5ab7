#pragma once
// The frame tab: every frame (owned first, the one in use first among
// them, then by value). Tapping a cell selects it and puts an owned frame
// in use; the unlock button shows the price of a locked choice.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/template.h"
#include "engine/text.h"
#include "screens/profile/avatar_cell_list.h"
#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"
#include "ui/button_controller.h"

namespace Lorvane::UI::AvatarSelection {

class FrameArea : public Engine::Component {
 public:
  using AvatarFrameType = Strategy::Profile::AvatarFrameType;

  Engine::Handle<Engine::Node> content;
  std::shared_ptr<Engine::Template> itemTemplate;
  int layoutItemCount = 4;
  Engine::Handle<UI::ButtonController> unlockButton;
  Engine::Handle<Engine::Text> unlockPrice;

  void Initialize();
  AvatarFrameType Selected() const { return selected; }
  void Select(AvatarFrameType type);
  void OnClickUnlock();
  // The avatar shown inside every frame cell.
  void SetAvatar(Strategy::Profile::AvatarType type);
  std::vector<AvatarFrameType> ItemTypes() const { return cells.Types(); }
  ViewContentAvatarItem* Item(AvatarFrameType type) const;

  Engine::Event<AvatarFrameType>& OnSelectionChanged() { return onSelectionChanged; }

  void OnDestroy() override;

 private:
  void Build();
  void Refresh(bool immediate);

  AvatarFrameType selected = AvatarFrameType::Type0;
  AvatarCellList<AvatarFrameType> cells;
  std::vector<Engine::Connection> connections;
  Engine::Event<AvatarFrameType> onSelectionChanged;
};

}  // namespace Lorvane::UI::AvatarSelection

#pragma once
// The settings of the empty view: it counts as a cover, so recovering the
// views below a quit one stops at it.
#include "ui/framework/view/i_view_element_settings.h"

namespace GameFramework::UI::View {

class EmptyViewElementSettings : public IViewElementSettings {
 public:
  bool IsEmpty() const override { return true; }
  GameFramework::UI::View::ViewElementType ViewElementType() const override {
    return GameFramework::UI::View::ViewElementType::Cover;
  }
};

}  // namespace GameFramework::UI::View

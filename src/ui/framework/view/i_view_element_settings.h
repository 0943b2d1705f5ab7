#pragma once
#include "ui/framework/view/view_element_type.h"

namespace GameFramework::UI::View {

class IViewElementSettings {
 public:
  virtual ~IViewElementSettings() = default;
  // True only for the empty view at the bottom of the stack.
  virtual bool IsEmpty() const = 0;
  virtual GameFramework::UI::View::ViewElementType ViewElementType() const = 0;
};

}  // namespace GameFramework::UI::View

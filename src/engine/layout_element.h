#pragma once
// Overrides the sizes a layout group reads from a child. A negative value
// means "not set": the child's own content (a nested group, a text) decides.
#include "engine/component.h"

namespace Engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
  float minWidth() const { return minWidth_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  float minHeight() const { return minHeight_; }
  void SetMinHeight(float v) { minHeight_ = v; }
  float preferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  float preferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  float flexibleWidth() const { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  float flexibleHeight() const { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace Engine

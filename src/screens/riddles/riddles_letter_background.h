#pragma once
// The place of a letter tile: the empty slot drawn under it, the blinking
// cursor of the word row, and the tile itself as a child of its content.
// Hide keeps the place's room in the row; Disable takes it out of the row
// once it has shrunk (a spare place of a longer earlier word).
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/layout_element.h"
#include "engine/node.h"
#include "engine/sequence.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Screens {

class RiddlesLetterBackground : public GameFramework::GameFrameworkBehaviour {
 public:
  enum class BackgroundState { Normal = 0, Hide = 1, Disable = 2 };

  static constexpr float size = 140.0f;
  static constexpr float duration = 0.25f;
  static constexpr float blinkInterval = 0.5f;

  // Bound from the template.
  Engine::Handle<Engine::CanvasGroup> group;
  Engine::Handle<Engine::LayoutElement> layoutElement;
  // Scaled by the state and parent of the tile; the own node when unset.
  Engine::Handle<Engine::Node> content;
  // The cursor mark; optional (the pool has none).
  Engine::Handle<Engine::Graphic> line;

  BackgroundState State() const { return state; }
  // A state equal to the current one does nothing unless `immediate`.
  void SetState(BackgroundState value, bool immediate);
  bool ShowLine() const { return showLine; }
  // Read by the blink at its next step.
  void SetShowLine(bool value) { showLine = value; }
  // Where the tile of this place lives.
  Engine::Node& Content() const { return content ? *content.Get() : node(); }

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  void SetTouches(bool on);
  void SetLineAlpha(float alpha);

  BackgroundState state = BackgroundState::Normal;
  bool showLine = false;
  Engine::SequencePtr sequence;
  Engine::SequencePtr blinkSequence;
};

}  // namespace Lorvane::Screens

#pragma once
// The named moves of the achievement level icon: "Show" and "Hide" fade
// and scale the content in and out, "ShowLight" and "HideLight" its glow,
// "Float" bobs the floating parts without end and "Star" bumps the icon for
// a new Immortal star. Show and hide each report their end once.
#include <functional>
#include <string>

#include "engine/canvas_group.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"

namespace Lorvane::Screens {

class LevelIconAnimation : public Engine::Component {
 public:
  static constexpr float kClipDuration = 0.4f;
  static constexpr float kFloatHeight = 12;
  static constexpr float kFloatPeriod = 2.4f;
  static constexpr float kRestDuration = 0.25f;

  // ---- bound from the template; all optional ----
  Engine::Handle<Engine::CanvasGroup> content;
  Engine::Handle<Engine::CanvasGroup> light;
  Engine::Handle<Engine::Node> floating;
  Engine::Handle<Engine::Text> textStar;

  // Plays a clip by name; false for a name it does not know.
  bool Play(const std::string& clip);
  void SetOnShowComplete(std::function<void()> f) { onShowComplete = std::move(f); }
  void SetOnHideComplete(std::function<void()> f) { onHideComplete = std::move(f); }
  // Brings the floating parts back to their rest height.
  void StopFloat();
  // "×{star + 1}".
  void UpdateStar(int star);
  bool IsFloating() const { return floatTween && floatTween->IsActive(); }

  void OnDestroy() override;

 private:
  void Fade(Engine::CanvasGroup* group, float to, std::function<void()> done);

  Engine::TweenPtr floatTween;
  float restY = 0;
  bool restKnown = false;
  std::function<void()> onShowComplete, onHideComplete;
};

}  // namespace Lorvane::Screens

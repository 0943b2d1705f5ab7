#pragma once
// The short message that appears over everything and fades away: in 0.25 s,
// 2 s on screen, out 0.25 s (in-out sine). A message that comes while one is
// on screen replaces the text and leaves the timing as it is. It never
// takes touches.
#include <string>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/sequence.h"
#include "engine/text.h"
#include "frame/singleton_behaviour.h"

namespace Lorvane::UI {

class Toast : public GameFramework::SingletonBehaviour<Toast> {
 public:
  enum class Position { Low = 0, High = 1 };
  static constexpr float kLowOffset = 300;
  static constexpr float kHighOffset = 800;
  static constexpr float kFadeDuration = 0.25f;
  static constexpr float kStayDuration = 2.0f;

  // Bound from the template.
  Engine::Handle<Engine::Text> text;

  // At the low position.
  void Show(const std::string& key, const std::vector<std::string>& insertValues = {});
  // `key` is a localization key; its text gets the insert values.
  void Show(Position position, const std::string& key, const std::vector<std::string>& insertValues = {});
  bool IsShowing() const { return sequence && sequence->IsActive(); }
  const std::string& Key() const { return key; }

  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::CanvasGroup& Group();

  std::string key;
  Engine::SequencePtr sequence;
};

}  // namespace Lorvane::UI

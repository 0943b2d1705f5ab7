#pragma once
// The simulated store's payment sheet: a full-screen panel that takes every
// touch, names the product and its price, and offers "Buy" and "Cancel".
// Buy starts the simulated payment, which completes after the confirmation
// time; Cancel (before that) ends the purchase unpaid.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/text.h"
#include "frame/event_list.h"

namespace Lorvane::Purchase {

class StoreOverlay : public Engine::Component {
 public:
  // Called once: true when paid, false when cancelled.
  std::function<void(bool paid)> onEnd;

  // Builds the panel on `node` (stretched over its parent).
  void Build(const std::string& productId, const std::string& priceText, float confirmSeconds);
  // What the two buttons do (tests call them too).
  void Buy();
  void Cancel();

  bool IsPaying() const { return paying; }
  bool Ended() const { return ended; }

  void Update() override;
  void OnDestroy() override;

 private:
  void End(bool paid);

  float confirmSeconds = 1;
  float elapsed = 0;
  bool paying = false;
  bool ended = false;
  Engine::Handle<Engine::Text> status;
  Engine::Handle<Engine::Node> buttons;
  GameFramework::Connection buyConnection, cancelConnection;
};

}  // namespace Lorvane::Purchase

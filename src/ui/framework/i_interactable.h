#pragma once
// Whether something reacts to the player's touches.
namespace GameFramework::UI {

class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual bool Interactable() const = 0;
  virtual void SetInteractable(bool value) = 0;
};

}  // namespace GameFramework::UI

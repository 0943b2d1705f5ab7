#pragma once
// Base of the components that mirror an element for right-to-left
// languages: lays the element out on enable and on every language change
// while enabled.
#include "frame/game_framework_behaviour.h"

namespace GameFramework::Localization {

class LocalizationLayout : public GameFrameworkBehaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void UpdateLayout() = 0;
  // Whether the current language is written right to left (false while no
  // system or no language exists).
  static bool IsRightToLeft();

 private:
  Connection languageChanged;
};

}  // namespace GameFramework::Localization

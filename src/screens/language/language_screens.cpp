#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterLanguageScreens() {}

}  // namespace Lorvane::Screens

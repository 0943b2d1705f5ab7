#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterStreakScreens() {}

}  // namespace Lorvane::Screens

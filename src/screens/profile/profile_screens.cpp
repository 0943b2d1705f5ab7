#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterProfileScreens() {}

}  // namespace Lorvane::Screens

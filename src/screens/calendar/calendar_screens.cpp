#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterCalendarScreens() {}

}  // namespace Lorvane::Screens

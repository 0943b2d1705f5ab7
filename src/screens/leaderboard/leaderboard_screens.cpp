#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterLeaderboardScreens() {}

}  // namespace Lorvane::Screens

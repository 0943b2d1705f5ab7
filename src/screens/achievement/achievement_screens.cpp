#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterAchievementScreens() {}

}  // namespace Lorvane::Screens

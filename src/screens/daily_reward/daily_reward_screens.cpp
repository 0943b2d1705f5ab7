#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterDailyRewardScreens() {}

}  // namespace Lorvane::Screens

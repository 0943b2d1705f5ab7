#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterDialogScreens() {}

}  // namespace Lorvane::Screens

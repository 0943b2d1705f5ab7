#include "screens/dialogs/dialog_links.h"

namespace Lorvane::Screens {

DialogLinks& DialogLinks::Current() {
  static DialogLinks links;
  return links;
}

void DialogLinks::Reset() { Current() = {}; }

}  // namespace Lorvane::Screens

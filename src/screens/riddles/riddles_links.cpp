/*
 * Keeps the one shared set of links, built on first use.
 */
#include "screens/riddles/riddles_links.h"

namespace Lorvane::Screens {

RiddlesLinks& RiddlesLinks::Current() {
  static RiddlesLinks links;
  return links;
}

}  // namespace Lorvane::Screens

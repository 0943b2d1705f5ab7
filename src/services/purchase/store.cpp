/*
 * Clears the installed pointer on destruction if it still names this store.
 */
#include "services/purchase/store.h"

namespace Lorvane::Purchase {

Store::~Store() {
  if (current_ == this) current_ = nullptr;
}

}  // namespace Lorvane::Purchase

#pragma once
// One product of the store's catalogue: its store identifier and price.
#include <string>

namespace Lorvane::Purchase {

struct StoreProduct {
  std::string id;
  double price = 0;
};

}  // namespace Lorvane::Purchase

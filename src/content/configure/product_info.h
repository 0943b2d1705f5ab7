#pragma once
// One product: what the configuration says it grants, and the store id and
// price the purchase service fills in (those two are not configuration).
#include <string>

#include "content/configure/product_type.h"

namespace Lorvane::Configure::Configures {

class ProductInfo {
 public:
  ProductInfo() = default;
  ProductInfo(ProductType type, int gemCount, int itemCount) : type(type), gemCount(gemCount), itemCount(itemCount) {}

  const std::string& ID() const { return id; }
  void SetID(std::string value) { id = std::move(value); }
  double Price() const { return price; }
  void SetPrice(double value) { price = value; }
  ProductType Type() const { return type; }
  int GemCount() const { return gemCount; }
  // Items of each kind granted by the bundles.
  int ItemCount() const { return itemCount; }

  bool operator==(const ProductInfo&) const = default;

 private:
  std::string id;
  double price = 0;
  ProductType type = ProductType::RemoveAds;
  int gemCount = 0;
  int itemCount = 0;
};

}  // namespace Lorvane::Configure::Configures

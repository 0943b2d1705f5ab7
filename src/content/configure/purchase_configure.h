/*
 * Owns the product list and gives read-only access to it.
 */
#pragma once
// The purchasable products, in configuration order.
#include <vector>

#include "content/configure/product_info.h"

namespace Lorvane::Configure::Configures {

class PurchaseConfigure {
 public:
  PurchaseConfigure() = default;
  explicit PurchaseConfigure(std::vector<ProductInfo> products) : productInfos(std::move(products)) {}
  const std::vector<ProductInfo>& ProductInfos() const { return productInfos; }
  // Includes each product's store id and price, so a copy with those filled in differs from the
  // original.
  bool operator==(const PurchaseConfigure&) const = default;

 private:
  std::vector<ProductInfo> productInfos;
};

}  // namespace Lorvane::Configure::Configures

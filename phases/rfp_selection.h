#pragma once
#include "reference/product_record.h"

namespace kovra {

// The products marked for proposal, in the order marked.
struct ProductSelection {
  static constexpr int Capacity = 15;
  ProductRecord Products[Capacity] = {};
  int Count = 0;

  // True when a marked product links vendor `vendorNumber` among the links
  // it uses.
  bool Carries(long vendorNumber) const;
};

// Shows the products of the product file one after the other on the
// product work area; M marks the product shown, X ends the selection, any
// other key goes on. It also ends after the last product and as soon as
// 15 are marked.
void SelectProducts(ProductSelection& selection);

}  // namespace kovra

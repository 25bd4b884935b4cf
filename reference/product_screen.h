#pragma once
#include "reference/product_record.h"

namespace kovra {

// The product work area: title, the four labelled fields, the heading of
// the vendor list and the double-line box; white on blue.
void ShowProductScreen();

// The fields in colour 14, the price with two decimals, then one line per
// vendor link (number, vendor name, cost) when the vendor file holds
// vendors; colour 15 after.
void ShowProductRecord(const ProductRecord& rec);

// Edits the fields, then, when the product has a name and the vendor file
// holds vendors, up to three vendor links and the confirmation; repeated
// from the first field until the user confirms with Y.
void EnterProductRecord(ProductRecord& rec);

}  // namespace kovra

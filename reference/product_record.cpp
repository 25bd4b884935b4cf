/*
 * Resets a product, including links beyond LinkCount, so no old vendor data stays behind.
 */
#include "reference/product_record.h"

namespace kovra {

void ClearProductRecord(ProductRecord& rec) {
  rec.Product = "";
  rec.Description = "";
  rec.Retail = Real48{};
  rec.Comment = "";
  rec.LinkCount = 0;
  for (VendorLink& link : rec.Links) link = VendorLink{};
}

}  // namespace kovra

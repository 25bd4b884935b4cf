/*
 * Resets a vendor record to empty texts, as adding and deleting both need first.
 */
#include "reference/vendor_record.h"

namespace kovra {

void ClearVendorRecord(VendorRecord& rec) {
  rec.VendorName = "";
  rec.Contact = "";
  rec.Address = "";
  rec.City = "";
  rec.State = "";
  rec.Zip = "";
  rec.Phone = "";
  rec.AccountNo = "";
}

}  // namespace kovra

#pragma once
#include <optional>
#include <string>

#include "common/record_file.h"
#include "reference/vendor_record.h"

namespace kovra {

// The vendor file as the product screens use it: how many vendors it
// holds and the name of a vendor by number. A missing file holds none.
class VendorNames {
 public:
  VendorNames();

  long Count() const { return file_ ? file_->Count() : 0; }
  // The Vendor Name of vendor `number` (from 1); a number outside the
  // file, which only a file replaced from outside can leave in a product,
  // gives NotInVendorFile.
  std::string NameOf(long number) const;

  static constexpr const char* NotInVendorFile = "?? NOT IN VENDOR FILE";

 private:
  std::optional<RecordFile<VendorRecord>> file_;
};

}  // namespace kovra

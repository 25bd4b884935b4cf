/*
 * Reads vendor names by record number.
 */
#include "reference/vendor_names.h"

#include "common/file_exists.h"

namespace kovra {

VendorNames::VendorNames() {
  if (FileExists(VendorFileName)) file_.emplace(VendorFileName, RecordFile<VendorRecord>::Mode::ReadOnly);
}

std::string VendorNames::NameOf(long number) const {
  // With no file, Count() is 0, so every number returns here before file_ is dereferenced.
  if (number < 1 || number > Count()) return NotInVendorFile;
  VendorRecord vendor{};
  file_->Read(number - 1, vendor);
  return vendor.VendorName.str();
}

}  // namespace kovra

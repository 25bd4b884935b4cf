#pragma once
#include "reference/vendor_record.h"

namespace kovra {

// The vendor work area: title, the eight labelled fields with underscores
// as wide as each field, the double-line box; white on blue.
void ShowVendorScreen();

// The eight fields at their entry positions in colour 14; colour 15 after.
void ShowVendorRecord(const VendorRecord& rec);

// Edits the eight fields in order until the user confirms them with Y.
void EnterVendorRecord(VendorRecord& rec);

}  // namespace kovra

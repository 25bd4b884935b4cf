#pragma once

namespace kovra {

// The three operations of the vendor menu on the vendor file.
void AddVendors();
void ViewVendors();
void DeleteVendor();

}  // namespace kovra

#pragma once

namespace kovra {

// The vendor menu of the main menu; leads to the product menu.
void VendorMenu();

}  // namespace kovra

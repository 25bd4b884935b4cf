/*
 * Lets the user mark products one at a time and later tells whether a given vendor is linked to
 * any of them.
 */
#include "phases/rfp_selection.h"

#include "common/console.h"
#include "common/record_file.h"
#include "reference/editor_prompts.h"
#include "reference/product_screen.h"

namespace kovra {

bool ProductSelection::Carries(long vendorNumber) const {
  for (int p = 0; p < Count; ++p) {
    const ProductRecord& product = Products[p];
    for (int i = 0; i < LinksInUse(product); ++i) {
      if (product.Links[i].VendorNumber == vendorNumber) return true;
    }
  }
  return false;
}

void SelectProducts(ProductSelection& selection) {
  Console& crt = Crt();
  RecordFile<ProductRecord> file(ProductFileName, RecordFile<ProductRecord>::Mode::ReadOnly);
  // Resetting the count is enough to start over, as entries beyond it are ignored.
  selection.Count = 0;
  const long count = file.Count();
  // Testing the capacity before each product keeps the store below in bounds: the fifteenth mark
  // goes to index 14 and ends the loop.
  for (long position = 0; position < count && selection.Count < ProductSelection::Capacity; ++position) {
    ProductRecord product{};
    file.Read(position, product);
    ShowProductScreen();
    ShowProductRecord(product);
    crt.WriteAt(24, 20, "PRESS [M] TO MARK FOR PROPOSAL");
    crt.WriteAt(24, 21, "PRESS [X] TO COMPLETE SELECTION");
    crt.WriteAt(24, 22, "ANY OTHER KEY CONTINUES FORWARD");
    bool extended = false;
    const char key = ReadUpcasedKey(extended);
    // Extended keys are passed over before the character is looked at, so one whose code equals M
    // or X neither marks nor ends.
    if (extended) continue;
    if (key == 'X') break;
    if (key == 'M') selection.Products[selection.Count++] = product;
  }
  file.Close();
}

}  // namespace kovra

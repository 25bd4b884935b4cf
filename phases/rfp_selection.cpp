/*
 * Steps through the product file one record at a time and copies the products marked with M into a
 * ProductSelection, which can then tell whether one of them links a given vendor. The callbacks of
 * the command screen share one product buffer and one file position, so M stores the product that
 * was last shown.
 */
#include "phases/rfp_selection.h"

#include "common/console.h"
#include "common/record_file.h"
#include "reference/product_screen.h"
#include "shell/command_screen.h"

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
  selection.Count = 0;
  const long count = file.Count();
  // Already one past the product on screen: with three products it becomes 3 when the last one is
  // shown, which is when Done first holds for a file of that length.
  long next = 0;  // every key goes on to the next product
  ProductRecord product{};
  RunCommandScreen({
      .Show =
          [&] {
            product = ProductRecord{};
            file.Read(next++, product);
            ShowProductScreen();
            ShowProductRecord(product);
            crt.WriteAt(24, 20, "PRESS [M] TO MARK FOR PROPOSAL");
            crt.WriteAt(24, 21, "PRESS [X] TO COMPLETE SELECTION");
            crt.WriteAt(24, 22, "ANY OTHER KEY CONTINUES FORWARD");
          },
      .Keys = {{'M', [&] { selection.Products[selection.Count++] = product; }}},
      .Done = [&] { return next >= count || selection.Count >= ProductSelection::Capacity; },
  });
  file.Close();
}

}  // namespace kovra

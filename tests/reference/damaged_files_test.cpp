#include <gtest/gtest.h>

#include <string>

#include "common/console.h"
#include "common/scripted_console.h"
#include "reference/product_editor.h"
#include "reference/vendor_editor.h"
#include "tests/reference/reference_fixtures.h"
#include "tests/support/screen_text.h"

// Reference files damaged from outside: a partial record at the end,
// lengths above a field's size, too many links, links to vendors that are
// not there. Nothing may be read or written outside a record.
namespace kovra {
namespace {

using namespace kovra::testing;

TEST(DamagedReferenceFiles, TrailingBytesAreNoRecordAndTheNextAddGoesOverThem) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(2), std::string(50, '\x7F'));
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("  ");  // steps past both records: the view ends by itself
  ViewVendors();
  EXPECT_TRUE(RowHas(5, "RECORD # 2 OF 2"));
  EXPECT_EQ(script.KeysLeft(), 0u);

  script.Text("3\r");  // beyond the two whole records
  DeleteVendor();
  EXPECT_EQ(ReadFileBytes(VendorFileName).size(), 2 * sizeof(VendorRecord) + 50);

  script.Text("NEW\r\r\r\r\r\r\r\rYN");
  AddVendors();
  EXPECT_TRUE(RowHas(5, "ADDING RECORD NUMBER 3"));
  const std::string bytes = ReadFileBytes(VendorFileName);
  EXPECT_EQ(bytes.size(), 3 * sizeof(VendorRecord));
  EXPECT_EQ(ReadRecords<VendorRecord>(VendorFileName)[2].VendorName.str(), "NEW");
}

TEST(DamagedReferenceFiles, LengthAboveTheFieldSizeIsReadAsTheFieldSize) {
  TempFolder folder;
  std::vector<VendorRecord> vendors = Vendors(2);
  vendors[0].VendorName = std::string(24, 'N');
  vendors[0].VendorName.Bytes()[0] = 255;
  vendors[0].Contact = "CONTACT";
  WriteRecords(VendorFileName, vendors);
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("X");
  ViewVendors();
  EXPECT_EQ(Crt().RowText(7).substr(34, 26), std::string(24, 'N') + "  ");
  EXPECT_TRUE(RowHas(8, "CONTACT"));
  EXPECT_EQ(ReadFileBytes(VendorFileName).size(), 2 * sizeof(VendorRecord));
}

TEST(DamagedReferenceFiles, ProductLinksBeyondThreeOrOutsideTheVendorFile) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(2));
  ProductRecord product = Product("WIDGET", 10, {{0, 1}, {2, 2}, {99, 3}});
  product.LinkCount = 200;
  WriteRecords(ProductFileName, std::vector<ProductRecord>{product});
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("X");
  ViewProducts();
  EXPECT_TRUE(RowHas(12, "0    ?? NOT IN VENDOR FILE      1.00"));
  EXPECT_TRUE(RowHas(13, "2    VENDOR 2"));
  EXPECT_TRUE(RowHas(14, "99   ?? NOT IN VENDOR FILE      3.00"));
  EXPECT_TRUE(RowHas(15, "\xC8\xCD"));  // the box's bottom edge, not a fourth link
}

}  // namespace
}  // namespace kovra

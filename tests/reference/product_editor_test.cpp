/*
 * Tests adding, showing, editing and deleting products, mostly by queueing a whole dialogue of
 * keys and reading the product file back. Entry runs through name, description, price and comment,
 * one Enter each, and then through pairs of vendor number and cost. Those pairs and the
 * confirmation after them come only when the vendor file holds records, so each test's vendor file
 * decides which keys its script needs. An unread key shows in KeysLeft, and a missing one throws
 * ScriptExhausted.
 */
#include "reference/product_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/scripted_console.h"
#include "reference/product_screen.h"
#include "shell/amount_text.h"
#include "tests/reference/reference_fixtures.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using namespace kovra::testing;

struct AddCase {
  const char* name;
  // 0 writes a vendor file without records, which is a different case from no file but must give
  // the same result.
  int vendorCount;   // -1: no vendor file
  const char* keys;  // the entry step and its confirmation; "N" to the continue prompt follows
  double retail;
  // Expected in the order of entry, duplicates included: vendor 2 may stand in the list twice.
  std::vector<LinkValues> links;
};

TEST(ProductEditor, VendorLinkRules) {
  // Enter alone at a cost accepts the starting value. For the first link that is the price, 150;
  // in the case with 2, 2 and 4, the second 2 takes the 100 typed just before and not the price. A
  // third link fills the list, so no 0 is needed before the Y.
  const AddCase cases[] = {
      {"no vendor file: no links and no confirmation", -1, "WIDGET\r\r12.5\r\r", 12.5, {}},
      {"an empty vendor file: no links and no confirmation", 0, "WIDGET\r\r12.5\r\r", 12.5, {}},
      {"a number past the vendor file ends the list", 4, "WIDGET\r\r1\r\r5\rY", 1, {}},
      {"a word ends the list", 4, "WIDGET\r\r1\r\rabc\rY", 1, {}},
      {"2, 2 and 4 store three links, then the confirmation at once",
       4,
       "WIDGET\r\r150\r\r2\r100\r2\r\r4\r7\rY",
       150,
       {{2, 100}, {2, 100}, {4, 7}}},
      {"the first cost starts from the price", 4, "WIDGET\r\r150\r\r1\r\r0\rY", 150, {{1, 150}}},
      {"-3 is vendor 3", 4, "WIDGET\r\r1\r\r-3\r2\r\rY", 1, {{3, 2}}},
      {"a price that is a word stores 0", 4, "WIDGET\r\rabc\r\r0\rY", 0, {}},
      {"not correct: everything again, the links from the first",
       4,
       "WIDGET\r\r1\r\r1\r5\r2\r6\r0\rN\r\r\r\r3\r9\r0\rY",
       1,
       {{3, 9}}},
  };
  for (const AddCase& c : cases) {
    TempFolder folder;
    if (c.vendorCount >= 0) WriteRecords(VendorFileName, Vendors(c.vendorCount));
    ScriptedBackend& script = InstallScriptedConsole();
    // Where no confirmation is due, this N must reach the continue prompt. If a confirmation were
    // asked after all, it would swallow the N and the script would run dry.
    script.Text(c.keys).Text("N");
    AddProducts();
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
    const auto stored = ReadRecords<ProductRecord>(ProductFileName);
    // The count must be right before stored[0] is touched. A failed ASSERT leaves the whole test,
    // so the cases after it are not run.
    ASSERT_EQ(stored.size(), 1u) << c.name;
    const ProductRecord& product = stored[0];
    EXPECT_DOUBLE_EQ(product.Retail.ToDouble(), c.retail) << c.name;
    // Stops here on a wrong count, as the loop below goes by the expected number of links. In the
    // case answered with N, two links are typed first, and only the one from the second round may
    // be counted.
    ASSERT_EQ(product.LinkCount, c.links.size()) << c.name;
    for (std::size_t i = 0; i < c.links.size(); ++i) {
      EXPECT_EQ(product.Links[i].VendorNumber, c.links[i].vendor) << c.name << " link " << i + 1;
      EXPECT_DOUBLE_EQ(product.Links[i].Cost.ToDouble(), c.links[i].cost) << c.name << " link " << i + 1;
    }
  }
}

TEST(ProductEditor, WithoutANameNothingIsAskedOrWritten) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(4));
  ScriptedBackend& script = InstallScriptedConsole();
  // Four vendors are on file, so a named product would be asked for links here. Without a name the
  // N comes right after the four fields.
  script.Text("\rDESC\r1\r\rN");  // the N answers the continue prompt
  AddProducts();
  EXPECT_EQ(script.KeysLeft(), 0u);
  EXPECT_TRUE(ReadFileBytes(ProductFileName).empty());
}

TEST(ProductEditor, LinkEntryShowsThePromptTheVendorNameAndTheStartingCost) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(4));
  InstallScriptedConsole().Text("WIDGET\r\r150\r\r");
  // The exception leaves the screen as it was at the moment of waiting, which is how a
  // half-finished entry can be examined.
  EXPECT_THROW(AddProducts(), ScriptExhausted);  // waits for the first vendor number
  EXPECT_EQ(Crt().RowText(24).substr(1, 63), "ENTER A VENDOR NUMBER THAT CARRIES THIS PRODUCT (1-4,0 Exits). ");
  // Column 19 of row 12 is where the first link line begins, the same place as offset 18 in the
  // row texts.
  EXPECT_EQ(Crt().WhereX(), 19);
  EXPECT_EQ(Crt().WhereY(), 12);

  InstallScriptedConsole().Text("WIDGET\r\r150\r\r2\r");
  EXPECT_THROW(AddProducts(), ScriptExhausted);  // waits in the cost entry
  // The starting cost is an entry text, 150, without the two decimals that a stored cost gets when
  // it is shown, as in 100.00.
  EXPECT_TRUE(RowHas(12, "2    VENDOR 2                   150"));
  EXPECT_FALSE(RowHas(24, "ENTER A VENDOR NUMBER"));
}

TEST(ProductEditor, RecordDisplay) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(3));
  InstallScriptedConsole();
  ShowProductScreen();
  // The record holds only the vendor's number and the cost; the name VENDOR 3 expected on row 12
  // has to come from the vendor file.
  ProductRecord product = Product("WIDGET", 12.5, {{3, 100}});
  product.Description = "A FINE ONE";
  ShowProductRecord(product);
  Console& crt = Crt();
  EXPECT_EQ(crt.RowText(3).substr(25, 28), "KOVRA V1.2 PRODUCT WORK AREA");
  const char* labels[] = {"PRODUCT    :", "DESCRIPTION:", "RETAIL     $", "COMMENT    :"};
  for (int row = 6; row <= 9; ++row) EXPECT_EQ(crt.RowText(row).substr(18, 12), labels[row - 6]) << row;
  EXPECT_EQ(crt.RowText(8).substr(18, 21), "RETAIL     $12.50____");
  EXPECT_EQ(crt.RowText(11).substr(18, 36), "###  VENDOR NAME                COST");
  EXPECT_EQ(crt.RowText(12).substr(18, 38), "3    VENDOR 3                   100.00");
  EXPECT_EQ(crt.CellAt(31, 6).Attr, 0x1E);
  // 201 and 188 are the upper left and lower right corners of the double-line box in the DOS
  // character set.
  EXPECT_EQ(crt.CellAt(17, 1).Char, 201);
  EXPECT_EQ(crt.CellAt(63, 15).Char, 188);

  // The product still has its link, so it is the lost vendor file alone that keeps row 12 free of
  // it.
  std::remove(VendorFileName);  // without vendors, no vendor lines
  ShowProductScreen();
  ShowProductRecord(product);
  EXPECT_FALSE(RowHas(12, "100.00"));
}

TEST(ProductEditor, EditingWithoutTheVendorFileKeepsTheLinks) {
  TempFolder folder;
  WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("WIDGET", 5, {{2, 1}, {3, 2}})});
  ScriptedBackend& script = InstallScriptedConsole();
  // The four Enters end the name, description, price and comment. No Y follows, since without
  // vendors there is nothing to confirm.
  script.Text("E").Text("GADGET\r\r\r\r");  // E on the only record ends the view
  ViewProducts();
  EXPECT_EQ(script.KeysLeft(), 0u);
  const ProductRecord stored = ReadRecords<ProductRecord>(ProductFileName).at(0);
  EXPECT_EQ(stored.Product.str(), "GADGET");
  EXPECT_DOUBLE_EQ(stored.Retail.ToDouble(), 5);  // Enter alone keeps the price
  // The links could be neither shown nor entered again, so they must be written back just as they
  // were read.
  ASSERT_EQ(stored.LinkCount, 2);
  EXPECT_EQ(stored.Links[1].VendorNumber, 3);
}

TEST(ProductEditor, LinksAreEnteredOnEmptyVendorLines) {
  TempFolder folder;
  // The long name and the cost of 1234.50 are wider than the A and 7.00 that replace them, so
  // leftovers would show at the end of the line.
  WriteRecords(VendorFileName, std::vector<VendorRecord>{Vendor("A"), Vendor("A LONGER VENDOR NAME"), Vendor("C")});
  WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("WIDGET", 5, {{2, 1234.5}, {3, 2}})});
  ScriptedBackend& script = InstallScriptedConsole();
  // One link this time; its cost is typed over the price text 5.00.
  script.Text("E").Text("\r\r\r\r").Text("1\r7\r0\r").Text("Y");
  ViewProducts();
  EXPECT_EQ(script.KeysLeft(), 0u);
  // Nothing of the two links shown before stays beside or below the new one.
  EXPECT_EQ(Crt().RowText(12).substr(18, 44), "1    A                          7.00" + std::string(8, ' '));
  // The 0 that ended the links is no link: its line is empty.
  EXPECT_EQ(Crt().RowText(13).substr(18, 44), std::string(44, ' '));
  EXPECT_EQ(Crt().RowText(14).substr(18, 44), std::string(44, ' '));
  // The blanked part is columns 19 to 62. Column 63 is the right side of the box and must survive
  // the wiping.
  EXPECT_EQ(Crt().CellAt(63, 13).Char, 186);
  EXPECT_EQ(ReadRecords<ProductRecord>(ProductFileName).at(0).LinkCount, 1);
}

TEST(ProductEditor, EnterAloneKeepsAPriceTypedWithMoreThanTwoDecimals) {
  TempFolder folder;
  ProductRecord product = Product("WIDGET", 0);
  // The price is shown with two decimals, so reading the shown text back on Enter would lose the
  // third.
  product.Retail = AmountFromText("12.345");
  WriteRecords(ProductFileName, std::vector<ProductRecord>{product});
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("E").Text("\r\r\r\r");
  ViewProducts();
  EXPECT_EQ(script.KeysLeft(), 0u);
  const ProductRecord stored = ReadRecords<ProductRecord>(ProductFileName).at(0);
  // Comparing the six stored bytes also catches a change too small to show in a printed number.
  EXPECT_EQ(std::memcmp(stored.Retail.Bytes(), product.Retail.Bytes(), 6), 0) << stored.Retail.ToDouble();
}

TEST(ProductEditor, DeleteStoresAnEmptiedRecord) {
  TempFolder folder;
  WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("A", 1), Product("B", 150, {{1, 2}})});
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("2\rY");
  DeleteProduct();
  EXPECT_TRUE(RowHas(24, "DELETE THIS RECORD?? ARE YOU SURE (Y/N) ?"));
  const auto stored = ReadRecords<ProductRecord>(ProductFileName);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].Product.str(), "Deleted Record");
  EXPECT_DOUBLE_EQ(stored[1].Retail.ToDouble(), 0);
  EXPECT_EQ(stored[1].LinkCount, 0);
  // The link itself is cleared too, not just the count that hides it.
  EXPECT_EQ(stored[1].Links[0].VendorNumber, 0);
  EXPECT_EQ(stored[0].Product.str(), "A");
}

TEST(ProductEditor, DeleteHeader) {
  TempFolder folder;
  WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("A", 1)});
  InstallScriptedConsole().Text("0\r");
  DeleteProduct();
  EXPECT_EQ(Crt().RowText(1).substr(0, 26), "*** DELETING A PRODUCT ***");
  EXPECT_EQ(Crt().RowText(3).substr(0, 41), "DELETE WHAT PRODUCT RECORD NUMBER (0-1) ?");
}

TEST(ProductEditor, MissingFileMessages) {
  TempFolder folder;
  ScriptedBackend& script = InstallScriptedConsole();
  // The message waits for a key, and this blank is the one it takes; the second message needs its
  // own.
  script.Text(" ");
  DeleteProduct();
  EXPECT_TRUE(RowHas(1, "SORRY, YOU CANNOT DELETE A PRODUCT FROM A FILE THAT DOES NOT EXIST."));
  script.Text(" ");
  ViewProducts();
  EXPECT_TRUE(RowHas(1, "SORRY, YOU CANNOT VIEW / EDIT A FILE THAT DOES NOT EXIST."));
}

}  // namespace
}  // namespace kovra

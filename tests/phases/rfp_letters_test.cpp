/*
 * Checks how products get marked on screen and how the marked ones turn into letters in
 * PROPOSAL.REP, one for each existing vendor they link to. A test first writes the records it
 * needs into a temporary folder, then installs a scripted console and queues its keys, and after
 * that calls SelectProducts or GenerateRfps. What it inspects afterwards is the keys left over,
 * the screen or the bytes of the report. The script has to match what the code reads: one key too
 * few throws, one too many remains in KeysLeft.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/dos_keys.h"
#include "common/file_exists.h"
#include "common/scripted_console.h"
#include "phases/rfp.h"
#include "phases/rfp_selection.h"
#include "project/project_record.h"
#include "tests/reference/reference_fixtures.h"

namespace kovra {
namespace {

using namespace kovra::testing;

// Starts from the defaults, so the letter tests can rely on the mission "To Make Money." and the
// deadline "None". Assessment entry 3 is the answer that the purchase report words as "requiring
// that new equipment be purchased".
ProjectRecord NewProject() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.Technical.Assessment[3] = true;
  return project;
}

// Product i is named "PRODUCT i", has i as its own price and one link to the given vendor at price
// 1. Numbering starts at 1, so the name shows the position in the file.
std::vector<ProductRecord> NumberedProducts(int count, unsigned vendor) {
  std::vector<ProductRecord> products;
  for (int i = 1; i <= count; ++i) products.push_back(Product("PRODUCT " + std::to_string(i), i, {{vendor, 1}}));
  return products;
}

// The search resumes one character after each hit, not after the whole match, so overlapping
// matches count too: "aa" occurs twice in "aaa". The letter tests pass a single form feed, where
// this makes no difference.
std::size_t CountOf(const std::string& text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Seventeen products leave one over: the space passes product 1, fifteen marks take products 2 to
// 16, and the call must return by itself. If it asked about product 17, the empty script would
// throw.
TEST(RfpSelection, TheFifteenthMarkEndsTheSelection) {
  TempFolder folder;
  WriteRecords(ProductFileName, NumberedProducts(17, 1));
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text(" ");  // product 1 is passed over
  for (int i = 0; i < 15; ++i) script.Text("m");
  ProductSelection selection;
  SelectProducts(selection);
  EXPECT_EQ(script.KeysLeft(), 0u);  // no key is read for product 17
  ASSERT_EQ(selection.Count, 15);
  EXPECT_EQ(selection.Products[0].Product.str(), "PRODUCT 2");
  EXPECT_EQ(selection.Products[14].Product.str(), "PRODUCT 16");
}

TEST(RfpSelection, KeysAndTheEndOfTheFile) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    std::vector<std::string> marked;
  };
  // No case sends more keys than the three products can use. In the extended key case, Down passes
  // product 1, M marks product 2 and the space passes product 3. The last case has no X, so the
  // end of the file has to finish the selection.
  const Case cases[] = {
      {"X at once selects nothing", [](ScriptedBackend& s) { s.Text("X"); }, {}},
      {"X after a mark keeps the mark", [](ScriptedBackend& s) { s.Text("MX"); }, {"PRODUCT 1"}},
      {"an extended key moves on", [](ScriptedBackend& s) { s.Extended(ScanCode::Down).Text("M "); }, {"PRODUCT 2"}},
      {"the selection ends after the last product", [](ScriptedBackend& s) { s.Text("  M"); }, {"PRODUCT 3"}},
  };
  for (const Case& c : cases) {
    // Folder, console and selection are made afresh for each case, so no mark or unread key
    // carries over to the next one.
    TempFolder folder;
    WriteRecords(ProductFileName, NumberedProducts(3, 1));
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    ProductSelection selection;
    SelectProducts(selection);
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
    std::vector<std::string> marked;
    for (int i = 0; i < selection.Count; ++i) marked.push_back(selection.Products[i].Product.str());
    EXPECT_EQ(marked, c.marked) << c.name;
  }
}

TEST(RfpSelection, ScreenShowsTheProductAndTheKeys) {
  TempFolder folder;
  WriteRecords(ProductFileName, NumberedProducts(1, 1));
  InstallScriptedConsole().Text("X");
  ProductSelection selection;
  SelectProducts(selection);
  // Rows count from 1 but substr counts from 0, so offset 30 is screen column 31 and offset 23
  // below is column 24.
  EXPECT_EQ(Crt().RowText(6).substr(30, 9), "PRODUCT 1");
  EXPECT_EQ(Crt().RowText(20).substr(23, 30), "PRESS [M] TO MARK FOR PROPOSAL");
  EXPECT_EQ(Crt().RowText(21).substr(23, 31), "PRESS [X] TO COMPLETE SELECTION");
  EXPECT_EQ(Crt().RowText(22).substr(23, 31), "ANY OTHER KEY CONTINUES FORWARD");
}

TEST(Rfp, NoProductFileDoesNothing) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(2));
  InstallScriptedConsole();  // no keys: reading one would throw
  // A word left on the screen beforehand shows that the call returns without clearing or
  // overwriting it.
  Crt().WriteAt(1, 1, "MENU");
  GenerateRfps(NewProject());
  EXPECT_FALSE(FileExists("PROPOSAL.REP"));
  EXPECT_EQ(Crt().RowText(1).substr(0, 4), "MENU");
}

TEST(Rfp, NoVendorFileSaysSoAndLeavesAnEarlierProposalAlone) {
  TempFolder folder;
  WriteRecords(ProductFileName, NumberedProducts(2, 1));
  WriteFileBytes("PROPOSAL.REP", "EARLIER");
  ScriptedBackend& script = InstallScriptedConsole();
  // One key is enough to tell the two paths apart. Had the selection started, the space would pass
  // product 1 and product 2 would find the script empty and throw, so this key answers the message
  // instead.
  script.Text(" ");
  const ProjectRecord project = NewProject();
  GenerateRfps(project);
  EXPECT_EQ(script.KeysLeft(), 0u);
  EXPECT_NE(Crt().RowText(1).find("SORRY, YOU CANNOT GENERATE RFPS WHEN THE VENDOR FILE DOES NOT EXIST."),
            std::string::npos);
  EXPECT_EQ(ReadFileBytes("PROPOSAL.REP"), "EARLIER");
  EXPECT_EQ(project.Technical.Assessment[3], true);
}

// Marking nothing still counts as a completed run: the earlier proposal is replaced by an empty
// file. That differs from a missing vendor file, where the earlier text survives.
TEST(Rfp, XAtOnceGivesAnEmptyProposal) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(2));
  WriteRecords(ProductFileName, NumberedProducts(2, 1));
  WriteFileBytes("PROPOSAL.REP", "EARLIER");
  InstallScriptedConsole().Text("X");
  GenerateRfps(NewProject());
  EXPECT_TRUE(FileExists("PROPOSAL.REP"));
  EXPECT_EQ(ReadFileBytes("PROPOSAL.REP"), "");
}

// The lower bound adds up the link prices for the vendor, the upper bound the products' own
// prices. For vendor 3 that is 100 + 250 = 350 and 150 + 300 = 450. Vendor 1 is linked to the disk
// drive alone, giving 90 and 150.
TEST(Rfp, TwoProductsOfVendorThreeMakeOneLetterWithTheirPriceRange) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(5));
  WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("DISK DRIVE", 150, {{1, 90}, {3, 100}}),
                                                           Product("PRINTER", 300, {{3, 250}})});
  InstallScriptedConsole().Text("MM");
  GenerateRfps(NewProject());
  const std::string report = ReadFileBytes("PROPOSAL.REP");
  EXPECT_EQ(CountOf(report, "\f"), 2u);  // vendors 1 and 3
  // Each letter opens with a form feed, so the last one marks where the final letter begins.
  // Taking it as vendor 3's also checks that letters come in vendor order, not in the order of the
  // marks.
  const std::string letter3 = report.substr(report.rfind('\f'));
  EXPECT_NE(letter3.find("\r\nVENDOR 3\r\n"), std::string::npos);
  EXPECT_NE(letter3.find("     1) - DISK DRIVE\r\n     2) - PRINTER\r\n"), std::string::npos);
  EXPECT_NE(letter3.find("in the range of $350.00 to $450.00.\r\n"), std::string::npos);
  const std::string letter1 = report.substr(0, report.rfind('\f'));
  EXPECT_NE(letter1.find("\r\nVENDOR 1\r\n"), std::string::npos);
  EXPECT_NE(letter1.find("in the range of $90.00 to $150.00.\r\n"), std::string::npos);
}

// With five vendors on file the valid numbers are 1 to 5. Links to 0, 6 and 7 fall outside on both
// sides and must be skipped without a letter, while the proposal file is still written.
TEST(Rfp, LinksToMissingVendorsGiveNoLetter) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(5));
  // The record is built with three links first and its count is overstated afterwards. Code that
  // took 250 at its word would read far beyond the links that exist.
  ProductRecord damaged = Product("GHOST", 5, {{0, 1}, {6, 1}, {7, 1}});
  damaged.LinkCount = 250;  // only three links can be in use
  damaged.Links[2].VendorNumber = 7;
  WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("WIDGET", 10, {{7, 5}}), damaged});
  InstallScriptedConsole().Text("MM");
  GenerateRfps(NewProject());
  EXPECT_EQ(ReadFileBytes("PROPOSAL.REP"), "");
}

// Links are not merged by vendor. Both link prices go into the lower bound, 4 + 6 = 10, and the
// product's own price is added once per link for the upper bound, 10 + 10 = 20, yet the vendor
// gets one letter.
TEST(Rfp, AProductLinkedTwiceToOneVendorIsListedAndCountedTwice) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(2));
  WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("CABLE", 10, {{2, 4}, {2, 6}})});
  InstallScriptedConsole().Text("M");
  GenerateRfps(NewProject());
  const std::string report = ReadFileBytes("PROPOSAL.REP");
  EXPECT_EQ(CountOf(report, "\f"), 1u);
  EXPECT_NE(report.find("     1) - CABLE\r\n     2) - CABLE\r\n"), std::string::npos);
  EXPECT_NE(report.find("in the range of $10.00 to $20.00."), std::string::npos);
}

// Compares the report byte for byte, so a changed space, blank line or line ending fails. The date
// line holds only while the program's clock reads Friday, 3/2/1990.
TEST(FixedClockRfp, WholeLetter) {
  TempFolder folder;
  VendorRecord vendor = Vendor("ACME SUPPLY", "John Doe");
  vendor.Address = "1 Main St";
  vendor.City = "Trenton";
  vendor.State = "NJ";
  vendor.Zip = "08601";
  WriteRecords(VendorFileName, std::vector<VendorRecord>{vendor});
  WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("MODEM", 199.99, {{1, 120.5}})});
  ProjectRecord project = NewProject();
  project.Survey.Request = "A NEW BILLING SYSTEM";
  // Entries 1 and 8 are filled and the ones between stay empty. The letter numbers them 1) and 2),
  // so the numbers count filled entries and are not array positions.
  project.Technical.TechRequirements[1] = "A PRINTER";
  project.Technical.TechRequirements[8] = "A MODEM";
  InstallScriptedConsole().Text("M");
  GenerateRfps(project);
  const std::vector<std::string> lines = {
      "\fDATE:Friday, 3/2/1990",
      "",
      "ACME SUPPLY",
      "John Doe",
      "1 Main St",
      "Trenton, NJ 08601",
      "",
      "",
      "Please forward To :John Doe",
      "",
      "",
      "    I am requesting a proposal from you on the following product(s):",
      "",
      "     1) - MODEM",
      "",
      "    I would expect that total price of this merchandise to be",
      "in the range of $120.50 to $199.99.",
      "",
      "    I would also like to include for you some of the background",
      "information on this project so that you may offer some suggestions",
      "that would aid in increasing the overall performance of this system.",
      "",
      "PROJECT REQUEST :A NEW BILLING SYSTEM",
      "BUSINESS MISSION:To Make Money.",
      "DEADLINE        :None",
      "",
      "TECHNICAL REQUIREMENTS:",
      "     1) - A PRINTER",
      "     2) - A MODEM",
      "",
      "    I hope that we will be able to negotiate an agreement from",
      "which the above specified products may be obtained.",
      "",
      "    Thank you for your time and concern.",
      "",
      std::string(60, ' ') + "Sincerely,",
      std::string(60, ' ') + std::string(20, '_'),
  };
  // Every line ends in a carriage return and line feed, the last one included. The form feed
  // belongs to the first line, directly before "DATE:".
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(ReadFileBytes("PROPOSAL.REP"), expected);
}

}  // namespace
}  // namespace kovra

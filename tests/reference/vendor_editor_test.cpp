/*
 * Tests the vendor screens from the drawn form to the bytes in the vendor file. Most tests write a
 * few numbered vendors, queue the keys of one dialogue, run it and compare both the screen and the
 * file. A view or an entry loop returns only when its keys lead it out, so a script that is used
 * up without an exception is itself part of the result. One test holds a record lock of its own to
 * play a second workbench.
 */
#include "reference/vendor_editor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/console.h"
#include "common/file_exists.h"
#include "common/record_lock.h"
#include "common/scripted_console.h"
#include "reference/vendor_screen.h"
#include "tests/reference/reference_fixtures.h"
#include "tests/support/screen_at_delay.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using testing::ReadRecords;
using testing::TempFolder;
using testing::Vendor;
using testing::Vendors;
using testing::WriteRecords;

// Types a vendor name, keeps the other seven fields and confirms.
void TypeVendor(ScriptedBackend& script, std::string_view name) {
  // The name is typed over what the field holds: RENAMED replaces VENDOR 1 whole. With an empty
  // name, this is just Enter.
  script.Text(name).Enter();
  // The form has eight fields and each needs its own Enter. One too few, and the Y below would be
  // typed into a field instead of answering the confirmation.
  for (int field = 2; field <= 8; ++field) script.Enter();
  script.Text("Y");
}

using testing::RowHas;

TEST(VendorEditor, WorkAreaAndRecordStandWhereTheFormSays) {
  InstallScriptedConsole();
  ShowVendorScreen();
  VendorRecord vendor = Vendor("ACME", "JOHN");
  vendor.Zip = "08601";
  ShowVendorRecord(vendor);
  Console& crt = Crt();
  EXPECT_EQ(crt.RowText(3).substr(26, 27), "KOVRA V1.2 VENDOR WORK AREA");
  // State and Zip share row 11, which is why eight fields need only seven labels. The Zip is kept
  // as text, so its leading 0 stays, and underscores fill it up to nine places.
  EXPECT_EQ(crt.RowText(11).substr(22, 32), "State      :__     Zip:08601____");
  // Offset 34 in the row text is column 35 for CellAt, since the one counts from 0 and the other
  // from 1.
  EXPECT_EQ(crt.RowText(7).substr(34, 4), "ACME");
  EXPECT_EQ(crt.CellAt(35, 7).Attr, 0x1E);  // values yellow on blue
  EXPECT_EQ(crt.CellAt(23, 7).Attr, 0x1F);
  EXPECT_EQ(crt.CellAt(20, 1).Char, 201);
  EXPECT_EQ(crt.CellAt(61, 15).Char, 188);
  // Showing the values in yellow must not leave yellow as the colour for whatever is written next.
  EXPECT_EQ(crt.Foreground(), 15);
  const char* labels[] = {
      "Vendor Name:", "Contact    :", "Address    :", "City       :", "State      :", "Phone #    :", "Account No.:"};
  for (int row = 7; row <= 13; ++row) EXPECT_EQ(crt.RowText(row).substr(22, 12), labels[row - 7]) << row;
}

TEST(VendorEditor, AddWithEmptyNameWritesNothingAndTheFirstAddCreatesTheFile) {
  TempFolder folder;
  ScriptedBackend& script = InstallScriptedConsole();
  // Even an empty name is confirmed with Y; the Y after it answers the continue prompt and starts
  // the second pass.
  TypeVendor(script, "");
  script.Text("Y");
  TypeVendor(script, "ACME");
  script.Text("N");
  AddVendors();
  // The second pass still offers record 1: the empty pass wrote nothing.
  EXPECT_TRUE(RowHas(5, "ADDING RECORD NUMBER 1 "));
  const auto stored = ReadRecords<VendorRecord>(VendorFileName);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].VendorName.str(), "ACME");
  EXPECT_EQ(script.KeysLeft(), 0u);
}

TEST(VendorEditor, EntryRepeatsUntilConfirmed) {
  TempFolder folder;
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("ACMX").Enter();
  for (int field = 2; field <= 8; ++field) script.Enter();
  script.Text("N");  // not correct: all eight fields again
  script.Text("ACME").Enter();
  for (int field = 2; field <= 8; ++field) script.Enter();
  // Y accepts the second round, and N declines to add another vendor.
  script.Text("Y").Text("N");
  AddVendors();
  EXPECT_EQ(ReadRecords<VendorRecord>(VendorFileName).at(0).VendorName.str(), "ACME");
}

struct ViewCase {
  const char* name;
  // Each viewing begins at record 1, so a single step shows record 2.
  const char* keys;
  int shownAtEnd;  // the record on screen when the view returned; 0: ended by itself
};

TEST(VendorEditor, ViewKeys) {
  // A jump takes the number without its sign, and a number outside 1 to 5 or a word ends the
  // viewing. The jump field remembers its last entry: after a jump to 3 and a step to 4, Enter
  // alone goes back to 3, whereas with no earlier jump it ends the viewing.
  const ViewCase cases[] = {
      {"jump to 0 ends the viewing", "J0\r", 0},
      {"jump to N + 1 ends the viewing", "J6\r", 0},
      {"jump to a word ends the viewing", "Jabc\r", 0},
      {"jump with nothing typed ends the viewing", "J\r", 0},
      {"jump to -2 shows record 2", "J-2\rX", 2},
      {"jump to 5", "J5\rX", 5},
      {"Enter alone repeats the last jump", "J3\r J\rX", 3},
      {"R on record 1 shows record 1", "RX", 1},
      {"R on record 5 shows record 4", "J5\rRX", 4},
      {"the space bar steps on", " X", 2},
      {"any other key steps on", "QX", 2},
      {"after the last record the view ends", "J4\r  ", 0},
  };
  for (const ViewCase& c : cases) {
    // Made anew for each case, so that every viewing starts with the same five vendors.
    TempFolder folder;
    WriteRecords(VendorFileName, Vendors(5));
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(c.keys);
    ViewVendors();
    // For the cases marked 0 this is the whole check: they have no X, so a view that went on would
    // ask for another key and throw.
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
    if (c.shownAtEnd > 0) {
      EXPECT_TRUE(RowHas(5, "RECORD # " + std::to_string(c.shownAtEnd) + " OF 5")) << c.name;
      // The heading and the form are checked separately, so a right number above a wrong record is
      // noticed.
      EXPECT_TRUE(RowHas(7, "VENDOR " + std::to_string(c.shownAtEnd))) << c.name;
    }
  }
}

TEST(VendorEditor, ExtendedKeyStepsOnOnce) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(5));
  ScriptedBackend& script = InstallScriptedConsole();
  // Shift-F5 has the scan code of X: it is a key like any other here.
  script.Extended(88).Text("X");
  ViewVendors();
  // Taken for a typed X, the key would end the viewing on record 1; read as two keys, it would
  // step on to record 3.
  EXPECT_TRUE(RowHas(5, "RECORD # 2 OF 5"));
}

TEST(VendorEditor, EditWritesTheRecordBackAndShowsTheNext) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(3));
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("E");
  TypeVendor(script, "RENAMED");
  script.Text("X");
  ViewVendors();
  EXPECT_TRUE(RowHas(5, "RECORD # 2 OF 3"));
  const auto stored = ReadRecords<VendorRecord>(VendorFileName);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].VendorName.str(), "RENAMED");
  // The neighbour is unchanged, so the write went to the place of record 1 and nowhere else.
  EXPECT_EQ(stored[1].VendorName.str(), "VENDOR 2");
}

// Another workbench is editing vendor 2: changing or deleting it here is
// refused on row 25, naming that workbench's process, and nothing is
// written; vendor 3 is changed as ever.
TEST(VendorEditor, ARecordOpenInAnotherWorkbenchIsNeitherChangedNorDeleted) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(3));
  const std::string before = testing::ReadFileBytes(VendorFileName);
  RecordLock other;
  pid_t ignored = 0;
  // The lock counts records from 0, so index 1 is the vendor that the screens call record 2.
  ASSERT_TRUE(other.Take(VendorFileName, 1, sizeof(VendorRecord), ignored));
  // The lock is held by the test's own process, so that is the number the message has to name.
  const std::string held = "Record 2 is open in another workbench (process " + std::to_string(getpid()) + "): ";

  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("2\rY");
  DeleteVendor();
  EXPECT_TRUE(RowHas(25, held + "not deleted."));
  EXPECT_EQ(testing::ReadFileBytes(VendorFileName), before);

  // Vendor 2 is shown again after the refusal, so the message is looked for in the snapshot taken
  // during the delay, not on the final screen.
  auto& viewing = testing::InstallScreenAtDelayConsole();
  viewing.Text("J2\rEX");  // refused: vendor 2 is shown again
  // No field keys follow the E, so the refusal must come before the entry. Otherwise the X would
  // be typed as a name and the script would run out.
  ViewVendors();
  ASSERT_EQ(viewing.Snapshots().size(), 1u);
  EXPECT_NE(viewing.Snapshots()[0].RowText(25).find(held + "not changed."), std::string::npos);
  // A completed edit steps on to the next record, but a refused one stays where it was.
  EXPECT_TRUE(RowHas(5, "RECORD # 2 OF 3"));
  EXPECT_EQ(testing::ReadFileBytes(VendorFileName), before);
}

TEST(VendorEditor, EditOnTheLastRecordWritesItAndEndsTheViewing) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(3));
  ScriptedBackend& script = InstallScriptedConsole();
  // No X is queued, because no record follows number 3 and the view has to return by itself after
  // the write.
  script.Text("J3\rE");
  TypeVendor(script, "LAST");
  ViewVendors();
  EXPECT_EQ(script.KeysLeft(), 0u);
  const auto stored = ReadRecords<VendorRecord>(VendorFileName);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[2].VendorName.str(), "LAST");
}

TEST(VendorEditor, DeleteEmptiesTheRecordInPlaceAndKeepsTheCount) {
  TempFolder folder;
  std::vector<VendorRecord> vendors = Vendors(5);
  // Gives the record something besides its name, so that the check for emptied fields has a value
  // to lose.
  vendors[1].Contact = "SOMEONE";
  WriteRecords(VendorFileName, vendors);
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("2\rY");
  DeleteVendor();
  EXPECT_TRUE(RowHas(20, "DELETE THIS RECORD?? ARE YOU SURE (Y/N) ?"));
  auto stored = ReadRecords<VendorRecord>(VendorFileName);
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored[1].VendorName.str(), "Deleted Record");
  EXPECT_TRUE(stored[1].Contact.Empty() && stored[1].Zip.Empty() && stored[1].AccountNo.Empty());
  // Vendor 3 keeps its number. Products refer to vendors by number, so moving later records up
  // would turn their links to other vendors.
  EXPECT_EQ(stored[2].VendorName.str(), "VENDOR 3");

  // The next vendor added becomes record N + 1.
  TypeVendor(script, "NEW");
  script.Text("N");
  AddVendors();
  // The emptied place of record 2 is not used again; new vendors go after the last record.
  EXPECT_TRUE(RowHas(5, "ADDING RECORD NUMBER 6"));
  stored = ReadRecords<VendorRecord>(VendorFileName);
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(stored[5].VendorName.str(), "NEW");
}

TEST(VendorEditor, DeleteChangesNothingWithoutAValidNumberOrAYes) {
  // In turn: nothing typed, zero, one past the last record, a letter, a lone minus sign, and a
  // valid number declined at the confirmation.
  for (const char* keys : {"\r", "0\r", "6\r", "x\r", "-\r", "3\rN"}) {
    TempFolder folder;
    WriteRecords(VendorFileName, Vendors(5));
    const std::string before = testing::ReadFileBytes(VendorFileName);
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(keys);
    DeleteVendor();
    // The first five have no key for a confirmation, so they also show that none is asked for
    // without a valid number.
    EXPECT_EQ(script.KeysLeft(), 0u) << keys;
    EXPECT_EQ(testing::ReadFileBytes(VendorFileName), before) << keys;
  }
}

TEST(VendorEditor, DeleteScreenAsksForTheNumber) {
  TempFolder folder;
  WriteRecords(VendorFileName, Vendors(5));
  InstallScriptedConsole().Text("\r");
  DeleteVendor();
  EXPECT_EQ(Crt().RowText(1).substr(0, 25), "*** DELETING A VENDOR ***");
  EXPECT_EQ(Crt().RowText(2).substr(0, 40), "PRESS [RETURN] OR ENTER 0 (ZERO) TO EXIT");
  // The upper limit in the prompt is the number of records in the file, here 5.
  EXPECT_EQ(Crt().RowText(3).substr(0, 40), "DELETE WHAT VENDOR RECORD NUMBER (0-5) ?");
}

TEST(VendorEditor, MissingFileIsReportedAndNotCreated) {
  TempFolder folder;
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text(" ");
  ViewVendors();
  EXPECT_TRUE(RowHas(1, "SORRY, YOU CANNOT VIEW / EDIT A FILE THAT DOES NOT EXIST."));
  EXPECT_TRUE(RowHas(2, "Please Press any key to Continue."));
  script.Text(" ");
  DeleteVendor();
  EXPECT_TRUE(RowHas(1, "SORRY, YOU CANNOT DELETE A VENDOR IF THE FILE DOES NOT EXIST."));
  EXPECT_EQ(script.KeysLeft(), 0u);
  // Neither opening the view nor trying to delete may leave an empty vendor file behind.
  EXPECT_FALSE(FileExists(VendorFileName));
}

TEST(VendorEditor, EmptyFileReturnsAtOnce) {
  TempFolder folder;
  // A file without records differs from a missing one: there is no message, so no key is waited
  // for.
  testing::WriteFileBytes(VendorFileName, "");
  InstallScriptedConsole();  // no keys: reading one would throw
  ViewVendors();
  DeleteVendor();
}

}  // namespace
}  // namespace kovra

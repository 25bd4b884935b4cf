/*
 * Scripted command letters run the report designer, and the tests check the one record it saves in
 * REPORT.TKN and the page layout it draws. A run loads the stored design or begins a new one,
 * obeys commands until X, and saves. Tests often run it twice in one folder, so that the second
 * run starts from what the first one saved. Where a prompt has to be seen, the script is left to
 * run out and ScriptExhausted stops the designer with that prompt on row 25.
 */
#include "designers/report_designer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/console.h"
#include "designers/report_design.h"
#include "tests/designers/designer_fixtures.h"
#include "tests/support/screen_at_delay.h"
#include "tests/support/screen_text.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using namespace kovra::testing;
using S = ScriptedBackend;

class ReportDesignerTest : public ::testing::Test {
 protected:
  // Runs the designer on module REPORT with the keys given, then X.
  ScriptedBackend& Design(const std::function<void(S&)>& keys) {
    ScriptedBackend& script = InstallScriptedConsole();
    keys(script);
    // X is the command that saves and leaves, so the keys passed in must bring the designer back
    // to its commands first. At an open question the X would be taken as the answer.
    script.Text("X");
    ReportDesigner(module_, design_, 1);
    EXPECT_EQ(script.KeysLeft(), 0u);
    return script;
  }
  // A design file holds exactly one record. The check is an EXPECT because ASSERT cannot be used
  // in a function that returns a value, so a new design stands in when no record was found.
  ReportToken Saved() const {
    const std::vector<ReportToken> records = RecordsOnDisk<ReportToken>("REPORT.TKN");
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? NewReportDesign() : records.front();
  }

  TempFolder folder_;
  DesignBlock design_ = FixtureDesign();
  ModuleRecord module_ = ModuleFile("REPORT", ModuleReport);
};

// A column of dictionary 1: "A", the picker to the row, the heading kept as
// offered; a number is asked for its total.
void AddColumn(S& s, int row, const char* totalAnswer = nullptr) {
  s.Text("A");
  PickRow(s, row);
  s.Enter();
  // Without an answer nothing is sent. That suits a STRING or BOOLEAN, which is not asked, and it
  // leaves a number waiting at the question for tests that want to see it.
  if (totalAnswer) s.Text(totalAnswer);
}

// A column starts three places after the end of the one before it. Row 6 shows the column numbers,
// row 7 the headings, rows 9 to 16 sample data and row 18 the totals.
TEST_F(ReportDesignerTest, ColumnsArePlacedOneAfterTheOther) {
  Design([](S& s) {
    AddColumn(s, NameRow);
    AddColumn(s, CountRow, "n");
    AddColumn(s, AmountRow, "y");
  });
  const ReportToken saved = Saved();
  EXPECT_EQ(saved.Columns[0].X, 1);
  EXPECT_EQ(saved.Columns[1].X, 24);  // 1 + 20 + 3
  EXPECT_EQ(saved.Columns[2].X, 31);  // 24 + 4 + 3
  EXPECT_EQ(saved.Columns[0].Heading.str(), "NAME");
  EXPECT_EQ(saved.Columns[1].Heading.str(), "COUN");  // cut to the field's size
  EXPECT_EQ(saved.Columns[2].Heading.str(), "AMOUNT");
  EXPECT_EQ(saved.Columns[1].FieldRow, CountRow);
  EXPECT_EQ(saved.Columns[1].Dictionary, 1);
  EXPECT_EQ(saved.Columns[1].NamePath.str(), "COUNT");
  EXPECT_FALSE(saved.Columns[1].Total);
  EXPECT_TRUE(saved.Columns[2].Total);
  EXPECT_TRUE(saved.Columns[3].Heading.Empty());
  EXPECT_EQ(saved.ReportName.str(), "REPORT NAME");
  EXPECT_EQ(saved.CompanyName.str(), "COMPANY NAME");

  EXPECT_EQ(ScreenText(1, 6, 1), "1");
  EXPECT_EQ(ScreenText(24, 6, 1), "2");
  EXPECT_EQ(ScreenText(1, 7, 4), "NAME");
  EXPECT_EQ(ScreenText(1, 9, 20), std::string(20, 'X'));
  EXPECT_EQ(ScreenText(24, 16, 5), "9999 ");
  EXPECT_EQ(ScreenText(31, 12, 10), "999999.99 ");
  EXPECT_EQ(ScreenText(29, 18, 12), " 9999999.99 ");  // the total: one 9 more, a column to the left
  EXPECT_EQ(TrimmedRow(25), "");
}

TEST_F(ReportDesignerTest, TheHeadingIsAskedOnRow25AndCanBeChanged) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("A");
  PickRow(script, NameRow);
  // The script ends once the field is picked, so the heading question is still open with the
  // field's name offered.
  EXPECT_THROW(ReportDesigner(module_, design_, 1), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(25), "HEADING NAME:NAME");
  // "HEADING NAME:" takes 13 columns, so the entry starts at 14.
  EXPECT_EQ(Crt().WhereX(), 14);

  Design([](S& s) {
    s.Text("A");
    PickRow(s, NameRow);
    // Typing replaces the offered NAME as a whole instead of adding to it.
    s.Text("CUSTOMER").Enter();
    s.Text("A");
    PickRow(s, ActiveRow);
    s.Enter();
  });
  const ReportToken saved = Saved();
  EXPECT_EQ(saved.Columns[0].Heading.str(), "CUSTOMER");
  EXPECT_EQ(saved.Columns[1].Heading.str(), "A");  // a BOOLEAN of size 1
  EXPECT_EQ(saved.Columns[1].X, 24);
}

TEST_F(ReportDesignerTest, OnlyNumbersAreAskedForATotal) {
  ScriptedBackend& script = InstallScriptedConsole();
  // No answer is given, so the run stops at the question about the total.
  AddColumn(script, CountRow);
  EXPECT_THROW(ReportDesigner(module_, design_, 1), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(25), "COMPUTE TOTAL ON THIS FIELD (Y/N) ?");

  // A STRING and a BOOLEAN go straight back to the commands: the "y" after
  // them is a command that does nothing.
  Design([](S& s) {
    AddColumn(s, NameRow);
    s.Text("y");
    AddColumn(s, ActiveRow);
    s.Text("y");
    AddColumn(s, CountRow, "Y");
  });
  const ReportToken saved = Saved();
  EXPECT_FALSE(saved.Columns[0].Total);
  EXPECT_FALSE(saved.Columns[1].Total);
  EXPECT_TRUE(saved.Columns[2].Total);
  // NAME fills columns 1 to 20, which puts ACTIVE at 24.
  EXPECT_EQ(ScreenText(24, 9, 2), "* ");  // BOOLEAN placeholders
  EXPECT_EQ(ScreenText(24, 16, 2), "* ");
}

TEST_F(ReportDesignerTest, AColumnThatDoesNotFitIsRefusedAndLeavesNoTrace) {
  Design([](S& s) {
    for (int i = 0; i < 3; ++i) AddColumn(s, NameRow);  // X = 1, 24, 47
  });
  // Kept as raw bytes, so the check after the refusal covers the whole record and not just the
  // columns.
  const std::string threeColumns = ReadFileBytes("REPORT.TKN");
  ScriptedBackend& script = Design([](S& s) { AddColumn(s, NameRow); });  // X = 70: 70 + 20 > 80
  EXPECT_EQ(ReadFileBytes("REPORT.TKN"), threeColumns);
  EXPECT_EQ(script.Bells(), 1);
  EXPECT_EQ(script.DelayedMs(), 1000);
  EXPECT_EQ(TrimmedRow(25), "");
  EXPECT_EQ(ScreenText(70, 7, 4), "    ");

  // The refusal stands on row 25 while the wait runs.
  ScreenAtDelayBackend& waiting = InstallScreenAtDelayConsole();
  AddColumn(waiting, NameRow);
  waiting.Text("X");
  ReportDesigner(module_, design_, 1);
  ASSERT_EQ(waiting.Snapshots().size(), 1u);
  EXPECT_EQ(waiting.Snapshots()[0].RowText(25).substr(0, 26), "NOT ENOUGH ROOM FOR FIELD ");
  EXPECT_EQ(waiting.Snapshots()[0].Milliseconds, 1000);
}

// The last column has to move into the freed slot and also take its place on the page: COUNT ends
// up at 1 + 20 + 3 = 24, where AMOUNT was.
TEST_F(ReportDesignerTest, RemovingColumn2Of3PlacesColumn3AfterColumn1) {
  Design([](S& s) {
    AddColumn(s, NameRow);
    AddColumn(s, AmountRow, "y");
    AddColumn(s, CountRow, "y");
    s.Text("S2").Enter();
  });
  const ReportToken saved = Saved();
  EXPECT_EQ(saved.Columns[0].Heading.str(), "NAME");
  EXPECT_EQ(saved.Columns[1].Heading.str(), "COUN");
  EXPECT_EQ(saved.Columns[1].X, 24);
  EXPECT_EQ(saved.Columns[1].FieldRow, CountRow);
  EXPECT_TRUE(saved.Columns[1].Total);
  // The slot left over at the end must be blank in every byte, as in a column that was never used.
  EXPECT_EQ(BytesOf(std::vector{saved.Columns[2]}), BytesOf(std::vector{ReportColumn{}}));
  // The screen was drawn again: nothing of the old column 2 is left.
  EXPECT_EQ(ScreenText(24, 9, 10), "9999      ");
  // The total of COUNT is five 9s from column 23. The ten columns read are those that AMOUNT's
  // total filled, so any rest of it would show.
  EXPECT_EQ(ScreenText(23, 18, 10), "99999     ");
}

TEST_F(ReportDesignerTest, ABadColumnNumberRemovesNothing) {
  Design([](S& s) {
    AddColumn(s, NameRow);
    AddColumn(s, NameRow);
  });
  const std::string twoColumns = ReadFileBytes("REPORT.TKN");
  // With two columns in use: zero, one past the last, a letter, a negative number, nothing at all,
  // and a valid digit with a letter behind it.
  for (const char* typed : {"0", "3", "x", "-1", "", "1x"}) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text("S");
    EXPECT_THROW(ReportDesigner(module_, design_, 1), ScriptExhausted);
    EXPECT_EQ(TrimmedRow(25), "Remove what column number (0-2):") << typed;
    Design([&](S& s) { s.Text("S").Text(typed).Enter(); });
    EXPECT_EQ(ReadFileBytes("REPORT.TKN"), twoColumns) << typed;
  }
  // With no column in use there is nothing to ask.
  std::remove("REPORT.TKN");
  // If S asked its question here, it would swallow the X that Design adds and the run would not
  // end.
  Design([](S& s) { s.Text("S"); });
  EXPECT_EQ(Saved().Columns[0].X, 0);
}

// ACTIVE is 1 wide, so the columns stand 1 + 3 = 4 apart and the tenth is at 37. There is still
// room on the page; it is the number of columns that stops the A, which must not open the picker.
TEST_F(ReportDesignerTest, WithTenColumnsAddDoesNothing) {
  Design([](S& s) {
    for (int i = 0; i < 10; ++i) AddColumn(s, ActiveRow);
    s.Text("A");
  });
  const ReportToken saved = Saved();
  for (int k = 0; k < ReportColumnCount; ++k) EXPECT_EQ(saved.Columns[k].X, 1 + 4 * k) << k;
}

TEST_F(ReportDesignerTest, AHeadingEditedToEmptyFreesTheColumn) {
  Design([](S& s) {
    AddColumn(s, NameRow);
    s.Text("A");
    PickRow(s, CountRow);
    // The Space wipes the offered heading and Enter accepts the blank. COUNT is a number, so the
    // total is asked for even so.
    s.Text(" ").Enter().Text("n");
  });
  ReportToken saved = Saved();
  EXPECT_TRUE(saved.Columns[1].Heading.Empty());
  EXPECT_EQ(saved.Columns[1].FieldRow, CountRow);  // its field stays
  // A column counts as in use by its heading alone, which is why the slot is free although its
  // field is still stored.
  EXPECT_EQ(ColumnsInUse(saved), 1);
  // The next column goes into the freed slot and is placed after NAME again, at 24.
  Design([](S& s) { AddColumn(s, NameRow); });
  saved = Saved();
  EXPECT_EQ(saved.Columns[1].Heading.str(), "NAME");
  EXPECT_EQ(saved.Columns[1].X, 24);
}

TEST_F(ReportDesignerTest, NamesAreEditedInPlaceAndOtherKeysDoNothing) {
  // Command letters work in both cases, and the typed name replaces the old one. Q is no command
  // and is passed over without a beep.
  ScriptedBackend& script = Design([](S& s) {
    s.Text("c").Text("ACME").Enter();
    s.Text("R").Text("SALES").Enter();
    s.Extended(ScanCode::F1).Text("Q");
  });
  EXPECT_EQ(script.Bells(), 1);  // the extended key
  const ReportToken saved = Saved();
  EXPECT_EQ(saved.CompanyName.str(), "ACME");
  EXPECT_EQ(saved.ReportName.str(), "SALES");
  EXPECT_EQ(ScreenText(25, 3, 30), "ACME" + std::string(26, '_'));
  EXPECT_EQ(ScreenText(25, 4, 30), "SALES" + std::string(25, '_'));
}

TEST_F(ReportDesignerTest, ACancelledPickAddsNoColumn) {
  Design([](S& s) { s.Text("A").Enter(); });  // row 20 has no name
  // The design is saved on exit even with nothing added, and it must equal a new one byte for
  // byte.
  EXPECT_EQ(BytesOf(std::vector{Saved()}), BytesOf(std::vector{NewReportDesign()}));
  design_.DataDictionary = DataDictionary{};
  Design([](S& s) { s.Text("A").Text(" "); });
  EXPECT_EQ(BytesOf(std::vector{Saved()}), BytesOf(std::vector{NewReportDesign()}));
}

// A column placed before its field was made wider runs past the page: the
// layout shows it cut at column 80, never wrapped onto the next rows.
TEST_F(ReportDesignerTest, AColumnPastThePageIsCutAtColumn80) {
  ReportToken stored = NewReportDesign();
  stored.Columns[0].X = 70;
  stored.Columns[0].Heading = "A HEADING OF TWENTY";
  stored.Columns[0].FieldRow = NameRow;  // 20 wide
  stored.Columns[0].Dictionary = 1;
  stored.Columns[0].Total = true;
  WriteFileBytes("REPORT.TKN", BytesOf(std::vector{stored}));
  Design([](S&) {});
  // From column 70 to 80 there are 11 places, so 11 characters of the heading remain.
  EXPECT_EQ(ScreenText(70, 7, 11), "A HEADING O");
  for (const int row : {9, 16}) EXPECT_EQ(ScreenText(70, row, 11), std::string(11, 'X')) << row;
  // The total starts one column further left, at 69, so the extra 9 and eleven X's fit.
  EXPECT_EQ(ScreenText(69, 18, 12), "9" + std::string(11, 'X'));
  // The rules below the heading, the rows and the totals are whole.
  for (const int row : {8, 17, 19}) EXPECT_EQ(ScreenText(1, row, 10), std::string(10, '=')) << row;
  // The field runs nine columns past the page, and wrapped text would turn up at the start of this
  // row.
  EXPECT_EQ(ScreenText(1, 10, 20), std::string(20, ' '));
}

// Values out of range are brought to the nearest one allowed while loading: X 0 becomes 1, X 200
// becomes 80, and a path length of 250 becomes 80. The designer then saves the corrected record
// when it leaves.
TEST_F(ReportDesignerTest, TheStoredDesignIsShownAndADamagedOneMadeSafe) {
  ReportToken stored = NewReportDesign();
  stored.CompanyName = "ACME";
  stored.Columns[0].X = 0;  // off the screen
  stored.Columns[0].Heading = "FIRST";
  stored.Columns[0].FieldRow = NameRow;
  stored.Columns[0].Dictionary = 1;
  stored.Columns[1].X = 200;
  stored.Columns[1].Heading = "SECOND";
  stored.Columns[1].FieldRow = 40;  // no such field: no placeholder
  stored.Columns[1].Dictionary = 9;
  stored.Columns[1].Total = true;
  stored.Columns[1].NamePath.Bytes()[0] = 250;
  WriteFileBytes("REPORT.TKN", BytesOf(std::vector{stored}));
  Design([](S&) {});
  EXPECT_EQ(ScreenText(25, 3, 4), "ACME");
  EXPECT_EQ(ScreenText(1, 7, 5), "FIRST");
  EXPECT_EQ(ScreenText(1, 9, 20), std::string(20, 'X'));
  // At column 80 there is room for just the first letter of SECOND.
  EXPECT_EQ(ScreenText(80, 7, 1), "S");
  const ReportToken saved = Saved();
  EXPECT_EQ(saved.Columns[0].X, 1);
  EXPECT_EQ(saved.Columns[1].X, 80);
  EXPECT_EQ(saved.Columns[1].NamePath.Bytes()[0], 80);

  WriteFileBytes("REPORT.TKN", std::string(1221, 'z'));  // no whole record: a new design
  Design([](S&) {});
  EXPECT_EQ(BytesOf(std::vector{Saved()}), BytesOf(std::vector{NewReportDesign()}));
}

TEST_F(ReportDesignerTest, AModuleWithoutAFileNameIsNeverSaved) {
  module_ = ModuleFile("", ModuleReport);
  ScriptedBackend& script = InstallScriptedConsole();
  AddColumn(script, NameRow);
  script.Text("X");
  ReportDesigner(module_, design_, 1);
  EXPECT_EQ(FolderContents(), std::vector<std::string>{});
}

// Date and time are compared as fixed text, which needs a clock that stands still. Day, month,
// hour, minute and second are padded with a blank to two places, as in " 7" and " 5".
TEST(FixedClockReportDesigner, TheCommandScreen) {
  TempFolder folder;
  InstallScriptedConsole();
  const DesignBlock design = FixtureDesign();
  EXPECT_THROW(ReportDesigner(ModuleFile("REPORT", ModuleReport), design, 1), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(1), "DATE: 3/ 7/1989" + std::string(57, ' ') + "PAGE:###");
  EXPECT_EQ(TrimmedRow(2), "TIME: 9: 5: 3");
  // The names stand in a field of 30 from column 25, filled up with underscores: 12 + 18 here and
  // 11 + 19 on the next row.
  EXPECT_EQ(TrimmedRow(3), std::string(24, ' ') + "COMPANY NAME" + std::string(18, '_'));
  EXPECT_EQ(TrimmedRow(4), std::string(24, ' ') + "REPORT NAME" + std::string(19, '_'));
  for (const int row : {8, 17, 19}) EXPECT_EQ(TrimmedRow(row), std::string(80, '=')) << row;
  EXPECT_EQ(ScreenText(31, 20, 18), "REPORTING COMMANDS");
  EXPECT_EQ(ScreenText(6, 21, 26), "[C] = Change Company Name.");
  EXPECT_EQ(ScreenText(6, 22, 25), "[R] = Change Report Name.");
  EXPECT_EQ(ScreenText(45, 21, 21), "[A] = Add Data Column");
  EXPECT_EQ(ScreenText(45, 22, 26), "[S] = Subtract Data Column");
  EXPECT_EQ(ScreenText(45, 23, 16), "[X] = Exit, Save");
  EXPECT_EQ(Crt().CellAt(1, 1).Attr, 0x0F);
  EXPECT_EQ(Crt().CellAt(45, 23).Attr, 0x0E);
  // The cursor waits on the X of "[X]", one column after the bracket at 45.
  EXPECT_EQ(Crt().WhereX(), 46);
  EXPECT_EQ(Crt().WhereY(), 23);
}

}  // namespace
}  // namespace kovra

/*
 * Drives the real workbench through a terminal and checks two results: what the screen shows, and
 * what bytes end up in the project file and the reports. Most tests first write a binary project
 * file with the image builders, then start the program, so the file on disk is there before
 * anything is loaded. From then on keys and waits alternate: a key is sent, a wait for the screen
 * it causes follows, and direct reads of text, colours or files come after that wait, when the
 * screen has settled. The file helpers then cut the saved file into records for comparison.
 * Projects are numbered from 1 on the screen but hold their position from 0 in the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/built_programs.h"
#include "harness/faked_clock.h"
#include "harness/workbench_test.h"

// The project store and the analysis phases as the analyst meets them: the
// real workbench on a terminal, its project file and reports read back from
// the folder it works in.
namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;
using kovra::testing::ReadFileBytes;
using kovra::testing::WriteFileBytes;

// Bytes in one stored project. The file is such records back to back with no header, so project n
// starts at (n - 1) * 10522, and a tail shorter than this is not counted as a project.
constexpr std::size_t RecordSize = 10522;
// Relative to the test's own folder, which is also the program's working directory.
constexpr const char* ProjectFile = "KOVRAPRJ.DBF";

// A stored project as the file holds it: the name (string[30] at 0) and the
// record's own position (16 bits, little-endian, at 31); every other byte 0.
std::string StoredProject(std::string_view name, int position) {
  // Starting from a full-size record and overwriting equal lengths keeps the size at 10522. The
  // name must not exceed 30 characters, or it would run into the position at byte 31. Position 2
  // gives bytes 2 and 0; position 300 would give 0x2C and 0x01.
  std::string record(RecordSize, '\0');
  record[0] = static_cast<char>(name.size());
  record.replace(1, name.size(), name);
  record[31] = static_cast<char>(position & 0xFF);
  record[32] = static_cast<char>((position >> 8) & 0xFF);
  return record;
}

// Numbers the records from 0 in the order given, so the third name gets position 2 and is project
// 3 on the screen.
std::string StoredProjects(const std::vector<std::string>& names) {
  std::string file;
  for (std::size_t i = 0; i < names.size(); ++i) file += StoredProject(names[i], static_cast<int>(i));
  return file;
}

// `text` as the string[n] field at `offset` of `image`.
void PutString(std::string& image, std::size_t offset, std::string_view text) {
  // The length byte comes first, then the characters; bytes after the text keep what they held.
  // Nothing checks the field's width, so the caller must pass text that fits, or the next field is
  // overwritten.
  image[offset] = static_cast<char>(text.size());
  image.replace(offset + 1, text.size(), text);
}

// The 6-byte real of an amount that 40 mantissa bits hold exactly: the
// exponent biased by 129, then the fraction bits without the leading one,
// least significant byte first.
std::string Real48Image(double value) {
  // Takes amounts above zero: a leading one bit is assumed, and its place is then used for the
  // sign. For 150, frexp gives 0.5859375 and exponent 8, so the first byte is 136. The mantissa is
  // 0x9600000000, which leaves four zero bytes and a last byte of 0x96.
  std::string image(6, '\0');
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 40));
  image[0] = static_cast<char>(exponent + 128);
  for (std::size_t i = 1; i <= 5; ++i) image[i] = static_cast<char>((mantissa >> (8 * (i - 1))) & 0xFF);
  // The top mantissa bit is implied by the format and its place holds the sign, so clearing it
  // marks a positive number: for 150, 0x96 becomes 0x16.
  image[5] = static_cast<char>(image[5] & 0x7F);
  return image;
}

// A vendor record (135 bytes): name, contact, address, city, state, ZIP.
std::string VendorImage(std::string_view name, std::string_view contact, std::string_view address,
                        std::string_view city, std::string_view zip) {
  // The gaps between offsets set the room for each text: 24 characters for name, contact and
  // address, 20 for the city, 2 for the state. The state is fixed, since the tests need no other.
  std::string image(135, '\0');
  PutString(image, 0, name);
  PutString(image, 25, contact);
  PutString(image, 50, address);
  PutString(image, 75, city);
  PutString(image, 96, "NJ");
  PutString(image, 99, zip);
  return image;
}

// A product record (124 bytes) with its retail price and one vendor link.
std::string ProductImage(std::string_view name, double retail, int vendor, double cost) {
  // Byte 99 counts the vendor links, and the first link follows as the vendor's number and that
  // vendor's cost. The number is the vendor's place in the vendor file counted from 1, so 3 means
  // the third record. It is written as a single byte, which is enough for the small numbers used
  // here.
  std::string image(124, '\0');
  PutString(image, 0, name);
  image.replace(62, 6, Real48Image(retail));
  image[99] = 1;
  image[100] = static_cast<char>(vendor);
  image.replace(102, 6, Real48Image(cost));
  return image;
}

// `number` counts from 1 as on the screen: project 3 starts at byte 21044. A start beyond the end
// of the file makes substr throw, so tests check the file's size first.
std::string RecordOf(const std::string& file, int number) {
  return file.substr(static_cast<std::size_t>(number - 1) * RecordSize, RecordSize);
}

// The string[n] field at `offset` of a record.
std::string StringAt(const std::string& record, std::size_t offset) {
  // The length goes through unsigned char because a plain char of 0xFF may be negative, and would
  // turn into a huge count. substr stops at the end of the record if the length claims more.
  return record.substr(offset + 1, static_cast<unsigned char>(record[offset]));
}

// Reads back the position counted from 0, one less than the number on the screen. Both bytes are
// widened as unsigned, so 0xFF 0xFF reads as 65535 and not as a negative number.
int RecordNumberOf(const std::string& record) {
  return static_cast<unsigned char>(record[31]) | static_cast<unsigned char>(record[32]) << 8;
}

// The expected report, byte for byte, from the folder the build names.
std::string Golden(const std::string& name) { return ReadFileBytes(std::string(KOVRA_PHASES_GOLDEN) + "/" + name); }

// An empty text fails, and so does one whose last line is not ended. Both directions are checked:
// "a\n" fails for its bare line feed, and "a\r\r\n" fails for its first carriage return.
bool EveryLineEndsWithCrLf(const std::string& text) {
  if (text.empty() || text.back() != '\n') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    // Reading one character ahead stays inside the text, because the first check made sure that
    // the last character is a line feed and not a carriage return.
    if (text[i] == '\r' && text[i + 1] != '\n') return false;
  }
  return true;
}

// Keys sent, then the text they bring up at (column, row).
struct WalkStep {
  // Goes through SendKeys, so names such as <PgDn> work beside plain letters. One step may hold
  // several keys, as in "yyy"; the screens passed on the way are then not checked.
  const char* keys;
  int column;
  int row;
  const char* text;
};

// Helpers of two kinds: those that wait for a state and return whether it came, and those that
// read the screen as it stands. A read belongs after a wait, or it may see the previous screen.
// Columns and rows count from 1.
class Projects : public WorkbenchTest {
 protected:
  // Looks at the whole screen, so the text must not occur anywhere else on it either.
  bool Gone(std::string_view text) {
    return Until([&] { return !terminal.ScreenContains(text); });
  }
  // Sends keys and waits until the program has drawn what they cause.
  void Type(std::string_view text) {
    // For keys whose effect has no single text to wait for. The result of the wait is dropped, so
    // the check after the call is what fails the test.
    terminal.SendText(text);
    Quiet();
  }
  std::string Text(int column, int row, int cells) const { return terminal.TextAt(column, row, cells); }
  // Trailing blanks are cut, so a whole row can be compared with plain text. On a blank row
  // find_last_not_of returns npos, and adding 1 wraps to 0, so everything is erased and the result
  // is an empty string.
  std::string Row(int row) const {
    std::string text = terminal.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // Reports both colours even if the first one differs, and names the cell, since the failure
  // would otherwise point only at this helper.
  void ExpectColours(int column, int row, int foreground, int background) {
    EXPECT_EQ(terminal.Foreground(column, row), foreground) << "at " << column << "," << row;
    EXPECT_EQ(terminal.Background(column, row), background) << "at " << column << "," << row;
  }

  // Reports carry the date of Friday 2 March 1990, as the golden files do.
  void StartAtMainMenuOnFriday2March1990() {
    // The time zone is pinned as well as the clock, so the zone of the machine running the test
    // cannot move the report date to another day.
    auto environment = FakedClockEnvironment("1990-03-02 09:05:03");
    environment.emplace_back("TZ", "UTC");
    StartAtMainMenu(std::move(environment));
  }
  // The status line is centred on row 23, so its column follows from its length. "PROJECT STATUS:
  // Not Loaded, Not Saved, No Changes." has 50 characters and starts at 40 - 25 = 15; with
  // "Loaded, Not Saved, No Changes." it has 46 and starts at 17. A wrong flag therefore fails the
  // wait.
  bool InProjectManagement(std::string_view flags) {
    const std::string status = "PROJECT STATUS: " + std::string(flags);
    return SeeAt(24, 6, "KOVRA V1.2 PROJECT MANAGEMENT MENU") &&
           SeeAt(40 - static_cast<int>(status.size()) / 2, 23, status);
  }
  bool InEditingMenu() { return SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"); }

  // Main menu item 1, then project management's Load with project `number`.
  void LoadFromMainMenu(int number) {
    // A fresh load must report "Not Saved": that flag tells of a save made in this session, not of
    // the copy on disk.
    LoadProject(number);
    ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, No Changes."));
  }

  // A closing question answered, and the report offer that follows it.
  void AnswerAndOffer(int questionColumn, std::string_view answer, int offerRow, std::string_view offer) {
    // Works for the phases with one closing question. `questionColumn` is where the typed answer
    // is echoed, in upper case whatever was typed, so the answer has to be a yes. It returns with
    // the offer on screen and unanswered, which leaves the caller free to accept or decline it.
    ASSERT_TRUE(SeeAt(20, 12, "Is the")) << "the closing question";
    terminal.SendText(answer);
    ASSERT_TRUE(SeeAt(questionColumn, 12, "Y"));
    ASSERT_TRUE(SeeAt(20, offerRow, offer));
    ExpectColours(20, offerRow, 14, 1);
  }

  // Call it once the menu after the report is on screen, so that the report has been written. Line
  // ends are checked apart from the comparison: a golden file that had lost its carriage returns
  // would otherwise hide the same loss in the report.
  void ExpectReportAsGolden(const char* report, const char* golden) {
    ASSERT_TRUE(fs::exists(folder.Path() / report)) << report;
    const std::string bytes = ReadFileBytes((folder.Path() / report).string());
    EXPECT_TRUE(EveryLineEndsWithCrLf(bytes)) << report;
    EXPECT_EQ(bytes, Golden(golden)) << report;
  }
};

// The whole road of a project: created under a name of ten characters or
// more, carried through survey, study, define and evaluate with every
// report written, saved, and found again in the list and by loading.
TEST_F(Projects, ANewProjectThroughTheFourAnalysisPhasesAndBack) {
  // The date has to be set before the program starts, as it is passed in the environment.
  StartAtMainMenuOnFriday2March1990();
  terminal.SendText("1");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));
  ExpectColours(15, 23, 15, 1);

  // Create: a name of nine characters is refused.
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(1, 2, "PRESS [SPACE] TO CONTINUE, ANY OTHER KEY WILL EXIT."));
  EXPECT_EQ(Row(1), "NO PROJECT IS CURRENTLY LOADED. A NEW PROJECT IS ABOUT TO BE CREATED.");
  terminal.SendText(" ");
  // The prompt is 23 characters from column 1, so its field of 30 begins at column 24, where the
  // cursor must wait.
  ASSERT_TRUE(SeeAt(1, 5, "ENTER THE PROJECT NAME:" + std::string(30, '_')));
  EXPECT_EQ(Row(3), "RESERVING PROJECT SPACE.");
  EXPECT_EQ(terminal.Cursor(), (Position{24, 5}));
  terminal.SendText("Order Pro\r");
  ASSERT_TRUE(SeeAt(1, 6, "MUST BE AT LEAST 10 CHARACTERS LONG."));
  EXPECT_EQ(Row(5), "PLEASE ENTER A MORE DESCRIPTIVE NAME FOR THE PROJECT.");
  // A refusal repeats the prompt three rows further down, on row 8, so waiting there cannot match
  // the first prompt on row 5.
  ASSERT_TRUE(SeeAt(1, 8, "ENTER THE PROJECT NAME:___"));
  terminal.SendText("Order Processing\r");

  // The editing menu lets nothing but the survey in yet.
  ASSERT_TRUE(InEditingMenu());
  EXPECT_EQ(Text(16, 9, 24), "1 \u2192 Survey the Situation");
  EXPECT_EQ(terminal.Cp437At(11, 5), 218);
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(30, 23, "Complete Survey First."));
  ExpectColours(30, 23, 12, 1);
  // The refusal goes away without a key. Waiting for that keeps the next choice from being sent
  // while it still shows.
  ASSERT_TRUE(Gone("Complete Survey First."));

  // Survey.
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(23, 1, "KOVRA V1.2 SURVEY OF THE SITUATION"));
  // From here on the checks pin the defaults of a new project: complexity 1 shown as easy, no
  // cost, state NJ and a phone number begun with 609-.
  EXPECT_EQ(Row(3), "[A] - PROJECT NAME:Order Processing______________  [B] - SCOPE COMPLEXITY:1_");
  EXPECT_EQ(Text(58, 4, 12), "easy________");
  EXPECT_EQ(Text(1, 6, 33), "[D] - EST. COST   $0.00__________");
  EXPECT_EQ(Text(14, 12, 8), "STATE:NJ");
  EXPECT_EQ(Text(14, 13, 18), "PHONE:609-________");
  EXPECT_EQ(Text(29, 18, 23), "PROJECT SURVEY COMMANDS");
  EXPECT_EQ(Text(43, 22, 32), "[X] - Exit (Return to Edit Menu)");
  // The top left and bottom right corners of the command box, in double lines.
  EXPECT_EQ(terminal.Cp437At(1, 17), 201);
  EXPECT_EQ(terminal.Cp437At(79, 23), 188);
  ExpectColours(1, 3, 15, 1);
  ExpectColours(20, 3, 14, 1);
  ExpectColours(75, 3, 14, 1);
  // Beeps are counted from here, since earlier steps may have rung the bell. An arrow key is no
  // survey command and must give exactly one.
  const int bells = terminal.BellCount();
  terminal.SendKeys("<Up>");
  ASSERT_TRUE(Until([&] { return terminal.BellCount() == bells + 1; }));
  // B steps the complexity up by one, so three presses take it from 1 to 4, and the word beside it
  // changes too.
  Type("BBB");
  ASSERT_TRUE(SeeAt(58, 4, "difficult___"));
  EXPECT_EQ(Text(75, 3, 2), "4_");
  // The first letter picks the field and the rest is typed into it. The cost typed as 1234.5 must
  // come back with two decimals.
  Type("CA new order entry system\r");
  Type("D1234.5\r");
  ASSERT_TRUE(SeeAt(20, 6, "1234.50_______"));
  // E runs through seven fields in a row, one Enter for each. The two bare Enters fall on the
  // state and the phone number.
  Type("EJane Doe\rAcme Widgets\r12 Main Street\rTrenton\r\r08608\r\r");
  ASSERT_TRUE(SeeAt(31, 12, "ZIP:08608____"));
  terminal.SendText("X");
  ASSERT_TRUE(SeeAt(20, 8, "SURVEY PHASE QUESTIONNAIRE"));
  ExpectColours(20, 8, 14, 1);
  EXPECT_EQ(Text(20, 12, 33), "Is the Survey Phase done  (Y/N) ?");
  terminal.SendText("y");
  ASSERT_TRUE(SeeAt(20, 14, "Is this Project Feasible  (Y/N) ?"));
  EXPECT_EQ(Text(53, 12, 1), "Y");
  // The feasibility question and the offer of the report come one after the other, each on its own
  // row, so both stay readable while the next is answered.
  terminal.SendText("y");
  ASSERT_TRUE(SeeAt(20, 16, "Generate Statement of Feasibility (Y/N) ?"));
  terminal.SendText("y");
  ASSERT_TRUE(InEditingMenu());
  ExpectReportAsGolden("SURVEY.REP", "survey_report.rep");

  // Study.
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 STUDY THE CURRENT SYSTEM MENU"));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(1, 12, "  Current Project Deadline: None"));
  EXPECT_EQ(Row(14), "Enter NEW Project Deadline: ________");
  terminal.SendText("6/30/90\r");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 STUDY THE CURRENT SYSTEM MENU"));
  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(21, 1, "KOVRA V1.2 VIEW / EDIT PIECES FRAMEWORK"));
  EXPECT_EQ(Text(26, 9, 11), "E fficeincy");
  EXPECT_EQ(Text(53, 5, 3), " 90");
  EXPECT_EQ(Text(26, 12, 31), "SYSTEM EVALUATION INDEX     90%");
  EXPECT_EQ(terminal.Cp437At(24, 5), 26);
  ExpectColours(26, 19, 14, 1);
  ExpectColours(26, 5, 15, 1);
  // Up on the first row wraps to the last, row 10, and three steps right raise it from 90 to 93.
  // The index on row 12 agrees with a rounded mean of the six rows: (93 + 5 * 90) / 6 = 90.5,
  // shown as 91.
  terminal.SendKeys("<Up><Right><Right><Right>");
  ASSERT_TRUE(SeeAt(53, 10, " 93"));
  ASSERT_TRUE(SeeAt(53, 12, " 91"));
  EXPECT_EQ(terminal.Cp437At(24, 10), 26);
  // The pointer must also be wiped from the row it left.
  EXPECT_EQ(Text(24, 5, 1), " ");
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 STUDY THE CURRENT SYSTEM MENU"));
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(20, 1, "KOVRA V1.2 VIEW / EDIT BUSINESS PROBLEMS"));
  EXPECT_EQ(Text(25, 18, 11), "[X] - Exits");
  terminal.SendText("E");
  ASSERT_TRUE(SeeAt(22, 1, "KOVRA V1.2 INDIVIDUAL PROBLEM EDITING"));
  EXPECT_EQ(Text(21, 7, 38), "CAUSE  :______________________________");
  terminal.SendText("Orders are lost\rPaper forms\rUnhappy customers\r");
  ASSERT_TRUE(SeeAt(25, 4, "Orders are lost___"));
  ExpectColours(25, 4, 14, 1);
  // Two steps down from row 4 reach row 6, so the slot between the two problems stays empty and
  // the report has to cope with the gap.
  terminal.SendKeys("<Down><Down>");
  terminal.SendText("ELate invoices\rTyped by hand\rSlow payments\r");
  ASSERT_TRUE(SeeAt(25, 6, "Late invoices___"));
  EXPECT_EQ(terminal.Cp437At(23, 6), 26);
  terminal.SendText("X");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 STUDY THE CURRENT SYSTEM MENU"));
  terminal.SendText("Q");
  ASSERT_TRUE(SeeAt(20, 8, "STUDY PHASE QUESTIONNAIRE"));
  AnswerAndOffer(51, "y", 14, "Generate Study Phase Report (Y/N) ?");
  terminal.SendText("y");
  ASSERT_TRUE(InEditingMenu());
  ExpectReportAsGolden("STUDY.REP", "study_report.rep");

  // Define.
  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(23, 3, "KOVRA V1.2 DEFINE USER REQUIREMENTS"));
  EXPECT_EQ(Text(35, 1, 13), " Operational ");
  ExpectColours(35, 1, 14, 1);
  EXPECT_EQ(Text(55, 23, 22), "[X] = EXIT, SAVE WORK.");
  EXPECT_EQ(terminal.Cp437At(23, 7), 26);
  terminal.SendText("EEnter customer orders\r");
  terminal.SendKeys("<Down>");
  terminal.SendText("EPost payments daily\r");
  ASSERT_TRUE(SeeAt(25, 8, "Post payments daily___"));
  // The next page starts empty, which shows that its lists are kept apart. The pointer stays on
  // its row over the page change: the inquiry text typed later lands on row 8 again.
  terminal.SendKeys("<PgDn>");
  ASSERT_TRUE(SeeAt(35, 1, "  Reporting  "));
  EXPECT_EQ(Text(25, 8, 30), std::string(30, '_'));
  terminal.SendText("EMonthly sales summary\r");
  terminal.SendKeys("<PgDn>");
  ASSERT_TRUE(SeeAt(35, 1, "   Inquiry   "));
  terminal.SendText("ELook up an order by number\r");
  ASSERT_TRUE(SeeAt(25, 8, "Look up an order by number"));
  terminal.SendText("X");
  ASSERT_TRUE(SeeAt(20, 8, "DEFINE PHASE QUESTIONNAIRE"));
  AnswerAndOffer(52, "y", 14, "Generate Statement of User Requirements (Y/N) ?");
  terminal.SendText("y");
  ASSERT_TRUE(InEditingMenu());
  ExpectReportAsGolden("DEFINE.REP", "define_report.rep");

  // Evaluate.
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS"));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(20, 3, "KOVRA V1.2 DEFINE TECHNICAL REQUIREMENTS"));
  EXPECT_EQ(Text(55, 23, 17), "[X] = EXIT, DONE.");
  terminal.SendText("EIBM PC/AT with 640K\r");
  terminal.SendKeys("<Down>");
  terminal.SendText("EDot matrix printer\r");
  ASSERT_TRUE(SeeAt(25, 8, "Dot matrix printer____________"));
  // "Dot matrix printer" covers columns 25 to 42, so column 50 lies in the unfilled part of the
  // field, which has a colour of its own.
  ExpectColours(25, 8, 14, 1);
  ExpectColours(50, 8, 15, 1);
  terminal.SendText("X");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS"));
  terminal.SendText("3");  // nothing to buy: no requests for proposals
  // The choice changes nothing on the screen, so there is no text to wait for. That no letter was
  // written is checked at the end of the phase.
  Quiet();
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(22, 1, "KOVRA V1.2 ASSESSMENT OF FEASIBILITY"));
  EXPECT_EQ(Text(24, 5, 33), "[A] - Operationly Feasible :FALSE");
  ExpectColours(52, 5, 14, 1);
  ExpectColours(38, 17, 14, 1);
  terminal.SendText("A");
  // The blank after TRUE is part of the check: it shows that the last letter of FALSE was wiped.
  ASSERT_TRUE(SeeAt(52, 5, "TRUE "));
  terminal.SendText("X");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS"));
  terminal.SendText("Q");
  ASSERT_TRUE(SeeAt(20, 8, "EVALUATION PHASE QUESTIONNAIRE"));
  AnswerAndOffer(56, "y", 14, "Generate Evaluation Report (Y/N) ?");
  terminal.SendText("y");
  ASSERT_TRUE(SeeAt(20, 16, "Generate Purchaser Evaluation Summary (Y/N) ?"));
  // Declining must leave no file behind, which the checks below confirm.
  terminal.SendText("n");
  ASSERT_TRUE(InEditingMenu());
  ExpectReportAsGolden("EVALUATE.REP", "evaluate_report.rep");
  EXPECT_FALSE(fs::exists(folder.Path() / "PURCHASE.REP"));
  EXPECT_FALSE(fs::exists(folder.Path() / "PROPOSAL.REP"));

  // Save, and leave without a warning.
  terminal.SendText("Q");
  // Leaving the editing menu marks the project as changed; the save below clears that mark, so the
  // last Q meets no warning.
  ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, Changes."));
  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(1, 1, "SAVING Order Processing....DONE!"));
  EXPECT_EQ(Row(2), "PROJECT WAS SUCCESSFULLY SAVED.");
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Loaded, Saved, No Changes."));
  terminal.SendText("Q");
  ASSERT_TRUE(InMainMenu());

  // One project gives a file of exactly one record, at position 0.
  const std::string file = ReadFileBytes((folder.Path() / ProjectFile).string());
  ASSERT_EQ(file.size(), RecordSize);
  EXPECT_EQ(StringAt(file, 0), "Order Processing");
  EXPECT_EQ(RecordNumberOf(file), 0);
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  // The two zeros belong to phases not yet done.
  EXPECT_EQ(file.substr(33, 6), std::string("\1\1\1\1\0\0", 6));  // four phases done

  // Back again: the list, then the load.
  terminal.SendText("1");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));
  terminal.SendText("5");
  ASSERT_TRUE(SeeAt(1, 3, "Please Press any key to Continue."));
  // The name is set flush right in 30 cells, so 14 blanks stand before these 16 characters.
  EXPECT_EQ(Row(1), "PROJECT NAME    :              Order Processing  RECORD #:1");
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(1, 4, "LOAD WHAT NUMBER ? "));
  EXPECT_EQ(Row(1), "*** LOADING A PROJECT ***");
  EXPECT_EQ(Row(2), "THE AVAILABLE PROJECT NUMBERS ARE FROM (0 - 1).");
  EXPECT_EQ(Row(3), "PRESS [RETURN] OR ENTER 0 (ZERO) TO EXIT.");
  // A minus sign before the number does not stop project 1 from being loaded.
  terminal.SendText("-1\r");
  ASSERT_TRUE(SeeAt(1, 5, "PROJECT: Order Processing HAS BEEN LOADED."));
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, No Changes."));

  // The answers came back with it; the later phases stay open.
  terminal.SendText("2");
  ASSERT_TRUE(InEditingMenu());
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(23, 1, "KOVRA V1.2 SURVEY OF THE SITUATION"));
  // These values now come from the file, since the project was left and loaded again.
  EXPECT_EQ(Text(20, 6, 7), "1234.50");
  EXPECT_EQ(Text(20, 8, 8), "Jane Doe");
  EXPECT_EQ(Text(58, 4, 9), "difficult");
  terminal.SendText("X");
  ASSERT_TRUE(SeeAt(20, 8, "SURVEY PHASE QUESTIONNAIRE"));
  // The third answer declines the report. The survey can be closed again without locking the
  // phases after it.
  terminal.SendText("yyn");
  ASSERT_TRUE(InEditingMenu());
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS"));
}

// The last line gets its ending too, as the reports have it.
std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Purchases required: the products marked on the product screens become one
// letter to the one vendor who carries them, and the purchaser's summary
// follows the declined evaluation report.
TEST_F(Projects, RequestsForProposalsAndThePurchaserSummary) {
  // The texts go straight to their places in the record, so the test can start at the fourth phase
  // without typing through the first three. The expected letter and summary below show which text
  // each offset feeds.
  std::string project = StoredProject("Office Supplies Order", 0);
  project.replace(33, 3, "\1\1\1");  // survey, study and define done
  PutString(project, 52, "A new order entry system");
  PutString(project, 89, "Jane Doe");
  PutString(project, 212, "6/30/90");
  PutString(project, 1157, "To Make Money.");
  // The second of the 31-byte requirement slots; the first stays empty. The reports must skip it
  // and still number this requirement 1.
  PutString(project, 2148 + 31, "PC with 640K");
  // The count of 4 matters: the literal holds a zero byte, and without the count it would end
  // after its first character. The replace would then put one byte in place of four and shift the
  // rest of the record by three.
  project.replace(2458, 4, "\1\0\1\1", 4);  // operational, not technical, economic, purchases
  WriteFileBytes((folder.Path() / ProjectFile).string(), project);
  // The order sets the vendor numbers that the products refer to: VENDOR THREE is number 3.
  WriteFileBytes((folder.Path() / "KOVRAVDR.DBF").string(),
                 VendorImage("VENDOR ONE", "Al One", "1 First St", "Camden", "08101") +
                     VendorImage("VENDOR TWO", "Bo Two", "2 Second St", "Newark", "07101") +
                     VendorImage("VENDOR THREE", "Cy Three", "3 Third St", "Trenton", "08608"));
  // Vendor 3 carries the first and last products, vendor 2 the one between. Marking the outer two
  // must therefore give one letter, with a price range from the costs, 100 + 250 = 350, to the
  // retail prices, 150 + 300 = 450.
  WriteFileBytes((folder.Path() / "KOVRAPRD.DBF").string(), ProductImage("DISK DRIVE", 150, 3, 100) +
                                                                ProductImage("MODEM", 99.5, 2, 60) +
                                                                ProductImage("PRINTER", 300, 3, 250));
  StartAtMainMenuOnFriday2March1990();
  LoadFromMainMenu(1);
  terminal.SendText("2");
  ASSERT_TRUE(InEditingMenu());
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS"));

  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(31, 6, "DISK DRIVE"));
  EXPECT_EQ(Text(24, 20, 30), "PRESS [M] TO MARK FOR PROPOSAL");
  EXPECT_EQ(Text(24, 21, 31), "PRESS [X] TO COMPLETE SELECTION");
  EXPECT_EQ(Text(24, 22, 31), "ANY OTHER KEY CONTINUES FORWARD");
  // Marking also moves on to the next product, as any other key does without marking.
  terminal.SendText("m");
  ASSERT_TRUE(SeeAt(31, 6, "MODEM"));
  terminal.SendText(" ");
  ASSERT_TRUE(SeeAt(31, 6, "PRINTER"));
  // A key on the last product ends the selection by itself, so X is not needed and the menu comes
  // back with the letter written.
  terminal.SendText("m");
  ASSERT_TRUE(SeeAt(21, 6, "KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS"));
  const std::string signature = std::string(60, ' ') + "Sincerely,";
  const std::string signatureLine = std::string(60, ' ') + std::string(20, '_');
  // Compared whole, so a second letter, an unmarked product or a changed blank line would show.
  // The letter opens with a form feed, which starts it on a new page.
  EXPECT_EQ(ReadFileBytes((folder.Path() / "PROPOSAL.REP").string()),
            CrLfLines({"\fDATE:Friday, 3/2/1990",
                       "",
                       "VENDOR THREE",
                       "Cy Three",
                       "3 Third St",
                       "Trenton, NJ 08608",
                       "",
                       "",
                       "Please forward To :Cy Three",
                       "",
                       "",
                       "    I am requesting a proposal from you on the following product(s):",
                       "",
                       "     1) - DISK DRIVE",
                       "     2) - PRINTER",
                       "",
                       "    I would expect that total price of this merchandise to be",
                       "in the range of $350.00 to $450.00.",
                       "",
                       "    I would also like to include for you some of the background",
                       "information on this project so that you may offer some suggestions",
                       "that would aid in increasing the overall performance of this system.",
                       "",
                       "PROJECT REQUEST :A new order entry system",
                       "BUSINESS MISSION:To Make Money.",
                       "DEADLINE        :6/30/90",
                       "",
                       "TECHNICAL REQUIREMENTS:",
                       "     1) - PC with 640K",
                       "",
                       "    I hope that we will be able to negotiate an agreement from",
                       "which the above specified products may be obtained.",
                       "",
                       "    Thank you for your time and concern.",
                       "",
                       signature,
                       signatureLine}));

  terminal.SendText("Q");
  ASSERT_TRUE(SeeAt(20, 8, "EVALUATION PHASE QUESTIONNAIRE"));
  AnswerAndOffer(56, "y", 14, "Generate Evaluation Report (Y/N) ?");
  terminal.SendText("n");
  ASSERT_TRUE(SeeAt(20, 16, "Generate Purchaser Evaluation Summary (Y/N) ?"));
  // The declined offer stays on screen with its answer while the next one is asked.
  EXPECT_EQ(Text(20, 14, 35), "Generate Evaluation Report (Y/N) ?N");
  ExpectColours(20, 16, 14, 1);
  terminal.SendText("y");
  ASSERT_TRUE(InEditingMenu());
  EXPECT_FALSE(fs::exists(folder.Path() / "EVALUATE.REP"));
  // The feasibility lines follow the stored flags 1, 0, 1, 1: "not" stands in the technical line
  // alone, and the purchases are required.
  EXPECT_EQ(ReadFileBytes((folder.Path() / "PURCHASE.REP").string()),
            CrLfLines({"Purchasers Report of Evaluation / Project Summary.",
                       "",
                       "REPORT DATE:Friday, 3/2/1990",
                       "",
                       "Mr. / Mrs. / Miss Jane Doe,",
                       "",
                       "The following is a summary of the technical requirements in order to implement",
                       "the proposed system.",
                       "",
                       "  1) - PC with 640K",
                       "",
                       "The project is: ",
                       "   operationally feasible for your business.",
                       "      not    technically feasible for your business.",
                       "   economically feasible for your business.",
                       "   requiring that new equipment be purchased.",
                       "",
                       "If you have any questions please call.",
                       "",
                       signature,
                       signatureLine}));
}

// Killing overwrites a record in place and does not close the gap, so the projects after it keep
// their numbers. The same project is first spared, to show that the question alone changes nothing
// on disk.
TEST_F(Projects, KillingProjectThreeOfFive) {
  const std::vector<std::string> names = {"Payroll System 1990", "Inventory Control", "Accounts Receivable",
                                          "Customer Mailing List", "Fixed Assets Register"};
  const std::string stored = StoredProjects(names);
  WriteFileBytes((folder.Path() / ProjectFile).string(), stored);
  StartAtMainMenu();
  terminal.SendText("1");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));

  // Spared first.
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(1, 4, "KILL WHAT NUMBER ? "));
  EXPECT_EQ(Row(1), "*** DELETING A PROJECT ***");
  EXPECT_EQ(Row(2), "THE AVAILABLE PROJECT NUMBERS ARE FROM (0 - 5).");
  terminal.SendText("3\r");
  ASSERT_TRUE(SeeAt(1, 7, "DELETE THIS PROJECT?? ARE YOU SURE (Y/N)? "));
  EXPECT_EQ(Row(5), "PROJECT: Accounts Receivable HAS BEEN LOADED.");
  terminal.SendText("n");
  ASSERT_TRUE(SeeAt(1, 8, "PROJECT HAS BEEN SPARED."));
  EXPECT_EQ(Row(10), "Please Press any key to Continue.");
  // Compared inside EXPECT_TRUE, so a failure does not print two binary texts of 52610 bytes.
  EXPECT_TRUE(ReadFileBytes((folder.Path() / ProjectFile).string()) == stored);
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));

  // Then killed.
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(1, 4, "KILL WHAT NUMBER ? "));
  terminal.SendText("3\r");
  ASSERT_TRUE(SeeAt(1, 7, "DELETE THIS PROJECT?? ARE YOU SURE (Y/N)? "));
  terminal.SendText("Y");
  ASSERT_TRUE(SeeAt(1, 8, "PROJECT HAS BEEN KILLED."));
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));

  std::string file = ReadFileBytes((folder.Path() / ProjectFile).string());
  // The size is checked before the file is cut into records: five slots must remain.
  ASSERT_EQ(file.size(), 5 * RecordSize);
  const std::string killed = RecordOf(file, 3);
  EXPECT_EQ(StringAt(killed, 0), "Project Killed:Space Available");
  // The third record keeps its position, 3 - 1 = 2, although the rest of it is that of a new
  // project.
  EXPECT_EQ(RecordNumberOf(killed), 2);
  EXPECT_EQ(StringAt(killed, 185), "NJ");  // a new project's defaults
  EXPECT_EQ(StringAt(killed, 212), "None");
  for (int number : {1, 2, 4, 5}) EXPECT_TRUE(RecordOf(file, number) == RecordOf(stored, number)) << number;

  terminal.SendText("5");
  // The prompt follows the list after one blank row, so five projects put it on row 7. The killed
  // slot is still listed, its 30-character name filling the field without padding.
  ASSERT_TRUE(SeeAt(1, 7, "Please Press any key to Continue."));
  EXPECT_EQ(Row(1), "PROJECT NAME    :           Payroll System 1990  RECORD #:1");
  EXPECT_EQ(Row(3), "PROJECT NAME    :Project Killed:Space Available  RECORD #:3");
  EXPECT_EQ(Row(5), "PROJECT NAME    :         Fixed Assets Register  RECORD #:5");
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));

  // The killed slot loads as a blank project, and saving it rewrites slot 3.
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(1, 4, "LOAD WHAT NUMBER ? "));
  terminal.SendText("3\r");
  ASSERT_TRUE(SeeAt(1, 5, "PROJECT: Project Killed:Space Available HAS BEEN LOADED."));
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, No Changes."));
  terminal.SendText("3");
  ASSERT_TRUE(See("PROJECT WAS SUCCESSFULLY SAVED."));
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Loaded, Saved, No Changes."));
  file = ReadFileBytes((folder.Path() / ProjectFile).string());
  ASSERT_EQ(file.size(), 5 * RecordSize);
  // Loading and saving without an edit must give back the same bytes, and in slot 3, not at the
  // end of the file.
  EXPECT_TRUE(RecordOf(file, 3) == killed);
}

// Covers both ways out of project management, with and without the warning. Nothing is saved here,
// so the file must end as it began.
TEST_F(Projects, UnsavedChangesWarning) {
  const std::string stored = StoredProjects({"Payroll System 1990"});
  WriteFileBytes((folder.Path() / ProjectFile).string(), stored);
  StartAtMainMenu();

  // Right after a load nothing has changed: Q leaves at once.
  LoadFromMainMenu(1);
  terminal.SendText("Q");
  ASSERT_TRUE(InMainMenu());

  // After an edit the warning stands in the way; a key other than Enter
  // goes back to the menu, Enter leaves.
  LoadFromMainMenu(1);
  terminal.SendText("2");
  ASSERT_TRUE(InEditingMenu());
  terminal.SendText("Q");
  // Opening the editing menu and leaving it again counts as a change, even though no field was
  // touched.
  ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, Changes."));
  terminal.SendText("Q");
  ASSERT_TRUE(SeeAt(35, 8, "WARNING:"));
  // The frame's corners lie at (19, 7) and (60, 14), so the inside spans columns 20 to 59 and rows
  // 8 to 13. The colours are checked at two opposite ends of it.
  EXPECT_EQ(terminal.Cp437At(19, 7), 201);
  EXPECT_EQ(terminal.Cp437At(60, 14), 188);
  EXPECT_EQ(Text(20, 13, 40), "  bring you back to Project Management. ");
  ExpectColours(20, 8, 15, 4);
  ExpectColours(59, 13, 15, 4);
  terminal.SendText("n");
  // The box must be gone before Q is sent again; otherwise the next wait could match the old
  // warning.
  ASSERT_TRUE(Gone("WARNING:"));
  ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, Changes."));
  terminal.SendText("Q");
  ASSERT_TRUE(SeeAt(35, 8, "WARNING:"));
  terminal.SendKeys("<Enter>");
  ASSERT_TRUE(InMainMenu());
  EXPECT_TRUE(ReadFileBytes((folder.Path() / ProjectFile).string()) == stored);
}

// Starts in an empty folder, so no choice here has a project or a file to work on.
TEST_F(Projects, RefusalsWhileNothingIsLoaded) {
  StartAtMainMenu();
  terminal.SendText("1");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));
  // A menu key and the refusal it brings up on row 25. Each refusal must clear by itself before
  // the next key is sent.
  struct Case {
    const char* key;
    int column;
    const char* text;
  };
  const Case cases[] = {
      {"3", 18, "Cannot save a project that is not in Memory"},
      {"6", 15, "Utilities are only available for loaded projects."},
  };
  for (const Case& c : cases) {
    terminal.SendText(c.key);
    ASSERT_TRUE(SeeAt(c.column, 25, c.text)) << c.text;
    ExpectColours(c.column, 25, 12, 1);
    ASSERT_TRUE(Gone(c.text));
  }
  // Without a project file, load explains and kill and list say nothing.
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(1, 1, "SORRY..."));
  EXPECT_EQ(Row(3), "IF YOU WISH TO CREATE ONE, USE \"EDIT\" OPTION.");
  EXPECT_EQ(Row(5), "Please Press any key to Continue.");
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));
  // Both keys leave the menu as it was, so there is no new text to wait for, and the quiet wait
  // stands in for it.
  Type("45");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));
  // None of the refused or empty choices may create the file as a side effect.
  EXPECT_FALSE(fs::exists(folder.Path() / ProjectFile));
}

// A file cut off inside a record and a record of 0xFF bytes, every string
// length byte 255: listed, loaded, shown and saved back to its own slot
// without harm to the others.
TEST_F(Projects, DamagedProjectFile) {
  // Two full records and 100 bytes over, 21144 in all, so the program must count two projects. The
  // second record's own position reads as 65535, which cannot be used to place it when it is
  // saved.
  std::string stored =
      StoredProject("Payroll System 1990", 0) + std::string(RecordSize, '\xFF') + std::string(100, '\x07');
  WriteFileBytes((folder.Path() / ProjectFile).string(), stored);
  StartAtMainMenu();
  terminal.SendText("1");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));
  terminal.SendText("5");
  ASSERT_TRUE(SeeAt(1, 4, "Please Press any key to Continue."));
  EXPECT_EQ(Row(1), "PROJECT NAME    :           Payroll System 1990  RECORD #:1");
  // What the damaged name looks like is left open. Finding the record number at column 48 shows
  // that the name was held to its 30 cells despite a length byte of 255.
  EXPECT_EQ(Text(1, 2, 17), "PROJECT NAME    :");
  EXPECT_EQ(Text(48, 2, 12), "  RECORD #:2");
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Not Loaded, Not Saved, No Changes."));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(1, 2, "THE AVAILABLE PROJECT NUMBERS ARE FROM (0 - 2)."));
  terminal.SendText("2\r");
  ASSERT_TRUE(See("HAS BEEN LOADED."));
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, No Changes."));

  // Every screen of the phases shows the record.
  terminal.SendText("2");
  ASSERT_TRUE(InEditingMenu());
  // Through every phase screen and closing question, every answer yes.
  const WalkStep walk[] = {
      {"1", 23, 1, "KOVRA V1.2 SURVEY OF THE SITUATION"},
      {"X", 20, 8, "SURVEY PHASE QUESTIONNAIRE"},
      {"yyy", 26, 6, "KOVRA V1.2 PROJECT EDITING MENU"},
      {"2", 21, 6, "KOVRA V1.2 STUDY THE CURRENT SYSTEM MENU"},
      {"3", 53, 12, "255"},
      {"<Left>", 53, 5, "100"},
      {"X4", 20, 1, "KOVRA V1.2 VIEW / EDIT BUSINESS PROBLEMS"},
      {"X", 21, 6, "KOVRA V1.2 STUDY THE CURRENT SYSTEM MENU"},
      {"Q", 20, 8, "STUDY PHASE QUESTIONNAIRE"},
      {"yy", 26, 6, "KOVRA V1.2 PROJECT EDITING MENU"},
      {"3", 23, 3, "KOVRA V1.2 DEFINE USER REQUIREMENTS"},
      {"<PgDn>", 35, 1, "  Reporting  "},
      {"X", 20, 8, "DEFINE PHASE QUESTIONNAIRE"},
      {"yy", 26, 6, "KOVRA V1.2 PROJECT EDITING MENU"},
      {"4", 21, 6, "KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS"},
      {"1", 20, 3, "KOVRA V1.2 DEFINE TECHNICAL REQUIREMENTS"},
      {"X2", 52, 5, "TRUE "},
      {"XQ", 20, 8, "EVALUATION PHASE QUESTIONNAIRE"},
      {"yyy", 26, 6, "KOVRA V1.2 PROJECT EDITING MENU"},
  };
  // The table carries a state from step to step, so its order matters. In the study phase the
  // index first shows the stored 255, and one step left brings the first row down to 100, back
  // into range, instead of to 254.
  for (const WalkStep& step : walk) {
    terminal.SendKeys(step.keys);
    ASSERT_TRUE(SeeAt(step.column, step.row, step.text)) << "after " << step.keys;
  }
  EXPECT_TRUE(fs::exists(folder.Path() / "SURVEY.REP"));
  // The last "yyy" accepts both reports of the evaluation, so the purchaser's summary is expected
  // here too.
  for (const char* report : {"STUDY.REP", "DEFINE.REP", "EVALUATE.REP", "PURCHASE.REP"}) {
    EXPECT_TRUE(fs::exists(folder.Path() / report)) << report;
  }

  // Saved where it was loaded from, whatever its own number says.
  terminal.SendText("Q");
  ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, Changes."));
  terminal.SendText("3");
  ASSERT_TRUE(See("PROJECT WAS SUCCESSFULLY SAVED."));
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Loaded, Saved, No Changes."));
  terminal.SendText("Q");
  ASSERT_TRUE(InMainMenu());
  const std::string file = ReadFileBytes((folder.Path() / ProjectFile).string());
  // An unchanged size shows that the save neither cut off the partial record at the end nor added
  // a new one.
  ASSERT_EQ(file.size(), stored.size());
  EXPECT_TRUE(RecordOf(file, 1) == RecordOf(stored, 1));
  // The save put the true position in place of the 65535 the record held: project 2 is position 1.
  EXPECT_EQ(RecordNumberOf(RecordOf(file, 2)), 1);
  // The 100 bytes after the second record must survive as they were.
  EXPECT_TRUE(file.substr(2 * RecordSize) == stored.substr(2 * RecordSize));
}

// The utilities of a loaded project: a bar of the Gantt chart stretched and
// moved, the pie chart shown (as block symbols, the test terminal has no
// pixels) and left again, the bar saved and found after a new load.
TEST_F(Projects, UtilitiesEditTheGanttChartSaveAndShowThePieChart) {
  std::string stored = StoredProject("Payroll System 1990", 0);
  // Six pairs of start and length, one per phase: each bar is one unit long and begins where the
  // one before it ends. The array has no closing zero, so sizeof gives exactly the 12 bytes to
  // store.
  const char staircase[] = {0, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 1};
  stored.replace(39, sizeof staircase, staircase, sizeof staircase);
  WriteFileBytes((folder.Path() / ProjectFile).string(), stored);
  StartAtMainMenu();
  LoadFromMainMenu(1);
  // A wait, not a plain look at the screen, so it can follow directly after a key.
  const auto inUtilities = [&] { return SeeAt(25, 6, "KOVRA V1.2 PROJECT UTILITIES MENU"); };

  terminal.SendText("6");
  ASSERT_TRUE(inUtilities());
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(23, 1, "KOVRA V1.2 VIEW / EDIT GANTT CHART"));
  // Down picks the second bar, and two steps right stretch it from 1 to 3. The plus key then moves
  // its start from 1 to 2, so row 6 shows two blanks and three filled cells.
  terminal.SendKeys("<Down><Right><Right>");
  ASSERT_TRUE(SeeAt(16, 6, "  3"));
  terminal.SendText("+");
  ASSERT_TRUE(SeeAt(55, 17, "START TIME =  2"));
  EXPECT_EQ(Text(20, 6, 6), "  \u2592\u2592\u2592 ");
  terminal.SendText("x");
  ASSERT_TRUE(inUtilities());

  terminal.SendText("3");
  // The pie's shares come from the bar lengths: the second is now 3 out of 1 + 3 + 1 + 1 + 1 + 1 =
  // 8, which is 37.5%.
  ASSERT_TRUE(See("=37.5%"));
  EXPECT_TRUE(terminal.ScreenContains("Survey"));
  EXPECT_TRUE(terminal.ScreenContains("Project: Payroll System 1990"));
  // A terminal made too small is asked to grow, and shows the chart again.
  terminal.Resize(20, 70);
  ASSERT_TRUE(See("Please enlarge the terminal to at least 80 x 25"));
  terminal.Resize(25, 80);
  ASSERT_TRUE(See("=37.5%"));
  // Looked at once more after the wait, so a chart that was drawn and then wiped by the resize
  // would be caught.
  EXPECT_TRUE(terminal.ScreenContains("=37.5%")) << "the chart is still there once the program is quiet";
  // Any key leaves the picture. This one is an extended key, which the console hands over as two
  // codes, and the utilities menu must still be there afterwards.
  terminal.SendKeys("<PgDn>");
  ASSERT_TRUE(inUtilities());
  EXPECT_FALSE(terminal.ScreenContains("Survey"));
  // Nothing of the chart may be left on the rows that the menu does not draw over.
  EXPECT_EQ(Row(21), "");
  EXPECT_EQ(Row(22), "");

  terminal.SendText("Q");
  ASSERT_TRUE(InProjectManagement("Loaded, Not Saved, Changes."));
  terminal.SendText("3");
  ASSERT_TRUE(See("PROJECT WAS SUCCESSFULLY SAVED."));
  terminal.SendText("x");
  ASSERT_TRUE(InProjectManagement("Loaded, Saved, No Changes."));
  const std::string saved = ReadFileBytes((folder.Path() / ProjectFile).string());
  ASSERT_EQ(saved.size(), RecordSize);
  // The second pair starts at 39 + 2 = 41: start 2, then length 3.
  EXPECT_EQ(saved[41], 2);
  EXPECT_EQ(saved[42], 3);

  terminal.SendText("Q");
  ASSERT_TRUE(InMainMenu());
  LoadFromMainMenu(1);
  terminal.SendText("6");
  ASSERT_TRUE(inUtilities());
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(23, 1, "KOVRA V1.2 VIEW / EDIT GANTT CHART"));
  // Read from the file this time, as the project was left and loaded anew.
  EXPECT_EQ(Text(16, 6, 3), "  3");
  EXPECT_EQ(Text(20, 6, 6), "  \u2592\u2592\u2592 ");
}

// Two workbenches in one folder, as two terminals give them: the second
// cannot load the project the first has loaded (row 25 names the first
// one's process), works on another project beside it, and both save their
// own work.
TEST_F(Projects, TwoWorkbenchesOnOneProjectFileKeepToTheirOwnProjects) {
  // The first workbench loads project 1 before the second starts, so which of the two is refused
  // does not depend on timing.
  WriteFileBytes((folder.Path() / ProjectFile).string(), StoredProjects({"Inventory Control", "Payroll System"}));
  StartAtMainMenu();
  LoadFromMainMenu(1);

  // A terminal of its own, working in the same folder. The fixture's helpers look at the first
  // terminal, so this one is driven by direct calls.
  PtyTerminal second;
  StartOptions options;
  options.argv = {BuiltProgram("kovra")};
  options.workingDirectory = folder.Path();
  second.Start(options);
  ASSERT_TRUE(second.WaitForTextAt(35, 2, "K.O.V.R.A."));
  // Two keys to pass the opening screens, then project management, then load. Each key waits for
  // the screen to fall quiet, so it is not sent while the program is still drawing.
  for (const char* key : {"x", "x", "1", "1"}) {
    second.PumpUntilQuiet(Milliseconds(100));
    second.SendText(key);
  }
  ASSERT_TRUE(second.WaitForTextAt(1, 4, "LOAD WHAT NUMBER ? "));
  second.SendText("1\r");
  EXPECT_TRUE(second.WaitForTextAt(
      1, 25,
      "Project 1 is open in another workbench (process " + std::to_string(terminal.ChildPid()) + "): not loaded."))
      << second.Dump();
  // The refusal leads back to the menu with nothing loaded, and the second workbench can go on to
  // another project.
  ASSERT_TRUE(second.WaitForText("PROJECT STATUS: Not Loaded, Not Saved, No Changes."));
  second.PumpUntilQuiet(Milliseconds(100));
  second.SendText("1");
  ASSERT_TRUE(second.WaitForTextAt(1, 4, "LOAD WHAT NUMBER ? "));
  second.SendText("2\r");
  ASSERT_TRUE(second.WaitForText("PROJECT: Payroll System HAS BEEN LOADED."));
  second.SendText("x");
  ASSERT_TRUE(second.WaitForText("PROJECT STATUS: Loaded, Not Saved, No Changes."));
  second.PumpUntilQuiet(Milliseconds(100));
  second.SendText("3");
  EXPECT_TRUE(second.WaitForText("PROJECT WAS SUCCESSFULLY SAVED."));

  // The first workbench saves last, after the second has written to the same file.
  terminal.SendText("3");
  EXPECT_TRUE(See("PROJECT WAS SUCCESSFULLY SAVED."));
  // Neither project was edited, so after both saves the file must equal the one the test began
  // with: each went to its own slot and left the other alone.
  EXPECT_EQ(ReadFileBytes((folder.Path() / ProjectFile).string()),
            StoredProjects({"Inventory Control", "Payroll System"}));
}

}  // namespace
}  // namespace kovra::e2e

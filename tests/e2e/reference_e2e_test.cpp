// The vendor, product and algorithm editors of the workbench as a user meets
// them: the real program on a terminal, its screens read back cell by cell
// and the reference files it writes read back byte by byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "harness/built_programs.h"
#include "harness/workbench_test.h"

namespace kovra::e2e {
namespace {

using kovra::testing::ReadFileBytes;

// Decoders turn raw record images back into text, integers and reals, while VendorImage and
// Records build such images so that a test can start from a prepared file. The fixture holds the
// steps the tests share: reaching the vendor menu, typing a vendor, recognising a viewed record. A
// test sends keys, waits for the text or cursor position that shows they were handled, and then
// compares screen cells and file bytes; reading without that wait could see an older state. The
// files have no header: record n starts at (n - 1) times the record size.
constexpr std::size_t VendorSize = 135;
// Three fixed texts and the price fill bytes 0 to 98, byte 99 counts the vendor links, and the
// links start at 100. Each link takes 8 bytes, a 2-byte vendor number and a 6-byte cost, so 124
// leaves room for (124 - 100) / 8 = 3 of them.
constexpr std::size_t ProductSize = 124;
// Thirty lines of 31 bytes each: a length byte and up to 30 characters.
constexpr std::size_t AlgorithmSize = 930;

// A text field of a record image: a length byte, then the characters.
std::string TextField(const std::string& image, std::size_t offset) {
  // The cast keeps a length above 127 from turning negative where char is signed. An offset
  // outside the image makes at() throw, which fails the test, whereas a length running past the
  // end only yields a shorter string.
  const auto length = static_cast<unsigned char>(image.at(offset));
  return image.substr(offset + 1, length);
}

// The 6-byte real at `offset`: exponent byte (bias 129, 0 for zero), then
// 39 bits of mantissa below a sign bit, least significant byte first.
double Real48At(const std::string& image, std::size_t offset) {
  // Unsigned on purpose: a sign-extended byte would spoil both the mantissa sum and the exponent.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(image.at(offset + i)); };
  if (byte(0) == 0) return 0;
  // The top bit of byte 5 is the sign, so only its low 7 bits open the mantissa; the four bytes
  // below it bring the total to 7 + 32 = 39 bits, which a double holds exactly.
  double mantissa = byte(5) & 0x7F;
  // Stops at 1 because byte 0 is the exponent; that also keeps the unsigned counter from wrapping
  // below zero.
  for (std::size_t i = 4; i >= 1; --i) mantissa = mantissa * 256 + byte(i);
  // The leading 1 is implied, not stored. For 150.0 the exponent byte is 136 and byte 5 is 22 with
  // zeros below: 22 / 128 = 0.171875, and 1.171875 * 2^(136 - 129) = 150.
  const double value = std::ldexp(1 + std::ldexp(mantissa, -39), byte(0) - 129);
  return (byte(5) & 0x80) != 0 ? -value : value;
}

// Low byte first: the bytes 3, 0 give 3, and 0x34, 0x12 give 0x1234. The shift binds tighter than
// the bitwise or, so only the second byte is moved up.
unsigned Le16At(const std::string& image, std::size_t offset) {
  return static_cast<unsigned char>(image.at(offset)) | static_cast<unsigned char>(image.at(offset + 1)) << 8;
}

class ReferenceEditors : public WorkbenchTest {
 protected:
  bool CursorAt(int column, int row) {
    // The comparison is handed over as a function so that the cursor is read when the condition is
    // tested, not once at the time of the call.
    return Until([&] { return terminal.Cursor() == Position{column, row}; });
  }

  void StartAtVendorMenu() {
    StartAtMainMenu();
    terminal.SendText("2");
    ASSERT_TRUE(See("KOVRA V1.2 VENDOR MENU"));
  }
  // Also looks for the prompt line, so a title alone does not count as the menu being there.
  bool AtVendorMenu() { return See("KOVRA V1.2 VENDOR MENU") && See("Use Arrow keys then press [RETURN]"); }

  std::string File(const char* name) const { return ReadFileBytes((folder.Path() / name).string()); }
  std::string Record(const char* name, std::size_t size, int number) const {
    return File(name).substr((number - 1) * size, size);
  }

  // Checks a double-line box drawn from (left, top) to (right, bottom).
  void ExpectDoubleBox(int left, int top, int right, int bottom) {
    // Eight cells stand for the whole box: the four corners and one cell of each side next to a
    // corner. The rest of the frame is left unchecked because a title may sit in it, such as the
    // page number at column 46 of the algorithm box.
    EXPECT_EQ(terminal.Cp437At(left, top), 201) << left << "," << top;
    EXPECT_EQ(terminal.Cp437At(left + 1, top), 205) << left + 1 << "," << top;
    EXPECT_EQ(terminal.Cp437At(right, top), 187) << right << "," << top;
    EXPECT_EQ(terminal.Cp437At(left, top + 1), 186) << left << "," << top + 1;
    EXPECT_EQ(terminal.Cp437At(right, bottom - 1), 186) << right << "," << bottom - 1;
    EXPECT_EQ(terminal.Cp437At(left, bottom), 200) << left << "," << bottom;
    EXPECT_EQ(terminal.Cp437At(right - 1, bottom), 205) << right - 1 << "," << bottom;
    EXPECT_EQ(terminal.Cp437At(right, bottom), 188) << right << "," << bottom;
  }

  // Types the eight vendor fields, each ended with Enter, waits for the
  // confirmation and answers it with `answer`.
  void TypeVendorFields(std::initializer_list<std::string_view> fields, std::string_view answer) {
    // An empty string sends Enter alone, which leaves the field as it was. The program must
    // already be waiting in the first field.
    for (std::string_view field : fields) terminal.SendText(std::string(field) + "\r");
    // A failed assertion leaves only this helper, which is why the tests wrap their calls in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(SeeAt(21, 24, "IS THE ABOVE VENDOR DATA CORRECT (Y/N) ?"));
    // Returns without waiting for the effect of the answer; the caller has to wait for whatever
    // comes next.
    terminal.SendText(answer);
  }
  void AddVendor(std::string_view name, std::string_view continueAnswer) {
    // A name and seven bare Enters: the other fields stay empty in the record.
    TypeVendorFields({name, "", "", "", "", "", "", ""}, "y");
    ASSERT_TRUE(SeeAt(21, 24, "CONTINUE ENTERING NEW VENDORS    (Y/N) ?"));
    terminal.SendText(continueAnswer);
  }
  bool ShowsVendor(int number, int count, std::string_view name) {
    // The space after the count keeps "OF 1" from matching "OF 10", and the underscore after the
    // name proves that the name ends there. It is the first unused cell of the guide, so this
    // works for names shorter than the 24 cells of the field.
    return SeeAt(27, 5, "RECORD # " + std::to_string(number) + " OF " + std::to_string(count) + " ") &&
           SeeAt(35, 7, std::string(name) + "_");
  }
};

// One journey through the reference files, as a user makes it: vendors
// added, viewed, edited and deleted, a product linked to them, an algorithm
// written over two pages. The editors' rules case by case are the scripted
// tests' (tests/reference/); here stand what only the real terminal shows:
// glyphs, colours and the cursor, keys typed in UTF-8 and as the terminal's
// sequences, the bell, and the files the real program writes.
TEST_F(ReferenceEditors, VendorsProductsAndAnAlgorithmOnTheRealTerminal) {
  StartAtVendorMenu();
  EXPECT_TRUE(terminal.ScreenContains("1 \xE2\x86\x92 Add  Vendors"));
  EXPECT_TRUE(terminal.ScreenContains("Add Vendors To The Vendor File"));

  // Vendors: the work area in blue, the fields typed again when not
  // confirmed, Enter keeping a field.
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 1 "));
  ExpectDoubleBox(20, 1, 61, 15);
  EXPECT_EQ(terminal.Foreground(27, 3), 15);
  EXPECT_EQ(terminal.Background(27, 3), 1);
  EXPECT_EQ(terminal.Background(1, 25), 1);  // the whole screen cleared in blue
  EXPECT_TRUE(CursorAt(35, 7));
  ASSERT_NO_FATAL_FAILURE(TypeVendorFields({"ACME", "JOHN DOE", "1 MAIN ST",
                                            "MONTR\xC3\x89"
                                            "AL",
                                            "NJ", "08601", "555-1234", "A-17"},
                                           "n"));
  EXPECT_EQ(terminal.TextAt(35, 10, 9),
            "MONTR\xC3\x89"
            "AL_");
  EXPECT_EQ(terminal.Foreground(35, 7), 14);
  EXPECT_EQ(terminal.Foreground(46, 11), 14);
  EXPECT_EQ(terminal.Foreground(23, 7), 15);
  EXPECT_EQ(terminal.Foreground(21, 24), 14);
  ASSERT_TRUE(CursorAt(35, 7));
  terminal.SendText("\r\r\r\r\r\r\rA-18\r");  // only the account changes
  ASSERT_TRUE(SeeAt(35, 13, "A-18_"));
  terminal.SendText("y");
  ASSERT_TRUE(SeeAt(21, 24, "CONTINUE ENTERING NEW VENDORS    (Y/N) ?"));
  terminal.SendText("Y");
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 2 "));
  ASSERT_NO_FATAL_FAILURE(AddVendor("BETA SUPPLY", "y"));
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 3 "));
  ASSERT_NO_FATAL_FAILURE(AddVendor("GAMMA", "n"));
  ASSERT_TRUE(AtVendorMenu());
  std::string vendors = File("KOVRAVDR.DBF");
  ASSERT_EQ(vendors.size(), 3 * VendorSize);
  const std::string first = vendors.substr(0, VendorSize);
  EXPECT_EQ(TextField(first, 0), "ACME");
  EXPECT_EQ(TextField(first, 25), "JOHN DOE");
  EXPECT_EQ(TextField(first, 50), "1 MAIN ST");
  EXPECT_EQ(TextField(first, 75),
            "MONTR\x90"
            "AL");  // typed as UTF-8, stored in code page 437
  EXPECT_EQ(TextField(first, 96), "NJ");
  EXPECT_EQ(TextField(first, 99), "08601");
  EXPECT_EQ(TextField(first, 109), "555-1234");
  EXPECT_EQ(TextField(first, 122), "A-18");
  EXPECT_EQ(TextField(vendors.substr(VendorSize, VendorSize), 0), "BETA SUPPLY");
  EXPECT_EQ(TextField(vendors.substr(2 * VendorSize, VendorSize), 0), "GAMMA");

  // Viewed: the legend, a jump and an edit of record 2.
  terminal.SendText("2");
  ASSERT_TRUE(ShowsVendor(1, 3, "ACME"));
  EXPECT_EQ(terminal.Foreground(35, 7), 14);
  EXPECT_EQ(terminal.Foreground(27, 5), 15);
  ExpectDoubleBox(20, 17, 61, 22);
  EXPECT_EQ(terminal.TextAt(21, 17, 40), "═════════ VIEW / EDIT COMMANDS ═════════");
  terminal.SendText(" ");
  ASSERT_TRUE(ShowsVendor(2, 3, "BETA SUPPLY"));
  terminal.SendText("j");
  ASSERT_TRUE(SeeAt(21, 24, "JUMP TO WHAT RECORD # (0-3):"));
  EXPECT_TRUE(CursorAt(49, 24));
  terminal.SendText("3\r");
  ASSERT_TRUE(ShowsVendor(3, 3, "GAMMA"));
  terminal.SendText("r");
  ASSERT_TRUE(ShowsVendor(2, 3, "BETA SUPPLY"));
  terminal.SendText("e");
  ASSERT_TRUE(CursorAt(35, 7));
  terminal.SendText("\rMARY ROE\r\r\r\r\r\r\r");
  ASSERT_TRUE(SeeAt(21, 24, "IS THE ABOVE VENDOR DATA CORRECT (Y/N) ?"));
  terminal.SendText("y");
  ASSERT_TRUE(ShowsVendor(3, 3, "GAMMA"));
  EXPECT_EQ(TextField(Record("KOVRAVDR.DBF", VendorSize, 2), 25), "MARY ROE");
  terminal.SendText("x");
  ASSERT_TRUE(AtVendorMenu());

  // Deleted: the record emptied in place, the file as long as it was.
  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(1, 3, "DELETE WHAT VENDOR RECORD NUMBER (0-3) ?"));
  EXPECT_TRUE(CursorAt(41, 3));
  terminal.SendText("2\r");
  ASSERT_TRUE(SeeAt(21, 20, "DELETE THIS RECORD?? ARE YOU SURE (Y/N) ?"));
  EXPECT_EQ(terminal.TextAt(35, 8, 9), "MARY ROE_");
  vendors = File("KOVRAVDR.DBF");
  terminal.SendText("y");
  ASSERT_TRUE(AtVendorMenu());
  const std::string afterDelete = File("KOVRAVDR.DBF");
  ASSERT_EQ(afterDelete.size(), 3 * VendorSize);
  const std::string deleted = afterDelete.substr(VendorSize, VendorSize);
  EXPECT_EQ(TextField(deleted, 0), "Deleted Record");
  for (std::size_t offset : {25, 50, 75, 96, 99, 109, 122}) EXPECT_EQ(TextField(deleted, offset), "") << offset;
  EXPECT_EQ(afterDelete.substr(0, VendorSize), vendors.substr(0, VendorSize));
  EXPECT_EQ(afterDelete.substr(2 * VendorSize), vendors.substr(2 * VendorSize));

  // A product linked to vendors 1 and 3, each cost entry starting from the
  // last amount.
  terminal.SendText("4");
  ASSERT_TRUE(See("KOVRA V1.2 PRODUCT MENU"));
  EXPECT_TRUE(terminal.ScreenContains("Add Products To The Product File"));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(26, 4, "ADDING RECORD NUMBER 1 "));
  ExpectDoubleBox(17, 1, 63, 15);
  EXPECT_EQ(terminal.Background(40, 20), 1);
  EXPECT_TRUE(CursorAt(31, 6));
  terminal.SendText("WIDGET\rA SMALL PART\r150\rBEST SELLER\r");
  const std::string linkPrompt = "ENTER A VENDOR NUMBER THAT CARRIES THIS PRODUCT (1-3,0 Exits). ";
  ASSERT_TRUE(SeeAt(2, 24, linkPrompt));
  EXPECT_EQ(terminal.TextAt(31, 8, 9), "150.00___");
  EXPECT_EQ(terminal.Foreground(31, 6), 14);
  EXPECT_TRUE(CursorAt(19, 12));
  terminal.SendText("1\r");
  ASSERT_TRUE(SeeAt(24, 12, "ACME"));
  EXPECT_EQ(terminal.TextAt(51, 12, 3), "150");
  EXPECT_TRUE(CursorAt(51, 12));
  terminal.SendText("100\r");
  ASSERT_TRUE(SeeAt(2, 24, linkPrompt));
  EXPECT_TRUE(CursorAt(19, 13));
  terminal.SendText("3\r");
  ASSERT_TRUE(SeeAt(24, 13, "GAMMA"));
  terminal.SendText("\r0\r");  // Enter alone: the same cost again; 0 ends the links
  ASSERT_TRUE(SeeAt(21, 24, "IS THE ABOVE DATA CORRECT (Y/N) ?"));
  EXPECT_EQ(terminal.TextAt(19, 14, 5), "     ");
  terminal.SendText("y");
  ASSERT_TRUE(SeeAt(21, 24, "CONTINUE ENTERING NEW PRODUCTS     (Y/N) ?"));
  terminal.SendText("n");
  ASSERT_TRUE(See("KOVRA V1.2 PRODUCT MENU"));
  const std::string product = File("KOVRAPRD.DBF");
  ASSERT_EQ(product.size(), ProductSize);
  EXPECT_EQ(TextField(product, 0), "WIDGET");
  EXPECT_EQ(TextField(product, 31), "A SMALL PART");
  EXPECT_EQ(Real48At(product, 62), 150.0);
  EXPECT_EQ(TextField(product, 68), "BEST SELLER");
  EXPECT_EQ(static_cast<unsigned char>(product[99]), 2);
  EXPECT_EQ(Le16At(product, 100), 1u);
  EXPECT_EQ(Real48At(product, 102), 100.0);
  EXPECT_EQ(Le16At(product, 108), 3u);
  EXPECT_EQ(Real48At(product, 110), 100.0);
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(26, 4, "RECORD # 1 OF 1 "));
  EXPECT_EQ(terminal.TextAt(51, 13, 6), "100.00");
  EXPECT_EQ(terminal.Foreground(51, 13), 14);
  terminal.SendText("x");
  ASSERT_TRUE(See("KOVRA V1.2 PRODUCT MENU"));
  // Escape chooses the last item: back to the vendor menu, then to the main menu.
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(AtVendorMenu());
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(InMainMenu());

  // An algorithm over two pages, the marker moved with the arrow keys and
  // the pages turned with PgDn and PgUp.
  terminal.SendText("3");
  ASSERT_TRUE(See("KOVRA V1.2 ALGORITHM TOOLBOX MENU"));
  EXPECT_TRUE(terminal.ScreenContains("Design and Save General Solutions"));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(25, 5, "ADDING RECORD NUMBER 1 "));
  ExpectDoubleBox(21, 1, 58, 18);
  ExpectDoubleBox(1, 20, 79, 24);
  EXPECT_EQ(terminal.Foreground(47, 1), 14);
  EXPECT_EQ(terminal.Cp437At(23, 7), 26);  // the marker on slot 1
  terminal.SendText("e");
  ASSERT_TRUE(CursorAt(25, 7));
  terminal.SendText("BUBBLE SORT\r");
  ASSERT_TRUE(SeeAt(25, 7, "BUBBLE SORT_"));
  EXPECT_EQ(terminal.Foreground(25, 7), 14);
  terminal.SendKeys("<Down>");
  ASSERT_TRUE(Until([&] { return terminal.Cp437At(23, 8) == 26; }));
  EXPECT_EQ(terminal.TextAt(23, 7, 1), " ");
  terminal.SendText("e");
  ASSERT_TRUE(CursorAt(25, 8));
  terminal.SendText("SWAP NEIGHBOURS\r");
  ASSERT_TRUE(SeeAt(25, 8, "SWAP NEIGHBOURS_"));
  terminal.SendKeys("<PgDn>");
  ASSERT_TRUE(SeeAt(46, 1, " PAGE #2 "));
  EXPECT_EQ(terminal.Foreground(25, 8), 15);
  EXPECT_EQ(terminal.Cp437At(23, 8), 26);
  terminal.SendText("e");
  ASSERT_TRUE(CursorAt(25, 8));
  terminal.SendText("PASS AGAIN\r");  // line 12
  ASSERT_TRUE(SeeAt(25, 8, "PASS AGAIN_"));
  terminal.SendKeys("<Up><Up>");  // slot 2, 1, then round to 10
  ASSERT_TRUE(Until([&] { return terminal.Cp437At(23, 16) == 26; }));
  terminal.SendText("e");
  ASSERT_TRUE(CursorAt(25, 16));
  terminal.SendText("UNTIL NO SWAPS\r");  // line 20
  ASSERT_TRUE(SeeAt(25, 16, "UNTIL NO SWAPS_"));
  terminal.SendKeys("<PgUp>");
  ASSERT_TRUE(SeeAt(46, 1, " PAGE #1 "));
  EXPECT_EQ(terminal.TextAt(25, 7, 12), "BUBBLE SORT_");
  terminal.SendText("x");
  ASSERT_TRUE(SeeAt(21, 21, "CONTINUE DESIGNING ALGORITHMS  (Y/N) ?"));
  EXPECT_EQ(terminal.Foreground(21, 21), 14);
  terminal.SendText("n");
  ASSERT_TRUE(See("KOVRA V1.2 ALGORITHM TOOLBOX MENU"));
  const std::string algorithm = File("KOVRAALG.DBF");
  ASSERT_EQ(algorithm.size(), AlgorithmSize);
  for (int line = 1; line <= 30; ++line) {
    const std::string text = TextField(algorithm, (line - 1) * 31);
    const char* expected = line == 1    ? "BUBBLE SORT"
                           : line == 2  ? "SWAP NEIGHBOURS"
                           : line == 12 ? "PASS AGAIN"
                           : line == 20 ? "UNTIL NO SWAPS"
                                        : "";
    EXPECT_EQ(text, expected) << "line " << line;
  }

  // The view: an extended key rings the terminal's bell and moves on, here
  // past the only record.
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(25, 5, "RECORD # 1 OF 1 "));
  EXPECT_EQ(terminal.Foreground(3, 21), 14);
  const int bells = terminal.BellCount();
  terminal.SendKeys("<PgDn>");
  ASSERT_TRUE(See("KOVRA V1.2 ALGORITHM TOOLBOX MENU"));
  EXPECT_EQ(terminal.BellCount(), bells + 1);
  terminal.SendText("q");
  ASSERT_TRUE(InMainMenu());
}

}  // namespace
}  // namespace kovra::e2e

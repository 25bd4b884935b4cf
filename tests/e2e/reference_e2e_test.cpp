// The vendor, product and algorithm editors of the workbench as a user meets
// them: the real program on a terminal, its screens read back cell by cell
// and the reference files it writes read back byte by byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "harness/built_programs.h"
#include "harness/workbench_test.h"

namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;
using kovra::testing::ReadFileBytes;
using kovra::testing::WriteFileBytes;

constexpr std::size_t VendorSize = 135;
constexpr std::size_t ProductSize = 124;
constexpr std::size_t AlgorithmSize = 930;

// A text field of a record image: a length byte, then the characters.
std::string TextField(const std::string& image, std::size_t offset) {
  const auto length = static_cast<unsigned char>(image.at(offset));
  return image.substr(offset + 1, length);
}

// The 6-byte real at `offset`: exponent byte (bias 129, 0 for zero), then
// 39 bits of mantissa below a sign bit, least significant byte first.
double Real48At(const std::string& image, std::size_t offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(image.at(offset + i)); };
  if (byte(0) == 0) return 0;
  double mantissa = byte(5) & 0x7F;
  for (std::size_t i = 4; i >= 1; --i) mantissa = mantissa * 256 + byte(i);
  const double value = std::ldexp(1 + std::ldexp(mantissa, -39), byte(0) - 129);
  return (byte(5) & 0x80) != 0 ? -value : value;
}

unsigned Le16At(const std::string& image, std::size_t offset) {
  return static_cast<unsigned char>(image.at(offset)) | static_cast<unsigned char>(image.at(offset + 1)) << 8;
}

// A vendor record image with a name and a contact, every other field empty.
std::string VendorImage(std::string_view name, std::string_view contact = "") {
  std::string image(VendorSize, '\0');
  const auto put = [&](std::size_t offset, std::string_view text) {
    image[offset] = static_cast<char>(text.size());
    image.replace(offset + 1, text.size(), text);
  };
  put(0, name);
  put(25, contact);
  return image;
}

std::string Records(std::initializer_list<std::string> images) {
  std::string bytes;
  for (const std::string& image : images) bytes += image;
  return bytes;
}

class ReferenceEditors : public WorkbenchTest {
 protected:
  bool CursorAt(int column, int row) {
    return Until([&] { return terminal.Cursor() == Position{column, row}; });
  }

  void StartAtVendorMenu() {
    StartAtMainMenu();
    terminal.SendText("2");
    ASSERT_TRUE(See("KOVRA V1.2 VENDOR MENU"));
  }
  bool AtVendorMenu() { return See("KOVRA V1.2 VENDOR MENU") && See("Use Arrow keys then press [RETURN]"); }

  std::string File(const char* name) const { return ReadFileBytes((folder.Path() / name).string()); }
  std::string Record(const char* name, std::size_t size, int number) const {
    return File(name).substr((number - 1) * size, size);
  }
  void WriteFile(const char* name, const std::string& bytes) const {
    WriteFileBytes((folder.Path() / name).string(), bytes);
  }

  // Checks a double-line box drawn from (left, top) to (right, bottom).
  void ExpectDoubleBox(int left, int top, int right, int bottom) {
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
    for (std::string_view field : fields) terminal.SendText(std::string(field) + "\r");
    ASSERT_TRUE(SeeAt(21, 24, "IS THE ABOVE VENDOR DATA CORRECT (Y/N) ?"));
    terminal.SendText(answer);
  }
  void AddVendor(std::string_view name, std::string_view continueAnswer) {
    TypeVendorFields({name, "", "", "", "", "", "", ""}, "y");
    ASSERT_TRUE(SeeAt(21, 24, "CONTINUE ENTERING NEW VENDORS    (Y/N) ?"));
    terminal.SendText(continueAnswer);
  }
  bool ShowsVendor(int number, int count, std::string_view name) {
    return SeeAt(27, 5, "RECORD # " + std::to_string(number) + " OF " + std::to_string(count) + " ") &&
           SeeAt(35, 7, std::string(name) + "_");
  }
};

TEST_F(ReferenceEditors, VendorAddLoopOnTheRealTerminal) {
  StartAtVendorMenu();
  EXPECT_TRUE(terminal.ScreenContains("1 \xE2\x86\x92 Add  Vendors"));
  EXPECT_TRUE(terminal.ScreenContains("Add Vendors To The Vendor File"));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 1 "));
  // The first add creates the file before anything is typed.
  ASSERT_TRUE(fs::exists(folder.Path() / "KOVRAVDR.DBF"));
  EXPECT_EQ(fs::file_size(folder.Path() / "KOVRAVDR.DBF"), 0u);

  EXPECT_EQ(terminal.TextAt(27, 3, 27), "KOVRA V1.2 VENDOR WORK AREA");
  EXPECT_EQ(terminal.TextAt(23, 7, 36), "Vendor Name:________________________");
  EXPECT_EQ(terminal.TextAt(23, 8, 36), "Contact    :________________________");
  EXPECT_EQ(terminal.TextAt(23, 9, 36), "Address    :________________________");
  EXPECT_EQ(terminal.TextAt(23, 10, 32), "City       :____________________");
  EXPECT_EQ(terminal.TextAt(23, 11, 32), "State      :__     Zip:_________");
  EXPECT_EQ(terminal.TextAt(23, 12, 24), "Phone #    :____________");
  EXPECT_EQ(terminal.TextAt(23, 13, 24), "Account No.:____________");
  ExpectDoubleBox(20, 1, 61, 15);
  EXPECT_EQ(terminal.Foreground(27, 3), 15);
  EXPECT_EQ(terminal.Background(27, 3), 1);
  EXPECT_EQ(terminal.Background(1, 25), 1);  // the whole screen cleared in blue
  EXPECT_TRUE(CursorAt(35, 7));

  // Not confirmed: the eight fields again over the values on the screen.
  ASSERT_NO_FATAL_FAILURE(TypeVendorFields({"ACME", "JOHN DOE", "1 MAIN ST",
                                            "MONTR\xC3\x89"
                                            "AL",
                                            "NJ", "08601", "555-1234", "A-17"},
                                           "n"));
  EXPECT_EQ(terminal.TextAt(35, 7, 5), "ACME_");
  EXPECT_EQ(terminal.TextAt(35, 11, 2), "NJ");
  EXPECT_EQ(terminal.TextAt(46, 11, 9), "08601____");
  EXPECT_EQ(terminal.TextAt(35, 10, 9),
            "MONTR\xC3\x89"
            "AL_");
  EXPECT_EQ(terminal.Foreground(35, 7), 14);
  EXPECT_EQ(terminal.Foreground(46, 11), 14);
  EXPECT_EQ(terminal.Foreground(23, 7), 15);
  EXPECT_EQ(terminal.Foreground(21, 24), 14);
  ASSERT_TRUE(CursorAt(35, 7));
  terminal.SendText("\r\r\r\r\r\r\rA-18\r");  // Enter keeps a field; only the account changes
  ASSERT_TRUE(SeeAt(35, 13, "A-18_"));
  terminal.SendText("y");
  ASSERT_TRUE(SeeAt(21, 24, "CONTINUE ENTERING NEW VENDORS    (Y/N) ?"));
  terminal.SendText("Y");
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 2 "));
  EXPECT_EQ(terminal.TextAt(35, 7, 4), "____");
  EXPECT_EQ(fs::file_size(folder.Path() / "KOVRAVDR.DBF"), VendorSize);

  // A pass with an empty name writes nothing and offers record 2 again.
  ASSERT_NO_FATAL_FAILURE(TypeVendorFields({"", "", "", "", "", "", "", ""}, "y"));
  ASSERT_TRUE(SeeAt(21, 24, "CONTINUE ENTERING NEW VENDORS    (Y/N) ?"));
  terminal.SendText("y");
  ASSERT_TRUE(Until([&] { return terminal.TextAt(21, 24, 8) == "        "; }));
  EXPECT_EQ(terminal.TextAt(27, 5, 23), "ADDING RECORD NUMBER 2 ");
  EXPECT_EQ(fs::file_size(folder.Path() / "KOVRAVDR.DBF"), VendorSize);

  ASSERT_NO_FATAL_FAILURE(AddVendor("BETA SUPPLY", "y"));
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 3 "));
  ASSERT_NO_FATAL_FAILURE(AddVendor("GAMMA", "n"));  // any key but Y ends the loop
  ASSERT_TRUE(AtVendorMenu());

  const std::string file = File("KOVRAVDR.DBF");
  ASSERT_EQ(file.size(), 3 * VendorSize);
  const std::string first = file.substr(0, VendorSize);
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
  EXPECT_EQ(TextField(file.substr(VendorSize, VendorSize), 0), "BETA SUPPLY");
  EXPECT_EQ(TextField(file.substr(2 * VendorSize, VendorSize), 0), "GAMMA");
}

TEST_F(ReferenceEditors, VendorViewEditJumpAndRewind) {
  WriteFile("KOVRAVDR.DBF",
            Records({VendorImage("ACME", "JOHN DOE"), VendorImage("BETA SUPPLY"), VendorImage("GAMMA")}));
  StartAtVendorMenu();
  terminal.SendText("2");
  ASSERT_TRUE(ShowsVendor(1, 3, "ACME"));
  EXPECT_EQ(terminal.TextAt(35, 8, 9), "JOHN DOE_");
  EXPECT_EQ(terminal.Foreground(35, 7), 14);
  EXPECT_EQ(terminal.Foreground(27, 5), 15);
  ExpectDoubleBox(20, 1, 61, 15);
  // The legend of the record viewers.
  ExpectDoubleBox(20, 17, 61, 22);
  EXPECT_EQ(terminal.TextAt(21, 17, 40), "═════════ VIEW / EDIT COMMANDS ═════════");
  EXPECT_EQ(terminal.TextAt(24, 18, 32), "PRESS [X] TO EXIT, [E] FOR EDIT.");
  EXPECT_EQ(terminal.TextAt(24, 19, 31), "PRESS [J] TO JUMP OVER RECORDS.");
  EXPECT_EQ(terminal.TextAt(24, 20, 32), "PRESS [R] TO REWIND VENDOR FILE.");
  EXPECT_EQ(terminal.TextAt(24, 21, 30), "PRESS [SPACE BAR] TO CONTINUE.");

  terminal.SendText(" ");
  ASSERT_TRUE(ShowsVendor(2, 3, "BETA SUPPLY"));
  terminal.SendText("r");
  ASSERT_TRUE(ShowsVendor(1, 3, "ACME"));
  terminal.SendText("R");  // on record 1: record 1 again, so the space bar shows 2
  Quiet();
  terminal.SendText(" ");
  ASSERT_TRUE(ShowsVendor(2, 3, "BETA SUPPLY"));

  terminal.SendText("j");
  ASSERT_TRUE(SeeAt(21, 24, "JUMP TO WHAT RECORD # (0-3):"));
  EXPECT_TRUE(CursorAt(49, 24));
  terminal.SendText("3\r");
  ASSERT_TRUE(ShowsVendor(3, 3, "GAMMA"));
  terminal.SendText("r");
  ASSERT_TRUE(ShowsVendor(2, 3, "BETA SUPPLY"));
  terminal.SendText("j");
  ASSERT_TRUE(SeeAt(21, 24, "JUMP TO WHAT RECORD # (0-3):"));
  terminal.SendText("\r");  // Enter alone repeats the last jump
  ASSERT_TRUE(ShowsVendor(3, 3, "GAMMA"));
  terminal.SendText("j");
  ASSERT_TRUE(SeeAt(21, 24, "JUMP TO WHAT RECORD # (0-3):"));
  terminal.SendText("-2\r");  // the sign is dropped
  ASSERT_TRUE(ShowsVendor(2, 3, "BETA SUPPLY"));

  // Edit record 2; the record after it is shown next.
  terminal.SendText("e");
  ASSERT_TRUE(CursorAt(35, 7));
  terminal.SendText("\rMARY ROE\r\r\r\r\r\r\r");
  ASSERT_TRUE(SeeAt(21, 24, "IS THE ABOVE VENDOR DATA CORRECT (Y/N) ?"));
  EXPECT_EQ(terminal.TextAt(35, 8, 9), "MARY ROE_");
  terminal.SendText("y");
  ASSERT_TRUE(ShowsVendor(3, 3, "GAMMA"));
  EXPECT_EQ(TextField(Record("KOVRAVDR.DBF", VendorSize, 2), 25), "MARY ROE");
  EXPECT_EQ(TextField(Record("KOVRAVDR.DBF", VendorSize, 2), 0), "BETA SUPPLY");
  terminal.SendText(" ");  // past the last record the viewing ends
  ASSERT_TRUE(AtVendorMenu());

  // A jump to a number outside 1..N ends the viewing.
  for (const char* jump : {"0\r", "4\r", "abc\r"}) {
    terminal.SendText("2");
    ASSERT_TRUE(ShowsVendor(1, 3, "ACME"));
    terminal.SendText("j");
    ASSERT_TRUE(SeeAt(21, 24, "JUMP TO WHAT RECORD # (0-3):"));
    terminal.SendText(jump);
    ASSERT_TRUE(AtVendorMenu()) << jump;
  }
  // X leaves at once; the file is as the edit left it.
  terminal.SendText("2");
  ASSERT_TRUE(ShowsVendor(1, 3, "ACME"));
  terminal.SendText("x");
  ASSERT_TRUE(AtVendorMenu());
  EXPECT_EQ(File("KOVRAVDR.DBF").size(), 3 * VendorSize);
  terminal.SendText("q");
  ASSERT_TRUE(See("KOVRA V1.2 MAIN MENU"));
}

TEST_F(ReferenceEditors, VendorDeleteKeepsTheFileLengthAndTheRecordNumbers) {
  WriteFile("KOVRAVDR.DBF",
            Records({VendorImage("ACME", "JOHN DOE"), VendorImage("BETA SUPPLY", "MARY ROE"), VendorImage("GAMMA")}));
  StartAtVendorMenu();
  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(1, 3, "DELETE WHAT VENDOR RECORD NUMBER (0-3) ?"));
  EXPECT_EQ(terminal.TextAt(1, 1, 25), "*** DELETING A VENDOR ***");
  EXPECT_EQ(terminal.TextAt(1, 2, 40), "PRESS [RETURN] OR ENTER 0 (ZERO) TO EXIT");
  EXPECT_TRUE(CursorAt(41, 3));
  terminal.SendText("2\r");
  ASSERT_TRUE(SeeAt(21, 20, "DELETE THIS RECORD?? ARE YOU SURE (Y/N) ?"));
  EXPECT_EQ(terminal.TextAt(35, 7, 12), "BETA SUPPLY_");
  EXPECT_EQ(terminal.TextAt(35, 8, 9), "MARY ROE_");
  EXPECT_EQ(terminal.TextAt(27, 3, 27), "KOVRA V1.2 VENDOR WORK AREA");
  terminal.SendText("n");  // anything but Y keeps the record
  ASSERT_TRUE(AtVendorMenu());
  const std::string before = File("KOVRAVDR.DBF");

  // Enter alone, 0 and N + 1 leave the file as it is.
  for (const char* number : {"\r", "0\r", "4\r"}) {
    terminal.SendText("3");
    ASSERT_TRUE(SeeAt(1, 3, "DELETE WHAT VENDOR RECORD NUMBER (0-3) ?"));
    terminal.SendText(number);
    ASSERT_TRUE(AtVendorMenu());
  }
  EXPECT_EQ(File("KOVRAVDR.DBF"), before);

  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(1, 3, "DELETE WHAT VENDOR RECORD NUMBER (0-3) ?"));
  terminal.SendText("2\r");
  ASSERT_TRUE(SeeAt(21, 20, "DELETE THIS RECORD?? ARE YOU SURE (Y/N) ?"));
  terminal.SendText("y");
  ASSERT_TRUE(AtVendorMenu());
  std::string file = File("KOVRAVDR.DBF");
  ASSERT_EQ(file.size(), 3 * VendorSize);  // never shortened
  const std::string deleted = file.substr(VendorSize, VendorSize);
  EXPECT_EQ(TextField(deleted, 0), "Deleted Record");
  for (std::size_t offset : {25, 50, 75, 96, 99, 109, 122}) EXPECT_EQ(TextField(deleted, offset), "") << offset;
  EXPECT_EQ(file.substr(0, VendorSize), before.substr(0, VendorSize));
  EXPECT_EQ(file.substr(2 * VendorSize), before.substr(2 * VendorSize));

  // The next vendor becomes record 4; record 2 is viewed like any other.
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 4 "));
  ASSERT_NO_FATAL_FAILURE(AddVendor("DELTA", "n"));
  ASSERT_TRUE(AtVendorMenu());
  file = File("KOVRAVDR.DBF");
  ASSERT_EQ(file.size(), 4 * VendorSize);
  EXPECT_EQ(TextField(file.substr(3 * VendorSize), 0), "DELTA");
  terminal.SendText("2");
  ASSERT_TRUE(ShowsVendor(1, 4, "ACME"));
  terminal.SendText(" ");
  ASSERT_TRUE(ShowsVendor(2, 4, "Deleted Record"));
  EXPECT_EQ(terminal.TextAt(35, 8, 24), std::string(24, '_'));
  terminal.SendText("x");
  ASSERT_TRUE(AtVendorMenu());
}

TEST_F(ReferenceEditors, VendorViewAndDeleteWithoutTheFile) {
  StartAtVendorMenu();
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(1, 1, "SORRY, YOU CANNOT VIEW / EDIT A FILE THAT DOES NOT EXIST."));
  EXPECT_EQ(terminal.TextAt(1, 2, 33), "Please Press any key to Continue.");
  terminal.SendText("x");
  ASSERT_TRUE(AtVendorMenu());
  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(1, 1, "SORRY, YOU CANNOT DELETE A VENDOR IF THE FILE DOES NOT EXIST."));
  EXPECT_EQ(terminal.TextAt(1, 2, 33), "Please Press any key to Continue.");
  terminal.SendText("x");
  ASSERT_TRUE(AtVendorMenu());
  EXPECT_FALSE(fs::exists(folder.Path() / "KOVRAVDR.DBF"));
}

TEST_F(ReferenceEditors, ProductAddedWithVendorLinks) {
  WriteFile("KOVRAVDR.DBF", Records({VendorImage("ACME"), VendorImage("BETA SUPPLY"), VendorImage("GAMMA")}));
  StartAtVendorMenu();
  terminal.SendText("4");
  ASSERT_TRUE(See("KOVRA V1.2 PRODUCT MENU"));
  EXPECT_TRUE(terminal.ScreenContains("Add Products To The Product File"));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(26, 4, "ADDING RECORD NUMBER 1 "));
  EXPECT_EQ(terminal.TextAt(26, 3, 28), "KOVRA V1.2 PRODUCT WORK AREA");
  EXPECT_EQ(terminal.TextAt(19, 6, 42), "PRODUCT    :" + std::string(30, '_'));
  EXPECT_EQ(terminal.TextAt(19, 7, 42), "DESCRIPTION:" + std::string(30, '_'));
  EXPECT_EQ(terminal.TextAt(19, 8, 22), "RETAIL     $_________ ");
  EXPECT_EQ(terminal.TextAt(19, 9, 42), "COMMENT    :" + std::string(30, '_'));
  EXPECT_EQ(terminal.TextAt(19, 11, 36), "###  VENDOR NAME                COST");
  ExpectDoubleBox(17, 1, 63, 15);
  EXPECT_EQ(terminal.Background(40, 20), 1);
  EXPECT_TRUE(CursorAt(31, 6));

  terminal.SendText("WIDGET\rA SMALL PART\r150\rBEST SELLER\r");
  const std::string linkPrompt = "ENTER A VENDOR NUMBER THAT CARRIES THIS PRODUCT (1-3,0 Exits). ";
  ASSERT_TRUE(SeeAt(2, 24, linkPrompt));
  // The price as it is kept, as the viewer shows it.
  EXPECT_EQ(terminal.TextAt(31, 8, 9), "150.00___");
  EXPECT_EQ(terminal.Foreground(31, 6), 14);
  EXPECT_TRUE(CursorAt(19, 12));
  terminal.SendText("1\r");
  // The vendor's name, and the cost entry starting from the price typed.
  ASSERT_TRUE(SeeAt(24, 12, "ACME"));
  EXPECT_EQ(terminal.TextAt(51, 12, 3), "150");
  EXPECT_EQ(terminal.TextAt(2, 24, 10), "          ");
  EXPECT_TRUE(CursorAt(51, 12));
  terminal.SendText("100\r");
  ASSERT_TRUE(SeeAt(2, 24, linkPrompt));
  EXPECT_TRUE(CursorAt(19, 13));
  terminal.SendText("3\r");
  ASSERT_TRUE(SeeAt(24, 13, "GAMMA"));
  EXPECT_EQ(terminal.TextAt(51, 13, 3), "100");
  terminal.SendText("\r");  // Enter alone: the same cost again
  ASSERT_TRUE(SeeAt(2, 24, linkPrompt));
  EXPECT_TRUE(CursorAt(19, 14));
  terminal.SendText("0\r");
  ASSERT_TRUE(SeeAt(21, 24, "IS THE ABOVE DATA CORRECT (Y/N) ?"));
  EXPECT_EQ(terminal.TextAt(19, 14, 5), "     ");  // the 0 that ended the links is no link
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
  EXPECT_EQ(File("KOVRAVDR.DBF").size(), 3 * VendorSize);

  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(26, 4, "RECORD # 1 OF 1 "));
  EXPECT_EQ(terminal.TextAt(31, 6, 7), "WIDGET_");
  EXPECT_EQ(terminal.TextAt(31, 8, 7), "150.00_");
  EXPECT_EQ(terminal.TextAt(19, 12, 1), "1");
  EXPECT_EQ(terminal.TextAt(24, 12, 4), "ACME");
  EXPECT_EQ(terminal.TextAt(51, 12, 6), "100.00");
  EXPECT_EQ(terminal.TextAt(19, 13, 1), "3");
  EXPECT_EQ(terminal.TextAt(24, 13, 5), "GAMMA");
  EXPECT_EQ(terminal.TextAt(51, 13, 6), "100.00");
  EXPECT_EQ(terminal.Foreground(51, 13), 14);
  EXPECT_EQ(terminal.TextAt(19, 14, 40), std::string(40, ' '));
  EXPECT_EQ(terminal.TextAt(24, 18, 32), "PRESS [X] TO EXIT, [E] FOR EDIT.");

  // Editing enters the links anew from the first, on emptied vendor lines.
  terminal.SendText("e");
  ASSERT_TRUE(CursorAt(31, 6));
  terminal.SendText("\r\r\r\r");
  ASSERT_TRUE(SeeAt(2, 24, linkPrompt));
  EXPECT_EQ(terminal.TextAt(19, 12, 44), std::string(44, ' '));
  EXPECT_EQ(terminal.TextAt(19, 13, 44), std::string(44, ' '));
  terminal.SendText("2\r80\r0\r");
  ASSERT_TRUE(SeeAt(21, 24, "IS THE ABOVE DATA CORRECT (Y/N) ?"));
  EXPECT_EQ(terminal.TextAt(24, 12, 11), "BETA SUPPLY");
  EXPECT_EQ(terminal.TextAt(19, 13, 44), std::string(44, ' '));
  terminal.SendText("y");  // the only record: the viewing ends
  ASSERT_TRUE(See("KOVRA V1.2 PRODUCT MENU"));
  const std::string edited = File("KOVRAPRD.DBF");
  ASSERT_EQ(edited.size(), ProductSize);
  EXPECT_EQ(Real48At(edited, 62), 150.0);  // Enter alone kept the price
  EXPECT_EQ(static_cast<unsigned char>(edited[99]), 1);
  EXPECT_EQ(Le16At(edited, 100), 2u);
  EXPECT_EQ(Real48At(edited, 102), 80.0);
  // Escape chooses the last item: back to the vendor menu, then to the main menu.
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(AtVendorMenu());
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(See("KOVRA V1.2 MAIN MENU"));
}

TEST_F(ReferenceEditors, AlgorithmAddedOverTwoPages) {
  StartAtMainMenu();
  terminal.SendText("3");
  ASSERT_TRUE(See("KOVRA V1.2 ALGORITHM TOOLBOX MENU"));
  EXPECT_TRUE(terminal.ScreenContains("Design and Save General Solutions"));
  terminal.SendText("1");
  ASSERT_TRUE(SeeAt(25, 5, "ADDING RECORD NUMBER 1 "));
  EXPECT_EQ(terminal.TextAt(25, 3, 30), "KOVRA V1.2 ALGORITHM WORK AREA");
  ExpectDoubleBox(21, 1, 58, 18);
  ExpectDoubleBox(1, 20, 79, 24);
  EXPECT_EQ(terminal.TextAt(46, 1, 9), " PAGE #1 ");
  EXPECT_EQ(terminal.Foreground(47, 1), 14);
  for (int row = 7; row <= 16; ++row) EXPECT_EQ(terminal.TextAt(25, row, 30), std::string(30, '_')) << row;
  EXPECT_EQ(terminal.TextAt(3, 22, 22), "[PgUp] = PREVIOUS PAGE");
  EXPECT_EQ(terminal.TextAt(3, 23, 22), "[PgDn] = NEXT     PAGE");
  EXPECT_EQ(terminal.TextAt(29, 22, 22), "[UpAr] = PREVIOUS LINE");
  EXPECT_EQ(terminal.TextAt(29, 23, 22), "[DnAr] = NEXT     LINE");
  EXPECT_EQ(terminal.TextAt(55, 22, 23), "[E] = EDIT CURRENT AREA");
  EXPECT_EQ(terminal.TextAt(55, 23, 22), "[X] = EXIT, SAVE WORK.");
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

  // Page 2: the guides are clean again and the slot stays where it was.
  terminal.SendKeys("<PgDn>");
  ASSERT_TRUE(SeeAt(46, 1, " PAGE #2 "));
  EXPECT_EQ(terminal.TextAt(25, 7, 30), std::string(30, '_'));
  EXPECT_EQ(terminal.TextAt(25, 8, 30), std::string(30, '_'));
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
  EXPECT_EQ(terminal.TextAt(25, 16, 30), std::string(30, '_'));
  terminal.SendKeys("<PgUp>");  // from page 1 round to page 3
  ASSERT_TRUE(SeeAt(46, 1, " PAGE #3 "));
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

  // The view shows page 1; an extended key rings the bell and moves on,
  // here past the only record.
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(25, 5, "RECORD # 1 OF 1 "));
  EXPECT_EQ(terminal.TextAt(25, 7, 12), "BUBBLE SORT_");
  EXPECT_EQ(terminal.TextAt(46, 1, 9), " PAGE #1 ");
  EXPECT_EQ(terminal.TextAt(3, 21, 17), "[R] = REWIND FILE");
  EXPECT_EQ(terminal.TextAt(55, 21, 18), "[J] = JUMP RECORDS");
  EXPECT_EQ(terminal.Foreground(3, 21), 14);
  EXPECT_EQ(terminal.Foreground(55, 23), 14);
  const int bells = terminal.BellCount();
  terminal.SendKeys("<PgDn>");
  ASSERT_TRUE(See("KOVRA V1.2 ALGORITHM TOOLBOX MENU"));
  EXPECT_EQ(terminal.BellCount(), bells + 1);
  terminal.SendText("q");
  ASSERT_TRUE(See("KOVRA V1.2 MAIN MENU"));
}

}  // namespace
}  // namespace kovra::e2e

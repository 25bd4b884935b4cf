/*
 * Checks how the token file of an input module is built from the screen form below it in the
 * module table. MakeIOModuleImage looks through the module's Children for a screen form, reads
 * that form's token file and writes just its data fields to the module's own file, with the field
 * size in Kind. The tests share design_, where they set up modules and links, and a folder that
 * starts out empty for each test.
 */
#include "designers/io_module_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/designers/designer_fixtures.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using namespace kovra::testing;

class IOModuleImageTest : public ::testing::Test {
 protected:
  // The body runs after design_ has been built, although that member is declared further down, so
  // its module table can be filled here.
  IOModuleImageTest() {
    ModuleRecord& input = design_.ModuleTable.Module(InputModule);
    input.FileName = "INPUT";
    input.Type = ModuleInput;
  }
  // Fills in the module record only. The module becomes a child when the test puts its number in a
  // Children slot of the input module.
  ModuleRecord& Child(int number, const char* fileName, std::uint8_t type = ModuleScreenForm) {
    ModuleRecord& child = design_.ModuleTable.Module(number);
    child.FileName = fileName;
    child.Type = type;
    return child;
  }
  void MakeImage() { MakeIOModuleImage(design_.ModuleTable, InputModule, design_); }

  static constexpr int InputModule = 4;
  TempFolder folder_;
  DesignBlock design_ = FixtureDesign();
};

TEST_F(IOModuleImageTest, OnlyTheDataFieldsAreCopiedEachWithItsSize) {
  Child(7, "SCREEN");
  // The slots before this one hold no child, so an empty slot must not end the search.
  design_.ModuleTable.Module(InputModule).Children[2] = 7;
  WriteFileBytes("SCREEN.TKN", BytesOf(std::vector{TextToken(1, 1, "ONE"), FieldToken(10, 2, NameRow, "NAME"),
                                                   ColourToken(FormTextColour, 14), TextToken(1, 3, "TWO"),
                                                   FieldToken(10, 3, AmountRow, "AMOUNT"), BoxToken(1, 1, 40, 10),
                                                   FieldToken(10, 4, 2, "ADDRESS.CITY", 2), TextToken(1, 5, "THREE"),
                                                   FieldToken(10, 5, ActiveRow, "ACTIVE")}));
  MakeImage();
  // The fields keep their order, and apart from Kind each token is copied byte for byte.
  std::vector<FormToken> expected = {FieldToken(10, 2, NameRow, "NAME"), FieldToken(10, 3, AmountRow, "AMOUNT"),
                                     FieldToken(10, 4, 2, "ADDRESS.CITY", 2), FieldToken(10, 5, ActiveRow, "ACTIVE")};
  // Kind now holds the size from the dictionary the token names: 20 for NAME in dictionary 1, but
  // 25 for ADDRESS.CITY, which is row 2 of dictionary 2.
  expected[0].Kind = 20;
  expected[1].Kind = 8;
  expected[2].Kind = 25;
  expected[3].Kind = 1;
  EXPECT_EQ(ReadFileBytes("INPUT.TKN"), BytesOf(expected));
}

TEST_F(IOModuleImageTest, TheLastScreenFormChildGivesTheImage) {
  Child(2, "EARLY");
  Child(5, "ALGO", ModuleAlgorithm);
  Child(7, "LATE");
  std::uint8_t* children = design_.ModuleTable.Module(InputModule).Children;
  children[0] = 2;
  children[1] = 7;
  children[2] = 5;
  children[3] = 99;  // no such module
  // Module 7 wins over 2, which is also a screen form. The algorithm and the number without a
  // module come later in the list but are passed over.
  EXPECT_EQ(ScreenFormChild(design_.ModuleTable, InputModule), 7);
  // Each form has one field with a name of its own, so the name in the image tells which file was
  // read.
  WriteFileBytes("EARLY.TKN", BytesOf(std::vector{FieldToken(1, 1, NameRow, "NAME")}));
  WriteFileBytes("LATE.TKN", BytesOf(std::vector{FieldToken(2, 2, CountRow, "COUNT")}));
  MakeImage();
  const std::vector<FormToken> image = RecordsOnDisk<FormToken>("INPUT.TKN");
  ASSERT_EQ(image.size(), 1u);
  EXPECT_EQ(image[0].Text.str(), "COUNT");
  EXPECT_EQ(image[0].FieldSize(), 4);
}

TEST_F(IOModuleImageTest, NothingIsWrittenWithoutAFormToCopy) {
  // The old content is a marker: a call that finds no form to copy must neither empty nor replace
  // it.
  WriteFileBytes("INPUT.TKN", "old");
  MakeImage();  // no children
  Child(3, "");
  design_.ModuleTable.Module(InputModule).Children[0] = 3;
  MakeImage();  // a child without a file name
  // Module 3 is still linked through slot 0, so changing its record is enough.
  Child(3, "SCREEN");
  MakeImage();  // a child without a token file
  EXPECT_EQ(ReadFileBytes("INPUT.TKN"), "old");
  WriteFileBytes("SCREEN.TKN", BytesOf(std::vector{TextToken(1, 1, "ONLY TEXT")}));
  MakeImage();  // a form without fields: an empty image
  // A form that exists but has no fields does count as a source, so here the old image is replaced
  // by a file of no bytes.
  EXPECT_EQ(ReadFileBytes("INPUT.TKN"), "");
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"INPUT.TKN", "SCREEN.TKN"}));
}

}  // namespace
}  // namespace kovra

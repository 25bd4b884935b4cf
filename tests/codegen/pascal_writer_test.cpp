#include "codegen/pascal_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "codegen/pascal_names.h"

namespace kovra::testing {
namespace {

// Texts of the design become string constants that hold exactly them and
// can never end early: apostrophes doubled, control characters outside the
// quotes, code page 437 bytes as they stand.
TEST(PascalWriter, LiteralsHoldTheirTextExactly) {
  // In Pascal #7 stands for the character with that code, and quoted and # parts side by side form
  // one constant, so 'A'#7'B' is three characters long. In the HALT case the text begins and ends
  // with an apostrophe; each is doubled next to the enclosing quote, which makes three in a row at
  // both ends.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "''"},
      {"ABC", "'ABC'"},
      {"IT'S", "'IT''S'"},
      {"'", "''''"},
      {"'); HALT; ('", "'''); HALT; ('''"},
      {"A\aB", "'A'#7'B'"},
      {"\x1A", "#26"},
      {"\r\n", "#13#10"},
      {"end\x7F", "'end'#127"},
      {"\xC9\xCD\xBB", "'\xC9\xCD\xBB'"},
  };
  for (const auto& [text, literal] : cases) EXPECT_EQ(Literal(text), literal) << text;
  EXPECT_EQ(Literal('\''), "''''");
}

TEST(PascalWriter, CommentTextCannotEndTheCommentOrTheFile) {
  // A closing brace would end a brace comment, so braces turn into parentheses, while "*)" does
  // not end one and may stay. Ctrl-Z, CR and LF become one blank each, which keeps the length.
  EXPECT_EQ(CommentText("a } b { c"), "a ) b ( c");
  EXPECT_EQ(CommentText("z\x1Az\r\n"), "z z  ");
  EXPECT_EQ(CommentText("*) stays"), "*) stays");
}

TEST(PascalWriter, NumbersAndIndents) {
  // Numbers are padded to two columns but not cut: 120 keeps its three digits.
  EXPECT_EQ(TwoColumns(7), " 7");
  EXPECT_EQ(TwoColumns(14), "14");
  EXPECT_EQ(TwoColumns(120), "120");
  EXPECT_EQ(Decimal(40), "40");
  EXPECT_EQ(Indent(5), "     ");
}

// A template line is the Pascal it writes: the names in it replaced by
// their values (a value holding "${" is put in as it stands), the line
// indented, an empty line left empty.
TEST(PascalWriter, TemplatesFillNamesAndIndentLines) {
  PascalSource source;
  WriteTemplate(source, {"UNIT ${unit};", "", "  ${unit}:=${value}; ${unit}"}, {{"unit", "A"}, {"value", "'${x}'"}}, 3);
  EXPECT_EQ(source.Text(), "   UNIT A;\r\n\r\n     A:='${x}'; A\r\n");
}

TEST(PascalWriter, ATemplateNameWithoutAValueIsTheGeneratorsFault) {
  PascalSource source;
  EXPECT_THROW(WriteTemplate(source, {"Write (${text});"}, {{"txt", "x"}}), std::logic_error);
  EXPECT_THROW(WriteTemplate(source, {"Write (${text);"}, {{"text", "x"}}), std::logic_error);
}

TEST(PascalNames, IdentifiersReservedWordsAndNamesOfTheGeneratedCode) {
  for (const char* name : {"A", "_X", "Cust_2", "MAIN"}) EXPECT_TRUE(IsPascalIdentifier(name)) << name;
  for (const char* name : {"", "2A", "A-B", "A.B", "A B"}) EXPECT_FALSE(IsPascalIdentifier(name)) << name;
  for (const char* name : {"begin", "FILE", "String", "with"}) EXPECT_TRUE(IsReservedWord(name)) << name;
  for (const char* name : {"BEGINS", "FILES", "EXIT"}) EXPECT_FALSE(IsReservedWord(name)) << name;
  // EXIT is no reserved word, yet it is taken here, so a name has to pass both checks. Case does
  // not matter, and only whole names count: CLRSCREEN is free although it begins with CLRSCR.
  for (const char* name : {"ClrScr", "EXIT", "GETDATE", "DISPLAY_HEADING", "DISPLAY_MENU", "DRIVER", "crt", "Dos",
                           "PROSOURC", "CHOICE", "HOS"}) {
    EXPECT_TRUE(IsNameOfGeneratedCode(name)) << name;
  }
  for (const char* name : {"CUSTOMER", "CLRSCREEN", "MAINMENU"}) EXPECT_FALSE(IsNameOfGeneratedCode(name)) << name;
}

}  // namespace
}  // namespace kovra::testing

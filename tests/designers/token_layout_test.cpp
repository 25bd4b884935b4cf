#include <gtest/gtest.h>

#include <cstring>

#include "designers/form_token.h"
#include "designers/menu_design.h"
#include "designers/report_token.h"
#include "designers/token_file_name.h"

namespace kovra {
namespace {

// A token written by the designer must reach the generator byte for byte:
// the fields sit where the file format puts them.
TEST(TokenLayout, FormTokenBytesSitWhereTheFileHasThem) {
  FormToken box;
  box.X = 10;
  box.Y = 5;
  box.Third = 30;
  box.Fourth = 12;
  box.Kind = FormBox;
  box.Text = "FILL";
  unsigned char bytes[sizeof(FormToken)];
  std::memcpy(bytes, &box, sizeof bytes);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 10);
  EXPECT_EQ(bytes[2], 5);
  EXPECT_EQ(bytes[3], 30);
  EXPECT_EQ(bytes[4], 12);
  EXPECT_EQ(bytes[5], 8);
  EXPECT_EQ(bytes[6], 4);
  EXPECT_EQ(std::memcmp(bytes + 7, "FILL", 4), 0);
  EXPECT_EQ(box.Right(), 30);
  EXPECT_EQ(box.Bottom(), 12);
}

TEST(TokenLayout, ReportColumnTotalsFlagIsTheLastByte) {
  ReportToken report{};
  report.Columns[1].Total = true;
  unsigned char bytes[sizeof(ReportToken)];
  std::memcpy(bytes, &report, sizeof bytes);
  EXPECT_EQ(bytes[62 + 116 + 115], 1);
}

TEST(TokenLayout, TokenFileNameIsTheModuleFileWithTkn) {
  ModuleRecord module{};
  EXPECT_EQ(TokenFileName(module), "");
  module.FileName = "MAIN";
  EXPECT_EQ(TokenFileName(module), "MAIN.TKN");
}

}  // namespace
}  // namespace kovra

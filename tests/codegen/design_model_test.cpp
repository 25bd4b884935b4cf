#include "codegen/design_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codegen/design_check.h"
#include "codegen/generate_modules.h"
#include "codegen/implement_system.h"
#include "codegen/token_file_check.h"
#include "common/file_faults.h"
#include "common/scripted_console.h"
#include "tests/codegen/design_fixture.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

// The files opened: every open of a record or token file also looks for
// the journal a write cut short may have left beside it, an open of its
// own, which is not counted here.
long Opens() {
  const std::vector<FileOperationKind>& log = FileOperationLog();
  return static_cast<long>(std::count(log.begin(), log.end(), FileOperationKind::Open)) / 2;
}

// A design of every module type: a menu over an input, its screen form, a
// report and two algorithms picked from one algorithm file.
class DesignModelTest : public ::testing::Test {
 protected:
  DesignModelTest() {
    f_.Field(1, 1, "NAME", FieldString, 20);
    f_.Module(1, "MAIN", "MainMenu", ModuleMenu, {2, 4, 5, 6});
    f_.Module(2, "CUSTIN", "AddCust", ModuleInput, {3});
    f_.Module(3, "CUSTFORM", "DrawCustomer", ModuleScreenForm);
    f_.Module(4, "LIST", "ListCust", ModuleReport);
    f_.Module(5, "SORT", "SortCust", ModuleAlgorithm);
    f_.Module(6, "SUM", "SumCust", ModuleAlgorithm);
    WriteFileBytes("MAIN.TKN", BytesOf(MakeMenuDesign("Main", {{'Q', "Quit", "DONE:=TRUE"}})));
    WriteFileBytes("CUSTIN.TKN", BytesOf(FieldToken(5, 3, 1, 1, "NAME", 20)));
    WriteFileBytes("CUSTFORM.TKN", BytesOf(BoxToken(1, 1, 40, 5)));
    ReportToken report{};
    report.Columns[0] = Column(1, 1, 1, "Name", "NAME");
    WriteFileBytes("LIST.TKN", BytesOf(report));
    WriteFileBytes("SORT.TKN", "2\r\n");
    WriteFileBytes("SUM.TKN", "1\r\n");
    WriteFileBytes(AlgorithmFileName,
                   BytesOf(std::vector<AlgorithmRecord>{Algorithm({{1, "Sum"}}), Algorithm({{1, "Sort"}})}));
  }
  ~DesignModelTest() override { ClearFileFaults(); }

  static constexpr long TokenFiles = 6;
  TempFolder folder_;
  ScriptedBackend& keys_ = InstallScriptedConsole();
  DesignFixture f_;
};

// Loading opens each token file once and the algorithm file once for both
// algorithm modules; the check and the generators open nothing at all.
TEST_F(DesignModelTest, OnlyTheLoadOpensFilesEachOnce) {
  LogFileOperations();
  const DesignModel model = LoadDesignModel(f_.Design());
  EXPECT_EQ(Opens(), TokenFiles + 1);
  EXPECT_EQ(model.TokensOf(5).Algorithm->Line(1).str(), "Sort");
  EXPECT_EQ(model.TokensOf(6).Algorithm->Line(1).str(), "Sum");

  ClearFileFaults();
  const DesignFindings findings = CheckDesign(model);
  const GeneratedModules modules = EmitModuleUnits(model);
  EXPECT_EQ(FileOperationCount(), 0);
  EXPECT_TRUE(findings.DesignProblems.empty());
  EXPECT_FALSE(findings.TreeHasCycle);
  EXPECT_TRUE(findings.TokenFileProblems.empty());
  EXPECT_EQ(modules.Units.size(), 6U);
}

// In a whole Construct Prototype over a folder with no sources yet, the
// token files and the algorithm file are all that is opened for reading:
// each once.
TEST_F(DesignModelTest, ConstructPrototypeOpensEachTokenFileOnce) {
  keys_.Text("X ");
  Bool8 implemented = false;
  LogFileOperations();
  ImplementSystem(f_.Design(), f_.Project().Requirements, implemented);
  EXPECT_TRUE(implemented);
  EXPECT_EQ(Opens(), TokenFiles + 1);
}

// A slot with a file name but a code no type has has its token file looked
// for, and nothing read from it.
TEST_F(DesignModelTest, ATypeNoTypeHasIsNotRead) {
  f_.Module(7, "ODD", "Odd", static_cast<ModuleType>(9));
  WriteFileBytes("ODD.TKN", "anything");
  const DesignModel model = LoadDesignModel(f_.Design());
  EXPECT_TRUE(model.TokensOf(7).Found);
  EXPECT_EQ(model.TokensOf(7).Form.Size, 0U);
  EXPECT_TRUE(TokenFileCheck(model).empty());
}

}  // namespace
}  // namespace kovra::testing

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codegen/build_contract.h"
#include "codegen/design_check.h"
#include "codegen/generate_modules.h"
#include "codegen/pascal_names.h"
#include "codegen/types_unit.h"
#include "common/file_exists.h"
#include "common/scripted_console.h"
#include "tests/codegen/design_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

// The names the design check refuses because the companion units and the
// terminal unit take them, as the build read them from their sources: each
// is refused in a design, and that design, generated anyway, does not build
// with makepro or ends with a run-time error as soon as it is used, while
// the same design with a harmless name builds and works. So the list holds
// no name that would have built and worked.
namespace kovra::testing {
namespace {

// A system whose every unit kind stands where a name can clash: a submenu,
// an input and an output over each dictionary, and a report, all with the
// module name `name`; the screen form of the first dictionary's units has
// the file name `formFile`. Each dictionary has a field of each type.
void DesignEveryPlace(DesignFixture& f, const std::string& name, const std::string& formFile) {
  for (int d = 1; d <= DictionaryCount; ++d) {
    f.Field(d, 1, "TITLE", FieldString, 10);
    f.Field(d, 2, "COPIES", FieldInteger, 4);
    f.Field(d, 3, "PRICE", FieldReal, 8, 2);
    f.Field(d, 4, "LENT", FieldBoolean);
  }
  f.Module(1, "MAIN", "Lending", ModuleMenu, {2});
  f.Module(2, "SUBMENU", name, ModuleMenu, {4, 5, 6, 7, 8, 9, 10});
  f.Module(3, formFile, "DrawForm1", ModuleScreenForm);
  f.Module(11, "FORM2", "DrawForm2", ModuleScreenForm);
  f.Module(12, "FORM3", "DrawForm3", ModuleScreenForm);
  f.Module(4, "INPUT1", name, ModuleInput, {3}, 1);
  f.Module(5, "OUTPUT1", name, ModuleOutput, {3}, 1);
  f.Module(6, "REPORT1", name, ModuleReport, {}, 1);
  f.Module(7, "INPUT2", name, ModuleInput, {11}, 2);
  f.Module(8, "OUTPUT2", name, ModuleOutput, {11}, 2);
  f.Module(9, "INPUT3", name, ModuleInput, {12}, 3);
  f.Module(10, "OUTPUT3", name, ModuleOutput, {12}, 3);

  WriteFileBytes("MAIN.TKN", BytesOf(MakeMenuDesign("Library", {{'B', "Books", name}, {'Q', "Quit", "DONE:=TRUE"}})));
  // The submenu runs its children by their unit's name, since all share one
  // procedure name.
  WriteFileBytes(
      "SUBMENU.TKN",
      BytesOf(MakeMenuDesign(
          "Books", {{'I', "Add", "INPUT1." + name}, {'R', "Report", "REPORT1." + name}, {'Q', "Back", "DONE:=TRUE"}})));
  for (const std::string& form : {formFile, std::string("FORM2"), std::string("FORM3")}) {
    WriteFileBytes(form + ".TKN", BytesOf(std::vector<FormToken>{TextToken(1, 1, "Book")}));
  }
  for (int d = 1; d <= DictionaryCount; ++d) {
    const std::vector<FormToken> fields = {FieldToken(5, 3, 1, d, "TITLE", 10), FieldToken(5, 4, 2, d, "COPIES", 4),
                                           FieldToken(5, 5, 3, d, "PRICE", 8), FieldToken(5, 6, 4, d, "LENT", 5)};
    WriteFileBytes("INPUT" + std::to_string(d) + ".TKN", BytesOf(fields));
    WriteFileBytes("OUTPUT" + std::to_string(d) + ".TKN", BytesOf(fields));
  }
  ReportToken report{};
  report.ReportName = "Books";
  report.Columns[0] = Column(1, 1, 1, "Title", "TITLE");
  report.Columns[1] = Column(20, 3, 1, "Price", "PRICE", true);
  WriteFileBytes("REPORT1.TKN", BytesOf(report));
}

// Generates the design without the design check, as Construct Prototype
// would, and builds it with makepro: true when it built.
bool GenerateAndBuild(DesignFixture& f) {
  InstallScriptedConsole();
  BuildTypesUnit(f.Design());
  GenerateModules(LoadDesignModel(f.Design()));
  WriteFileBytes("MAKEPRO.BAT", MakeproLine(f.Table().Module(1).FileName.str()) + "\r\n");
  WriteFileBytes("COMPILER.OPT", " /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-");
  return RunProgram(MAKEPRO_PROGRAM, {}).ExitCode == 0;
}

// Uses the built system as its user would: into the submenu, one book
// added (the data file is not there yet), the report of it, and out of both
// menus. True when it ended normally.
bool UsedToTheEnd() {
  WriteFileBytes("KEYS.IN",
                 "BI x\r\r\r\ryn"
                 "R "
                 "QQ");
  ProgramOptions options;
  options.StdinPath = "KEYS.IN";
  const ProgramRun run = RunProgram("./MAIN", {}, options);
  return run.ExitCode == 0 && FileExists("USRFILE1.DBF");
}

// The design's problems other than the module name it gives many modules
// on purpose.
std::vector<std::string> OtherProblems(DesignFixture& f) {
  std::vector<std::string> problems = DesignProblems(f.Design());
  std::erase_if(problems, [](const std::string& problem) {
    return problem.find(" IS ALSO THE MODULE NAME OF MODULE #2") != std::string::npos;
  });
  return problems;
}

TEST(RefusedNames, TheSameDesignWithHarmlessNamesHasNoOtherProblemAndBuilds) {
  TempFolder folder;
  DesignFixture f;
  DesignEveryPlace(f, "Books", "FORM1");
  EXPECT_EQ(OtherProblems(f), std::vector<std::string>{});
  ASSERT_TRUE(GenerateAndBuild(f));
  EXPECT_TRUE(UsedToTheEnd());
}

// A routine without parameters named so compiles, and then calls itself
// where the generated code calls it, until the stack is gone.
class RefusedRoutineName : public ::testing::TestWithParam<std::string_view> {};

TEST_P(RefusedRoutineName, IsRefusedAndWouldNotHaveBuiltOrWorked) {
  TempFolder folder;
  DesignFixture f;
  const std::string name(GetParam());
  DesignEveryPlace(f, name, "FORM1");
  for (const std::string& problem : OtherProblems(f)) {
    EXPECT_NE(problem.find("MODULE NAME " + name + " IS A NAME THE GENERATED CODE USES"), std::string::npos) << problem;
  }
  EXPECT_FALSE(OtherProblems(f).empty());
  EXPECT_FALSE(GenerateAndBuild(f) && UsedToTheEnd());
}

class RefusedUnitName : public ::testing::TestWithParam<std::string_view> {};

TEST_P(RefusedUnitName, IsRefusedAsAModuleFileAndWouldNotHaveBuilt) {
  TempFolder folder;
  DesignFixture f;
  const std::string name(GetParam());
  DesignEveryPlace(f, "Books", name);
  EXPECT_EQ(OtherProblems(f),
            std::vector<std::string>{"MODULE #3: FILE NAME " + name + " IS A NAME THE GENERATED CODE USES"});
  EXPECT_FALSE(GenerateAndBuild(f));
}

std::string TestName(const ::testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); }

// The companion units' routines, and STR, which the generated input units
// call to start a number's text.
std::vector<std::string_view> RoutineNames() {
  std::vector<std::string_view> names = RoutineNamesOfCompanionUnits();
  names.push_back("STR");
  return names;
}

INSTANTIATE_TEST_SUITE_P(FromTheUnits, RefusedRoutineName, ::testing::ValuesIn(RoutineNames()), TestName);
INSTANTIATE_TEST_SUITE_P(FromTheUnits, RefusedUnitName, ::testing::ValuesIn(UnitNamesOfCompanionUnits()), TestName);

}  // namespace
}  // namespace kovra::testing

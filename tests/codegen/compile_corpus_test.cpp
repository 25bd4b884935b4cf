#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "codegen/design_check.h"
#include "codegen/generate_modules.h"
#include "codegen/types_unit.h"
#include "common/scripted_console.h"
#include "tests/codegen/corpus.h"
#include "tests/codegen/forty_modules.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

// The generated sources of the folder, the main program first.
std::vector<std::string> SourcesToCompile() {
  std::vector<std::string> sources = {"MAIN.PAS"};
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".PAS" && name != "MAIN.PAS") sources.push_back(name);
  }
  return sources;
}

void CopyCompanionUnits() {
  for (const char* unit : {"PROSOURC.PAS", "GEN_MENU.PAS"}) {
    std::filesystem::copy_file(std::string(PASCAL_FOLDER) + "/" + unit, unit);
  }
}

// The design passes the checks, is generated, and every source compiles
// with Free Pascal in its Turbo Pascal mode together with the companion
// units, as the user's system does, and links into the main program.
void GenerateAndCompile(DesignFixture& f) {
  const DesignModel model = LoadDesignModel(f.Design());
  const DesignFindings findings = CheckDesign(model);
  ASSERT_EQ(findings.DesignProblems, std::vector<std::string>{});
  ASSERT_FALSE(findings.TreeHasCycle);
  ASSERT_EQ(findings.TokenFileProblems, std::vector<std::string>{});
  CopyCompanionUnits();
  BuildTypesUnit(f.Design());
  GenerateModules(model);

  for (const std::string& source : SourcesToCompile()) {
    const ProgramRun compile = RunProgram(FREE_PASCAL, {"-Mtp", "-Cr", "-Ci", source});
    EXPECT_EQ(compile.ExitCode, 0) << source << ":\n" << compile.Out << compile.Err;
  }
  EXPECT_TRUE(std::filesystem::exists("MAIN")) << "the main program was linked";
}

TEST(GeneratedSystems, CorpusOfEveryModuleTypeFieldTypeAndHostileTextCompiles) {
  TempFolder folder;
  InstallScriptedConsole();
  DesignFixture f;
  BuildCorpus(f);
  GenerateAndCompile(f);
}

TEST(GeneratedSystems, FortyModuleSystemCompiles) {
  TempFolder folder;
  InstallScriptedConsole();
  DesignFixture f;
  BuildFortyModules(f);
  GenerateAndCompile(f);
  EXPECT_TRUE(std::filesystem::exists("ALG40.ppu")) << "the module no module calls compiled too";
}

// A number typed beyond the range of INTEGER is a conversion error that the
// input procedure answers with 0, not a range error that stops the program
// (its units are compiled with range checking on, as COMPILER.OPT asks).
TEST(GeneratedSystems, NumberOutOfIntegerRangeIsAConversionError) {
  TempFolder folder;
  InstallScriptedConsole();
  DesignFixture f;
  CopyCompanionUnits();
  BuildTypesUnit(f.Design());
  WriteFileBytes("VALTEST.PAS",
                 "PROGRAM VALTEST;\r\nUSES PROSOURC;\r\nVAR I: INTEGER; R: REAL; E: WORD;\r\nBegin\r\n"
                 "  I := 7; VAL('40000', I, E); WRITELN(I, ' ', E <> 0);\r\n"
                 "  VAL('-32768', I, E); WRITELN(I, ' ', E);\r\n"
                 "  VAL('2.5', R, E); WRITELN(R:1:1, ' ', E);\r\nEND.\r\n");
  const ProgramRun compile = RunProgram(FREE_PASCAL, {"-Mtp", "-Cr", "-Ci", "VALTEST.PAS"});
  ASSERT_EQ(compile.ExitCode, 0) << compile.Out;
  const ProgramRun run = RunProgram("./VALTEST", {});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, "7 TRUE\n-32768 0\n2.5 0\n");
}

}  // namespace
}  // namespace kovra::testing

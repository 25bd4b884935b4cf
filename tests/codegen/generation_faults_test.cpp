#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "codegen/generate_modules.h"
#include "codegen/types_unit.h"
#include "common/scripted_console.h"
#include "tests/codegen/design_fixture.h"
#include "tests/support/every_file_fault.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra::testing {
namespace {

using Files = std::map<std::string, std::string>;

Files FolderFiles() {
  Files files;
  for (const std::string& name : FolderContents()) files[name] = ReadFileBytes(name);
  return files;
}

// Generation a second time over a folder where one unit was filled in by
// hand, with each file operation failing in turn: the run either completes
// or ends with the run-time error, and whichever way it ends, every file is
// whole (the old one or the complete new one, never a part), and the hand
// work is still there, in the unit or in its .BAK.
TEST(GenerationFaults, NoFileIsLeftHalfWrittenAndHandWorkSurvives) {
  TempFolder folder;
  InstallScriptedConsole();
  DesignFixture f;
  f.Field(1, 1, "NAME", FieldString, 20);
  f.Module(1, "MAIN", "MainMenu", ModuleMenu, {2, 4});
  f.Module(2, "CUSTIN", "AddCust", ModuleInput, {3});
  f.Module(3, "CUSTFORM", "DrawCustomer", ModuleScreenForm);
  f.Module(4, "CALC", "Calculate", ModuleAlgorithm);
  const Files tokens = {
      {"MAIN.TKN", BytesOf(MakeMenuDesign("Main", {{'A', "Add", "AddCust"}, {'Q', "Quit", "DONE:=TRUE"}}))},
      {"CUSTIN.TKN", BytesOf(FieldToken(5, 3, 1, 1, "NAME", 20))},
      {"CUSTFORM.TKN", BytesOf(BoxToken(1, 1, 40, 5))},
      {"CALC.TKN", "1\r\n"},
      {AlgorithmFileName, BytesOf(Algorithm({{1, "Sum"}}))},
  };
  const auto generate = [&] {
    BuildTypesUnit(f.Design());
    GenerateModules(LoadDesignModel(f.Design()));
  };
  for (const auto& [name, bytes] : tokens) WriteFileBytes(name, bytes);
  generate();
  const Files generated = FolderFiles();
  const std::string handWork = generated.at("CALC.PAS") + "{ filled in by hand }\r\n";
  Files before = generated;
  before["CALC.PAS"] = handWork;
  before["PROTYPES.PAS"] = "{ an older types unit }\r\n";

  const auto prepare = [&] {
    for (const std::string& name : FolderContents()) std::filesystem::remove(name);
    for (const auto& [name, bytes] : before) WriteFileBytes(name, bytes);
  };
  ForEveryFileFault(prepare, generate, [&](const FaultedRun& faulted) {
    const bool failed = faulted.Run.ExitCode != 0;
    if (failed) {
      EXPECT_EQ(faulted.Run.Err.substr(0, faulted.Run.Err.find(" at ")),
                "Runtime error " + std::to_string(faulted.Run.ExitCode))
          << faulted;
    }
    const Files after = FolderFiles();
    for (const auto& [name, bytes] : after) {
      const bool old = before.count(name) && before.at(name) == bytes;
      const bool whole = generated.count(name) && generated.at(name) == bytes;
      const bool kept =
          (name == "CALC.BAK" && bytes == handWork) || (name == "PROTYPES.BAK" && bytes == before.at("PROTYPES.PAS"));
      EXPECT_TRUE(old || whole || kept) << name << " is neither the old file nor the new one; " << faulted;
    }
    const bool handWorkKept = (after.count("CALC.PAS") && after.at("CALC.PAS") == handWork) ||
                              (after.count("CALC.BAK") && after.at("CALC.BAK") == handWork);
    EXPECT_TRUE(handWorkKept) << faulted;
    if (!failed) {
      EXPECT_EQ(after.at("CALC.BAK"), handWork) << faulted;
    }
  });
}

}  // namespace
}  // namespace kovra::testing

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

// Every file under the current folder, the kept merge bases included, by
// its path from there.
Files FolderFiles() {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(".").string();
    files[name] = ReadFileBytes(name);
  }
  return files;
}

void WriteFiles(const Files& files) {
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    WriteFileBytes(name, bytes);
  }
}

// Generation again after the algorithm's text changed, over a folder where
// its unit was filled in by hand, with each file operation failing in turn:
// the run either completes or ends with the run-time error, and whichever
// way it ends, every file is whole (the old one or the complete new one,
// never a part), and the hand work is still there, in the unit (as it was,
// or merged into the new text) or in its .BAK.
TEST(GenerationFaults, NoFileIsLeftHalfWrittenAndHandWorkSurvives) {
  TempFolder folder;
  InstallScriptedConsole();
  DesignFixture f;
  f.Field(1, 1, "NAME", FieldString, 20);
  f.Module(1, "MAIN", "MainMenu", ModuleMenu, {2, 4});
  f.Module(2, "CUSTIN", "AddCust", ModuleInput, {3});
  f.Module(3, "CUSTFORM", "DrawCustomer", ModuleScreenForm);
  f.Module(4, "CALC", "Calculate", ModuleAlgorithm);
  WriteFiles({
      {"MAIN.TKN", BytesOf(MakeMenuDesign("Main", {{'A', "Add", "AddCust"}, {'Q', "Quit", "DONE:=TRUE"}}))},
      {"CUSTIN.TKN", BytesOf(FieldToken(5, 3, 1, 1, "NAME", 20))},
      {"CUSTFORM.TKN", BytesOf(BoxToken(1, 1, 40, 5))},
      {"CALC.TKN", "1\r\n"},
      {AlgorithmFileName, BytesOf(Algorithm({{1, "Add"}, {2, "Sum"}}))},
  });
  const auto generate = [&] {
    BuildTypesUnit(f.Design());
    GenerateModules(LoadDesignModel(f.Design()));
  };
  generate();
  const std::string handLine = "     TOTAL := TOTAL + 1;\r\n";
  Files before = FolderFiles();
  std::string handWork = before.at("CALC.PAS");
  handWork.insert(handWork.find("End; "), handLine);
  before["CALC.PAS"] = handWork;
  before["PROTYPES.PAS"] = "{ an older types unit }\r\n";
  before[AlgorithmFileName] = BytesOf(Algorithm({{1, "Add them up"}, {2, "Sum"}}));

  const auto prepare = [&] {
    for (const std::string& name : FolderContents()) std::filesystem::remove_all(name);
    WriteFiles(before);
  };
  prepare();
  generate();
  const Files regenerated = FolderFiles();
  ASSERT_NE(regenerated.at("CALC.PAS").find("Add them up"), std::string::npos);
  ASSERT_NE(regenerated.at("CALC.PAS").find(handLine), std::string::npos);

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
      const bool whole = regenerated.count(name) && regenerated.at(name) == bytes;
      EXPECT_TRUE(old || whole) << name << " is neither the old file nor the new one; " << faulted;
    }
    const bool handWorkKept = after.at("CALC.PAS").find(handLine) != std::string::npos ||
                              (after.count("CALC.BAK") && after.at("CALC.BAK") == handWork);
    EXPECT_TRUE(handWorkKept) << faulted;
    if (!failed) {
      EXPECT_EQ(after, regenerated) << faulted;
    }
  });
}

}  // namespace
}  // namespace kovra::testing

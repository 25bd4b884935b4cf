#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/io_error.h"
#include "common/scripted_console.h"
#include "design/menu_builder.h"
#include "design/module_record_editor.h"
#include "tests/design/design_test_support.h"
#include "tests/support/child_run.h"
#include "tests/support/every_file_fault.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using testing::FolderContents;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// The run-time error puts the terminal back before it reports; the stand-in
// says so on standard output.
void NoteTheTerminalRestore() {
  SetTerminalRestoreHook([] { std::fputs("terminal restored\n", stdout); });
}

std::string DesignBytes(std::string_view title) {
  MenuDesign design{};
  ClearMenuDesign(design);
  design.Menu.Title = title;
  CompactMenuDesign(design);
  return testing::BytesOf(design);
}

// Every file operation of the menu builder failing in turn, with every kind
// of fault: the run-time error after the terminal is restored, and the old
// token file whole, or the new one complete; never a mix, no stray file.
TEST(MenuTokenFile, AFailedWriteLeavesTheOldTokenFileWhole) {
  TempFolder folder;
  const std::string oldBytes = DesignBytes("OLD MENU");
  ModuleRecord module{};
  module.FileName = "MAIN";
  const auto retitle = [&] {
    NoteTheTerminalRestore();
    InstallScriptedConsole().Text("MNEW MENU\r\r").Text("X");
    BuildMenuModule(module);
  };
  WriteFileBytes("MAIN.TKN", oldBytes);
  retitle();
  const std::string newBytes = ReadFileBytes("MAIN.TKN");
  ASSERT_NE(newBytes, oldBytes);
  testing::ForEveryFileFault([&] { WriteFileBytes("MAIN.TKN", oldBytes); }, retitle,
                             [&](const testing::FaultedRun& faulted) {
                               testing::ExpectOldOrNewFile(faulted, "MAIN.TKN", oldBytes, newBytes, {"MAIN.TKN"},
                                                           {"MAIN.TKN"});
                               if (faulted.Run.ExitCode != 0) {
                                 EXPECT_EQ(faulted.Run.Out, "terminal restored\n") << faulted;
                               }
                             });
}

// A folder the user may not change: renaming the module cannot move its
// token file, which ends the program with access denied and leaves the
// file as it was.
TEST(TokenFileRename, ARenameThatFailsEndsTheProgramAndKeepsTheFile) {
  TempFolder folder;
  WriteFileBytes("MAIN.TKN", "the design");
  std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                        std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                        std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const testing::ProgramRun run = testing::RunInChild(
      [] {
        NoteTheTerminalRestore();
        InstallScriptedConsole().Text("MENU1\r");
        ModuleRecord module{};
        module.FileName = "MAIN";
        EditModuleRecord(module, 2, ModuleTable{});
      },
      testing::ChildUser::Unprivileged);
  std::filesystem::permissions(".", std::filesystem::perms::owner_all);
  EXPECT_EQ(run.ExitCode, 5);
  EXPECT_EQ(run.Out, "terminal restored\n");
  EXPECT_EQ(run.Err.find("Runtime error 5 at 0000:0000."), 0u) << run.Err;
  EXPECT_NE(run.Err.find("MAIN.TKN"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadFileBytes("MAIN.TKN"), "the design");
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"MAIN.TKN"}));
}

}  // namespace
}  // namespace kovra

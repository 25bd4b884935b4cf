#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <utility>

#include "harness/built_programs.h"
#include "harness/workbench_test.h"
#include "project/project_record.h"

// The rescue on the real workbench: a project changed in memory when a
// signal ends the program is written to a rescue file, named on the
// terminal once it is restored, and loads back; a design open in a
// designer is written to its token file.
namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;
using kovra::testing::ReadFileBytes;
using kovra::testing::WriteFileBytes;

constexpr std::size_t RecordSize = 10522;

class Rescue : public WorkbenchTest, public ::testing::WithParamInterface<int> {
 protected:
  std::string File(const char* name) const { return ReadFileBytes((folder.Path() / name).string()); }
};

TEST_P(Rescue, ANewProjectInMemoryIsWrittenWhenASignalEndsTheProgramAndLoadsBack) {
  StartAtMainMenu();
  terminal.SendText("12 ");
  ASSERT_TRUE(See("ENTER THE PROJECT NAME:"));
  terminal.SendText("Rescued Inventory\r");
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"));
  terminal.SendSignal(GetParam());
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->exited);
  EXPECT_EQ(status->signal, GetParam());
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.ScreenContains("The project in memory was saved in KOVRARSC.DBF")) << terminal.Dump();

  const std::string rescued = File("KOVRARSC.DBF");
  ASSERT_EQ(rescued.size(), RecordSize);
  EXPECT_EQ(rescued.substr(0, 18), "\x11Rescued Inventory");
  EXPECT_FALSE(fs::exists(folder.Path() / "KOVRAPRJ.DBF")) << "nothing was saved";

  // As it stands, the rescue file is a project file: appended to the
  // project file it is its last project.
  WriteFileBytes((folder.Path() / "KOVRAPRJ.DBF").string(), std::string(RecordSize, '\0') + rescued);
  RestartAtMainMenu();
  terminal.SendText("11");
  ASSERT_TRUE(See("LOAD WHAT NUMBER ? "));
  terminal.SendText("2\r");
  EXPECT_TRUE(See("PROJECT: Rescued Inventory HAS BEEN LOADED."));
}

INSTANTIATE_TEST_SUITE_P(Signals, Rescue, ::testing::Values(SIGHUP, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& signal) {
                           return std::string(sigabbrev_np(signal.param));
                         });

class RescueOnCtrlBreak : public Rescue {};

// With the Ctrl-Break switch on, Ctrl-C ends the workbench at once: the new
// project is rescued first.
TEST_F(RescueOnCtrlBreak, CtrlCWithTheSwitchOnWritesTheRescueFileToo) {
  std::string config(56, '\0');
  config[52] = 'A';
  config[55] = 1;  // BreakCheck
  WriteFileBytes((folder.Path() / "KOVRASYS.CFG").string(), config);
  StartAtMainMenu();
  terminal.SendText("12 ");
  ASSERT_TRUE(See("ENTER THE PROJECT NAME:"));
  terminal.SendText("Rescued Inventory\r");
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"));
  terminal.SendCtrlC();
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 255);
  EXPECT_TRUE(terminal.ScreenContains("The project in memory was saved in KOVRARSC.DBF")) << terminal.Dump();
  EXPECT_EQ(File("KOVRARSC.DBF").substr(0, 18), "\x11Rescued Inventory");
}

class RescueOfALoadedProject : public Rescue {};

// Loaded and not changed, a project is in its file already: nothing is
// written.
TEST_F(RescueOfALoadedProject, UnchangedItLeavesNoRescueFile) {
  std::string stored(RecordSize, '\0');
  stored.replace(0, 20, "\x13Payroll System 1990");
  WriteFileBytes((folder.Path() / "KOVRAPRJ.DBF").string(), stored);
  StartAtMainMenu();
  terminal.SendText("11");
  ASSERT_TRUE(See("LOAD WHAT NUMBER ? "));
  terminal.SendText("1\r");
  ASSERT_TRUE(See("HAS BEEN LOADED."));
  terminal.SendText("x");
  ASSERT_TRUE(See("PROJECT STATUS: Loaded, Not Saved, No Changes."));
  terminal.SendSignal(SIGTERM);
  ASSERT_TRUE(terminal.WaitExit().has_value());
  EXPECT_FALSE(terminal.ScreenContains("The project in memory"));
  EXPECT_FALSE(fs::exists(folder.Path() / "KOVRARSC.DBF"));
}

class RescueOfADesign : public Rescue {};

// A form being painted when a signal ends the workbench is written to its
// token file as leaving the designer would write it, and named.
TEST_F(RescueOfADesign, AFormBeingPaintedIsWrittenToItsTokenFile) {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = "Order Handling";
  for (Phase phase : {Phase::Survey, Phase::Study, Phase::Define, Phase::Evaluate}) project.PhaseFlag(phase) = true;
  ModuleRecord& form = project.Design.ModuleTable.Module(1);
  form.FileName = "ORDERS";
  form.ModuleName = "ORDERS";
  form.Type = ModuleScreenForm;
  WriteFileBytes((folder.Path() / "KOVRAPRJ.DBF").string(),
                 std::string(reinterpret_cast<const char*>(&project), sizeof project));
  StartAtLoadedProject(1);
  const std::pair<const char*, const char*> toTheModules[] = {{"2", "KOVRA V1.2 PROJECT EDITING MENU"},
                                                              {"5", "KOVRA V1.2 PROJECT DESIGN MENU"},
                                                              {"2", "KOVRA V1.2 MODULE EXCELERATOR"}};
  for (const auto& [keys, shows] : toTheModules) {
    terminal.SendText(keys);
    ASSERT_TRUE(See(shows)) << shows;
  }
  terminal.SendText("M");
  ASSERT_TRUE(See("Co-ords= ( 1, 1)."));
  terminal.SendKeys("<Down>Order entry<Enter>");
  ASSERT_TRUE(SeeAt(1, 2, "Order entry "));
  terminal.SendSignal(SIGTERM);
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->signal, SIGTERM);
  EXPECT_TRUE(terminal.ScreenContains("The form being designed was saved in ORDERS.TKN.")) << terminal.Dump();
  EXPECT_FALSE(terminal.ScreenContains("The project in memory")) << terminal.Dump();
  EXPECT_NE(File("ORDERS.TKN").find("Order entry"), std::string::npos);
}

}  // namespace
}  // namespace kovra::e2e

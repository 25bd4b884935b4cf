/*
 * Drives the project menu with scripted keys over a project file in a temporary folder, and checks
 * the status row, the refusals, the warning on leaving, the stored bytes and the record lock. A
 * run installs a console, feeds it a string of keys, calls ProjectManagementMenu and then reads
 * the screen through Crt(). Keys that lead out of the menu, ending in Q, Escape or the Enter that
 * answers the warning, make the call return. Keys that run out make it throw ScriptExhausted, and
 * the screen stays as it was when the menu asked for the next key.
 */
#include "project/project_management.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/console.h"
#include "common/record_lock.h"
#include "common/scripted_console.h"
#include "project/project_file.h"
#include "project/project_record.h"
#include "project/project_status.h"
#include "tests/project/stored_projects.h"
#include "tests/support/screen_at_delay.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::InstallScreenAtDelayConsole;
using testing::ProjectFileBytes;
using testing::RecordAt;
using testing::ScreenShows;
using testing::StoreProjects;
using testing::TempFolder;
using testing::TrimmedRow;

// Records lie back to back with no header, so record i starts at i * RecordSize and a file of five
// projects is exactly 5 * RecordSize bytes long.
constexpr std::size_t RecordSize = sizeof(ProjectRecord);

// Builds row 23 as TrimmedRow gives it back, with the blanks on the left kept. "PROJECT STATUS:
// Loaded, Saved, No Changes." has 42 characters, so 39 - 21 = 18 blanks come first and the text
// starts in column 19. The cast to int keeps the subtraction signed.
std::string StatusLine(const char* flags) {
  const std::string text = std::string("PROJECT STATUS: ") + flags;
  return std::string(static_cast<std::size_t>(39 - static_cast<int>(text.size()) / 2), ' ') + text;
}

// With no callback wired in, key 2 still marks the loaded project as changed, which the warning
// cases below rely on.
const ProjectMenuActions NoActions{};

// Keys that load project 1, and that create a project.
constexpr const char* LoadFirst = "11\rx";
// The 2 picks the menu entry, the blank confirms the create, and the rest up to the return is the
// name. Its 17 characters pass the minimum of ten.
constexpr const char* CreateOne = "2 Inventory Control\r";

// The arguments are loaded, saved and changed, in that order. The second case would fail if the
// last two were exchanged, which the compiler can't notice with three bools.
TEST(ProjectStatus, TextOfTheFlags) {
  EXPECT_EQ(ProjectStatusText(false, false, false), "PROJECT STATUS: Not Loaded, Not Saved, No Changes.");
  EXPECT_EQ(ProjectStatusText(true, false, true), "PROJECT STATUS: Loaded, Not Saved, Changes.");
  EXPECT_EQ(ProjectStatusText(true, true, false), "PROJECT STATUS: Loaded, Saved, No Changes.");
}

TEST(ProjectStatus, CentredOnRowTwentyThreeInTheCurrentColours) {
  InstallScriptedConsole();
  Crt().TextColor(15);
  Crt().TextBackground(1);
  // The row is filled first so that a status line that wrote its text alone, without blanking the
  // rest of the row, would leave # signs and fail.
  Crt().WriteAt(1, 23, std::string(80, '#'));
  ShowProjectStatus(true, true, false);
  EXPECT_EQ(TrimmedRow(23), StatusLine("Loaded, Saved, No Changes."));
  // 40 - 21 - 1 is 18, an index counted from 0, which is column 19 on the screen.
  EXPECT_EQ(Crt().RowText(23).find("PROJECT"), 40u - 43u / 2u - 1u);
  // Background 1 goes in the high four bits and foreground 15 in the low four: 1 * 16 + 15 = 0x1F.
  // Both ends of the row are looked at because the blanks around the text must have the colours
  // too.
  EXPECT_EQ(Crt().CellAt(1, 23).Attr, 0x1F);
  EXPECT_EQ(Crt().CellAt(80, 23).Attr, 0x1F);
}

TEST(ProjectManagementMenu, OnEntryNothingIsLoaded) {
  TempFolder folder;
  InstallScriptedConsole();
  // With no key scripted, the menu draws itself and throws at its first wait, so the checks see
  // the entry screen.
  EXPECT_THROW(ProjectManagementMenu(NoActions), ScriptExhausted);
  EXPECT_NE(TrimmedRow(6).find("KOVRA V1.2 PROJECT MANAGEMENT MENU"), std::string::npos);
  EXPECT_EQ(TrimmedRow(23), StatusLine("Not Loaded, Not Saved, No Changes."));
}

TEST(ProjectManagementMenu, Refusals) {
  struct Case {
    const char* before;
    char key;
    // Counted from 1, so the expected row has column - 1 blanks before the text.
    int column;
    const char* text;
    bool utilitiesWired = true;
  };
  const Case cases[] = {
      {LoadFirst, '1', 3, "Project currently loaded. Quit back to Main to re-load another project."},
      {"", '3', 18, "Cannot save a project that is not in Memory"},
      {LoadFirst, '4', 10, "Projects cannot be killed when another project is in memory."},
      {LoadFirst, '5', 12, "Projects may only be listed prior to loading into memory."},
      {"", '6', 15, "Utilities are only available for loaded projects."},
      // The refusal does not wait for the utilities to be there.
      {"", '6', 15, "Utilities are only available for loaded projects.", false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    StoreProjects({"Project Number One"});
    const std::string fileBefore = ProjectFileBytes();
    // This console keeps a copy of the screen at each delay, so a message shown for a moment can
    // be checked after the menu has returned.
    auto& script = InstallScreenAtDelayConsole();
    script.Text(c.before).Key(static_cast<std::uint8_t>(c.key)).Text("Q");
    int utilitiesRun = 0;
    ProjectMenuActions actions;
    if (c.utilitiesWired) actions.ProjectUtilities = [&](ProjectRecord&) { ++utilitiesRun; };
    ProjectManagementMenu(actions);
    // One snapshot means that the refusal was the sole delay of the run: neither the load before
    // it nor the Q after it waits on the clock.
    ASSERT_EQ(script.Snapshots().size(), 1u) << c.text;
    const auto& shown = script.Snapshots()[0];
    EXPECT_EQ(shown.Milliseconds, 1500) << c.text;
    const std::string expected = std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.text;
    EXPECT_EQ(shown.RowText(25).substr(0, expected.size()), expected);
    EXPECT_EQ(shown.At(c.column, 25).Attr, 0x1C) << c.text;  // light red on the menu's blue
    EXPECT_EQ(utilitiesRun, 0);
    EXPECT_TRUE(ProjectFileBytes() == fileBefore);
    EXPECT_EQ(script.KeysLeft(), 0u);
  }
}

// The keys stop while the menu waits for another one, so row 23 holds the flags as they stand
// after the last key was handled.
TEST(ProjectManagementMenu, FlagsAfterEachKey) {
  struct Case {
    const char* name;
    std::string keys;
    bool utilitiesWired;
    const char* flags;
  };
  const Case cases[] = {
      {"a load", LoadFirst, true, "Loaded, Not Saved, No Changes."},
      {"an invalid load number", "10\r", true, "Not Loaded, Not Saved, No Changes."},
      {"a create", CreateOne, true, "Loaded, Not Saved, Changes."},
      {"a declined create marks changes", "2n", true, "Not Loaded, Not Saved, Changes."},
      {"a load then edit", std::string(LoadFirst) + "2", true, "Loaded, Not Saved, Changes."},
      {"a create then save", std::string(CreateOne) + "3x", true, "Loaded, Saved, No Changes."},
      {"save then edit", std::string(CreateOne) + "3x2", true, "Loaded, Not Saved, Changes."},
      {"save then utilities", std::string(CreateOne) + "3x6", true, "Loaded, Not Saved, Changes."},
      {"utilities not wired in", std::string(LoadFirst) + "6", false, "Loaded, Not Saved, No Changes."},
      {"a kill", "41\rnx", true, "Not Loaded, Not Saved, No Changes."},
      {"a list", "5x", true, "Not Loaded, Not Saved, No Changes."},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    StoreProjects({"Project Number One"});
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(c.keys);
    ProjectMenuActions actions;
    // The callback does nothing, yet key 6 marks changes: the flags follow the key pressed and not
    // a comparison of the record.
    if (c.utilitiesWired) actions.ProjectUtilities = [](ProjectRecord&) {};
    EXPECT_THROW(ProjectManagementMenu(actions), ScriptExhausted) << c.name;
    EXPECT_EQ(TrimmedRow(23), StatusLine(c.flags)) << c.name;
  }
}

TEST(ProjectManagementMenu, EditHandsOverTheProjectInMemory) {
  TempFolder folder;
  StoreProjects({"Project Number One", "Project Number Two"});
  std::vector<std::string> edited;
  ProjectMenuActions actions;
  actions.EditProject = [&](ProjectRecord& project) { edited.push_back(project.ProjectName.str()); };

  // Keys 1 and 2 load project 2, x ends the pause, 2 edits, and Q then needs the Enter because the
  // edit marked changes.
  InstallScriptedConsole().Text("12\rx2Q\r");
  ProjectManagementMenu(actions);
  // With nothing loaded, a single press of key 2 both creates the project and hands it to
  // EditProject.
  InstallScriptedConsole().Text("2 Brand New Project\rQ\r");
  ProjectManagementMenu(actions);
  InstallScriptedConsole().Text("2nQ");  // nothing created: nothing to edit
  ProjectManagementMenu(actions);
  EXPECT_EQ(edited, (std::vector<std::string>{"Project Number Two", "Brand New Project"}));
}

// The warning needs a project in memory as well as the changes flag. That is why a declined
// create, which sets the flag with nothing loaded, leaves at once.
TEST(ProjectManagementMenu, QuitAndTheUnsavedChangesWarning) {
  struct Case {
    const char* name;
    std::string keys;
    bool warned;
    bool saved = false;
  };
  const Case cases[] = {
      {"nothing loaded", "Q", false},
      {"Escape quits", "\x1b", false},
      {"right after a load", std::string(LoadFirst) + "Q", false},
      {"a declined create: nothing loaded", "2nQ", false},
      {"after a save", std::string(CreateOne) + "3xQ", false, true},
      {"after an edit, Enter leaves", std::string(LoadFirst) + "2Q\r", true},
      {"another key stays, then Enter leaves", std::string(CreateOne) + "Qn" + "Q\r", true},
      {"Escape stays too", std::string(CreateOne) + "Q\x1b" + "Q\r", true},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    StoreProjects({"Project Number One"});
    const std::string fileBefore = ProjectFileBytes();
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(c.keys);
    ProjectManagementMenu(NoActions);
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
    EXPECT_EQ(ScreenShows("WARNING:"), c.warned) << c.name;
    if (c.warned) {
      EXPECT_EQ(Crt().CellAt(30, 9).Attr, 0x4F) << c.name;  // white on red
      EXPECT_TRUE(ScreenShows("bring you back to Project Management.")) << c.name;
    }
    // Leaving through the warning must not write anything; the file differs in the one case that
    // saved.
    EXPECT_EQ(ProjectFileBytes() == fileBefore, !c.saved) << c.name;
  }
}

// A whole working session: create, save, come back, list, load, kill,
// reuse the killed slot, append after it, and the warning on the way out.
TEST(ProjectManagementMenu, EndToEndSessions) {
  TempFolder folder;
  // Captured by reference, so setting it to true later makes the last edit differ from the stored
  // project 1. Otherwise a save by mistake would write the same bytes and go unseen.
  bool defineDone = false;
  ProjectMenuActions actions;
  actions.EditProject = [&](ProjectRecord& project) {
    project.PhaseDone[0] = true;
    project.PhaseDone[1] = true;
    project.PhaseDone[2] = defineDone;
  };
  // Starts a new menu with nothing loaded; what passes from one session to the next is the file.
  // The keys must lead out of the menu, or the call throws.
  const auto session = [&](const std::string& keys) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(keys);
    ProjectManagementMenu(actions);
    EXPECT_EQ(script.KeysLeft(), 0u) << keys;
  };

  // A name under ten characters is refused, the next one taken; saved as
  // project 1 and left without a warning.
  session("2 Payroll\rPayroll System 1990\r3xQ");
  std::string file = ProjectFileBytes();
  ASSERT_EQ(file.size(), RecordSize);
  EXPECT_EQ(RecordAt(file, 0).ProjectName.str(), "Payroll System 1990");
  // The stored number counts from 0, while the list and the prompts count from 1.
  EXPECT_EQ(RecordAt(file, 0).RecordNumber, 0);
  EXPECT_TRUE(RecordAt(file, 0).PhaseDone[0] && RecordAt(file, 0).PhaseDone[1]);
  EXPECT_FALSE(RecordAt(file, 0).PhaseDone[2]);

  for (const char* name :
       {"Inventory Control", "Accounts Receivable", "Customer Mailing List", "Fixed Assets Register"}) {
    session(std::string("2 ") + name + "\r3xQ");
  }
  file = ProjectFileBytes();
  ASSERT_EQ(file.size(), 5 * RecordSize);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RecordAt(file, i).RecordNumber, i);

  // Back in the menu: the list.
  ScriptedBackend& listing = InstallScriptedConsole();
  // No key answers the pause after the list, so the menu throws there and the list is still on the
  // screen.
  listing.Text("5");
  EXPECT_THROW(ProjectManagementMenu(actions), ScriptExhausted);
  // "Accounts Receivable" has 19 characters, so 11 blanks fill its field of 30.
  EXPECT_EQ(TrimmedRow(3), "PROJECT NAME    :" + std::string(11, ' ') + "Accounts Receivable  RECORD #:3");
  EXPECT_EQ(TrimmedRow(7), "Please Press any key to Continue.");

  // Load project 2 and leave without changes: no warning.
  session("12\rxQ");
  EXPECT_FALSE(ScreenShows("WARNING:"));

  // Kill project 3 of 5.
  session("43\ryxQ");
  file = ProjectFileBytes();
  // A kill overwrites the record in place. The size stays the same and the projects behind it keep
  // their numbers.
  ASSERT_EQ(file.size(), 5 * RecordSize);
  EXPECT_EQ(RecordAt(file, 2).ProjectName.str(), "Project Killed:Space Available");
  EXPECT_EQ(RecordAt(file, 2).RecordNumber, 2);
  EXPECT_FALSE(RecordAt(file, 2).PhaseDone[0]);
  EXPECT_EQ(RecordAt(file, 3).ProjectName.str(), "Customer Mailing List");

  ScriptedBackend& relisting = InstallScriptedConsole();
  relisting.Text("5");
  EXPECT_THROW(ProjectManagementMenu(actions), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(3), "PROJECT NAME    :Project Killed:Space Available  RECORD #:3");

  // Loading and saving the killed slot rewrites slot 3.
  session("13\rx23xQ");
  file = ProjectFileBytes();
  ASSERT_EQ(file.size(), 5 * RecordSize);
  EXPECT_EQ(RecordAt(file, 2).ProjectName.str(), "Project Killed:Space Available");
  // The kill had cleared this flag, so finding it set shows that the edit was saved into slot 3.
  EXPECT_TRUE(RecordAt(file, 2).PhaseDone[0]);

  // A new project after the kill is appended, not put into the slot.
  session("2 General Ledger Upgrade\r3xQ");
  file = ProjectFileBytes();
  ASSERT_EQ(file.size(), 6 * RecordSize);
  EXPECT_EQ(RecordAt(file, 5).ProjectName.str(), "General Ledger Upgrade");
  EXPECT_EQ(RecordAt(file, 5).RecordNumber, 5);

  // Edit without save: the warning, a key that stays, then Enter leaves
  // and the edit is lost.
  defineDone = true;
  session("11\rx2QnQ\r");
  EXPECT_TRUE(ScreenShows("WARNING:"));
  EXPECT_TRUE(ProjectFileBytes() == file);
}

// The menu holds the loaded project's record locked until it closes, so
// that another workbench keeps off it; a new project's slot is locked from
// its first save on.
TEST(ProjectManagementMenu, HoldsTheLoadedProjectLockedUntilItCloses) {
  TempFolder folder;
  StoreProjects({"Project Number One"});
  // Tries to lock the same record through a second RecordLock and reports a refusal as held. This
  // needs two locks of one process to conflict with each other. The position is the record's index
  // from 0, and the process number handed back is not used.
  const auto heldElsewhere = [](long position) {
    pid_t holder = 0;
    return !RecordLock().Take(ProjectFileName, position, sizeof(ProjectRecord), holder);
  };
  struct Case {
    std::string Keys;
    long Position;
  };
  for (const Case& c : {Case{std::string(LoadFirst) + "2", 0}, Case{std::string(CreateOne) + "3x2", 1}}) {
    bool heldWhileEditing = false;
    ProjectMenuActions actions;
    // In the create case the callback runs twice, right after the create and again after the save.
    // The later result overwrites the earlier one, so the check sees the lock as it is after the
    // first save.
    actions.EditProject = [&](ProjectRecord&) { heldWhileEditing = heldElsewhere(c.Position); };
    InstallScriptedConsole().Text(c.Keys);
    EXPECT_THROW(ProjectManagementMenu(actions), ScriptExhausted);
    EXPECT_TRUE(heldWhileEditing) << c.Keys;
    // The menu was left by an exception here, so the lock has to be released on that way out too.
    EXPECT_FALSE(heldElsewhere(c.Position)) << c.Keys;
  }
}

}  // namespace
}  // namespace kovra

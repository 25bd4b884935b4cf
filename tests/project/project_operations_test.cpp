/*
 * Calls the load, create, save, kill and list operations directly, without the menu, and checks
 * the screen, the keys used and the exact bytes of the project file. A test usually prepares the
 * file in a temporary folder, scripts the keys, including those for the pauses, and runs the
 * operation. Too few keys throw ScriptExhausted and KeysLeft() at 0 shows that none remained, so
 * together they pin down how many keys an operation reads. RecordNumber counts from 0 and is -1
 * until the first save, while the numbers on the screen count from 1.
 */
#include "project/project_operations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "common/console.h"
#include "common/file_exists.h"
#include "common/record_lock.h"
#include "common/scripted_console.h"
#include "project/project_file.h"
#include "project/project_record.h"
#include "tests/project/stored_projects.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::ProjectFileBytes;
using testing::RecordAt;
using testing::RecordBytes;
using testing::ScreenShows;
using testing::StoredProject;
using testing::StoreProjects;
using testing::TempFolder;
using testing::TrimmedRow;
using testing::WriteFileBytes;

// The file is a plain run of records, so its size divided by this, rounded down, is the number of
// projects. Bytes left over at the end belong to no project.
constexpr std::size_t RecordSize = sizeof(ProjectRecord);
const std::string FileName(ProjectFileName);

// The names all differ, so a record read from the wrong slot shows by its name.
void StoreFiveProjects() {
  StoreProjects({"Project Number One", "Project Number Two", "Project Number Three", "Project Number Four",
                 "Project Number Five"});
}

// ---- LoadProject

TEST(LoadProject, MissingFileIsExplained) {
  TempFolder folder;
  ScriptedBackend& script = InstallScriptedConsole();
  // This one key answers the pause under the explanation.
  script.Text("x");
  ProjectRecord project{};
  bool loaded = false;
  LoadProject(project, loaded);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(TrimmedRow(1), "SORRY...");
  EXPECT_EQ(TrimmedRow(2), "THERE IS NOT AN EXISTING PROJECT DATA FILE.");
  EXPECT_EQ(TrimmedRow(3), "IF YOU WISH TO CREATE ONE, USE \"EDIT\" OPTION.");
  EXPECT_EQ(TrimmedRow(4), "");
  EXPECT_EQ(TrimmedRow(5), "Please Press any key to Continue.");
  EXPECT_EQ(script.KeysLeft(), 0u);
}

// A file that exists but holds no record is not explained like a missing one. With no key
// scripted, a pause here would throw and fail the test.
TEST(LoadProject, EmptyFileReturnsAtOnce) {
  TempFolder folder;
  WriteFileBytes(FileName, "");
  InstallScriptedConsole();
  ProjectRecord project{};
  bool loaded = false;
  LoadProject(project, loaded);  // asks for no key
  EXPECT_FALSE(loaded);
}

TEST(LoadProject, TheLoadScreen) {
  TempFolder folder;
  StoreFiveProjects();
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("2").Enter().Text("x");
  ProjectRecord project{};
  bool loaded = false;
  LoadProject(project, loaded);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(TrimmedRow(1), "*** LOADING A PROJECT ***");
  EXPECT_EQ(TrimmedRow(2), "THE AVAILABLE PROJECT NUMBERS ARE FROM (0 - 5).");
  EXPECT_EQ(TrimmedRow(3), "PRESS [RETURN] OR ENTER 0 (ZERO) TO EXIT.");
  EXPECT_EQ(TrimmedRow(4), "LOAD WHAT NUMBER ? 2");
  EXPECT_EQ(TrimmedRow(5), "PROJECT: Project Number Two HAS BEEN LOADED.");
  EXPECT_EQ(TrimmedRow(6), "");
  EXPECT_EQ(TrimmedRow(7), "Please Press any key to Continue.");
  // Compares the whole record, its number included: project 2 on the screen is record 1 in memory.
  EXPECT_TRUE(RecordBytes(project) == RecordBytes(StoredProject("Project Number Two", 1)));
}

TEST(LoadProject, AnswersAtThePrompt) {
  struct Case {
    const char* answer;
    const char* loadedName;  // nullptr: back to the menu without a message
  };
  const Case cases[] = {
      {"2", "Project Number Two"},
      {"-2", "Project Number Two"},
      {"5", "Project Number Five"},
      {"-0005", "Project Number Five"},
      {"0", nullptr},
      {"", nullptr},
      {"2x", nullptr},
      {"6", nullptr},
      {"99999", nullptr},
      {"-", nullptr},
      {" 2", "Project Number Two"},
      {"2 ", nullptr},
  };
  TempFolder folder;
  StoreFiveProjects();
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(c.answer).Enter();
    // A key is scripted for the pause after a successful load and for nothing else. A refused
    // answer that stopped for a key would run out of script and throw.
    if (c.loadedName) script.Text("x");
    ProjectRecord project{};
    bool loaded = false;
    LoadProject(project, loaded);
    EXPECT_EQ(loaded, c.loadedName != nullptr) << c.answer;
    if (c.loadedName) {
      EXPECT_EQ(project.ProjectName.str(), c.loadedName) << c.answer;
    }
    EXPECT_EQ(script.KeysLeft(), 0u) << c.answer;
  }
}

// A record that claims another position than its own, with a name longer
// than its field, between a sound record and a partial one at the end.
TEST(LoadProject, DamagedRecordLoadsAndSavesIntoItsOwnSlot) {
  // The claims are a neighbour's slot, the right slot, one past the end, the mark of an unsaved
  // project, another negative number and the largest signed 16-bit value.
  for (int claimed : {0, 1, 7, -1, -300, 32767}) {
    TempFolder folder;
    ProjectRecord damaged = StoredProject("Damaged project", claimed);
    // The first byte of the name is its length, and 200 is more than the 30 characters the field
    // can hold.
    damaged.ProjectName.Bytes()[0] = 200;
    const std::string original =
        RecordBytes(StoredProject("Sound project", 0)) + RecordBytes(damaged) + std::string(100, '\x5A');
    WriteFileBytes(FileName, original);

    ScriptedBackend& script = InstallScriptedConsole();
    script.Text("2").Enter().Text("x");
    ProjectRecord project{};
    bool loaded = false;
    LoadProject(project, loaded);
    ASSERT_TRUE(loaded) << claimed;
    // The 100 bytes at the end are not a whole record, so two projects are offered.
    EXPECT_TRUE(ScreenShows("(0 - 2)."));
    EXPECT_EQ(project.ProjectName.Length(), 30u);
    // The load sets the number from the slot the record was read from and drops the claimed one.
    // With a claim of 0 kept, the save below would go over the sound project.
    EXPECT_EQ(project.RecordNumber, 1) << claimed;

    script.Text("x");
    SaveProject(project);
    const std::string saved = ProjectFileBytes();
    ASSERT_EQ(saved.size(), original.size()) << claimed;
    // The next three checks cover the file piece by piece: the record before is untouched, the
    // slot holds the project, and the partial bytes behind it are still there.
    EXPECT_TRUE(saved.substr(0, RecordSize) == original.substr(0, RecordSize)) << claimed;
    EXPECT_TRUE(saved.substr(RecordSize, RecordSize) == RecordBytes(project)) << claimed;
    EXPECT_TRUE(saved.substr(2 * RecordSize) == original.substr(2 * RecordSize)) << claimed;
  }
}

// ---- CreateProject

TEST(CreateProject, KeysAtTheConfirmationAndTheName) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    bool created;
    const char* projectName;
    // How many times the refusal of a short name is on the screen at the end. In the case of the
    // empty name the blank confirms, two Enters are refused one after the other, and the third
    // answer is taken, which makes 2.
    int refusals;
  };
  const Case cases[] = {
      {"any other key exits", [](ScriptedBackend& s) { s.Text("n"); }, false, "", 0},
      {"Enter exits", [](ScriptedBackend& s) { s.Enter(); }, false, "", 0},
      {"an extended key with the code of space exits", [](ScriptedBackend& s) { s.Extended(32); }, false, "", 0},
      {"ten characters are enough", [](ScriptedBackend& s) { s.Text(" 1234567890").Enter(); }, true, "1234567890", 0},
      {"nine characters are refused",
       [](ScriptedBackend& s) { s.Text(" 123456789").Enter().Text("Inventory Control").Enter(); }, true,
       "Inventory Control", 1},
      {"Enter alone keeps the empty name and is refused",
       [](ScriptedBackend& s) { s.Text(" ").Enter().Enter().Text("Inventory Control").Enter(); }, true,
       "Inventory Control", 2},
      {"thirty characters fill the field", [](ScriptedBackend& s) { s.Text(" " + std::string(30, 'N')).Enter(); }, true,
       "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", 0},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    ProjectRecord project{};
    // A mark that must survive a declined create, which may not touch the record it was given.
    project.ProjectName = "Untouched";
    bool loaded = false;
    CreateProject(project, loaded);
    EXPECT_EQ(loaded, c.created) << c.name;
    if (c.created) {
      EXPECT_EQ(project.ProjectName.str(), c.projectName) << c.name;
      // A new project has no slot yet; -1 tells SaveProject to append it and fill in the number.
      EXPECT_EQ(project.RecordNumber, -1) << c.name;
      EXPECT_EQ(project.Survey.ContactState.str(), "NJ") << c.name;
      EXPECT_EQ(project.Study.Mission.str(), "To Make Money.") << c.name;
    } else {
      EXPECT_EQ(project.ProjectName.str(), "Untouched") << c.name;
    }
    int shown = 0;
    // The comparison adds 1 for each row that matches. Earlier refusals can be counted because the
    // name is asked again below them.
    for (int row = 1; row <= ScreenRows; ++row) shown += TrimmedRow(row) == "MUST BE AT LEAST 10 CHARACTERS LONG.";
    EXPECT_EQ(shown, c.refusals) << c.name;
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
  }
}

TEST(CreateProject, TheNameIsAskedAgainUnderTheRefusal) {
  ScriptedBackend& script = InstallScriptedConsole();
  // The blank confirms the create, and "Too short" has nine characters, one less than needed. The
  // script ends at the second request for a name.
  script.Text(" Too short").Enter();
  ProjectRecord project{};
  bool loaded = false;
  EXPECT_THROW(CreateProject(project, loaded), ScriptExhausted);
  // The flag is already set while the name is still being asked, so a caller sees true even when
  // the call ends in an exception here.
  EXPECT_TRUE(loaded);
  EXPECT_EQ(TrimmedRow(1), "NO PROJECT IS CURRENTLY LOADED. A NEW PROJECT IS ABOUT TO BE CREATED.");
  EXPECT_EQ(TrimmedRow(2), "PRESS [SPACE] TO CONTINUE, ANY OTHER KEY WILL EXIT.");
  EXPECT_EQ(TrimmedRow(3), "RESERVING PROJECT SPACE.");
  EXPECT_EQ(TrimmedRow(4), "");
  // The refusal is written from the start of the name's row, over it.
  EXPECT_EQ(TrimmedRow(5), "PLEASE ENTER A MORE DESCRIPTIVE NAME FOR THE PROJECT.");
  EXPECT_EQ(TrimmedRow(6), "MUST BE AT LEAST 10 CHARACTERS LONG.");
  EXPECT_EQ(TrimmedRow(7), "");
  EXPECT_EQ(TrimmedRow(8), "ENTER THE PROJECT NAME:" + std::string(30, '_'));
  // The prompt takes 23 columns, so the cursor waits in column 24, on the first of the 30
  // underscores of the field.
  EXPECT_EQ(Crt().WhereX(), 24);
  EXPECT_EQ(Crt().WhereY(), 8);
}

// ---- SaveProject

TEST(SaveProject, FirstSaveMakesTheFileAndProjectOne) {
  TempFolder folder;
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("x");
  ProjectRecord project = StoredProject("Payroll System", -1);
  SaveProject(project);
  EXPECT_EQ(project.RecordNumber, 0);
  // The record is compared after the save has set its number, so the stored copy must hold 0 and
  // not -1.
  EXPECT_TRUE(ProjectFileBytes() == RecordBytes(project));
  EXPECT_EQ(TrimmedRow(1), "SAVING Payroll System....DONE!");
  EXPECT_EQ(TrimmedRow(2), "PROJECT WAS SUCCESSFULLY SAVED.");
  EXPECT_EQ(TrimmedRow(3), "");
  EXPECT_EQ(TrimmedRow(4), "Please Press any key to Continue.");
}

TEST(SaveProject, SlotOfEachSave) {
  struct Case {
    const char* name;
    std::string fileBefore;
    int saves;
    int slot;
    std::size_t sizeAfter;
  };
  const std::string two = RecordBytes(StoredProject("Stored One", 0)) + RecordBytes(StoredProject("Stored Two", 1));
  const Case cases[] = {
      {"an empty file", "", 1, 0, RecordSize},
      {"saved twice: one slot", "", 2, 0, RecordSize},
      {"appended after the stored ones", two, 1, 2, 3 * RecordSize},
      {"a partial record at the end is not a record", two + std::string(99, 'p'), 1, 2, 3 * RecordSize},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    WriteFileBytes(FileName, c.fileBefore);
    ProjectRecord project = StoredProject("New project", -1);
    for (int i = 0; i < c.saves; ++i) {
      InstallScriptedConsole().Text("x");
      // The same record goes into the next round with the number it got from the first save. That
      // is what makes the second save rewrite its slot and not append another copy.
      SaveProject(project);
    }
    const std::string after = ProjectFileBytes();
    EXPECT_EQ(project.RecordNumber, c.slot) << c.name;
    ASSERT_EQ(after.size(), c.sizeAfter) << c.name;
    // Everything before the slot must stay as it was. For slot 2 that is two records. The 99
    // partial bytes behind them are overwritten, so the file ends at 3 * RecordSize with nothing
    // over.
    const std::size_t kept = static_cast<std::size_t>(c.slot) * RecordSize;
    EXPECT_TRUE(after.substr(0, kept) == c.fileBefore.substr(0, kept)) << c.name;
    EXPECT_TRUE(after.substr(kept, RecordSize) == RecordBytes(project)) << c.name;
  }
}

// ---- KillProject

TEST(KillProject, KillingProjectThreeOfFive) {
  TempFolder folder;
  StoreFiveProjects();
  // Bytes after a string's length stay as the killed record held them.
  std::string before = ProjectFileBytes();
  ProjectRecord third = RecordAt(before, 2);
  // Gives the record some content that the kill has to reset: a request text and a finished phase.
  third.Survey.Request = "Payroll for the plant";
  third.PhaseDone[0] = true;
  before.replace(2 * RecordSize, RecordSize, RecordBytes(third));
  WriteFileBytes(FileName, before);

  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("3").Enter().Text("y").Text("x");
  ProjectRecord buffer{};
  KillProject(buffer);
  EXPECT_EQ(TrimmedRow(1), "*** DELETING A PROJECT ***");
  EXPECT_EQ(TrimmedRow(2), "THE AVAILABLE PROJECT NUMBERS ARE FROM (0 - 5).");
  EXPECT_EQ(TrimmedRow(4), "KILL WHAT NUMBER ? 3");
  EXPECT_EQ(TrimmedRow(5), "PROJECT: Project Number Three HAS BEEN LOADED.");
  // A search from the end limited to position 0 matches at the start of the row or not at all, so
  // whatever follows the question is left open.
  EXPECT_EQ(Crt().RowText(7).rfind("DELETE THIS PROJECT?? ARE YOU SURE (Y/N)? ", 0), 0u);
  EXPECT_EQ(TrimmedRow(8), "PROJECT HAS BEEN KILLED.");
  EXPECT_EQ(TrimmedRow(10), "Please Press any key to Continue.");

  // The expected record starts from the one being killed and not from an empty one, because the
  // defaults shorten the strings without clearing the characters behind them. An empty start would
  // differ in those leftover bytes.
  ProjectRecord killed = third;
  NewProjectDefaults(killed);
  killed.ProjectName = "Project Killed:Space Available";
  killed.RecordNumber = 2;
  std::string expected = before;
  expected.replace(2 * RecordSize, RecordSize, RecordBytes(killed));
  EXPECT_TRUE(ProjectFileBytes() == expected);
  // Shows that the case above is a real one: the first letter of the old request is still in the
  // expected bytes.
  EXPECT_EQ(RecordAt(expected, 2).Survey.Request.Chars()[0], 'P');
}

// An answer that names no project returns without a question or a pause, so those scripts end with
// the Enter. Once a project is shown, any of these keys other than y or Y spares it, and a pause
// follows either way.
TEST(KillProject, AnswersAtTheQuestion) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    bool killed;
  };
  const Case cases[] = {
      {"Y", [](ScriptedBackend& s) { s.Text("-2").Enter().Text("Y").Text("x"); }, true},
      {"N", [](ScriptedBackend& s) { s.Text("2").Enter().Text("N").Text("x"); }, false},
      {"Enter", [](ScriptedBackend& s) { s.Text("2").Enter().Enter().Text("x"); }, false},
      {"an extended key with the code of Y", [](ScriptedBackend& s) { s.Text("2").Enter().Extended('Y').Text("x"); },
       false},
      {"number 0", [](ScriptedBackend& s) { s.Text("0").Enter(); }, false},
      {"number above the count", [](ScriptedBackend& s) { s.Text("6").Enter(); }, false},
      {"not a number", [](ScriptedBackend& s) { s.Text("two").Enter(); }, false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    StoreFiveProjects();
    const std::string before = ProjectFileBytes();
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    ProjectRecord buffer{};
    KillProject(buffer);
    const std::string after = ProjectFileBytes();
    ASSERT_EQ(after.size(), before.size()) << c.name;
    EXPECT_EQ(RecordAt(after, 1).ProjectName.str(), c.killed ? "Project Killed:Space Available" : "Project Number Two")
        << c.name;
    if (!c.killed) {
      // A spared project must leave the file alone to the byte, not just keep its name.
      EXPECT_TRUE(after == before) << c.name;
    }
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
  }
}

TEST(KillProject, MissingOrEmptyFileReturnsSilently) {
  TempFolder folder;
  InstallScriptedConsole();
  ProjectRecord buffer{};
  KillProject(buffer);
  // Asking to kill must not create the file as a side effect of opening it.
  EXPECT_FALSE(FileExists(ProjectFileName));
  WriteFileBytes(FileName, "");
  KillProject(buffer);
  EXPECT_EQ(ProjectFileBytes(), "");
}

// ---- ListProjects

std::string ListLine(std::string_view name, int number) {
  // Names are set against the right edge of a field of 30: "Inventory Control" has 17 characters
  // and gets 13 blanks before it. A name longer than 30 must not be passed, since the unsigned
  // subtraction would wrap to a huge count.
  return "PROJECT NAME    :" + std::string(30 - name.size(), ' ') + std::string(name) +
         "  RECORD #:" + std::to_string(number);
}

TEST(ListProjects, OneLinePerProjectInFileOrder) {
  TempFolder folder;
  // A killed project keeps its line and its number, since its slot is still in the file.
  StoreProjects({"Project Number One", "Project Killed:Space Available", "Inventory Control"});
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("x");
  ListProjects();
  EXPECT_EQ(TrimmedRow(1), ListLine("Project Number One", 1));
  EXPECT_EQ(TrimmedRow(2), ListLine("Project Killed:Space Available", 2));
  EXPECT_EQ(TrimmedRow(3), ListLine("Inventory Control", 3));
  EXPECT_EQ(TrimmedRow(4), "");
  EXPECT_EQ(TrimmedRow(5), "Please Press any key to Continue.");
  EXPECT_EQ(script.KeysLeft(), 0u);
}

// A project file of "Project 1" .. "Project <count>".
void StoreNumberedProjects(int count) {
  std::string bytes;
  // The name is one ahead of the stored number, so "Project 1" is record 0 and the names match the
  // numbers on the screen.
  for (int i = 0; i < count; ++i) bytes += RecordBytes(StoredProject("Project " + std::to_string(i + 1), i));
  WriteFileBytes(FileName, bytes);
}

// One pause follows each ten projects and one ends a shorter last page. Ten projects fill one page
// exactly and must not bring a second, empty pause, while 11 need two.
TEST(ListProjects, PausesAfterEveryTenProjects) {
  struct Case {
    int projects;
    int pauses;
  };
  for (Case c : {Case{1, 1}, Case{9, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{21, 3}}) {
    TempFolder folder;
    StoreNumberedProjects(c.projects);
    ScriptedBackend& script = InstallScriptedConsole();
    // One key less than expected must throw, and the exact number must then be enough. For 11
    // projects the first listing stops at its second pause, and the next one, given two keys,
    // returns with none left.
    for (int i = 0; i < c.pauses - 1; ++i) script.Text("x");
    EXPECT_THROW(ListProjects(), ScriptExhausted) << c.projects;
    for (int i = 0; i < c.pauses; ++i) script.Text("x");
    ListProjects();
    EXPECT_EQ(script.KeysLeft(), 0u) << c.projects;
  }
}

// Escape at a page's pause leaves the listing: 1000 projects are not 100
// key presses to get out of.
TEST(ListProjects, EscapeLeavesAtAnyPage) {
  TempFolder folder;
  StoreNumberedProjects(1000);
  ScriptedBackend& script = InstallScriptedConsole();
  // The two keys pass the pauses after projects 10 and 20, and Escape answers the one after
  // project 30, so project 31 is never written.
  script.Text("xx").Escape();
  ListProjects();
  EXPECT_EQ(script.KeysLeft(), 0u);
  EXPECT_TRUE(testing::ScreenShows(ListLine("Project 30", 30)));
  EXPECT_FALSE(testing::ScreenShows(ListLine("Project 31", 31)));
}

TEST(ListProjects, TheEleventhProjectStartsItsOwnLineAfterThePause) {
  TempFolder folder;
  StoreNumberedProjects(11);
  ScriptedBackend& script = InstallScriptedConsole();
  // Answers the first pause and leaves the second one open, so both pages are still on the screen
  // when the listing throws.
  script.Text("x");
  EXPECT_THROW(ListProjects(), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(10), ListLine("Project 10", 10));
  EXPECT_EQ(TrimmedRow(11), "");
  EXPECT_EQ(TrimmedRow(12), "Please Press any key to Continue.");
  // Ten lines, a blank row and the prompt on row 12 come first, so the eleventh project has to
  // start on row 13 and not run on behind the prompt.
  EXPECT_EQ(TrimmedRow(13), ListLine("Project 11", 11));
  EXPECT_EQ(TrimmedRow(14), "");
  EXPECT_EQ(TrimmedRow(15), "Please Press any key to Continue.");
}

TEST(ListProjects, DamagedRecordsAreListedWithinTheirFields) {
  TempFolder folder;
  ProjectRecord longName = StoredProject(std::string(30, 'L'), 1);
  // The length byte claims 255 characters in a field of 30; the listing must stop at the end of
  // the field and not run into the bytes behind it.
  longName.ProjectName.Bytes()[0] = 255;
  ProjectRecord wrongNumber = StoredProject("Wrong number", 30000);
  // The last piece is one byte short of a record and must not be listed.
  WriteFileBytes(FileName, RecordBytes(StoredProject("Sound", 0)) + RecordBytes(longName) + RecordBytes(wrongNumber) +
                               std::string(RecordSize - 1, '\xFF'));
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("x");
  ListProjects();
  EXPECT_EQ(TrimmedRow(2), ListLine(std::string(30, 'L'), 2));
  // The number shown is the one that loads this project.
  EXPECT_EQ(TrimmedRow(3), ListLine("Wrong number", 3));
  EXPECT_EQ(TrimmedRow(4), "");
  EXPECT_EQ(TrimmedRow(5), "Please Press any key to Continue.");
}

TEST(ListProjects, MissingOrEmptyFileListsNothing) {
  TempFolder folder;
  InstallScriptedConsole();
  ListProjects();
  // One byte short of a record counts as no project at all. As no key is scripted, both calls must
  // return without a pause.
  WriteFileBytes(FileName, std::string(RecordSize - 1, 'x'));
  ListProjects();
}

// ---- A project open in another workbench

// Another workbench holds project 2 loaded: loading, killing or saving it
// here is refused on row 25, naming that workbench's process, and the file
// is left as it was; project 3 loads as ever.
TEST(ProjectInAnotherWorkbench, LoadKillAndSaveAreRefusedAndWriteNothing) {
  TempFolder folder;
  StoreFiveProjects();
  const std::string before = ProjectFileBytes();
  // Plays the other workbench from inside this process, which is why the message is expected to
  // name getpid(). It stays locked until the test ends.
  RecordLock other;
  pid_t ignored = 0;
  // Position 1 is project 2, and the lock covers the length of that one record.
  ASSERT_TRUE(other.Take(ProjectFileName, 1, RecordSize, ignored));
  const std::string held = "Project 2 is open in another workbench (process " + std::to_string(getpid()) + "): ";
  struct Case {
    const char* NotDone;
    std::function<void()> Run;
  };
  const Case cases[] = {
      {"not loaded",
       [] {
         ProjectRecord project{};
         bool loaded = false;
         LoadProject(project, loaded);
         EXPECT_FALSE(loaded);
       }},
      {"not killed",
       [] {
         ProjectRecord buffer{};
         KillProject(buffer);
       }},
      {"not saved",
       [] {
         // Record number 1 aims the save at the held slot, and the changed name would show in the
         // file if it were written.
         ProjectRecord project = StoredProject("Project Number Two, changed", 1);
         EXPECT_FALSE(SaveProject(project));
       }},
  };
  for (const Case& c : cases) {
    // The three cases share one script although they read different amounts of it, so the keys
    // left over are not checked here.
    InstallScriptedConsole().Text("2").Enter().Text("y").Text("x");
    c.Run();
    EXPECT_EQ(TrimmedRow(25), held + c.NotDone + ".");
    EXPECT_TRUE(ProjectFileBytes() == before) << c.NotDone;
  }
  // Project 3 lies outside the locked bytes, so the lock on its neighbour must not stop the load.
  InstallScriptedConsole().Text("3").Enter().Text("x");
  ProjectRecord project{};
  bool loaded = false;
  LoadProject(project, loaded);
  EXPECT_TRUE(loaded);
}

}  // namespace
}  // namespace kovra

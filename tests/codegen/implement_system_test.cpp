/*
 * Runs ImplementSystem over a three-module design and judges it by the screen rows, the files on
 * disk and the implemented flag. The fixture sets up the design and its token files; a test then
 * scripts the keys, spoils the design or a file where it needs to, and calls Run. Keys must be
 * scripted before Run, since a key asked for beyond the script ends the run by an exception. The
 * tests of refused runs also look for files of later steps, which shows how far the run got.
 */
#include "codegen/implement_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_exists.h"
#include "common/scripted_console.h"
#include "tests/codegen/design_fixture.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

// Construct Prototype on the scripted console, over a small design: a main
// menu calling an input module with its screen form.
class ConstructPrototype : public ::testing::Test {
 protected:
  // The lists in braces are the numbers of the modules called: 1 calls 2, 2 calls 3, and 3 calls
  // none. The token files are named after the modules' file names, not their module names, so a
  // new module that should pass the token file check needs a .TKN file as well.
  ConstructPrototype() {
    f_.Field(1, 1, "NAME", FieldString, 20);
    f_.Module(1, "MAIN", "MainMenu", ModuleMenu, {2});
    f_.Module(2, "CUSTIN", "AddCust", ModuleInput, {3});
    f_.Module(3, "CUSTFORM", "DrawCustomer", ModuleScreenForm);
    WriteFileBytes("MAIN.TKN", BytesOf(MakeMenuDesign("Main", {{'A', "Add", "AddCust"}, {'Q', "Quit", "DONE:=TRUE"}})));
    WriteFileBytes("CUSTIN.TKN", BytesOf(FieldToken(5, 3, 1, 1, "NAME", 20)));
    WriteFileBytes("CUSTFORM.TKN", BytesOf(std::vector<FormToken>{TextToken(1, 3, "Name:"), BoxToken(1, 1, 40, 5)}));
  }

  // Runs it with requirements fulfilled or with one written and not marked;
  // the keys are scripted before. True when the script was used up before
  // the end.
  bool Run(bool requirementsFulfilled = true) {
    // Set on every call, so a second Run in the same test does not inherit the requirement of the
    // first.
    f_.Project().Requirements.UserRequirements[0][0] = requirementsFulfilled ? "" : "Faster invoicing";
    try {
      ImplementSystem(f_.Design(), f_.Project().Requirements, implemented_);
    } catch (const ScriptExhausted&) {
      // The exception is an expected end here, not a failure. It lets a test stop a run at a
      // chosen key and look at the screen as it stood then.
      return true;
    }
    return false;
  }

  // Both ends are included and rows count from 1. Trailing blanks are cut; on a blank row
  // find_last_not_of gives npos, npos + 1 wraps to 0, and the whole row is erased to an empty
  // string.
  std::vector<std::string> Rows(int first, int last) const {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) {
      std::string text = Crt().RowText(row);
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }

  // Members are built in this order, before the constructor body writes the token files, and torn
  // down in reverse.
  TempFolder folder_;
  ScriptedBackend& keys_ = InstallScriptedConsole();
  DesignFixture f_;
  // Passed to ImplementSystem by each Run and kept between runs, so a test can set it beforehand
  // to see whether a run touches it.
  Bool8 implemented_ = false;
};

TEST_F(ConstructPrototype, EveryLineOfACompleteRunInOrder) {
  keys_.Text("X ");  // the options as they are, then the last key
  EXPECT_FALSE(Run());
  // All 25 rows are compared, the blank ones at the bottom too, so a line too many anywhere shifts
  // the rest and fails.
  EXPECT_EQ(Rows(1, 25), (std::vector<std::string>{
                             "Building Source Code for Data from Data Dictionary.....PROTYPES....Done!",
                             "",
                             "Checking Inter-Relational Dependencies.....Structure is Correct.",
                             "",
                             "Checking integrity of Token Files....Token Files APPEAR To Be Intact.",
                             "",
                             "Building Source Code from Token Files.",
                             "Module #1: Generating Code for Menu.....MAIN.....Done!",
                             "Module #2: Generating I/O .....CUSTIN.....Done!",
                             "Module #3: Generating Screen.....CUSTFORM....",
                             "               Generating Code For Box......Done!",
                             "",
                             "Source code has been generated.",
                             "SOME modification may be required.",
                             "",
                             "A DOS batch file (MAKEPRO.BAT) has been generated.  If",
                             "TPC is in your current PATH, just type MAKEPRO at the DOS",
                             "prompt.  TPC will take over from there and generate executable",
                             "coding and a menu database file.",
                             "",
                             "Please Press any key to Continue.",
                             "",
                             "",
                             "",
                             "",
                         }));
  EXPECT_TRUE(implemented_);
  // The batch file names the main module's file and feeds COMPILER.OPT to the compiler, so the two
  // files belong together and are both checked to the byte.
  EXPECT_EQ(ReadFileBytes("MAKEPRO.BAT"), "TPC /B /$V- < COMPILER.OPT MAIN\r\n");
  EXPECT_EQ(ReadFileBytes("COMPILER.OPT"), " /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-");
  for (const char* file : {"PROTYPES.PAS", "MAIN.PAS", "CUSTIN.PAS", "CUSTFORM.PAS", "PROMENUS.DBF"}) {
    EXPECT_TRUE(FileExists(file)) << file;
  }
  // The companion units come along, so that the system compiles here.
  EXPECT_TRUE(FileExists("PROSOURC.PAS"));
  EXPECT_TRUE(FileExists("GEN_MENU.PAS"));
}

// A run that met sources changed by hand ends with the line that counts
// them, the last before the key, so that it cannot scroll away.
TEST_F(ConstructPrototype, EndsWithTheCountOfHandChangedSources) {
  keys_.Text("X ");
  // Only there to leave sources and bases behind; the second run is the one checked.
  Run();
  // The base of this unit is still there, so the added line can be merged: this is the "1 merged"
  // of the count.
  WriteFileBytes("CUSTFORM.PAS", ReadFileBytes("CUSTFORM.PAS") + "{ touched up }\r\n");
  WriteFileBytes("MAIN.PAS", "{ written anew by hand }\r\n");
  // With its base gone the rewritten MAIN.PAS has nothing to be merged against, so its
  // hand-written text survives only in the backup: the "1 only as .BAK".
  std::filesystem::remove(".kovra/generated/MAIN.PAS");
  keys_.Text("X ");
  EXPECT_FALSE(Run());
  const std::vector<std::string> rows = Rows(1, 25);
  const auto key = std::find(rows.begin(), rows.end(), "Please Press any key to Continue.");
  // Makes sure that two rows exist above the prompt before they are read through key - 2 and key -
  // 1.
  ASSERT_GE(key - rows.begin(), 2);
  EXPECT_EQ(*(key - 2), "Hand-changed sources kept: 2 (1 merged, 1 only as .BAK).");
  EXPECT_EQ(*(key - 1), "");
  EXPECT_TRUE(implemented_);
}

TEST_F(ConstructPrototype, UnfulfilledRequirementsRefusedLeaveEverythingAsItWas) {
  // One key is enough: after a refusal the run returns without waiting for another. The answer is
  // shown as a capital letter, as the rows below expect.
  keys_.Text("n");
  EXPECT_FALSE(Run(false));
  EXPECT_EQ(Rows(1, 3), (std::vector<std::string>{
                            "WARNING: I believe that User Requirements were specified, but not",
                            "         fulfilled.  Continue (Y/N) ?N",
                            "",
                        }));
  EXPECT_FALSE(implemented_);
  EXPECT_TRUE(std::filesystem::is_empty(".") || !FileExists("COMPILER.OPT"));
  EXPECT_FALSE(FileExists("PROTYPES.PAS"));
}

TEST_F(ConstructPrototype, UnfulfilledRequirementsAnsweredYesGoOn) {
  // The script holds the answer alone, so the run must ask for a further key and exhaust it; Run
  // returning true is the proof that it went on.
  keys_.Text("y");
  EXPECT_TRUE(Run(false));  // stops at the key after the warning
  EXPECT_EQ(Rows(2, 7), (std::vector<std::string>{
                            "         fulfilled.  Continue (Y/N) ?Y",
                            "Very well. The life time of the system just decreased 30%.",
                            "",
                            "About to set compiler options.",
                            "",
                            "Please Press any key to Continue.",
                        }));
}

TEST_F(ConstructPrototype, TwoMissingTokenFilesAreBothListed) {
  // Module 12 gets no token file, and module 3 loses its own on the next line. Numbers 4 to 11 are
  // left undefined, and the expected rows show that such gaps are not reported as missing files.
  f_.Module(12, "ALGO", "Compute", ModuleAlgorithm);
  std::filesystem::remove("CUSTFORM.TKN");
  keys_.Text("X ");
  EXPECT_FALSE(Run());
  // The first message continues the row of the check and the second has a row of its own, so the
  // check must not stop at the first missing file.
  EXPECT_EQ(Rows(5, 7), (std::vector<std::string>{
                            "Checking integrity of Token Files....TOKEN FILE MISSING FOR MODULE #3",
                            "TOKEN FILE MISSING FOR MODULE #12",
                            "Please Press any key to Continue.",
                        }));
  EXPECT_FALSE(implemented_);
  // MAIN has its token file, but one bad module is enough to keep the sources of the others from
  // being generated.
  EXPECT_FALSE(FileExists("MAIN.PAS"));
  EXPECT_FALSE(FileExists("MAKEPRO.BAT"));
}

TEST_F(ConstructPrototype, DamagedTokenFileStopsTheRunBeforeAnyUnit) {
  // Five bytes are no multiple of the 87-byte record, so the size alone gives the file away.
  WriteFileBytes("CUSTIN.TKN", "short");
  keys_.Text("X ");
  EXPECT_FALSE(Run());
  // The line is longer than the screen is wide and goes on on the next row.
  EXPECT_EQ(Crt().RowText(5) + Rows(6, 6)[0],
            "Checking integrity of Token Files....TOKEN FILE OF MODULE #2: SIZE 5 IS NO WHOLE NUMBER OF 87-BYTE "
            "RECORDS");
  EXPECT_FALSE(implemented_);
  EXPECT_FALSE(FileExists("MAIN.PAS"));
  EXPECT_FALSE(FileExists("PROMENUS.DBF"));
}

// A cycle of two menus, and one of eleven that the design menu's tree
// check does not report: both would never compile.
class CircularReference : public ConstructPrototype, public ::testing::WithParamInterface<int> {};

// The ring starts at module 4 and wraps by the remainder: for length 2, module 4 calls 5 and 5
// calls 4 + (2 % 2) = 4. MAIN does not call into it, so the check must also find cycles that
// cannot be reached from the main menu.
TEST_P(CircularReference, Stops) {
  const int length = GetParam();
  for (int k = 0; k < length; ++k) {
    const int m = 4 + k;
    const int next = 4 + (k + 1) % length;
    f_.Module(m, "MENU" + std::to_string(m), "Show" + std::to_string(m), ModuleMenu, {next});
  }
  keys_.Text("X ");
  implemented_ = true;  // a refused run leaves the flag as it was
  EXPECT_FALSE(Run());
  // The error takes the place of "Structure is Correct." on row 3, and the prompt follows at once,
  // so the token files are not looked at. That is why the ring's menus need none.
  EXPECT_EQ(Rows(3, 4), (std::vector<std::string>{"Checking Inter-Relational Dependencies.....Error.",
                                                  "Please Press any key to Continue."}));
  EXPECT_TRUE(implemented_);
  EXPECT_FALSE(FileExists("MAIN.PAS"));
}

// The longest ring fills modules 4 to 40.
INSTANTIATE_TEST_SUITE_P(Lengths, CircularReference, ::testing::Values(2, 11, 37));

TEST_F(ConstructPrototype, NamesThatCannotCompileStopTheRunBeforeAnythingIsGenerated) {
  // Changes the module in place, while its token file stays valid, so the name is the one thing
  // wrong with it.
  f_.Table().Module(2).ModuleName = "ClrScr";
  // A second fault of another kind, so that the test shows both being collected in one run.
  f_.Field(1, 2, "AGE", FieldInteger, 3, 0, "ABC");
  keys_.Text("X ");
  EXPECT_FALSE(Run());
  // Dictionary faults come before module faults, whatever the order in which they were made above.
  // The heading stands on row 1, where a good run has its line about PROTYPES, so the check comes
  // before the first unit is written.
  EXPECT_EQ(Rows(1, 4), (std::vector<std::string>{
                            "Checking Names and Values of the Design....",
                            "DICTIONARY 1, FIELD AGE: INITIAL VALUE ABC IS NO INTEGER FROM -32768 TO 32767",
                            "MODULE #2: MODULE NAME ClrScr IS A NAME THE GENERATED CODE USES",
                            "Please Press any key to Continue.",
                        }));
  EXPECT_FALSE(FileExists("PROTYPES.PAS"));
  EXPECT_FALSE(implemented_);
}

}  // namespace
}  // namespace kovra::testing

/*
 * Runs makepro as a child process in a temporary folder and compares its exit code, its messages
 * and the exact list of files left behind. An Installation supplies the program and its companion
 * units, a helper writes the sources, and most tests share one complete installation. Names in the
 * tests are relative, so the TempFolder has to exist before the first file is written. Several
 * tests change PATH for the child and put it back before their checks. The builds that succeed
 * need a working Free Pascal.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

// makepro as a user meets it: run in the folder of a generated system, from
// an installation whose share/ folder holds the companion units. The
// installations are made here with small stand-ins for the units, so that
// each case shows one thing.
namespace kovra::testing {
namespace {

namespace fs = std::filesystem;

const std::string kBatchLine = "TPC /B /$V- < COMPILER.OPT MAIN\r\n";
// The two option lines differ in B, D, I, R and S; B and R are the ones the program of WriteSystem
// makes visible in its output and exit code.
const std::string kDefaultOptions = " /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-";
const std::string kEverySwitchOff = " /$A- /$B- /$D- /$E- /$F- /$I- /$L- /$N- /$O- /$R- /$S- /$V-";

// The order matters: a test below takes GEN_MENU.PAS by its index 1. CRT.PAS includes
// CRTTABLE.INC, so a test that leaves out the one leaves out the other as well.
const std::vector<std::pair<std::string, std::string>> kCompanionStandIns = {
    {"PROSOURC.PAS", "UNIT PROSOURC;\r\nINTERFACE\r\nIMPLEMENTATION\r\nEND.\r\n"},
    {"GEN_MENU.PAS", "UNIT GEN_MENU;\r\nINTERFACE\r\nIMPLEMENTATION\r\nEND.\r\n"},
    {"CRT.PAS", "UNIT CRT;\r\nINTERFACE\r\nIMPLEMENTATION\r\n{$I CRTTABLE.INC}\r\nEND.\r\n"},
    {"CRTTABLE.INC", "{ the table }\r\n"},
};

// bin/makepro and share/kovra/pascal/ with the companion files, less those
// left out; removed with the object.
class Installation {
 public:
  explicit Installation(const std::vector<std::string>& leftOut = {}, const std::string& prefix = "kovra-makepro-") {
    static int count = 0;
    // The process id keeps test processes that run side by side apart, and the counter keeps apart
    // the installations of one process.
    root_ = fs::temp_directory_path() / (prefix + std::to_string(getpid()) + "-" + std::to_string(count++));
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "share/kovra/pascal");
    // The program is copied, not run from where it was built, so that the share/ folder beside its
    // bin/ is the one made here, with the units a test chose to leave out.
    fs::copy_file(MAKEPRO_PROGRAM, Program());
    for (const auto& [name, text] : kCompanionStandIns) {
      if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) continue;
      WriteFileBytes((root_ / "share/kovra/pascal" / name).string(), text);
    }
  }
  ~Installation() {
    // With an error code remove_all reports a failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // A copy would own the same folder, and the first of the two to go would delete it under the
  // other.
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  std::string Program() const { return (root_ / "bin/makepro").string(); }

 private:
  fs::path root_;
};

// Made at the first call and kept until the process ends, so the tests that need nothing special
// do not each copy the program. It is const because they share it.
const Installation& CompleteInstallation() {
  static const Installation installation;
  return installation;
}

// A unit whose function says when it is called, and a main program that
// calls it where complete Boolean evaluation is needed to reach it, then
// writes past the end of an array, which range checking stops.
void WriteSystem(const std::string& options) {
  WriteFileBytes("MAKEPRO.BAT", kBatchLine);
  WriteFileBytes("COMPILER.OPT", options);
  WriteFileBytes("U1.PAS",
                 "UNIT U1;\r\nINTERFACE\r\nFUNCTION SEEN: BOOLEAN;\r\nIMPLEMENTATION\r\n"
                 "FUNCTION SEEN: BOOLEAN;\r\nBegin\r\n  WRITELN('EVALUATED');\r\n  SEEN := TRUE;\r\nEnd;\r\nEND.\r\n");
  // The index is a variable holding 4 for an array of 1..3, so the error shows when the program
  // runs, not when it is compiled. With B+ the call of SEEN prints EVALUATED although 1 = 1
  // already decides the condition; with B- it is skipped.
  WriteFileBytes("MAIN.PAS",
                 "PROGRAM MAIN;\r\nUSES U1;\r\nVAR A: ARRAY[1..3] OF INTEGER;\r\n    I: INTEGER;\r\nBegin\r\n"
                 "  IF (1 = 1) OR SEEN THEN WRITELN('TRUE');\r\n  I := 4;\r\n  A[I] := 1;\r\n"
                 "  WRITELN('END');\r\nEND.\r\n");
}

TEST(Makepro, BuildsTheMainModuleWithTheSwitchesOfCompilerOpt) {
  TempFolder folder;
  WriteSystem(kDefaultOptions);

  const ProgramRun build = RunProgram(CompleteInstallation().Program(), {});
  ASSERT_EQ(build.ExitCode, 0) << build.Out << build.Err;
  // These six switches are expected together in this order, without B, D, I, R, S and V, which
  // stand among them in COMPILER.OPT.
  EXPECT_NE(build.Out.find("/$A+ /$E- /$F- /$L- /$N- /$O-"), std::string::npos) << build.Out;
  // MAIN is the only new file: compiled units and object files must not stay in the system's
  // folder.
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"COMPILER.OPT", "MAIN", "MAIN.PAS", "MAKEPRO.BAT", "U1.PAS"}));
  const ProgramRun run = RunProgram("./MAIN", {});
  EXPECT_EQ(run.Out, "EVALUATED\nTRUE\n");
  // A Free Pascal program ends with the number of its run-time error, and 201 is the range check
  // error. It comes before the last WRITELN, so END is missing from the output.
  EXPECT_EQ(run.ExitCode, 201) << "range checking stops the program";

  // The second build in the same folder must replace MAIN. EVALUATED disappears without complete
  // evaluation, and END appears without range checking.
  WriteFileBytes("COMPILER.OPT", kEverySwitchOff);
  ASSERT_EQ(RunProgram(CompleteInstallation().Program(), {}).ExitCode, 0);
  const ProgramRun unchecked = RunProgram("./MAIN", {});
  EXPECT_EQ(unchecked.Out, "TRUE\nEND\n");
  EXPECT_EQ(unchecked.ExitCode, 0);
}

TEST(Makepro, ShowsTheCompilersErrorsWithFileAndLineAndEndsWithItsExitCode) {
  TempFolder folder;
  WriteSystem(kDefaultOptions);
  const std::string broken = "UNIT U1;\r\nINTERFACE\r\nIMPLEMENTATION\r\nBegin\r\n  X := 1;\r\nEND.\r\n";
  WriteFileBytes("U1.PAS", broken);

  const ProgramRun build = RunProgram(CompleteInstallation().Program(), {});
  EXPECT_EQ(build.ExitCode, 1);
  // The X stands in the fifth line after two blanks, hence (5,3).
  EXPECT_NE(build.Out.find("U1.PAS(5,3) Error: Identifier not found \"X\""), std::string::npos) << build.Out;
  EXPECT_NE(build.Err.find("makepro: Free Pascal stopped with exit code 1; MAIN is not built."), std::string::npos);
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"COMPILER.OPT", "MAIN.PAS", "MAKEPRO.BAT", "U1.PAS"}));
  EXPECT_EQ(ReadFileBytes("U1.PAS"), broken);
}

// A companion unit that the system's folder holds is taken from there.
TEST(Makepro, TakesACompanionUnitFromTheSystemsFolderBeforeTheInstallation) {
  const Installation withoutMenuUnit({"GEN_MENU.PAS"});
  TempFolder folder;
  WriteSystem(kEverySwitchOff);
  // The one unit the installation lacks is put beside the sources. MAIN does not use it, so the
  // build passes only if the search for companion units accepts the copy in the system's folder.
  WriteFileBytes("GEN_MENU.PAS", kCompanionStandIns[1].second);

  const ProgramRun build = RunProgram(withoutMenuUnit.Program(), {});
  EXPECT_EQ(build.ExitCode, 0) << build.Out << build.Err;
  EXPECT_TRUE(fs::exists("MAIN"));
}

TEST(Makepro, WithoutACompanionUnitSaysWhichAndWhere) {
  // MAIN uses only U1, so the refusal comes from a check of the whole companion set, not from the
  // compiler missing a unit it needs.
  const Installation withoutCrt({"CRT.PAS", "CRTTABLE.INC"});
  TempFolder folder;
  WriteSystem(kDefaultOptions);

  const ProgramRun build = RunProgram(withoutCrt.Program(), {});
  EXPECT_EQ(build.ExitCode, 1);
  // The 57 characters end with the opening bracket; the path after it changes with each run, so
  // only its end is looked for below.
  EXPECT_EQ(build.Err.substr(0, 57), "makepro: companion units missing: CRT.PAS, CRTTABLE.INC (");
  EXPECT_NE(build.Err.find("/share/kovra/pascal/"), std::string::npos) << build.Err;
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"COMPILER.OPT", "MAIN.PAS", "MAKEPRO.BAT", "U1.PAS"}));
}

// DOS took the main module's name in any case: MAKEPRO.BAT edited to
// name it in lower case still builds the upper-case source.
TEST(Makepro, TakesTheMainModuleNamedInAnyCase) {
  TempFolder folder;
  WriteSystem(kDefaultOptions);
  WriteFileBytes("MAKEPRO.BAT", "TPC /B /$V- < COMPILER.OPT main\r\n");
  const ProgramRun build = RunProgram(CompleteInstallation().Program(), {});
  EXPECT_EQ(build.ExitCode, 0) << build.Out << build.Err;
  // The message gives the name of the source as it is in the folder, not as the batch file spells
  // it.
  EXPECT_NE(build.Out.find("makepro: MAIN is built: start it with ./MAIN"), std::string::npos) << build.Out;
  EXPECT_TRUE(fs::exists("MAIN"));
}

// The command it shows can be pasted into a shell: a path with a blank in
// it is quoted.
TEST(Makepro, QuotesAPathWithABlankInTheCommandItShows) {
  const Installation spaced({}, "kovra makepro ");
  TempFolder folder;
  WriteSystem(kDefaultOptions);
  const ProgramRun build = RunProgram(spaced.Program(), {});
  ASSERT_EQ(build.ExitCode, 0) << build.Out << build.Err;
  // The quote has to open before -Fu, so that the shell takes the option and its path as one word,
  // as in '-Fu/tmp/kovra makepro 12-0/share/kovra/pascal/'.
  const std::size_t quote = build.Out.find("'-Fu" + fs::temp_directory_path().string() + "/kovra makepro ");
  EXPECT_NE(quote, std::string::npos) << build.Out;
  EXPECT_NE(build.Out.find("/share/kovra/pascal/' MAIN.PAS\n"), std::string::npos) << build.Out;
}

// A signal during the build: the compiler (a stand-in that waits, with a
// child of its own) ends with makepro, the build folder goes, and makepro
// ends by the signal.
class MakeproStopped : public ::testing::TestWithParam<int> {};

TEST_P(MakeproStopped, RemovesItsBuildFolderEndsTheCompilerAndEndsByTheSignal) {
  TempFolder folder;
  WriteSystem(kDefaultOptions);
  fs::create_directory("fakebin");
  // The compiler runs in a build folder directly inside the system's folder, so ../ puts both pid
  // files beside the sources. The inner quotes leave $$ to the second shell, and exec keeps its
  // process id, so sleeper.pid names the sleep itself. The full paths are needed because PATH
  // holds nothing but fakebin.
  WriteFileBytes("fakebin/fpc",
                 "#!/bin/sh\necho $$ > ../compiler.pid\n/bin/sh -c 'echo $$ > ../sleeper.pid; exec /bin/sleep 60'\n");
  fs::permissions("fakebin/fpc", fs::perms::owner_all);
  const std::string path = getenv("PATH");
  // PATH is changed before the fork, so the child inherits it and has only to call execl.
  setenv("PATH", (fs::current_path() / "fakebin").string().c_str(), 1);
  const pid_t makepro = fork();
  if (makepro == 0) {
    execl(CompleteInstallation().Program().c_str(), "makepro", static_cast<char*>(nullptr));
    // If execl fails, _exit ends the child without running static destructors, which could remove
    // the installation the parent still uses.
    _exit(127);
  }
  // Restored before the first assertion, since a failing ASSERT leaves the test at once and later
  // tests need the real compiler.
  setenv("PATH", path.c_str(), 1);
  ASSERT_GT(makepro, 0);
  // Waits up to 500 times 10 ms, five seconds. sleeper.pid is the later of the two files, so once
  // it exists both processes have started.
  for (int wait = 0; wait < 500 && !fs::exists("sleeper.pid"); ++wait) usleep(10000);
  ASSERT_TRUE(fs::exists("sleeper.pid"));
  // The shell creates the file before echo fills it, so a little more time lets the process id be
  // written and sleep take over.
  usleep(50000);
  kill(makepro, GetParam());
  int status = 0;
  ASSERT_EQ(waitpid(makepro, &status, 0), makepro);
  // The parent must see a death by signal, not an ordinary exit with some code, so makepro has to
  // end by the signal itself after cleaning up.
  EXPECT_TRUE(WIFSIGNALED(status)) << status;
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), GetParam());
  }
  for (const char* file : {"compiler.pid", "sleeper.pid"}) {
    const pid_t pid = std::stoi(ReadFileBytes(file));
    bool gone = false;
    for (int wait = 0; wait < 200 && !gone; ++wait) {
      // Signal 0 delivers nothing and only asks whether the process exists. An ended process still
      // counts until its parent collects it, so each gets up to 200 times 10 ms, two seconds, to
      // vanish.
      gone = kill(pid, 0) != 0;
      if (!gone) usleep(10000);
    }
    EXPECT_TRUE(gone) << file;
  }
  // The pid files and fakebin are the test's own; a build folder left behind would show up as one
  // more entry.
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"COMPILER.OPT", "MAIN.PAS", "MAKEPRO.BAT", "U1.PAS",
                                                        "compiler.pid", "fakebin", "sleeper.pid"}));
}

// sigabbrev_np gives TERM, HUP and INT, which become the ends of the test names.
INSTANTIATE_TEST_SUITE_P(Signals, MakeproStopped, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& test) { return std::string(sigabbrev_np(test.param)); });

TEST(Makepro, WithoutFreePascalNamesTheDebianPackage) {
  TempFolder folder;
  WriteSystem(kDefaultOptions);
  const std::string path = getenv("PATH");
  // makepro itself is started by its full path, so it still runs; only its search for the compiler
  // finds nothing. 127 is the code a shell gives for a command it cannot find.
  setenv("PATH", "/nonexistent", 1);
  const ProgramRun build = RunProgram(CompleteInstallation().Program(), {});
  setenv("PATH", path.c_str(), 1);

  EXPECT_EQ(build.ExitCode, 127);
  EXPECT_NE(build.Err.find("install the Debian package fp-compiler"), std::string::npos) << build.Err;
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"COMPILER.OPT", "MAIN.PAS", "MAKEPRO.BAT", "U1.PAS"}));
}

// The smallest system that has all three files makepro asks for, so a failure case can spoil one
// of them and be sure the others are not the reason.
void WriteSystemWithOptions(const std::string& options) {
  WriteFileBytes("MAKEPRO.BAT", kBatchLine);
  WriteFileBytes("MAIN.PAS", "PROGRAM MAIN;\r\nBegin\r\nEND.\r\n");
  WriteFileBytes("COMPILER.OPT", options);
}

// Each case must end with 1, except the needless argument, which is a usage error and ends with 2.
// The folder lists contain just what the preparation made, so a leftover of makepro fails the
// case.
const std::vector<ToolFailureCase> kFailureCases = {
    {"NoBatchFile",
     [] { WriteFileBytes("MAIN.PAS", ""); },
     {},
     {},
     1,
     "",
     "makepro: there is no MAKEPRO.BAT here",
     {"MAIN.PAS"},
     "",
     ""},
    {"BatchFileIsAFolder",
     [] { fs::create_directory("MAKEPRO.BAT"); },
     {},
     {},
     1,
     "",
     "makepro: MAKEPRO.BAT cannot be read: not a regular file.",
     {"MAKEPRO.BAT"},
     "",
     ""},
    {"BatchFileOfAnotherKind",
     [] { WriteFileBytes("MAKEPRO.BAT", "COPY A B\r\n"); },
     {},
     {},
     1,
     "",
     "makepro: MAKEPRO.BAT does not hold the line Construct Prototype writes",
     {"MAKEPRO.BAT"},
     "",
     ""},
    {"MainModuleNamedWithAPath",
     [] { WriteFileBytes("MAKEPRO.BAT", "TPC /B /$V- < COMPILER.OPT ../MAIN\r\n"); },
     {},
     {},
     1,
     "",
     "makepro: MAKEPRO.BAT names the main module \"../MAIN\", which is not a plain file name",
     {"MAKEPRO.BAT"},
     "",
     ""},
    {"MainModuleNamedAsAnOption",
     [] { WriteFileBytes("MAKEPRO.BAT", "TPC /B /$V- < COMPILER.OPT -Fu/tmp\r\n"); },
     {},
     {},
     1,
     "",
     "makepro: MAKEPRO.BAT names the main module \"-Fu/tmp\"",
     {"MAKEPRO.BAT"},
     "",
     ""},
    {"MainSourceMissing",
     [] { WriteFileBytes("MAKEPRO.BAT", kBatchLine); },
     {},
     {},
     1,
     "",
     "makepro: MAIN.PAS, the main module MAKEPRO.BAT names, is not here.",
     {"MAKEPRO.BAT"},
     "",
     ""},
    {"NoCompilerOptions",
     [] {
       // Written in full and then reduced by one file, so that nothing but COMPILER.OPT is
       // missing.
       WriteSystemWithOptions("");
       fs::remove("COMPILER.OPT");
     },
     {},
     {},
     1,
     "",
     "makepro: there is no COMPILER.OPT here",
     {"MAIN.PAS", "MAKEPRO.BAT"},
     "",
     ""},
    {"DamagedCompilerOptions",
     [] { WriteSystemWithOptions(" /$A+ /$B+ garbage"); },
     {},
     {},
     1,
     "",
     "makepro: COMPILER.OPT is damaged",
     {"COMPILER.OPT", "MAIN.PAS", "MAKEPRO.BAT"},
     "COMPILER.OPT",
     " /$A+ /$B+ garbage"},
    {"CompilerOptionsTooLarge",
     [] { WriteSystemWithOptions(std::string(100000, ' ')); },
     {},
     {},
     1,
     "",
     "makepro: COMPILER.OPT cannot be read: larger than 4096 bytes.",
     {"COMPILER.OPT", "MAIN.PAS", "MAKEPRO.BAT"},
     "",
     ""},
    // A conflict a merge of hand changes left: every marker named, and
    // nothing compiled (only lines of exactly seven marks count).
    {"ConflictMarkersLeft",
     [] {
       WriteSystemWithOptions(" /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-");
       WriteFileBytes("CALC.PAS",
                      "UNIT CALC;\r\n<<<<<<<< eight\r\n<<<<<<< your changes\r\n  X := 1;\r\n=======\r\n"
                      "  { * Sum * }\r\n>>>>>>> generated\r\n{ ======= }\r\nEND.\r\n");
     },
     {},
     {},
     1,
     "",
     "makepro: CALC.PAS line 3: <<<<<<< your changes\n"
     "makepro: CALC.PAS line 5: =======\n"
     "makepro: CALC.PAS line 7: >>>>>>> generated\n"
     "makepro: the sources above hold conflicts between your changes and the generated text: keep the lines you "
     "want between the markers, delete the marker lines, then run makepro again. Nothing was compiled.\n",
     {"CALC.PAS", "COMPILER.OPT", "MAIN.PAS", "MAKEPRO.BAT"},
     "",
     ""},
    {"AnArgument", [] {}, {"MAIN"}, {}, 2, "", "makepro: it takes no arguments", {}, "", ""},
};

class MakeproFailure : public ::testing::TestWithParam<ToolFailureCase> {};

TEST_P(MakeproFailure, SaysWhyAndLeavesTheFolderAsItWas) {
  // With the complete installation no case can fail for want of a companion unit.
  ExpectToolFailure(CompleteInstallation().Program(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeproFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& test) { return test.param.Name; });

// A unit compiles as a program does, into nothing to start: makepro says
// so and fails.
TEST(Makepro, RefusesAMainModuleThatIsAUnit) {
  TempFolder folder;
  WriteSystemWithOptions(kDefaultOptions);
  // Has to come after WriteSystemWithOptions, which writes a MAIN.PAS that is a program.
  WriteFileBytes("MAIN.PAS", "UNIT MAIN;\r\nINTERFACE\r\nIMPLEMENTATION\r\nEND.\r\n");
  const ProgramRun build = RunProgram(CompleteInstallation().Program(), {});
  EXPECT_EQ(build.ExitCode, 1);
  EXPECT_NE(build.Err.find("makepro: MAIN.PAS, the main module MAKEPRO.BAT names, is no program but a unit"),
            std::string::npos)
      << build.Err;
  // The compiler accepts a unit, so its success alone must not lead to the message that MAIN is
  // built.
  EXPECT_EQ(build.Out.find(" is built"), std::string::npos) << build.Out;
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"COMPILER.OPT", "MAIN.PAS", "MAKEPRO.BAT"}));
}

}  // namespace
}  // namespace kovra::testing

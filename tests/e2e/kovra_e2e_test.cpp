/*
 * Runs the built workbench on a pseudo-terminal and judges it by the screen cells the emulator
 * holds, by how the process ends and by the files in the test's folder. A test sends keys and then
 * waits with SeeAt, See or Until before it reads cells, because output is taken in during such
 * calls and they also let the drawing finish. The emulator keeps the last screen after the program
 * has ended, so what a run leaves on the normal screen is read after WaitExit. The last test runs
 * the program with no terminal.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "harness/built_programs.h"
#include "harness/faked_clock.h"
#include "harness/workbench_test.h"
#include "tests/support/run_program.h"

namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;

class Workbench : public WorkbenchTest {
 protected:
  // Code page 437 glyph 26 is the right arrow. Column 25 is fixed, so this holds for a screen that
  // is not shifted inwards, as on 80 x 25.
  bool PointerOn(int row) { return terminal.Cp437At(25, row) == 26; }
  // Returns as soon as the answer is sent, so a caller that needs the program gone must call
  // WaitExit next. A failed assertion here ends this helper, not the calling test.
  void Quit() {
    terminal.SendKeys("<Esc>");
    ASSERT_TRUE(SeeAt(36, 6, " QUIT ?? "));
    terminal.SendText("y");
  }
};

TEST_F(Workbench, StartUpScreensAndMainMenuLayout) {
  StartAtTitle();
  EXPECT_TRUE(terminal.InAlternateScreen());
  // 201 and 188 are the top left and bottom right corners of a double-line frame, which therefore
  // spans columns 1 to 79 and rows 1 to 23.
  EXPECT_EQ(terminal.Cp437At(1, 1), 201);
  EXPECT_EQ(terminal.Cp437At(79, 23), 188);
  EXPECT_EQ(terminal.Foreground(35, 2), 14);
  EXPECT_EQ(terminal.Background(35, 2), 1);
  EXPECT_EQ(terminal.TextAt(24, 24, 33), "Please Press any key to Continue.");
  // Row 24 lies below the frame, whose blue background must not run on into it.
  EXPECT_EQ(terminal.Background(30, 24), 0);

  terminal.SendText("x");
  ASSERT_TRUE(SeeAt(27, 13, "SERIAL #0A"));
  EXPECT_EQ(terminal.TextAt(21, 10, 14), "REGISTERED TO:");
  EXPECT_EQ(terminal.Cp437At(18, 4), 201);

  terminal.SendText("x");
  ASSERT_TRUE(InMainMenu());
  // An item has its number in column 23, a hyphen in 25 and its name from 27. The pointer takes
  // the hyphen's place, so item 1 is read from its name on, while item 2 can be read whole.
  EXPECT_EQ(terminal.TextAt(27, 9, 18), "Project Management");
  EXPECT_EQ(terminal.TextAt(23, 10, 17), "2 - Vendor Editor");
  EXPECT_TRUE(PointerOn(9));
  EXPECT_EQ(terminal.TextAt(23, 17, 35), "Load, Save, Kill, or Edit a Project");
  EXPECT_EQ(terminal.TextAt(23, 19, 34), "Use Arrow keys then press [RETURN]");
  EXPECT_EQ(terminal.Cp437At(18, 5), 218);
  EXPECT_EQ(terminal.Cp437At(61, 20), 217);
  EXPECT_EQ(terminal.Cp437At(30, 7), 220);
  EXPECT_EQ(terminal.Foreground(23, 9), 15);
  EXPECT_EQ(terminal.Background(23, 9), 1);
  EXPECT_EQ(terminal.Background(1, 12), 1);
  // Date and time line and bytes-free line: blue on light grey.
  EXPECT_EQ(terminal.TextAt(2, 1, 6), "DATE: ");
  EXPECT_EQ(terminal.TextAt(66, 1, 6), "TIME: ");
  EXPECT_EQ(terminal.Foreground(2, 1), 1);
  EXPECT_EQ(terminal.Background(2, 1), 7);
  // The figures around this phrase depend on the disk, so the row is searched for the fixed words
  // instead of being compared whole.
  EXPECT_TRUE(terminal.RowText(24).find(" bytes free remaining on current drive of ") != std::string::npos);
  EXPECT_EQ(terminal.Background(1, 24), 7);
}

TEST_F(Workbench, FramesAndPointerShowUnderThePlainCLocale) {
  // These entries replace the harness's LANG=C.UTF-8, and LC_ALL is removed for the child, so
  // nothing overrides the C locale. The frame must come out as the same glyphs all the same.
  StartAtTitle(BuiltProgram("kovra"), {{"LANG", "C"}, {"LC_CTYPE", "C"}});
  EXPECT_EQ(terminal.Cp437At(1, 1), 201);
  EXPECT_EQ(terminal.Cp437At(79, 23), 188);
  terminal.SendText("xx");
  ASSERT_TRUE(InMainMenu());
  EXPECT_EQ(terminal.Cp437At(18, 5), 218);
  EXPECT_TRUE(PointerOn(9));
}

TEST_F(Workbench, DateLineUnderAFixedClock) {
  StartAtMainMenu(FakedClockEnvironment("1989-03-07 09:05:03"));
  // 1989-03-07 appears with month and day lacking their leading zeros.
  EXPECT_EQ(terminal.TextAt(2, 1, 23), "DATE: Tuesday, 3/7/1989");
  EXPECT_EQ(terminal.TextAt(66, 1, 8), "TIME: 09");
}

TEST_F(Workbench, PointerWrapsAndMovesWithTheArrows) {
  StartAtMainMenu();
  // The items stand in rows 9 to 15. Up from the first wraps to row 15, Down from there wraps back
  // to row 9, and two more Downs reach row 11.
  terminal.SendKeys("<Up>");
  ASSERT_TRUE(Until([&] { return PointerOn(15); }));
  EXPECT_EQ(terminal.TextAt(23, 17, 34), "Exit Program, Clear Project Memory");
  // The pointer has left item 1, so its hyphen must be back.
  EXPECT_EQ(terminal.TextAt(25, 9, 1), "-");
  terminal.SendKeys("<Down>");
  ASSERT_TRUE(Until([&] { return PointerOn(9); }));
  terminal.SendKeys("<Down><Down>");
  ASSERT_TRUE(Until([&] { return PointerOn(11); }));
  // The text is 34 characters long and item 1's is 35, so the two blanks at the end show that
  // nothing of a longer description is left behind.
  EXPECT_EQ(terminal.TextAt(23, 17, 36), "Design General Solution Algorithms  ");
  terminal.Send("\x1b[B\x1bOA");  // both forms of the cursor keys, whatever mode the terminal is in
  // Down and Up cancel out, so the pointer is on row 11 before the keys arrive as well; the wait
  // for settling inside Until is what makes the check count. The second half catches an Esc read
  // on its own, which would open the quit box.
  ASSERT_TRUE(Until([&] { return PointerOn(11) && !terminal.ScreenContains(" QUIT ?? "); }));
  terminal.SendKeys("<PgUp><F1>");  // other extended keys change nothing
  Quiet();
  EXPECT_TRUE(PointerOn(11));
}

TEST_F(Workbench, EnterOnTheExitItemAndQuitBoxAnswers) {
  StartAtMainMenu();
  terminal.SendKeys("<Up><Enter>");
  ASSERT_TRUE(SeeAt(36, 6, " QUIT ?? "));
  EXPECT_EQ(terminal.Background(30, 8), 3);
  EXPECT_EQ(terminal.Foreground(30, 8), 0);
  terminal.SendText("n");
  // The box writes over row 6 from column 36, across the title that starts in column 31. Seeing
  // the whole title again therefore proves that the box has gone.
  ASSERT_TRUE(SeeAt(31, 6, "KOVRA V1.2 MAIN MENU"));
  EXPECT_TRUE(PointerOn(9));  // a freshly drawn menu starts on item 1
  terminal.SendText("e");     // hot keys match in either case
  ASSERT_TRUE(SeeAt(36, 6, " QUIT ?? "));
  // Enter alone counts as a no: the menu comes back and the program still has to be quit below.
  terminal.SendKeys("<Enter>");
  ASSERT_TRUE(InMainMenu());
  Quit();
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);
  EXPECT_EQ(status->code, 0);
}

TEST_F(Workbench, EndRunBoxStaysOnTheNormalScreen) {
  StartAtMainMenu();
  Quit();
  ASSERT_TRUE(terminal.WaitExit().has_value());
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.CursorVisible());
  // The four double-line corners put the box at columns 20 to 60, rows 8 to 20.
  EXPECT_EQ(terminal.Cp437At(20, 8), 201);
  EXPECT_EQ(terminal.Cp437At(60, 8), 187);
  EXPECT_EQ(terminal.Cp437At(20, 20), 200);
  EXPECT_EQ(terminal.Cp437At(60, 20), 188);
  EXPECT_EQ(terminal.TextAt(26, 9, 29), "*** END RUN OF KOVRA V1.2 ***");
  EXPECT_EQ(terminal.TextAt(26, 11, 29), "BE SURE TO BACK UP YOUR DATA.");
  EXPECT_EQ(terminal.TextAt(23, 18, 36), "Be sure to look for the next version");
  EXPECT_EQ(terminal.TextAt(26, 19, 30), "where \"C\" will be implemented.");
  EXPECT_EQ(terminal.Foreground(26, 9), 11);
  EXPECT_EQ(terminal.Background(40, 15), 1);
  // The cursor must be left at the start of a line, so that what is printed next does not begin in
  // the middle of the box.
  EXPECT_EQ(terminal.Cursor().column, 1);
}

TEST_F(Workbench, SetupIsSavedAndShownAfterARestart) {
  StartAtMainMenu();
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(25, 3, "KOVRA V1.2 SYSTEM CONFIGURATION"));
  EXPECT_EQ(terminal.TextAt(52, 8, 5), "TRUE ");
  terminal.SendText("Ann Analyst\r");
  Quiet();
  terminal.SendText("Acme Systems\r");
  Quiet();
  // Enter keeps a switch as it is, while a blank before it flips the value. Together with the two
  // names this answers five fields, and the last Enter saves them.
  terminal.SendText("\r \r\r");  // direct video kept, snow check flipped, Ctrl-Break kept
  ASSERT_TRUE(SeeAt(27, 13, "SERIAL #1B"));
  EXPECT_EQ(terminal.TextAt(35, 10, 11), "Ann Analyst");
  EXPECT_EQ(terminal.TextAt(35, 11, 12), "Acme Systems");
  terminal.SendText("x");
  ASSERT_TRUE(InMainMenu());
  Quit();
  ASSERT_TRUE(terminal.WaitExit().has_value());
  // The exact length is pinned, so a change to the size of the saved settings fails here.
  EXPECT_EQ(fs::file_size(folder.Path() / "KOVRASYS.CFG"), 56u);

  // The new process shares nothing with the first but the folder, so the names and the serial seen
  // below must come from the saved file.
  Restart();
  terminal.SendText("x");
  ASSERT_TRUE(SeeAt(27, 13, "SERIAL #1B"));
  EXPECT_EQ(terminal.TextAt(35, 11, 12), "Acme Systems");
}

TEST_F(Workbench, LineEditingKeysFromTheTerminal) {
  StartAtMainMenu();
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(25, 3, "KOVRA V1.2 SYSTEM CONFIGURATION"));
  terminal.SendText("HELLO\r");  // owner
  ASSERT_TRUE(Quiet());
  // Four Enters, for the company and the three switches, bring the configuration screen up again.
  terminal.SendText("\r\r\r\r");  // company and switches kept
  ASSERT_TRUE(SeeAt(35, 10, "HELLO"));
  terminal.SendText("x");
  ASSERT_TRUE(InMainMenu());
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(35, 5, "HELLO"));
  // End, a character, Home, Right, Backspace over it and Left: only moves.
  terminal.SendKeys("<End>!<Home><Right><BS><Left><End><Left><Enter>");
  ASSERT_TRUE(Quiet());
  terminal.SendText("\r\r\r\r");
  ASSERT_TRUE(SeeAt(27, 13, "SERIAL #2C"));
  // Underscores fill the unused cells of a field, so the four after HELL show that nothing is kept
  // behind the cut.
  EXPECT_EQ(terminal.TextAt(35, 10, 8), "HELL____");  // Enter cut at the cursor
}

TEST_F(Workbench, DosShellThereAndBack) {
  StartAtMainMenu();
  terminal.SendText("5");
  ASSERT_TRUE(See("KOVRA: SYSTEM WINDOW TO DOS."));
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.ScreenContains("Type EXIT To Return To KOVRA V1.2"));
  terminal.SendText("echo shell-was-here\r");
  ASSERT_TRUE(See("shell-was-here"));
  // Leaves the terminal set to red on green as the shell ends. The colour checks below fail if the
  // workbench redraws without setting its own colours again.
  terminal.SendText("printf '\\033[31;42m'; exit\r");
  ASSERT_TRUE(InMainMenu());
  EXPECT_TRUE(terminal.InAlternateScreen());
  EXPECT_EQ(terminal.Foreground(23, 9), 15);
  EXPECT_EQ(terminal.Background(23, 9), 1);
  EXPECT_EQ(terminal.Background(1, 22), 1);
}

TEST_F(Workbench, HelpItemWithoutTheHelpViewer) {
  // A copy of the workbench alone in a folder: no help viewer beside it,
  // nor on the PATH.
  const fs::path lonely = folder.Path() / "kovra";
  fs::copy_file(BuiltProgram("kovra"), lonely);
  StartAtTitle(lonely.string(), {{"PATH", "/usr/bin:/bin"}});
  terminal.SendText("xx");
  ASSERT_TRUE(InMainMenu());
  terminal.SendText("6");
  ASSERT_TRUE(See("Sorry, I was not able to execute KOVRAHLP.EXE."));
  EXPECT_EQ(terminal.TextAt(1, 3, 70), " 1- KOVRAHLP.EXE is not in the current directory of the current drive.");
  EXPECT_EQ(terminal.TextAt(1, 7, 33), "Please Press any key to Continue.");
  terminal.SendText("x");
  ASSERT_TRUE(InMainMenu());
}

TEST_F(Workbench, HelpItemFindsTheHelpViewerOnThePath) {
  // The workbench alone in one folder, the help viewer in another on the PATH.
  const fs::path alone = folder.Path() / "alone";
  const fs::path tools = folder.Path() / "tools";
  fs::create_directories(alone);
  fs::create_directories(tools);
  fs::copy_file(BuiltProgram("kovra"), alone / "kovra");
  fs::copy_file(BuiltProgram("kovrahlp"), tools / "kovrahlp");
  StartAtTitle((alone / "kovra").string(), {{"PATH", tools.string() + ":/usr/bin:/bin"}});
  terminal.SendText("xx");
  ASSERT_TRUE(InMainMenu());
  terminal.SendText("6");
  // The viewer is still running when the test ends. The fixture's terminal is destroyed before its
  // folder, so the program is stopped before the folder is removed.
  ASSERT_TRUE(See("KOVRA V1.2 MAIN HELP MENU"));
  EXPECT_FALSE(terminal.ScreenContains("Sorry, I was not able to execute KOVRAHLP.EXE."));
}

TEST_F(Workbench, RuntimeErrorRestoresTheTerminal) {
  // The directory does not hinder the start; the error comes when the five Enters below accept the
  // settings and the file has to be written.
  fs::create_directory(folder.Path() / "KOVRASYS.CFG");  // a folder where the file should be
  StartAtMainMenu();
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(25, 3, "KOVRA V1.2 SYSTEM CONFIGURATION"));
  terminal.SendText("\r\r\r\r\r");
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);
  EXPECT_EQ(status->code, 5);
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.ScreenContains("Runtime error 5 at 0000:0000."));
  EXPECT_TRUE(terminal.ScreenContains("KOVRASYS.CFG"));
}

TEST_F(Workbench, SigtermRestoresTheTerminal) {
  StartAtMainMenu();
  terminal.SendSignal(SIGTERM);
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  // The program gives the terminal back and still ends by the signal itself, not with an exit
  // code, so its parent can see the real cause.
  EXPECT_FALSE(status->exited);
  EXPECT_EQ(status->signal, SIGTERM);
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.CursorVisible());
}

TEST_F(Workbench, SmallTerminalAsksToBeEnlarged) {
  StartOptions options;
  options.argv = {BuiltProgram("kovra")};
  options.workingDirectory = folder.Path();
  options.rows = 20;
  options.columns = 70;
  // Started directly, because StartAtTitle would wait for a title that a 70 x 20 terminal does not
  // show. That is also why the working folder is set by hand above.
  terminal.Start(options);
  ASSERT_TRUE(See("Please enlarge the terminal to at least 80 x 25"));
  terminal.Resize(25, 80);
  ASSERT_TRUE(SeeAt(35, 2, "K.O.V.R.A."));
  EXPECT_EQ(terminal.Cp437At(1, 1), 201);
}

TEST_F(Workbench, CtrlCEndsTheProgramOnlyWithBreakCheckOn) {
  StartAtMainMenu();
  terminal.SendCtrlC();
  Quiet();
  // Quiet returns true for a program that has ended, too, so the exit status has to be looked at
  // as well.
  ASSERT_FALSE(terminal.Exit().has_value());  // ignored while the switch is off
  terminal.SendText("4");
  ASSERT_TRUE(SeeAt(25, 3, "KOVRA V1.2 SYSTEM CONFIGURATION"));
  terminal.SendText("\r\r\r\r \r");  // Ctrl-Break switch flipped on
  ASSERT_TRUE(SeeAt(27, 13, "SERIAL #1B"));
  terminal.SendText("x");
  ASSERT_TRUE(InMainMenu());
  terminal.SendCtrlC();
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  // With the switch on, Ctrl-C is an ordinary exit with code 255, unlike the signal tests, where
  // the process is killed.
  EXPECT_EQ(status->code, 255);
  EXPECT_FALSE(terminal.InAlternateScreen());
}

TEST_F(Workbench, KeypadKeysInApplicationMode) {
  StartAtMainMenu();
  terminal.SendText("2");
  ASSERT_TRUE(See("KOVRA V1.2 VENDOR MENU"));
  terminal.Send("\x1bOq");  // keypad 1, as tmux sends it: item 1, the menu stays
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 1 "));
  terminal.SendText("ACME");
  terminal.Send("\x1bOM");  // keypad Enter ends the field
  // The cursor at the start of row 8, the next field, shows that keypad Enter ended the one in row
  // 7.
  ASSERT_TRUE(Until([&] { return terminal.Cursor() == Position{35, 8}; }));
  EXPECT_EQ(terminal.TextAt(35, 7, 5), "ACME_");
  // In application mode the keypad sends ESC O and a letter: r is 2, s is 3 and k is the plus
  // sign, so the field must read 23+.
  terminal.Send("\x1bOr\x1bOs\x1bOk");  // keypad 2, 3 and +
  ASSERT_TRUE(SeeAt(35, 8, "23+_"));
}

// A fixture of its own because TEST_P needs a parameter; deriving from Workbench keeps the
// start-up helpers.
class FatalSignal : public Workbench, public ::testing::WithParamInterface<int> {};

TEST_P(FatalSignal, RestoresTheTerminalAndEndsAsTheSignalDoes) {
  StartAtMainMenu();
  terminal.SendSignal(GetParam());
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->exited);
  EXPECT_EQ(status->signal, GetParam());
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.CursorVisible());
}

// The default action of these signals is to end the process. SIGTERM has a test of its own above.
INSTANTIATE_TEST_SUITE_P(Signals, FatalSignal,
                         ::testing::Values(SIGUSR1, SIGPIPE, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& signal) {
                           // Gives the name without its prefix, such as USR1, so a failing case is
                           // named by its signal instead of an index. The function is a glibc
                           // extension.
                           return std::string(sigabbrev_np(signal.param));
                         });

// The shell's start-up file is no file of a temporary folder that another
// user could swap (TMPDIR here is everyone's to write, without the sticky
// bit, and stays empty); the user's own start-up file is read after it,
// whatever its name holds.
TEST_F(Workbench, ExitInCapitalsLeavesTheDosShell) {
  // Blanks, quotes and a literal $HOME are part of the name, so the file is found only if the path
  // is passed on without being split or expanded.
  const fs::path own = folder.Path() / "own \"quoted\" $HOME.rc";
  std::ofstream(own) << "echo OWN-START-UP-READ\n";
  const fs::path temporary = folder.Path() / "tmp";
  fs::create_directory(temporary);
  fs::permissions(temporary, fs::perms::all);
  StartAtTitle(BuiltProgram("kovra"), {{"ENV", own.string()}, {"TMPDIR", temporary.string()}});
  terminal.SendText("xx");
  ASSERT_TRUE(InMainMenu());
  terminal.SendText("5");
  ASSERT_TRUE(See("OWN-START-UP-READ"));  // the user's own start-up file is still read
  // Checked while the shell is still running, so a start-up file placed there just for the time of
  // the shell would be noticed.
  EXPECT_TRUE(fs::is_empty(temporary));
  // The typed line shows $ENV unexpanded, so the path in brackets can only be the shell's answer.
  // It must be the user's own value.
  terminal.SendText("echo \"[$ENV]\"\r");
  EXPECT_TRUE(See("[" + own.string() + "]"));
  // A POSIX shell has no command of this name in capitals, so leaving this way rests on what the
  // workbench sets up for it.
  terminal.SendText("EXIT\r");
  ASSERT_TRUE(InMainMenu());
  EXPECT_TRUE(terminal.InAlternateScreen());
  // And Ctrl-D, as before.
  terminal.SendText("5");
  ASSERT_TRUE(See("KOVRA: SYSTEM WINDOW TO DOS."));
  // Ctrl-D on an empty line is the end of input to the shell.
  terminal.SendText("\x04");
  ASSERT_TRUE(InMainMenu());
}

TEST_F(Workbench, SigtermDuringTheDosShellReachesTheShellFirst) {
  const fs::path temporary = folder.Path() / "tmp";
  fs::create_directory(temporary);
  StartAtTitle(BuiltProgram("kovra"), {{"TMPDIR", temporary.string()}});
  terminal.SendText("xx");
  ASSERT_TRUE(InMainMenu());
  terminal.SendText("5");
  ASSERT_TRUE(See("KOVRA: SYSTEM WINDOW TO DOS."));
  // The quotes keep the typed line from showing what the shell answers.
  terminal.SendText("trap 'echo THE-SHELL-GOT-''TERM; exit 0' TERM; echo TRAP-''SET\r");
  // The signal must not be sent before the trap is in place, or the shell would not answer it with
  // the text looked for below.
  ASSERT_TRUE(See("TRAP-SET"));
  terminal.SendSignal(SIGTERM);
  // The workbench waits for the shell, which runs its trap once the line
  // it is reading ends.
  terminal.PumpUntilQuiet(Milliseconds(200));
  EXPECT_FALSE(terminal.Exit().has_value());
  // An empty line is enough to end the shell's read. The trap then runs and the shell exits with
  // 0, yet the workbench must still end by SIGTERM.
  terminal.SendText("\r");
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->exited);
  EXPECT_EQ(status->signal, SIGTERM);
  EXPECT_TRUE(terminal.ScreenContains("THE-SHELL-GOT-TERM"));
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(fs::is_empty(temporary));  // the shell's start-up file is gone too
}

TEST_F(Workbench, WritePastTheFileSizeLimitIsADiskWriteError) {
  StartOptions options;
  // With sh -c the first argument after the script becomes $0, so "$0" "$@" is the program with
  // its arguments. A limit of 0 makes the first byte written to a file fail, and exec keeps the
  // process, so the status read below is the workbench's.
  options.wrapper = {"/bin/sh", "-c", "ulimit -f 0 && exec \"$0\" \"$@\""};
  options.argv = {BuiltProgram("kovra")};
  StartAtTitle(options);
  PassTheStartScreens();
  terminal.SendText("21");  // the vendor menu, adding
  ASSERT_TRUE(SeeAt(27, 5, "ADDING RECORD NUMBER 1 "));
  // Eight Enters: one ends the name and seven leave the other fields empty.
  terminal.SendText("ACME\r\r\r\r\r\r\r\r");
  ASSERT_TRUE(SeeAt(21, 24, "IS THE ABOVE VENDOR DATA CORRECT (Y/N) ?"));
  terminal.SendText("y");
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);  // not ended by SIGXFSZ
  EXPECT_EQ(status->code, 101);
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.ScreenContains("Runtime error 101 at 0000:0000."));
  EXPECT_TRUE(terminal.ScreenContains("KOVRAVDR.DBF"));
}

// The process whose parent is `parent`, or 0 when there is none.
pid_t ChildOf(pid_t parent) {
  pid_t found = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Process folders in /proc have names of digits alone; the rest, such as "self", is passed
    // over.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    // A process may end between the listing and the reading. Its line is then empty and it is
    // skipped.
    if (close == std::string::npos) continue;
    // The name in brackets may itself hold blanks or brackets, hence the search for the last one.
    // In "4321 (kovrahlp) S 4300" it is at index 14, and from index 16 on the state S and the
    // parent 4300 are read.
    std::istringstream fields(line.substr(close + 2));
    std::string state;
    pid_t ppid = 0;
    fields >> state >> ppid;
    if (ppid == parent) found = static_cast<pid_t>(std::stoi(name));
  }
  return found;
}

TEST_F(Workbench, SighupWhileTheHelpViewerRunsEndsTheViewerFirst) {
  StartAtMainMenu();
  terminal.SendText("6");
  ASSERT_TRUE(See("KOVRA V1.2 MAIN HELP MENU"));
  const pid_t viewer = ChildOf(terminal.ChildPid());
  // Needed for the check at the end as well: kill with process 0 addresses the test's own group
  // and would succeed.
  ASSERT_NE(viewer, 0);
  terminal.SendSignal(SIGHUP);
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->exited);
  EXPECT_EQ(status->signal, SIGHUP);
  // Signal 0 only asks whether the process exists. An ended child that nobody has waited for still
  // counts as existing, so a failure means it was reaped too.
  EXPECT_NE(kill(viewer, 0), 0);  // passed on, waited for and gone before the workbench ended
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.CursorVisible());
}

TEST(WorkbenchWithoutATerminal, SaysWhyOnStandardError) {
  const kovra::testing::ProgramRun run = kovra::testing::RunProgram(BuiltProgram("kovra"), {});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Err.find("standard input is not a terminal"), std::string::npos) << run.Err;
  // Standard output must stay empty: no screen control sequences may go to a pipe or file when
  // there is no terminal.
  EXPECT_EQ(run.Out, "");
}

}  // namespace
}  // namespace kovra::e2e

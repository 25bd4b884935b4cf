/*
 * Checks how a failed file operation ends the program. The errno and the action together give a
 * DOS error number, which becomes both the number in the message and the exit code. The mapping is
 * tested as a plain function; the reports end the process, so each runs in the child of a death
 * test.
 */
#include "common/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

namespace kovra {
namespace {

TEST(DosErrorNumber, MapsTheSystemsCausesOnce) {
  struct Case {
    int errnoValue;
    FileAction action;
    int dosError;
  };
  // The action counts as well as the errno: EPIPE is 5 on opening, 100 on reading and 101 on
  // closing.
  for (const Case& c : {
           Case{ENOENT, FileAction::Open, 2},
           Case{ENOTDIR, FileAction::Open, 3},
           Case{EMFILE, FileAction::Create, 4},
           Case{ENFILE, FileAction::Open, 4},
           Case{EACCES, FileAction::Create, 5},
           Case{EROFS, FileAction::Create, 5},
           Case{EISDIR, FileAction::Open, 5},
           Case{EINVAL, FileAction::Open, 12},
           Case{EIO, FileAction::Read, 100},
           Case{EIO, FileAction::Write, 101},
           Case{ENOSPC, FileAction::Write, 101},
           Case{EDQUOT, FileAction::Close, 101},
           Case{EBADF, FileAction::Read, 103},
           Case{EPIPE, FileAction::Open, 5},
           Case{EPIPE, FileAction::Read, 100},
           Case{EPIPE, FileAction::Close, 101},
       }) {
    EXPECT_EQ(DosErrorNumber(c.errnoValue, c.action), c.dosError) << c.errnoValue;
  }
}

TEST(RuntimeIoErrorDeathTest, RestoresTheTerminalThenReportsAndExitsWithTheNumber) {
  // Writes to standard error because EXPECT_EXIT matches that stream, so the pattern also proves
  // the order.
  SetTerminalRestoreHook([] { std::fputs("terminal restored\n", stderr); });
  EXPECT_EXIT(RuntimeIoErrorFromErrno(ENOSPC, FileAction::Write, "KOVRAPRJ.DBF"), ::testing::ExitedWithCode(101),
              "^terminal restored\nRuntime error 101 at 0000:0000\\.\n"
              "While writing KOVRAPRJ\\.DBF: No space left on device\n$");
  // Only the child exited; this process still holds the hook.
  SetTerminalRestoreHook(nullptr);
}

TEST(RuntimeIoErrorDeathTest, TheFileNameIsShownAsTheScreensShowIt) {
  // Esc and byte 155 as their code page 437 glyphs, an arrow and a cent
  // sign: no control sequence reaches the terminal.
  EXPECT_EXIT(RuntimeIoError(2, FileAction::Open, "A\x1B[2J\x9B.TKN", "gone"), ::testing::ExitedWithCode(2),
              "While opening A\xE2\x86\x90\\[2J\xC2\xA2\\.TKN: gone\n$");
}

}  // namespace
}  // namespace kovra

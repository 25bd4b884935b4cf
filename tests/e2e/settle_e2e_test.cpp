#include <gtest/gtest.h>

#include <string>

#include "harness/pty_test.h"

namespace kovra::e2e {
namespace {

class Settle : public PtyTest {};

// Keys sent at once are all taken and drawn when the wait ends: the screen
// is read without waiting for any text on it.
TEST_F(Settle, EndsOnlyWhenEveryKeySentIsShown) {
  Launch({E2E_KEY_PROBE});
  ASSERT_TRUE(See("KEY PROBE READY"));
  for (int round = 1; round <= 20; ++round) {
    terminal.SendText("abcdefghij");
    EXPECT_FALSE(terminal.Settled());
    ASSERT_TRUE(terminal.WaitUntilSettled());
    const std::string shown = "KEY " + std::to_string(round * 10) + " CODES 106 END";
    ASSERT_EQ(terminal.TextAt(1, 3, static_cast<int>(shown.size())), shown);
  }
}

// A wait that began before the harness's last keys or its start is not
// taken for the program's answer to them.
TEST_F(Settle, AWaitThatBeganBeforeIsNotTaken) {
  Launch({E2E_STALE_WAIT_PROBE});
  ASSERT_TRUE(terminal.WaitUntilSettled());
  EXPECT_TRUE(terminal.ScreenContains("LOOKED AGAIN"));
  terminal.SendText("x\r");  // a line: the probe reads its terminal as it was given
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 0);
}

}  // namespace
}  // namespace kovra::e2e

#include "common/record_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

class RecordLockTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFileBytes("DATA.DBF", std::string(30, 'r')); }
  testing::TempFolder folder_;
};

// A second lock on the same record is refused and told who holds it, until
// the first one goes; other records stay free. Locks of one process
// conflict too: each is held by its own open file.
TEST_F(RecordLockTest, ARecordHeldIsRefusedOthersStayFree) {
  pid_t holder = -1;
  RecordLock first;
  ASSERT_TRUE(first.Take("DATA.DBF", 1, 10, holder));
  EXPECT_EQ(first.Position(), 1);
  RecordLock second;
  EXPECT_FALSE(second.Take("DATA.DBF", 1, 10, holder));
  EXPECT_EQ(holder, getpid());
  EXPECT_FALSE(second.Held());
  EXPECT_TRUE(second.Take("DATA.DBF", 0, 10, holder));
  EXPECT_TRUE(RecordLock().Take("DATA.DBF", 2, 10, holder));
  first.Release();
  EXPECT_TRUE(RecordLock().Take("DATA.DBF", 1, 10, holder));
  EXPECT_EQ(HolderText(1234), " (process 1234)");
  EXPECT_EQ(HolderText(0), "");
}

// Another process's lock names that process, and goes when it dies.
TEST_F(RecordLockTest, TheKernelDropsTheLockOfAProcessThatDies) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    pid_t ignored = 0;
    RecordLock lock;
    const bool taken = lock.Take("DATA.DBF", 2, 10, ignored);
    ssize_t written = write(ready[1], taken ? "y" : "n", 1);
    (void)written;
    pause();
    _exit(0);
  }
  close(ready[1]);
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  close(ready[0]);
  EXPECT_EQ(taken, 'y');
  pid_t holder = 0;
  EXPECT_FALSE(RecordLock().Take("DATA.DBF", 2, 10, holder));
  EXPECT_EQ(holder, child);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(RecordLock().Take("DATA.DBF", 2, 10, holder));
}

}  // namespace
}  // namespace kovra

#include "common/file_exists.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/child_run.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::WriteFileBytes;

class FileExistsTest : public ::testing::Test {
 protected:
  kovra::testing::TempFolder folder_;
};

TEST_F(FileExistsTest, TellsFilesFromMissingNamesAndDirectories) {
  WriteFileBytes("KOVRAPRJ.DBF", "");
  ::mkdir("FOLDER", 0755);
  ::mkfifo("PIPE", 0644);
  EXPECT_TRUE(FileExists("KOVRAPRJ.DBF"));
  EXPECT_FALSE(FileExists("KOVRAVDR.DBF"));
  EXPECT_FALSE(FileExists("FOLDER"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_TRUE(FileExists("PIPE"));  // opened without waiting for a writer
}

TEST_F(FileExistsTest, OnlyTheFirstTwelveCharactersCount) {
  WriteFileBytes("ABCDEFGH.TKN", "x");
  EXPECT_TRUE(FileExists("ABCDEFGH.TKNXYZ"));
  WriteFileBytes("LONGERNAME.TKN", "x");
  EXPECT_FALSE(FileExists("LONGERNAME.TKN"));
}

// Asked by a user whom permission bits stop: the tests run as root, who
// reads every file, so the child gives up root first.
TEST_F(FileExistsTest, AFileThatCannotBeReadDoesNotExist) {
  WriteFileBytes("SECRET.DBF", "x");
  ::chmod("SECRET.DBF", 0);
  const auto run =
      testing::RunInChild([] { EXPECT_FALSE(FileExists("SECRET.DBF")); }, testing::ChildUser::Unprivileged);
  EXPECT_EQ(run.ExitCode, 0) << run.Out;
}

}  // namespace
}  // namespace kovra

#include "common/file_exists.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST_F(FileExistsTest, AFileThatCannotBeReadDoesNotExist) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  WriteFileBytes("SECRET.DBF", "x");
  ::chmod("SECRET.DBF", 0);
  EXPECT_FALSE(FileExists("SECRET.DBF"));
}

}  // namespace
}  // namespace kovra

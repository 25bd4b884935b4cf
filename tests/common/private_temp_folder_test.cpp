/*
 * Checks PrivateTempFolder through the file system: permissions, added files, removal at the end
 * of its life and the choice of the parent folder. Inner blocks bound the life of each object, so
 * that checks after the closing brace see what its destructor left.
 */
#include "common/private_temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

namespace fs = std::filesystem;

// The mask drops the file type but keeps the setuid, setgid and sticky bits, so an expected 0700
// rules these out too. After a failed stat the zeroed status gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

TEST(PrivateTempFolder, OnlyTheUserCanEnterItAndItGoesWithWhatItHolds) {
  // The paths are kept outside the block because the folder object is gone when they are checked
  // again.
  std::string folderPath;
  std::string filePath;
  {
    PrivateTempFolder folder("kovra-test");
    ASSERT_TRUE(folder.Exists());
    folderPath = folder.Path();
    EXPECT_EQ(ModeOf(folderPath), 0700u);
    filePath = folder.AddFile("start", "EXIT() { exit; }\n");
    ASSERT_EQ(filePath, folderPath + "/start");
    EXPECT_EQ(ModeOf(filePath), 0600u);
    EXPECT_EQ(kovra::testing::ReadFileBytes(filePath), "EXIT() { exit; }\n");
    EXPECT_EQ(folder.AddFile("start", "again"), "");  // never an existing file
    // A name that would lead out of the folder is refused in the same way, with an empty path.
    EXPECT_EQ(folder.AddFile("../outside", "x"), "");
    EXPECT_EQ(kovra::testing::ReadFileBytes(filePath), "EXIT() { exit; }\n");
  }
  EXPECT_FALSE(fs::exists(filePath));
  EXPECT_FALSE(fs::exists(folderPath));
}

TEST(PrivateTempFolder, TakesTmpdirWhenItIsThere) {
  kovra::testing::TempFolder parent;
  const char* before = std::getenv("TMPDIR");
  // Copied at once, since the setenv calls below may invalidate the pointer that getenv returned.
  const std::string saved = before ? before : "";
  setenv("TMPDIR", parent.Path().c_str(), 1);
  {
    PrivateTempFolder folder("kovra-test");
    EXPECT_EQ(fs::path(folder.Path()).parent_path(), parent.Path());
  }
  setenv("TMPDIR", (parent.Path() / "missing").c_str(), 1);
  {
    PrivateTempFolder folder("kovra-test");
    EXPECT_TRUE(folder.Exists());  // falls back to /tmp
    EXPECT_EQ(fs::path(folder.Path()).parent_path(), "/tmp");
  }
  // A variable that was not set is removed again, because an empty TMPDIR is not the same as none.
  if (before) {
    setenv("TMPDIR", saved.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

}  // namespace
}  // namespace kovra

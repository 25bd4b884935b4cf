#include "common/record_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/checked_file.h"
#include "common/file_faults.h"
#include "common/record_file.h"
#include "common/whole_file_writer.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

struct Block {
  char Bytes[8];
};

std::string RecordText(const char* name, long position) {
  RecordFile<Block> file(name, RecordFile<Block>::Mode::ReadOnly);
  Block block{};
  file.Read(position, block);
  return std::string(block.Bytes, sizeof block.Bytes);
}

// A writer that dies in the middle of its write: the journal is on the
// disk, half of the new bytes are in the file, and the process is gone (so
// is its lock). `hold` keeps it alive instead, its write unfinished, until
// the pipe is closed.
pid_t StartTornWrite(const std::string& name, std::uint64_t offset, std::string_view bytes, int* hold = nullptr) {
  int ready[2];
  int release[2];
  EXPECT_EQ(pipe(ready), 0);
  EXPECT_EQ(pipe(release), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    close(release[1]);
    CheckedFile file(name, CheckedFile::Mode::OpenExisting);
    const auto length = file.Size();
    const int fd = ::open(name.c_str(), O_RDWR);
    JournaledWrite journaled(name, fd, offset, bytes.size(), length);
    ssize_t ignored = ::pwrite(fd, bytes.data(), bytes.size() / 2, static_cast<off_t>(offset));
    ignored = write(ready[1], "r", 1);
    char byte;
    if (hold != nullptr) ignored = read(release[0], &byte, 1);
    (void)ignored;
    _exit(0);
  }
  char byte;
  EXPECT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  close(ready[1]);
  close(release[0]);
  if (hold != nullptr) {
    *hold = release[1];
  } else {
    close(release[1]);
    waitpid(child, nullptr, 0);
  }
  return child;
}

class RecordJournalTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
};

// What a killed writer left is put back by whoever opens the file next, in
// any mode: the record in place, and the file's length after an append.
TEST_F(RecordJournalTest, AWriteCutShortIsUndoneWhenTheFileIsOpenedNext) {
  const std::string before = "oldrec-1oldrec-2";
  struct Case {
    std::uint64_t Offset;
    CheckedFile::Mode Mode;
  };
  for (const Case c : {Case{8, CheckedFile::Mode::ReadOnly}, Case{8, CheckedFile::Mode::OpenExisting},
                       Case{16, CheckedFile::Mode::OpenOrCreate}}) {
    WriteFileBytes("DATA.DBF", before);
    StartTornWrite("DATA.DBF", c.Offset, "NEWREC-2");
    ASSERT_TRUE(std::filesystem::exists("DATA.DBF.JNL"));
    ASSERT_NE(ReadFileBytes("DATA.DBF"), before);
    CheckedFile(std::string("DATA.DBF"), c.Mode).Close();
    EXPECT_EQ(ReadFileBytes("DATA.DBF"), before) << c.Offset;
    EXPECT_FALSE(std::filesystem::exists("DATA.DBF.JNL"));
  }
}

// A second workbench opening the file while the first is still writing
// must not undo the write in progress; once the writer finishes, a later
// write of the same file goes ahead.
TEST_F(RecordJournalTest, AJournalHeldByARunningWriterIsLeftAlone) {
  WriteFileBytes("DATA.DBF", "oldrec-1oldrec-2");
  int release = -1;
  const pid_t writer = StartTornWrite("DATA.DBF", 0, "NEWREC-1", &release);
  const std::string during = ReadFileBytes("DATA.DBF");
  EXPECT_EQ(RecordText("DATA.DBF", 1), "oldrec-2");
  EXPECT_EQ(ReadFileBytes("DATA.DBF"), during);
  EXPECT_TRUE(std::filesystem::exists("DATA.DBF.JNL"));
  close(release);
  waitpid(writer, nullptr, 0);  // it ended without finishing: its journal is left over now
  {
    RecordFile<Block> file("DATA.DBF", RecordFile<Block>::Mode::OpenExisting);
    Block block{};
    std::memcpy(block.Bytes, "second-2", 8);
    file.Write(1, block);
  }
  EXPECT_EQ(ReadFileBytes("DATA.DBF"), "oldrec-1second-2");
  EXPECT_FALSE(std::filesystem::exists("DATA.DBF.JNL"));
}

// A journal cut short was being written when its writer died, before the
// data file was touched: it is removed, and the file stays as it is. So is
// one whose bytes were damaged.
TEST_F(RecordJournalTest, AJournalThatIsNotWholeIsRemovedAndTheFileKept) {
  WriteFileBytes("DATA.DBF", "oldrec-1oldrec-2");
  StartTornWrite("DATA.DBF", 8, "NEWREC-2");
  const std::string journal = ReadFileBytes("DATA.DBF.JNL");
  std::string damaged = journal;
  damaged[35] ^= 1;
  for (const std::string& leftover : {journal.substr(0, journal.size() - 1), damaged, std::string()}) {
    WriteFileBytes("DATA.DBF", "oldrec-1NEWRoldrec-2");
    WriteFileBytes("DATA.DBF.JNL", leftover);
    CheckedFile("DATA.DBF", CheckedFile::Mode::ReadOnly).Close();
    EXPECT_EQ(ReadFileBytes("DATA.DBF"), "oldrec-1NEWRoldrec-2");
    EXPECT_FALSE(std::filesystem::exists("DATA.DBF.JNL"));
  }
}

// Each write in place and each file written anew is flushed with the
// folder that lists its files, in this order.
TEST_F(RecordJournalTest, WritesFlushTheFileAndTheFolderInOrder) {
  using K = FileOperationKind;
  WriteFileBytes("DATA.DBF", "oldrec-1");
  RecordFile<Block> file("DATA.DBF", RecordFile<Block>::Mode::OpenExisting);
  ClearFileFaults();
  LogFileOperations();
  file.Write(0, Block{{'n', 'e', 'w', 'r', 'e', 'c', '-', '1'}});
  EXPECT_EQ(FileOperationLog(),
            (std::vector<K>{K::Status, K::Status, K::ReadAt, K::Status, K::Open, K::Status, K::PathStatus, K::Write,
                            K::Sync, K::SyncFolder, K::WriteAt, K::Sync, K::Remove, K::SyncFolder}));
  ClearFileFaults();
  LogFileOperations();
  WriteWholeFile("WHOLE.DAT", Block{});
  const std::vector<K>& log = FileOperationLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], K::Rename);
  EXPECT_EQ(log.back(), K::SyncFolder);
  ClearFileFaults();
}

// A journal planted by someone else as a link or a named pipe is never
// followed or waited on.
TEST_F(RecordJournalTest, AJournalThatIsNoFileOfOursIsRefused) {
  WriteFileBytes("DATA.DBF", "oldrec-1");
  WriteFileBytes("ELSEWHERE", "other");
  ASSERT_EQ(symlink("ELSEWHERE", "DATA.DBF.JNL"), 0);
  EXPECT_EXIT(CheckedFile("DATA.DBF", CheckedFile::Mode::ReadOnly), ::testing::ExitedWithCode(3),
              "While opening DATA\\.DBF\\.JNL");
  std::filesystem::remove("DATA.DBF.JNL");
  ASSERT_EQ(mkfifo("DATA.DBF.JNL", 0600), 0);
  EXPECT_EXIT(CheckedFile("DATA.DBF", CheckedFile::Mode::OpenExisting), ::testing::ExitedWithCode(5),
              "While opening DATA\\.DBF\\.JNL: not a regular file");
  EXPECT_EQ(ReadFileBytes("ELSEWHERE"), "other");
}

}  // namespace
}  // namespace kovra

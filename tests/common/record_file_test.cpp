#include "common/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "tests/support/child_run.h"
#include "tests/support/every_file_fault.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Three chars without padding, so record n starts at byte 3 * n of the file.
struct Triple {
  char Bytes[3];
};

// Copies exactly three characters without the terminating zero, so the text must have at least
// three.
Triple MakeTriple(const char* text) {
  Triple record{};
  std::memcpy(record.Bytes, text, 3);
  return record;
}

// The length is given because the record has no terminating zero.
std::string TextOf(const Triple& record) { return std::string(record.Bytes, 3); }

class RecordFileTest : public ::testing::Test {
 protected:
  kovra::testing::TempFolder folder_;
};

TEST_F(RecordFileTest, CountIgnoresATrailingPartialRecord) {
  // Eight bytes make two whole records and leave "cc" over. Record 1 is bytes 3 to 5.
  WriteFileBytes("DATA.DBF", "aaabbbcc");
  RecordFile<Triple> file("DATA.DBF", RecordFile<Triple>::Mode::OpenExisting);
  EXPECT_EQ(file.Count(), 2);
  Triple record{};
  file.Read(1, record);
  EXPECT_EQ(TextOf(record), "bbb");
}

TEST_F(RecordFileTest, WriteReplacesAndAppendGoesAfterTheLastWholeRecord) {
  WriteFileBytes("DATA.DBF", "aaabbbcc");
  {
    RecordFile<Triple> file("DATA.DBF", RecordFile<Triple>::Mode::OpenExisting);
    file.Write(0, MakeTriple("xyz"));
    // The two whole records end at byte 6, so the new one goes over "cc". Placed after it, this
    // and later records would no longer start at multiples of three.
    file.Append(MakeTriple("ddd"));
    EXPECT_EQ(file.Count(), 3);
    file.Write(3, MakeTriple("eee"));  // the record after the last one
    file.Close();
  }
  EXPECT_EQ(ReadFileBytes("DATA.DBF"), "xyzbbbdddeee");
}

TEST_F(RecordFileTest, OpenOrCreateCreatesAMissingFileAndKeepsAnExistingOne) {
  using Mode = RecordFile<Triple>::Mode;
  {
    // There is no Close in this block: the appended record must be in the file once the object is
    // gone.
    RecordFile<Triple> file("NEW.DBF", Mode::OpenOrCreate);
    EXPECT_EQ(file.Count(), 0);
    file.Append(MakeTriple("new"));
  }
  EXPECT_EQ(ReadFileBytes("NEW.DBF"), "new");
  WriteFileBytes("DATA.DBF", "aaabbb");
  RecordFile<Triple> file("DATA.DBF", Mode::OpenOrCreate);
  EXPECT_EQ(file.Count(), 2);
  file.Append(MakeTriple("ccc"));
  file.Close();
  EXPECT_EQ(ReadFileBytes("DATA.DBF"), "aaabbbccc");
}

// A user whom permission bits stop (the child gives up root, as the tests
// run as root): a file that may not be written is read as usual, and only
// a write fails.
TEST_F(RecordFileTest, AFileThatMayNotBeWrittenIsReadOpenedForReading) {
  WriteFileBytes("DATA.DBF", "aaabbb");
  ::chmod("DATA.DBF", 0444);
  const auto reading = testing::RunInChild(
      [] {
        RecordFile<Triple> file("DATA.DBF", RecordFile<Triple>::Mode::ReadOnly);
        Triple record{};
        file.Read(1, record);
        EXPECT_EQ(TextOf(record), "bbb");
        file.Close();
      },
      testing::ChildUser::Unprivileged);
  EXPECT_EQ(reading.ExitCode, 0) << reading.Out << reading.Err;
  const auto writing = testing::RunInChild(
      [] { RecordFile<Triple>("DATA.DBF", RecordFile<Triple>::Mode::OpenExisting).Write(0, MakeTriple("xyz")); },
      testing::ChildUser::Unprivileged);
  // The refusal is reported as a failed opening, not as a failed write. EACCES gives DOS error 5,
  // and the file keeps its six bytes.
  EXPECT_EQ(writing.ExitCode, 5);
  EXPECT_EQ(writing.Err, "Runtime error 5 at 0000:0000.\nWhile opening DATA.DBF: Permission denied\n");
  EXPECT_EQ(ReadFileBytes("DATA.DBF"), "aaabbb");
}

// Every file operation of a record write fails in turn, in each way: the
// file is as it was before, or holds the record (when only closing it
// failed), never a part of it. The
// appended record goes over a partial one at the end; the other overwrites
// a record in place.
TEST_F(RecordFileTest, AFaultAtAnyOperationOfAWriteLeavesTheFileAsItWasOrWritten) {
  struct Case {
    long Position;
    std::string After;
  };
  const std::string before = "aaabbbcc";
  // Record 2 starts at byte 6 and replaces the partial "cc", so the file grows to nine bytes.
  // Record 1 replaces bytes 3 to 5, and "cc" stays behind it.
  for (const Case& c : {Case{2, "aaabbbxyz"}, Case{1, "aaaxyzcc"}}) {
    // The first function puts the old contents back, since a faulted run may have left the new
    // record in the file. The second is the write under test, and the third judges what it left.
    testing::ForEveryFileFault([&] { WriteFileBytes("DATA.DBF", before); },
                               [&] {
                                 RecordFile<Triple> file("DATA.DBF", RecordFile<Triple>::Mode::OpenExisting);
                                 file.Write(c.Position, MakeTriple("xyz"));
                                 file.Close();
                               },
                               [&](const testing::FaultedRun& faulted) {
                                 testing::ExpectOldOrNewFile(faulted, "DATA.DBF", before, c.After, {"DATA.DBF"},
                                                             {"DATA.DBF"}, testing::AfterAnError::OldOrNewFile);
                               });
  }
}

// The case the user meets: the disk fills up while a record is appended.
TEST_F(RecordFileTest, AFullDiskDuringAnAppendLeavesTheFileByteForByte) {
  const std::string before = std::string(3000, 'a') + "bb";
  WriteFileBytes("DATA.DBF", before);
  const auto run = testing::RunInChild([] {
    InjectFileFault(1, FileFaultKind::ShortWrite);
    RecordFile<Triple>("DATA.DBF", RecordFile<Triple>::Mode::OpenExisting).Append(MakeTriple("xyz"));
  });
  EXPECT_EQ(run.ExitCode, 101);
  // The journal of the old bytes is the first thing written.
  EXPECT_EQ(run.Err, "Runtime error 101 at 0000:0000.\nWhile writing DATA.DBF.JNL: No space left on device\n");
  EXPECT_TRUE(ReadFileBytes("DATA.DBF") == before);
}

using RecordFileDeathTest = RecordFileTest;

TEST_F(RecordFileDeathTest, FailuresEndTheProgramWithTheDosErrorNumber) {
  WriteFileBytes("DATA.DBF", "aaabbbcc");
  ::mkdir("FOLDER.DBF", 0755);
  using Mode = RecordFile<Triple>::Mode;
  Triple record{};
  EXPECT_EXIT(RecordFile<Triple>("MISSING.DBF", Mode::OpenExisting), ::testing::ExitedWithCode(2),
              "Runtime error 2 at 0000:0000\\.\nWhile opening MISSING\\.DBF: No such file or directory");
  EXPECT_EXIT(RecordFile<Triple>("DATA.DBF/X", Mode::OpenOrCreate), ::testing::ExitedWithCode(3), "Runtime error 3 at");
  EXPECT_EXIT(RecordFile<Triple>("FOLDER.DBF", Mode::OpenOrCreate), ::testing::ExitedWithCode(5),
              "Runtime error 5 at 0000:0000\\.\nWhile creating FOLDER\\.DBF: Is a directory");
  EXPECT_EXIT(RecordFile<Triple>("DATA.DBF", Mode::OpenExisting).Read(2, record), ::testing::ExitedWithCode(100),
              "Runtime error 100 at 0000:0000\\.\nWhile reading DATA\\.DBF: record 2 is past the end");
  EXPECT_EXIT(RecordFile<Triple>("DATA.DBF", Mode::OpenExisting).Write(3, record), ::testing::ExitedWithCode(101),
              "Runtime error 101 at 0000:0000\\.\nWhile writing DATA\\.DBF: record 3 is beyond the end");
  EXPECT_EQ(ReadFileBytes("DATA.DBF"), "aaabbbcc");
}

// A named pipe planted under a data file's name would keep an open waiting
// for a writer that never comes, deaf to the keyboard; a device is no
// record file either. Each is refused at once, in every mode.
TEST_F(RecordFileDeathTest, ANameThatIsNotARegularFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo("PIPE.DBF", 0600), 0);
  ::mkdir("FOLDER.DBF", 0755);
  using Mode = RecordFile<Triple>::Mode;
  for (const char* name : {"PIPE.DBF", "/dev/full", "FOLDER.DBF"}) {
    for (const Mode mode : {Mode::ReadOnly, Mode::OpenExisting, Mode::OpenOrCreate}) {
      const bool folderForWriting = std::string(name) == "FOLDER.DBF" && mode != Mode::ReadOnly;
      EXPECT_EXIT(RecordFile<Triple>(name, mode), ::testing::ExitedWithCode(5),
                  folderForWriting ? "Is a directory" : "not a regular file")
          << name;
    }
  }
}

TEST_F(RecordFileDeathTest, AWriteToAFileOpenedForReadingIsRefused) {
  WriteFileBytes("DATA.DBF", "aaa");
  // Opening succeeds; the refusal comes with the write and has the same number as a denied access.
  RecordFile<Triple> file("DATA.DBF", RecordFile<Triple>::Mode::ReadOnly);
  EXPECT_EXIT(file.Write(0, MakeTriple("xyz")), ::testing::ExitedWithCode(5),
              "Runtime error 5 at 0000:0000\\.\nWhile writing DATA\\.DBF: the file is open for reading only");
}

TEST_F(RecordFileDeathTest, AShortReadIsADiskReadError) {
  // Six bytes are asked for and four are there. The read must end in an error instead of handing
  // back a buffer that is only partly filled.
  WriteFileBytes("DATA.DBF", "aaab");
  CheckedFile file("DATA.DBF", CheckedFile::Mode::OpenExisting);
  char bytes[6];
  EXPECT_EXIT(file.ReadAt(0, bytes, sizeof bytes), ::testing::ExitedWithCode(100),
              "Runtime error 100 at 0000:0000\\.\nWhile reading DATA\\.DBF: unexpected end of file");
}

}  // namespace
}  // namespace kovra

#include "shell/config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_faults.h"
#include "common/scripted_console.h"
#include "shell/config_screens.h"
#include "tests/support/child_run.h"
#include "tests/support/every_file_fault.h"

namespace kovra {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder of its own, as the workbench works in
// the current folder.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("kovra-config-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped before TearDown may have left a folder of the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The process must leave the folder before it is removed, or the next SetUp would ask for a
    // current folder that is gone.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void WriteBytes(const std::vector<unsigned char>& bytes) {
    // Opening for output truncates, so the bytes given become the whole file.
    std::ofstream out(ConfigFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<unsigned char> ReadBytes() {
    std::ifstream in(ConfigFileName, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that cannot be opened gives an empty
    // vector.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path old_, dir_;
};

ConfigRecord Loaded() {
  ConfigRecord config;
  // Defaults go in first, so a field that the load does not set still has a defined value.
  DefaultConfig(config);
  LoadConfig(config);
  return config;
}

TEST_F(ConfigTest, MissingEmptyOrShortFileGivesDefaults) {
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{55}}) {
    if (size == 0)
      fs::remove(ConfigFileName);
    else
      WriteBytes(std::vector<unsigned char>(size, 'x'));
    ConfigRecord config = Loaded();
    EXPECT_EQ(config.Owner.str(), "");
    EXPECT_EQ(static_cast<unsigned>(config.SaveCount), 0u);
    EXPECT_EQ(config.SaveLetter, 'A');
    EXPECT_TRUE(config.DirectVideo);
    EXPECT_FALSE(config.SnowCheck);
    EXPECT_FALSE(config.BreakCheck);
  }
}

TEST_F(ConfigTest, LongerFileReadsTheFirstRecordAndClampsLengths) {
  std::vector<unsigned char> bytes(56 + 20, 'Z');
  bytes[0] = 200;  // owner length beyond its 24 characters
  bytes[25] = 3;
  bytes[26] = 'A';
  bytes[27] = 'C';
  bytes[28] = 'M';
  bytes[50] = 0x34;
  bytes[51] = 0x12;
  bytes[52] = 'C';
  bytes[53] = 0;
  bytes[54] = 1;
  bytes[55] = 1;
  WriteBytes(bytes);
  ConfigRecord config = Loaded();
  EXPECT_EQ(config.Owner.str(), std::string(24, 'Z'));
  EXPECT_EQ(config.Company.str(), "ACM");
  EXPECT_EQ(static_cast<unsigned>(config.SaveCount), 0x1234u);
  EXPECT_EQ(config.SaveLetter, 'C');
  EXPECT_FALSE(config.DirectVideo);
  EXPECT_TRUE(config.SnowCheck);
  EXPECT_TRUE(config.BreakCheck);
}

TEST_F(ConfigTest, SevenSavesFromTheDefaults) {
  // Each round loads what the round before saved, so the count climbs from 0 to 7.
  for (int i = 0; i < 7; ++i) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Enter().Enter().Enter().Enter().Enter().Key(' ');  // keep everything, then any key
    SystemSetup();
  }
  ConfigRecord config = Loaded();
  EXPECT_EQ(static_cast<unsigned>(config.SaveCount), 7u);
  // One save already turns A into B, as SERIAL #1B in the next test shows. The seventh gives B
  // again, so the letter goes round instead of climbing to H.
  EXPECT_EQ(config.SaveLetter, 'B');
  // The size of one record shows that a save replaces the file and does not append.
  EXPECT_EQ(ReadBytes().size(), 56u);
}

TEST_F(ConfigTest, SetupEditsAndShowsTheSavedValues) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("Ann Analyst").Enter().Text("Acme Systems").Enter();
  script.Enter();               // direct video kept (TRUE)
  script.Key(' ').Enter();      // snow check flipped to TRUE
  script.Extended(72).Enter();  // an extended key is two codes: flipped twice, FALSE
  script.Key('x');              // the key after the configuration screen
  SystemSetup();
  ConfigRecord config = Loaded();
  EXPECT_EQ(config.Owner.str(), "Ann Analyst");
  EXPECT_EQ(config.Company.str(), "Acme Systems");
  EXPECT_TRUE(config.DirectVideo);
  EXPECT_TRUE(config.SnowCheck);
  EXPECT_FALSE(config.BreakCheck);
  EXPECT_EQ(Crt().RowText(10).substr(20, 25), "REGISTERED TO:Ann Analyst");
  EXPECT_EQ(Crt().RowText(13).substr(26, 10), "SERIAL #1B");
  EXPECT_FALSE(script.BreakCheck());
  EXPECT_TRUE(Crt().SnowCheck());
}

TEST_F(ConfigTest, StartupScreenOfAFirstRun) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Key(' ');
  ShowConfigurationLoaded();
  EXPECT_EQ(Crt().RowText(13).substr(26, 15), "SERIAL #0A_____");
  EXPECT_EQ(Crt().RowText(6).substr(34, 10), "KOVRA V1.2");
  EXPECT_EQ(Crt().RowText(24).substr(23, 33), "Please Press any key to Continue.");
  EXPECT_EQ(Crt().CellAt(18, 4).Char, 0xC9);
  EXPECT_EQ(Crt().CellAt(62, 16).Char, 0xBC);
  EXPECT_TRUE(Crt().DirectVideo());
}

TEST_F(ConfigTest, BlankClearsTheOwner) {
  {
    InstallScriptedConsole().Text("Bob").Enter().Enter().Enter().Enter().Enter().Key(' ');
    SystemSetup();
  }
  // A bare Enter would keep Bob; a typed blank replaces him with an empty owner.
  InstallScriptedConsole().Text(" ").Enter().Enter().Enter().Enter().Enter().Key(' ');
  SystemSetup();
  EXPECT_EQ(Loaded().Owner.str(), "");
}

// A set-up that keeps every value, then the key after the start-up screen.
void KeepEverything(ScriptedBackend& script) { script.Enter().Enter().Enter().Enter().Enter().Key(' '); }

// Saves directly, without a screen, so no keys are needed to give a test its starting file.
void StoreOwner(const char* owner) {
  ConfigRecord config;
  DefaultConfig(config);
  config.Owner = owner;
  SaveConfig(config);
}

// A configuration that may not be written, as a user whom permission bits
// stop meets it (the tests run as root: the child gives up root first). It
// is read and shown at start-up; only saving the set-up fails.
TEST_F(ConfigTest, AConfigurationThatMayNotBeWrittenIsShownAndOnlyItsSaveFails) {
  StoreOwner("Ann Analyst");
  const std::vector<unsigned char> before = ReadBytes();
  fs::permissions(ConfigFileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // With the folder writable, the refusal expected below comes from the read-only file itself.
  testing::LetEveryoneWriteTheFolder();

  const auto shown = testing::RunInChild(
      [] {
        InstallScriptedConsole().Key(' ');
        ShowConfigurationLoaded();
        EXPECT_EQ(Crt().RowText(10).substr(20, 25), "REGISTERED TO:Ann Analyst");
      },
      testing::ChildUser::Unprivileged);
  EXPECT_EQ(shown.ExitCode, 0) << shown.Out << shown.Err;

  const auto saved = testing::RunInChild(
      [] {
        KeepEverything(InstallScriptedConsole());
        SystemSetup();
      },
      testing::ChildUser::Unprivileged);
  // The exit code is the number in the runtime error message, here 5 and for the full disk 101.
  EXPECT_EQ(saved.ExitCode, 5);
  EXPECT_EQ(saved.Err, "Runtime error 5 at 0000:0000.\nWhile creating KOVRASYS.CFG: Permission denied\n");
  EXPECT_EQ(ReadBytes(), before);
}

// A named pipe planted as the configuration would keep the start-up
// waiting for a writer, deaf to the keyboard: it is refused at once with
// the run-time error instead.
TEST_F(ConfigTest, ANamedPipeAsTheConfigurationIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(ConfigFileName, 0600), 0);
  const auto run = testing::RunInChild([] {
    ConfigRecord config{};
    LoadConfig(config);
  });
  EXPECT_EQ(run.ExitCode, 5);
  EXPECT_EQ(run.Err, "Runtime error 5 at 0000:0000.\nWhile opening KOVRASYS.CFG: not a regular file\n");
}

TEST_F(ConfigTest, AFullDiskAtTheSaveLeavesTheOldConfigurationByteForByte) {
  StoreOwner("Ann Analyst");
  const std::vector<unsigned char> before = ReadBytes();
  const auto run = testing::RunInChild([] {
    KeepEverything(InstallScriptedConsole());
    // The fault is armed in the child, after the keys are queued and just before the set-up, so it
    // ends with that process and cannot reach a later test.
    InjectFileFault(1, FileFaultKind::ShortWrite);
    SystemSetup();
  });
  EXPECT_EQ(run.ExitCode, 101);
  EXPECT_EQ(run.Err, "Runtime error 101 at 0000:0000.\nWhile writing KOVRASYS.CFG: No space left on device\n");
  EXPECT_EQ(ReadBytes(), before);
  // A single name in the folder shows that the failed save left no temporary file behind.
  EXPECT_EQ(testing::FolderContents(), std::vector<std::string>{ConfigFileName});
}

// Every file operation of a set-up (reading the file, saving it, reading it
// back) fails in turn: the file is the old one or the new one, never a mix.
TEST_F(ConfigTest, AFaultAtAnyFileOperationOfASetupLeavesTheOldOrTheNewConfiguration) {
  StoreOwner("Ann Analyst");
  const std::vector<unsigned char> oldRecord = ReadBytes();
  const std::string oldBytes(oldRecord.begin(), oldRecord.end());
  const auto setup = [] {
    KeepEverything(InstallScriptedConsole());
    SystemSetup();
  };
  setup();
  const std::vector<unsigned char> newRecord = ReadBytes();
  testing::ForEveryFileFault([&] { WriteBytes(oldRecord); }, setup,
                             [&](const testing::FaultedRun& faulted) {
                               testing::ExpectOldOrNewFile(
                                   faulted, ConfigFileName, oldBytes, std::string(newRecord.begin(), newRecord.end()),
                                   {ConfigFileName}, {ConfigFileName}, testing::AfterAnError::OldOrNewFile);
                             });
}

}  // namespace
}  // namespace kovra

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/scripted_console.h"
#include "shell/config.h"

namespace kovra {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder of its own, as the workbench works in
// the current folder.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("kovra-config-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void WriteBytes(const std::vector<unsigned char>& bytes) {
    std::ofstream out(ConfigFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<unsigned char> ReadBytes() {
    std::ifstream in(ConfigFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path old_, dir_;
};

ConfigRecord Loaded() {
  ConfigRecord config;
  DefaultConfig(config);
  LoadConfig(config);
  return config;
}

TEST_F(ConfigTest, MissingEmptyOrShortFileGivesDefaults) {
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{55}}) {
    if (size == 0) fs::remove(ConfigFileName); else WriteBytes(std::vector<unsigned char>(size, 'x'));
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
  bytes[26] = 'A'; bytes[27] = 'C'; bytes[28] = 'M';
  bytes[50] = 0x34; bytes[51] = 0x12;
  bytes[52] = 'C';
  bytes[53] = 0; bytes[54] = 1; bytes[55] = 1;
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
  for (int i = 0; i < 7; ++i) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Enter().Enter().Enter().Enter().Enter().Key(' ');  // keep everything, then any key
    SystemSetup();
  }
  ConfigRecord config = Loaded();
  EXPECT_EQ(static_cast<unsigned>(config.SaveCount), 7u);
  EXPECT_EQ(config.SaveLetter, 'B');
  EXPECT_EQ(ReadBytes().size(), 56u);
}

TEST_F(ConfigTest, SetupEditsAndShowsTheSavedValues) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("Ann Analyst").Enter().Text("Acme Systems").Enter();
  script.Enter();                // direct video kept (TRUE)
  script.Key(' ').Enter();       // snow check flipped to TRUE
  script.Extended(72).Enter();   // an extended key is two codes: flipped twice, FALSE
  script.Key('x');               // the key after the configuration screen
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
  InstallScriptedConsole().Text(" ").Enter().Enter().Enter().Enter().Enter().Key(' ');
  SystemSetup();
  EXPECT_EQ(Loaded().Owner.str(), "");
}

}  // namespace
}  // namespace kovra

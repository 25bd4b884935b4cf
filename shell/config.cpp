#include "shell/config.h"

#include <cstring>

#include "common/file_exists.h"
#include "common/record_file.h"

namespace kovra {

void DefaultConfig(ConfigRecord& config) {
  config.Owner = "";
  config.Company = "";
  config.SaveCount = 0;
  config.SaveLetter = 'A';
  config.DirectVideo = true;
  config.SnowCheck = false;
  config.BreakCheck = false;
}

void LoadConfig(ConfigRecord& config) {
  if (!FileExists(ConfigFileName)) return;
  RecordFile<ConfigRecord> file(ConfigFileName, RecordFile<ConfigRecord>::Mode::OpenExisting);
  if (file.Count() >= 1) file.Read(0, config);
}

void SaveConfig(const ConfigRecord& config) {
  RecordFile<ConfigRecord> file(ConfigFileName, RecordFile<ConfigRecord>::Mode::CreateNew);
  file.Write(0, config);
}

char NextSaveLetter(char letter) {
  if (letter < 'A' || letter >= 'F') return 'A';
  return static_cast<char>(letter + 1);
}

}  // namespace kovra

/*
 * Keeps the set-up record in its file. LoadConfig may leave the record untouched, so callers fill
 * it with DefaultConfig first.
 */
#include "shell/config.h"

#include <cstring>

#include "common/file_exists.h"
#include "common/record_file.h"
#include "common/whole_file_writer.h"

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
  RecordFile<ConfigRecord> file(ConfigFileName, RecordFile<ConfigRecord>::Mode::ReadOnly);
  if (file.Count() >= 1) file.Read(0, config);
}

void SaveConfig(const ConfigRecord& config) { WriteWholeFile(ConfigFileName, config); }

// C gives D and F goes back to A; a letter outside A to F, as a damaged record might hold, also
// gives A.
char NextSaveLetter(char letter) {
  if (letter < 'A' || letter >= 'F') return 'A';
  return static_cast<char>(letter + 1);
}

}  // namespace kovra

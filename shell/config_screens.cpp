/*
 * Shows the stored configuration at start-up and lets the user change it. SystemSetup edits a copy
 * in memory, saves it and then calls ShowConfigurationLoaded, which reads the file again and
 * applies the switches to the console. Changed switches therefore take effect only after the save.
 */
#include "shell/config_screens.h"

#include <string>

#include "common/console.h"
#include "shell/boxes.h"
#include "shell/config.h"
#include "shell/edit_line.h"
#include "shell/keys.h"
#include "shell/text_format.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

// Hands the three switches to the console; nothing else in these screens does.
void ApplySwitches(const ConfigRecord& config) {
  Console& crt = Crt();
  crt.SetDirectVideo(config.DirectVideo);
  crt.SetSnowCheck(config.SnowCheck);
  crt.SetBreakCheck(config.BreakCheck);
}

void DrawSetupScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(25, 3, "KOVRA V1.2 SYSTEM CONFIGURATION");
  // Values start right after the labels: 21 plus 14 characters gives column 35 here, and 21 plus
  // 31 gives column 52 for the switches.
  crt.WriteAt(21, 5, "CURRENT OWNER:________________________");
  crt.WriteAt(21, 6, "COMPANY NAME :________________________");
  crt.WriteAt(21, 8, "WRITE DIRECTLY TO VIDEO MEMORY:_____");
  crt.WriteAt(21, 9, "CHECK FOR SCREEN SNOWING (CGA):_____");
  crt.WriteAt(21, 10, "CHECK FOR CONTROL BREAL KEY   :_____");
  DrawDoubleBox(1, 1, 79, 23);
  // Colour 14 stays on after this function, so the values SystemSetup writes next appear in it
  // too.
  crt.TextColor(14);
  crt.WriteAt(38, 13, "NOTE:");
  int row = 15;
  for (const char* line :
       {"DIRECT VIDEO IS FASTER, BUT MAY CAUSE \"SNOW\" ON", "SOME VIDEO ADAPTERS (MOSTLY CGA).  WITH CONTROL",
        "BREAK \"ON\", THE PROGRAM WILL LET YOU BREAK OUT", "OF A LOOP OR PROCEDURE PERMANETLY, MEANING YOU",
        "WILL BE RETURNED TO DOS.  THIS OPTION WAS PUT", "HERE AS A LAST RESORT IN THE CASE THAT YOU",
        "NEED TO ABORT A FUNCTION (DELETING RECORDS)."}) {
    crt.WriteAt(17, row++, line);
  }
  DrawDoubleBox(14, 12, 66, 22);
}

// Every key code but Enter flips the switch; Enter moves on.
void EditSwitch(Bool8& value, int row) {
  Console& crt = Crt();
  for (;;) {
    crt.GotoXY(52, row);
    char code = crt.ReadKey();
    if (code != '\r') value = !static_cast<bool>(value);
    // Redrawn after every key, so the word on screen matches the value; on Enter the unchanged
    // word is simply written again.
    crt.WriteAt(52, row, TrueFalseWord(value));
    if (code == '\r') return;
  }
}

}  // namespace

void ShowConfigurationLoaded() {
  Console& crt = Crt();
  ConfigRecord config;
  // The defaults must come first: LoadConfig leaves the record as it is when the file holds none.
  DefaultConfig(config);
  LoadConfig(config);
  OpenWorkScreen();
  crt.WriteAt(35, 6, "KOVRA V1.2");
  crt.WriteAt(30, 8, "CONFIGURATION LOADED");
  crt.WriteAt(21, 10, "REGISTERED TO:________________________");
  crt.WriteAt(32, 11, "OF:________________________");
  crt.WriteAt(27, 13, "SERIAL #_______");
  DrawDoubleBox(18, 4, 62, 16);
  crt.WriteAt(35, 10, config.Owner.str());
  crt.WriteAt(35, 11, config.Company.str());
  // A count of 41 with letter C shows as 41C. The count has at most five digits, so with its
  // letter it fits the seven guide columns.
  crt.WriteAt(35, 13, std::to_string(static_cast<unsigned>(config.SaveCount)) + config.SaveLetter);
  ApplySwitches(config);
  crt.GotoXY(24, 24);
  PressAnyKey();
}

void SystemSetup() {
  Console& crt = Crt();
  ConfigRecord config;
  DefaultConfig(config);
  DrawSetupScreen();
  LoadConfig(config);
  crt.WriteAt(35, 5, config.Owner.str());
  crt.WriteAt(35, 6, config.Company.str());
  crt.WriteAt(52, 8, TrueFalseWord(config.DirectVideo));
  crt.WriteAt(52, 9, TrueFalseWord(config.SnowCheck));
  crt.WriteAt(52, 10, TrueFalseWord(config.BreakCheck));

  // The edits run in screen order with no way to abandon them; every pass through this screen ends
  // in a save.
  EditField(35, 5, config.Owner, 24);
  EditField(35, 6, config.Company, 24);
  EditSwitch(config.DirectVideo, 8);
  EditSwitch(config.SnowCheck, 9);
  EditSwitch(config.BreakCheck, 10);

  // The letter and count move on at each save, even when no field was changed.
  config.SaveLetter = NextSaveLetter(config.SaveLetter);
  // The cast keeps the count within 16 bits, so 65535 is followed by 0.
  config.SaveCount = static_cast<std::uint16_t>(config.SaveCount + 1);
  SaveConfig(config);
  ShowConfigurationLoaded();
}

}  // namespace kovra

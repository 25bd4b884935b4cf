#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "helpviewer/help_page.h"
#include "helpviewer/help_pages.h"
#include "tests/support/screen_text.h"

namespace kovra::testing {

// Every page of the viewer: the hot keys that reach it from the main help
// menu, the title of the menu that shows it, and how many text lines it has.
struct HelpPageCase {
  const char* Name;
  const HelpPage& (*Page)();
  std::string_view Keys;
  std::string_view MenuTitle;
  int TextLines;
};

inline constexpr std::string_view kMainHelp = "KOVRA V1.2 MAIN HELP MENU";
inline constexpr std::string_view kProjectHelp = "KOVRA V1.2 PROJECT MANAGEMENT HELP MENU";
inline constexpr std::string_view kEditorHelp = "KOVRA V1.2 EDITOR HELP MENU";

inline const std::vector<HelpPageCase>& AllHelpPages() {
  static const std::vector<HelpPageCase> cases = {
      {"SystemSetup", SystemSetupHelpPage, "3", kMainHelp, 14},
      {"DosShell", DosShellHelpPage, "4", kMainHelp, 12},
      {"ExitKovra", ExitKovraHelpPage, "5", kMainHelp, 11},
      {"UserKnowledge", UserKnowledgeHelpPage, "11", kProjectHelp, 16},
      {"AnalysisPhase", AnalysisPhaseHelpPage, "12", kProjectHelp, 19},
      {"DesignPhase", DesignPhaseHelpPage, "13", kProjectHelp, 23},
      {"Implementation", ImplementationHelpPage, "14", kProjectHelp, 20},
      {"WhatNotToExpect", WhatNotToExpectHelpPage, "15", kProjectHelp, 20},
      {"GeneralThoughts", GeneralThoughtsHelpPage, "21", kEditorHelp, 15},
      {"EnteringCommands", EnteringCommandsHelpPage, "22", kEditorHelp, 15},
      {"EditorCommands", EditorCommandsHelpPage, "23", kEditorHelp, 17},
      {"AddingData", AddingDataHelpPage, "24", kEditorHelp, 14},
      {"ViewEdit", ViewEditHelpPage, "25", kEditorHelp, 12},
      {"DeletingData", DeletingDataHelpPage, "26", kEditorHelp, 12},
  };
  return cases;
}

inline void PrintTo(const HelpPageCase& page, std::ostream* out) { *out << page.Name; }

// Names the parameterised tests after the page.
inline std::string PageCaseName(const ::testing::TestParamInfo<HelpPageCase>& page) { return page.param.Name; }

// The title of the menu window on the screen (row 6, without the frame).
inline std::string MenuTitleOnScreen() {
  const std::string inside = ScreenText(4, 6, 74);
  const auto first = inside.find_first_not_of(" \xB3");
  const auto last = inside.find_last_not_of(" \xB3");
  return first == std::string::npos ? std::string() : inside.substr(first, last - first + 1);
}

}  // namespace kovra::testing

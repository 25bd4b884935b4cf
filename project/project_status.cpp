/*
 * Turns three flags into one sentence and draws it, clearing the row first so that no longer text
 * shows through.
 */
#include "project/project_status.h"

#include "common/console.h"

namespace kovra {

std::string ProjectStatusText(bool loaded, bool saved, bool changed) {
  return std::string("PROJECT STATUS: ") + (loaded ? "" : "Not ") + "Loaded, " + (saved ? "" : "Not ") + "Saved, " +
         (changed ? "" : "No ") + "Changes.";
}

void ShowProjectStatus(bool loaded, bool saved, bool changed) {
  constexpr int StatusRow = 23;
  Console& crt = Crt();
  const std::string text = ProjectStatusText(loaded, saved, changed);
  crt.GotoXY(1, StatusRow);
  crt.ClrEol();
  // With all three flags false the text has 50 characters and starts at column 15.
  crt.WriteAt(40 - static_cast<int>(text.size()) / 2, StatusRow, text);
}

}  // namespace kovra

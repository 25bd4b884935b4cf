/*
 * Draws the double-line frames and the fixed message boxes of the shell. Text inside a frame is
 * padded to the inner width, because DrawDoubleBox writes only the edges and leaves what was
 * inside on the screen. ConfirmQuit and WarningBox set their own colours before drawing and leave
 * them set, so the caller has to choose its colours again.
 */
#include "shell/boxes.h"

#include <algorithm>
#include <string>

#include "common/console.h"
#include "common/up_case.h"
#include "shell/keys.h"
#include "shell/yes_no_prompt.h"

namespace kovra {
namespace {

// Pads but never cuts: text longer than width comes back whole and would run over the right edge
// of a box.
std::string Padded(std::string_view text, int width) {
  std::string line(text);
  if (static_cast<int>(line.size()) < width) line.resize(static_cast<std::size_t>(width), ' ');
  return line;
}

}  // namespace

// With left 20 and right 61 the run between the corners is 40 characters.
void DrawDoubleBox(int left, int top, int right, int bottom) {
  Console& crt = Crt();
  // Corners in one column or side by side leave no run between them.
  const auto inner = static_cast<std::size_t>(std::max(right - left - 1, 0));
  crt.WriteAt(left, top, "\xC9" + std::string(inner, '\xCD') + "\xBB");
  for (int row = top + 1; row < bottom; ++row) {
    crt.WriteAt(left, row, "\xBA");
    crt.WriteAt(right, row, "\xBA");
  }
  crt.WriteAt(left, bottom, "\xC8" + std::string(inner, '\xCD') + "\xBC");
}

void WritePaddedLines(int column, int row, int width, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) Crt().WriteAt(column, row++, Padded(line, width));
}

void ConfirmQuit(bool& quit) {
  Console& crt = Crt();
  crt.TextBackground(3);
  crt.TextColor(0);
  DrawDoubleBox(26, 6, 53, 12);
  // Titles go on after the frame, since they overwrite part of its top edge.
  crt.WriteAt(36, 6, " QUIT ?? ");
  int row = 7;
  // Five lines fill rows 7 to 11, and 26 columns are exactly what lies between the edges at 26 and
  // 53; the empty strings become blank rows.
  for (std::string_view line : {"", "  Are you sure that you", "  want to stop using", "  KOVRA ? (Y/N):", ""}) {
    crt.GotoXY(27, row++);
    crt.WriteLn(Padded(line, 26));
  }
  // Only the letter itself answers yes, not an extended key that happens
  // to share its code.
  quit = ReadYesAnswer(AnswerEcho::Silent);
}

void WarningBox(char& key) {
  Console& crt = Crt();
  crt.TextColor(15);
  crt.TextBackground(4);
  DrawDoubleBox(19, 7, 60, 14);
  // Six lines of 40 columns cover the whole inside, rows 8 to 13 and columns 20 to 59.
  WritePaddedLines(20, 8, 40,
                   {"               WARNING:", "  All changes made to the analysis file",
                    "  will not be saved if you quit now!", "  If you want to leave now, press",
                    "  [RETURN], otherwise any key will", "  bring you back to Project Management."});
  bool extended = false;
  key = UpCase(ReadKeyExt(extended));
}

void ViewEditLegend() {
  Console& crt = Crt();
  DrawDoubleBox(20, 17, 61, 22);
  crt.WriteAt(30, 17, " VIEW / EDIT COMMANDS ");
  crt.WriteAt(24, 18, "PRESS [X] TO EXIT, [E] FOR EDIT.");
  crt.WriteAt(24, 19, "PRESS [J] TO JUMP OVER RECORDS.");
  crt.WriteAt(24, 20, "PRESS [R] TO REWIND VENDOR FILE.");
  crt.WriteAt(24, 21, "PRESS [SPACE BAR] TO CONTINUE.");
}

}  // namespace kovra

#include "codegen/compiler_options.h"

#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/whole_file_writer.h"
#include "shell/boxes.h"
#include "shell/command_screen.h"
#include "shell/help_launcher.h"

namespace kovra {
namespace {

// The labels of the switches, in key order A..L.
constexpr std::string_view SwitchLabels[CompilerSwitchCount] = {
    "A) - Align Data",      "B) - Boolean Evaluation", "C) - Debug Information", "D) - Emulation 8087",
    "E) - Force FAR calls", "F) - I/O checking",       "G) - Local Symbol Info", "H) - Numeric Processing",
    "I) - Overlay Code",    "J) - Range Checking",     "K) - Stack Checking",    "L) - VAR-string check",
};

constexpr char HelpKey = ';';  // the second code of F1

// Switches 1..6 stand in the left column, 7..12 in the right one.
int LabelColumn(int k) { return k <= 6 ? 3 : 40; }
int WordColumn(int k) { return k <= 6 ? 34 : 70; }
int SwitchRow(int k) { return k <= 6 ? k + 7 : k + 1; }

void DrawScreen() {
  Console& crt = Crt();
  crt.TextColor(15);
  crt.TextBackground(1);
  crt.ClrScr();
  crt.WriteAt(35, 4, "KOVRA V1.2");
  crt.WriteAt(30, 5, "Set Compiler Options");
  for (int k = 1; k <= CompilerSwitchCount; ++k) crt.WriteAt(LabelColumn(k), SwitchRow(k), SwitchLabels[k - 1]);
  DrawDoubleBox(1, 7, 79, 16);
  crt.WriteAt(15, 15, "Enter (A) -> (L), (S)et defaults, e(X)it, F1=HELP");
}

void ShowWord(const CompilerSwitches& switches, int k) {
  Crt().WriteAt(WordColumn(k), SwitchRow(k), switches[k - 1] ? "ON " : "OFF");
}

}  // namespace

void SetCompilerOptions() {
  Console& crt = Crt();
  CompilerSwitches switches = DefaultCompilerSwitches();
  DrawScreen();
  const auto help = [] {
    RunHelpViewer();
    DrawScreen();
  };
  // A typed ";" counts as F1, as the screen has always taken it. Of the
  // extended keys only F1 counts: the others' codes are letters too (Up is
  // "H", Del "S", F9 "C"), and an arrow key must not turn a switch over.
  std::vector<CommandKey> keys = {{'S',
                                   [&] {
                                     switches = DefaultCompilerSwitches();
                                     for (int k = 1; k <= CompilerSwitchCount; ++k) ShowWord(switches, k);
                                   }},
                                  {'?', help},
                                  {HelpKey, help},
                                  {HelpKey, help, true}};
  for (int k = 1; k <= CompilerSwitchCount; ++k) {
    keys.push_back({static_cast<char>('A' + k - 1), [&switches, k] {
                      switches[k - 1] = !switches[k - 1];
                      ShowWord(switches, k);
                    }});
  }
  RunCommandScreen({.Show = [&] { crt.TextColor(14); }, .Keys = keys});
  crt.TextColor(15);
  crt.TextBackground(1);
  crt.ClrScr();
  WholeFileWriter options("COMPILER.OPT");
  options.Write(CompilerOptionsText(switches));
  options.Close();
}

}  // namespace kovra

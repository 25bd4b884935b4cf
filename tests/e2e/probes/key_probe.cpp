// A program for the end-to-end tests that shows the key codes the
// workbench's real terminal backend decodes: each key read is written on
// row 3 as "CODES" and its codes in decimal (an extended key as 0 and its
// scan code), after the count of keys read so far. 'q' ends it.
#include <string>

#include "common/console.h"
#include "common/terminal_console.h"

int main() {
  using namespace kovra;
  InstallConsole(MakeTerminalBackend());
  Console& crt = Crt();
  crt.WriteAt(1, 1, "KEY PROBE READY");
  for (int count = 1;; ++count) {
    const char first = crt.ReadKey();
    if (first == 'q') break;
    std::string codes = std::to_string(static_cast<unsigned char>(first));
    if (first == 0) codes += " " + std::to_string(static_cast<unsigned char>(crt.ReadKey()));
    crt.GotoXY(1, 3);
    crt.ClrEol();
    crt.Write("KEY " + std::to_string(count) + " CODES " + codes + " END");
  }
  crt.Finish(0);
  return 0;
}

// A program for the end-to-end tests that shows the key codes the
// workbench's real terminal backend decodes: each key read is written on
// row 3 as "CODES" and its codes in decimal (an extended key as 0 and its
// scan code), after the count of keys read so far. 'q' ends it. With a file
// named on the command line, "READY" and then each key's codes are also
// written there a line each, for terminals whose screen cannot be read back.
#include <fstream>
#include <string>

#include "common/console.h"
#include "common/terminal_console.h"

int main(int argc, char** argv) {
  using namespace kovra;
  std::ofstream log;
  if (argc > 1) log.open(argv[1]);
  InstallConsole(MakeTerminalBackend());
  Console& crt = Crt();
  crt.WriteAt(1, 1, "KEY PROBE READY");
  crt.Flush();
  if (log) log << "READY" << std::endl;
  for (int count = 1;; ++count) {
    const char first = crt.ReadKey();
    if (first == 'q') break;
    std::string codes = std::to_string(static_cast<unsigned char>(first));
    if (first == 0) codes += " " + std::to_string(static_cast<unsigned char>(crt.ReadKey()));
    crt.GotoXY(1, 3);
    crt.ClrEol();
    crt.Write("KEY " + std::to_string(count) + " CODES " + codes + " END");
    if (log) log << codes << std::endl;
  }
  crt.Finish(0);
  return 0;
}

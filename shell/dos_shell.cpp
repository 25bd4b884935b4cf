#include "shell/dos_shell.h"

#include <initializer_list>
#include <string_view>

#include "common/console.h"
#include "shell/child_program.h"
#include "shell/keys.h"

namespace kovra {

namespace {
// The interpreter at its fixed place; the environment is not consulted.
constexpr const char* kCommandInterpreter = "/bin/sh";
}  // namespace

void DosShell() {
  Console& crt = Crt();
  crt.TextColor(7);
  crt.TextBackground(0);
  crt.ClrScr();
  crt.WriteLn("KOVRA: SYSTEM WINDOW TO DOS.");
  crt.WriteLn("Type EXIT To Return To KOVRA V1.2");
  if (!RunChildProgram(kCommandInterpreter, {})) {
    for (std::string_view line : {"Sorry, I was not able to execute COMMAND.COM.",
                                  "This may be caused by one of many things:",
                                  " 1- COMMAND.COM is not in the root directory of the current drive.",
                                  " 2- Too many programs in memory. Remove TSR programs (SideKick).",
                                  " 3- Incompatible DOS version.", " 4- Permission Denied (change file attributes)",
                                  ""}) {
      crt.WriteLn(line);
    }
    PressAnyKey();
  }
  crt.TextColor(15);
  crt.TextBackground(1);
}

}  // namespace kovra

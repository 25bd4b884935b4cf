#include "shell/dos_shell.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/private_temp_folder.h"
#include "shell/child_program.h"
#include "shell/keys.h"

namespace kovra {

namespace {
// The interpreter at its fixed place; the environment is not consulted.
constexpr const char* kCommandInterpreter = "/bin/sh";

// A shell argument that stands for `text` exactly: in single quotes, each
// single quote written as '\''.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (char ch : text) {
    if (ch == '\'') {
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

// What the interactive /bin/sh reads first (through ENV): EXIT, in the
// capitals the screen shows, leaves the shell as exit does. The user's own
// start-up file named by ENV, if any, is read after it, as the shell would
// have read it, and ENV is given back to what it was.
std::string StartUpCommands() {
  std::string commands = "EXIT() { exit \"$@\"; }\n";
  const char* own = std::getenv("ENV");
  if (own == nullptr || own[0] == '\0') return commands + "unset ENV\n";
  return commands + "ENV=" + Quoted(own) + "\n" + "eval \"[ -r \\\"$ENV\\\" ] && . \\\"$ENV\\\"\"\n";
}

EnvironmentVariables ShellEnvironment(PrivateTempFolder& folder) {
  const std::string startUp = folder.AddFile("shellrc", StartUpCommands());
  if (startUp.empty()) return {};  // the shell still runs; only EXIT is missing
  return {{"ENV", startUp}};
}
}  // namespace

void DosShell() {
  Console& crt = Crt();
  crt.TextColor(7);
  crt.TextBackground(0);
  crt.ClrScr();
  crt.WriteLn("KOVRA: SYSTEM WINDOW TO DOS.");
  crt.WriteLn("Type EXIT To Return To KOVRA V1.2");
  PrivateTempFolder folder("kovra-shell");
  if (!RunChildProgram(kCommandInterpreter, {}, ShellEnvironment(folder))) {
    for (std::string_view line :
         {"Sorry, I was not able to execute COMMAND.COM.", "This may be caused by one of many things:",
          " 1- COMMAND.COM is not in the root directory of the current drive.",
          " 2- Too many programs in memory. Remove TSR programs (SideKick).", " 3- Incompatible DOS version.",
          " 4- Permission Denied (change file attributes)", ""}) {
      crt.WriteLn(line);
    }
    PressAnyKey();
  }
  crt.TextColor(15);
  crt.TextBackground(1);
}

}  // namespace kovra

#include "shell/dos_shell.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/console.h"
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
// have read it (its name quoted, whatever it holds), and ENV is given back
// to what it was. `descriptor` is the start-up file's own descriptor in the
// shell, closed once read where the shell's redirections reach it.
std::string StartUpCommands(int descriptor) {
  std::string commands = "EXIT() { exit \"$@\"; }\n";
  if (descriptor <= 9) commands += "exec " + std::to_string(descriptor) + "<&-\n";
  const char* own = std::getenv("ENV");
  if (own == nullptr || own[0] == '\0') return commands + "unset ENV\n";
  return commands + "ENV=" + Quoted(own) + "\n" + "[ -r \"$ENV\" ] && . \"$ENV\"\n";
}

// The start-up file as a sealed file in memory that the shell inherits and
// reads as /dev/fd/N: its own descriptor, so that no other user can put
// another file in its place, as one could in a temporary folder of a
// shared TMPDIR.
class StartUpFile {
 public:
  StartUpFile() {
    fd_ = memfd_create("kovra-shell-startup", MFD_ALLOW_SEALING);
    if (fd_ < 0) return;
    const std::string commands = StartUpCommands(fd_);
    std::size_t done = 0;
    while (done < commands.size()) {
      const ssize_t written = write(fd_, commands.data() + done, commands.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    if (done != commands.size() ||
        fcntl(fd_, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
      close(std::exchange(fd_, -1));
    }
  }
  ~StartUpFile() {
    if (fd_ >= 0) close(fd_);
  }
  StartUpFile(const StartUpFile&) = delete;
  StartUpFile& operator=(const StartUpFile&) = delete;

  EnvironmentVariables Environment() const {
    if (fd_ < 0) return {};  // the shell still runs; only EXIT is missing
    return {{"ENV", "/dev/fd/" + std::to_string(fd_)}};
  }

 private:
  int fd_ = -1;
};
}  // namespace

void DosShell() {
  Console& crt = Crt();
  crt.TextColor(7);
  crt.TextBackground(0);
  crt.ClrScr();
  crt.WriteLn("KOVRA: SYSTEM WINDOW TO DOS.");
  crt.WriteLn("Type EXIT To Return To KOVRA V1.2");
  const StartUpFile startUp;
  if (!RunChildProgram(kCommandInterpreter, {}, startUp.Environment())) {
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

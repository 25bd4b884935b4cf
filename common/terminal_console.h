#pragma once
#include <memory>

#include "common/console.h"

namespace kovra {

// The console on the real terminal: ncursesw on the alternate screen in raw
// mode, 16 colours, code page 437 shown as Unicode, only changed cells sent,
// terminal key sequences decoded into the keyboard's codes. The terminal is
// restored on every way out: normal exit, a run-time error, SIGTERM, SIGHUP
// and the crash signals.
std::unique_ptr<ConsoleBackend> MakeTerminalBackend();

}  // namespace kovra

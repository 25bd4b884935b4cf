#pragma once
#include <memory>

#include "common/console.h"

namespace kovra {

// The console on the real terminal: ncursesw on the alternate screen in raw
// mode. The cells are painted by TerminalPainter, the keys decoded by
// TerminalKeyDecoder, and the terminal is restored on every way out (normal
// exit, a run-time error, any signal that ends the program) by the rescue
// of terminal_rescue.h.
std::unique_ptr<ConsoleBackend> MakeTerminalBackend();

}  // namespace kovra

#pragma once

namespace kovra {

// Runs the system's command interpreter until the user types exit.
void DosShell();

}  // namespace kovra

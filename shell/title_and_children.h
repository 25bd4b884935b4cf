#pragma once

namespace kovra {

// The first screen after start-up; returns after a key.
void ShowTitleScreen();

// Runs the system's command interpreter until the user types exit.
void DosShell();

// Runs the help viewer and waits for it.
void RunHelpViewer();

}  // namespace kovra

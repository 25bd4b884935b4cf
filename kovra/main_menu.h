#pragma once

namespace kovra {

// Runs the main menu until the user confirms in the quit box.
void RunMainMenu();

// The end-run box, drawn in light cyan on blue.
void DrawEndRunScreen();

}  // namespace kovra

#pragma once

namespace kovra {

// The first screen after start-up; returns after a key.
void ShowTitleScreen();

}  // namespace kovra

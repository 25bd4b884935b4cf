#pragma once

namespace kovra {
struct MenuDesign;

// The BUILD A MENU screen without the design: labels, guides, frame and
// key legend, white on blue.
void ShowBuildMenuScreen();
// The design over it in yellow: title, prompt, colours and the ten choice
// texts, each over its guide as a fresh screen shows it.
void ShowMenuDesignValues(const MenuDesign& design);

// The editing screen of one choice, with its text, description, statement
// and hot key in yellow.
void ShowMenuChoiceScreen(const MenuDesign& design, int i);

}  // namespace kovra

#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "shell/menu_table.h"

namespace kovra {

// A menu's one-line refusal: the text in light red at (column, row), left
// standing for a while; the menu is drawn again afterwards.
struct MenuRefusal {
  int Column = 1;
  int Row = 25;
  std::string_view Text;
  int Milliseconds = 1500;
  bool EndsLine = false;  // the cursor goes on to the next line before the wait
};

void ShowRefusal(const MenuRefusal& refusal);

// What one hot key of a menu does. When RefusedWhen is given and answers
// true, Refusal is shown instead of Run.
struct MenuAction {
  char HotKey;
  std::function<void()> Run;
  std::function<bool()> RefusedWhen = {};
  MenuRefusal Refusal = {};
};

// What a menu adds to the common loop.
struct MenuLoopHooks {
  // Drawn on every pass after the date and bytes-free lines, before the
  // choice is read (the project status line).
  std::function<void()> ExtraLine = {};
  // Asked when the last item (the way out, also chosen by Escape) is
  // chosen; false keeps the menu open. Unset, the way out leaves at once.
  std::function<bool()> Leaving = {};
};

// One pass of a menu: the window, the date and time line, the bytes-free
// line, the extra line when there is one, then the choice.
char MenuPass(const MenuTable& menu, const std::function<void()>& extraLine = {});

// The loop of every menu: one pass, then the action of the chosen hot key
// (a hot key without an action does nothing), until the way out is chosen
// and Leaving agrees.
void RunMenuLoop(const MenuTable& menu, const std::vector<MenuAction>& actions, const MenuLoopHooks& hooks = {});

}  // namespace kovra

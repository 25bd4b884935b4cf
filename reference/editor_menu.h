#pragma once
#include <initializer_list>

#include "shell/menu_table.h"

namespace kovra {

struct EditorMenuAction {
  char Key;
  void (*Run)();
};

// The menu loop of a record editor: one menu pass, then the action of the
// chosen key, until Q (Escape chooses Q, the last item).
void RunEditorMenu(const MenuTable& menu, std::initializer_list<EditorMenuAction> actions);

}  // namespace kovra

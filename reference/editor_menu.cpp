/*
 * Repeats menu passes, running each action whose key matches the choice; an unmatched choice just
 * shows the menu again.
 */
#include "reference/editor_menu.h"

#include "shell/menu_window.h"

namespace kovra {

void RunEditorMenu(const MenuTable& menu, std::initializer_list<EditorMenuAction> actions) {
  for (;;) {
    const char choice = MenuPass(menu);
    if (choice == 'Q') return;
    for (const EditorMenuAction& action : actions) {
      if (action.Key == choice) action.Run();
    }
  }
}

}  // namespace kovra

/*
 * Runs the algorithm toolbox menu with keys 1 to 3 bound to the record operations and 4 to the
 * help viewer.
 */
#include "reference/algorithm_toolbox.h"

#include "reference/algorithm_editor.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {

void AlgorithmToolboxMenu() {
  RunMenuLoop(AlgorithmToolboxMenuTable(),
              {{'1', AddAlgorithms}, {'2', ViewAlgorithms}, {'3', DeleteAlgorithm}, {'4', RunHelpViewer}});
}

}  // namespace kovra

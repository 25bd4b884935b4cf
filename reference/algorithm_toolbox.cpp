#include "reference/algorithm_toolbox.h"

#include "reference/algorithm_editor.h"
#include "reference/editor_menu.h"
#include "shell/title_and_children.h"
#include "shell/workbench_menus.h"

namespace kovra {

void AlgorithmToolboxMenu() {
  RunEditorMenu(AlgorithmToolboxMenuTable(),
                {{'1', AddAlgorithms}, {'2', ViewAlgorithms}, {'3', DeleteAlgorithm}, {'4', RunHelpViewer}});
}

}  // namespace kovra

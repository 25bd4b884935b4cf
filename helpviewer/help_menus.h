#pragma once
#include "shell/menu_table.h"

namespace kovra {

// The help viewer's three menus, yellow on blue.
const MenuTable& MainHelpMenuTable();
const MenuTable& ProjectManagementHelpMenuTable();
const MenuTable& EditorHelpMenuTable();

}  // namespace kovra

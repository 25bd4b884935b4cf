/*
 * Hands out one shared, read-only table per menu; the references stay valid for the whole run, so
 * callers may keep them instead of copying 1356 bytes.
 */
#pragma once
#include "shell/menu_table.h"

namespace kovra {

// The menus of the workbench, as constant tables.
const MenuTable& MainMenuTable();
const MenuTable& VendorMenuTable();
const MenuTable& ProductMenuTable();
const MenuTable& ProjectManagementMenuTable();
const MenuTable& AlgorithmToolboxMenuTable();
const MenuTable& ProjectEditingMenuTable();
const MenuTable& ProjectDesignMenuTable();
const MenuTable& BuildDictionaryMenuTable();
const MenuTable& ProjectUtilitiesMenuTable();
const MenuTable& StudyMenuTable();
const MenuTable& EvaluateMenuTable();

}  // namespace kovra

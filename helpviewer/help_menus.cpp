/*
 * Holds the texts of the three help menus and hands each out as a ready menu table. Every accessor
 * builds its table on the first call through HelpMenu, which adds the colours and the footer the
 * three have in common, and keeps it in a local static. Callers therefore share one read-only
 * table, and the reference they get stays valid until the program ends.
 */
#include "helpviewer/help_menus.h"

namespace kovra {
namespace {

constexpr std::string_view kFooter = "Select what you need help with.";

MenuTable HelpMenu(std::uint8_t width, std::string_view title, std::size_t descriptionLength,
                   std::initializer_list<MenuItemText> items) {
  // 14 on 1 is yellow on blue; changing the pair or the footer here changes all three help menus
  // at once.
  return MakeMenuTable(14, 1, width, title, kFooter, descriptionLength, items);
}

}  // namespace

const MenuTable& MainHelpMenuTable() {
  // 37 is the length of the longest descriptions below, such as "Enough Help, Bring Me Back to
  // Program"; count again when a description grows. Keys 3 to 5 have pages in main_help_pages.cpp,
  // while 1 and 2 name the subjects of the other two tables.
  static const MenuTable table = HelpMenu(40, "KOVRA V1.2 MAIN HELP MENU", 37,
                                          {{'1', "Help on Project Management", "Explainations of Project Management"},
                                           {'2', "Help on The Editors", "Vendor / Product / Algorithm / Screen"},
                                           {'3', "Help on System Set-up", "Why and How to Set-up"},
                                           {'4', "Help on the DOS Shell", "The Purpose of the DOS Shell"},
                                           {'5', "Help on Exit KOVRA", "What happens when you exit KOVRA"},
                                           {'R', "Return to KOVRA", "Enough Help, Bring Me Back to Program"}});
  return table;
}

const MenuTable& ProjectManagementHelpMenuTable() {
  // 36 is the length of "Menus / Forms / Reports / Algorithms".
  static const MenuTable table = HelpMenu(45, "KOVRA V1.2 PROJECT MANAGEMENT HELP MENU", 36,
                                          {{'1', "User Knowledge Assumptions", "What you should know before using"},
                                           {'2', "The Analysis Phases", "Survey / Study / Define / Evaluate"},
                                           {'3', "The Design Phase", "Menus / Forms / Reports / Algorithms"},
                                           {'4', "The Implementation Phase", "Compiler Directives / Source Coding"},
                                           {'5', "What Not To Expect", "What This System Does Not Do"},
                                           {'R', "Return to MAIN HELP", "Go Back to the MAIN HELP MENU"}});
  return table;
}

const MenuTable& EditorHelpMenuTable() {
  // 31 is the length of "Ideas and Hints to Keep in Mind".
  static const MenuTable table = HelpMenu(45, "KOVRA V1.2 EDITOR HELP MENU", 31,
                                          {{'1', "General Thoughts", "Ideas and Hints to Keep in Mind"},
                                           {'2', "Entering Data", "Commands For Entering Data"},
                                           {'3', "Command Set", "Summary of ALL editor commands"},
                                           {'4', "Adding Data to Files", "How to Add Data to the Files"},
                                           {'5', "Viewing / Editing Data", "How to View / Edit Data"},
                                           {'6', "Deleting Data", "How to Delete Unwanted Data"},
                                           {'R', "Return to MAIN HELP", "Go Back to the MAIN HELP MENU"}});
  return table;
}

}  // namespace kovra

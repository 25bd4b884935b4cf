/*
 * Holds the texts and sizes of the workbench's menus. Each menu function builds its table through
 * Workbench on the first call, keeps it in a static and returns that same table from then on. The
 * order of the items matters: the menu reader takes the last one for Escape, so the way out has to
 * stay last, and items beyond the tenth would be dropped. The reader hands back the hot key, so a
 * changed key also has to be changed where it is acted upon.
 */
#include "shell/workbench_menus.h"

namespace kovra {
namespace {

constexpr std::string_view kFooter = "Use Arrow keys then press [RETURN]";

MenuTable Workbench(std::uint8_t width, std::string_view title, std::size_t descriptionLength,
                    std::initializer_list<MenuItemText> items) {
  // Foreground 15 on background 1 is white on blue. The description starts three columns inside
  // the frame, so descriptionLength can be at most width - 3 before the padding runs into the side
  // bar.
  return MakeMenuTable(15, 1, width, title, kFooter, descriptionLength, items);
}

}  // namespace

// Width 40 puts the inside of the frame on columns 20 to 59 and the text at column 23, so the 36
// padded characters end at 58. The way out is E here, while the other menus use Q.
const MenuTable& MainMenuTable() {
  static const MenuTable table = Workbench(40, "KOVRA V1.2 MAIN MENU", 36,
                                           {{'1', "Project Management", "Load, Save, Kill, or Edit a Project"},
                                            {'2', "Vendor Editor", "Vendor and Product File Maintenance"},
                                            {'3', "Algorithm Toolbox", "Design General Solution Algorithms"},
                                            {'4', "System Set-up", "Set Up Company Name / Options"},
                                            {'5', "DOS Shell", "Enter Into DOS Without Exiting KOVRA"},
                                            {'6', "Help !", "Further Explanations Of Above Menu"},
                                            {'E', "Exit KOVRA", "Exit Program, Clear Project Memory"}});
  return table;
}

// The two blanks in "Add  Vendors" put the word Vendors in column 32, as in the line below. Help
// is 5 here and has other digits in longer or shorter menus.
const MenuTable& VendorMenuTable() {
  static const MenuTable table = Workbench(40, "KOVRA V1.2 VENDOR MENU", 36,
                                           {{'1', "Add  Vendors", "Add Vendors To The Vendor File"},
                                            {'2', "View Vendors", "View Or Edit Vendors Records"},
                                            {'3', "Delete A Vendor", "Delete A Vendor From File"},
                                            {'4', "Product Menu", "Add, View, Delete Products"},
                                            {'5', "Help!", "Further Explanations Of Above Menu"},
                                            {'Q', "Quit to Previous", "Go Back To The Main Menu"}});
  return table;
}

// Five items stand on rows 9 to 13, with the description on 15 and the footer on 17.
const MenuTable& ProductMenuTable() {
  static const MenuTable table = Workbench(40, "KOVRA V1.2 PRODUCT MENU", 36,
                                           {{'1', "Add  Products", "Add Products To The Product File"},
                                            {'2', "View Products", "View Or Edit Product Records"},
                                            {'3', "Delete a Product", "Delete A Product From The File"},
                                            {'4', "Help!", "Further Explanations Of Above Menu"},
                                            {'Q', "Quit to Previous", "Go Back To The Vendor Menu"}});
  return table;
}

// The longest descriptions, such as that of item 6, have exactly 36 characters; a longer one would
// need a larger padding length to be wiped by the next.
const MenuTable& ProjectManagementMenuTable() {
  static const MenuTable table = Workbench(40, "KOVRA V1.2 PROJECT MANAGEMENT MENU", 36,
                                           {{'1', "Load a Project", "Load An Existing Project For Editing"},
                                            {'2', "Edit a Project", "Edit A Loaded Project Or CREATE One"},
                                            {'3', "Save a Project", "Save A Project To Disk For Retrieval"},
                                            {'4', "Kill a Project", "Remove A Project From Project File"},
                                            {'5', "List Projects", "Display Project Names On File"},
                                            {'6', "Project Utilities", "Display Status, Gantt, and Pie Chart"},
                                            {'7', "Help!", "Further Explanations Of Above Menu"},
                                            {'Q', "Quit to Previous", "Go Back To The Main Menu"}});
  return table;
}

// The title of 33 characters starts at 41 - 16 = 25 and ends at 57, inside the frame's 59.
const MenuTable& AlgorithmToolboxMenuTable() {
  static const MenuTable table = Workbench(40, "KOVRA V1.2 ALGORITHM TOOLBOX MENU", 36,
                                           {{'1', "Add  Algorithms", "Design and Save General Solutions"},
                                            {'2', "View Algorithms", "View or Edit An Existing Solution"},
                                            {'3', "Delete an Algorithm", "Remove An Algorithm From Disk"},
                                            {'4', "Help!", "Further Explanations Of Above Menu"},
                                            {'Q', "Quit to Previous", "Go back to the Main Menu"}});
  return table;
}

// The widest menu: the description of item 5 has 51 characters, the padding length. Width 55 puts
// the inside on columns 13 to 67, and the description runs from 16 to 66. With eight items the
// bottom border is on row 21, above the bytes-free line on row 24.
const MenuTable& ProjectEditingMenuTable() {
  static const MenuTable table =
      Workbench(55, "KOVRA V1.2 PROJECT EDITING MENU", 51,
                {{'1', "Survey the Situation", "Define Feasibility, Scope, and Users of The System"},
                 {'2', "Study the Current System", "Set Deadlines and Define Cause/Effect of Problems"},
                 {'3', "Define User Requirements", "Set Requirements (Operational, Inquiry, Reporting)"},
                 {'4', "Evaluate Alternative Solutions", "Compare Benefits Vs. Costs (Life of System)"},
                 {'5', "Design the New System", "Prepare Modules (Menus, Data Dictionaries, Reports)"},
                 {'6', "Construct Prototype", "Produce Source Coding From Defined Specifications"},
                 {'7', "Help!", "Further Explanations Of The Above Menu"},
                 {'Q', "Quit to Previous", "Go Back To The Project Management Menu"}});
  return table;
}

// The padding matters from item 3 to item 4: without it the last letter of 35 characters would
// stay behind the 34 that follow.
const MenuTable& ProjectDesignMenuTable() {
  static const MenuTable table = Workbench(40, "KOVRA V1.2 PROJECT DESIGN MENU", 36,
                                           {{'1', "Build Dictionary", "Define the Data Element Tables"},
                                            {'2', "Excelerate Modules", "Design Menus, Screens, Forms"},
                                            {'3', "View Tree Structure", "A Screen Report of Module Hierarchy"},
                                            {'4', "Help!", "Further Explanations of Above Menu"},
                                            {'Q', "Quit to Previous", "Go Back To The Project Edit Menu"}});
  return table;
}

// Four items, the fewest of these menus: the bottom border is on row 17, and Up from item 1 goes
// round to Q.
const MenuTable& BuildDictionaryMenuTable() {
  static const MenuTable table = Workbench(40, "KOVRA V1.2 BUILD DICTIONARY MENU", 36,
                                           {{'1', "Edit Dictionaries", "Define the Data Elements"},
                                            {'2', "Data Dictionary Report", "Reports the Dictionary to DISK"},
                                            {'3', "Help!", "Further Explanations of Above Menu"},
                                            {'Q', "Quit to Previous", "Go Back To The Project Design Menu"}});
  return table;
}

// The padding length is 34 here, the length of the Help and Quit descriptions; a longer text needs
// a larger value.
const MenuTable& ProjectUtilitiesMenuTable() {
  static const MenuTable table = Workbench(40, "KOVRA V1.2 PROJECT UTILITIES MENU", 34,
                                           {{'1', "View Project Status", "Display Project Status Report"},
                                            {'2', "View Gantt Chart", "View or Edit the Gantt Chart"},
                                            {'3', "View Pie Chart", "Display Project Status Pie Chart"},
                                            {'4', "Help!", "Further Explanations of Above Menu"},
                                            {'Q', "Quit to Previous", "Go back to Project Management Menu"}});
  return table;
}

// The title of 40 characters runs from column 21 to 60. At width 40 the inside would end at 59;
// width 45 puts it on 18 to 62.
const MenuTable& StudyMenuTable() {
  static const MenuTable table = Workbench(45, "KOVRA V1.2 STUDY THE CURRENT SYSTEM MENU", 34,
                                           {{'1', "Edit Deadline", "Change the Project Deadline"},
                                            {'2', "Edit Mission", "Change the Business Mission"},
                                            {'3', "Edit PIECES", "View / Edit PIECES Framework"},
                                            {'4', "Edit Problems", "View / Edit Business Problems"},
                                            {'5', "Help!", "Further Explanations of Above Menu"},
                                            {'Q', "Quit to Previous", "Go back to Project Editing Menu"}});
  return table;
}

// The description of item 1 is the longest and has the 35 characters of the padding length. The
// title of 41 characters covers columns 21 to 61, within the 15 to 64 that width 50 gives.
const MenuTable& EvaluateMenuTable() {
  static const MenuTable table =
      Workbench(50, "KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS", 35,
                {{'1', "Define Technical Requirements", "Enter / Edit Technical Requirements"},
                 {'2', "Assess Feasibility", "Operation, Technical, Economical"},
                 {'3', "Generate RFPs", "Produce Requests For Proposals"},
                 {'4', "Help!", "Further Explanations of Above Menu"},
                 {'Q', "Quit to Previous", "Go back to Project Editing Menu"}});
  return table;
}

}  // namespace kovra

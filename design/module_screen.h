#pragma once

namespace kovra {
struct ModuleRecord;

// The module excelerator's screen: white on blue, the labels with their
// guides, the frame and the key legend.
void ShowModuleScreen();

// One module's values over the guides, in yellow.
void ShowModuleRecord(const ModuleRecord& module);

// The column of the children in column c (1..5); child 2c - 1 stands on
// row 9, child 2c on row 10.
inline int ChildColumn(int c) { return 35 + 6 * (c - 1); }
inline int ChildRow(int slot) { return slot % 2 == 1 ? 9 : 10; }  // slot 1..10
inline int ChildSlotColumn(int slot) { return ChildColumn((slot + 1) / 2); }

}  // namespace kovra

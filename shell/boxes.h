#pragma once
#include <initializer_list>
#include <string_view>

namespace kovra {

// The double-line box of the work screens, in the current colours: the top
// edge written as one string at (left, top), a bar at the left and the
// right column of every inner row, the bottom edge at row bottom.
void DrawDoubleBox(int left, int top, int right, int bottom);

// Writes lines one under the other from (column, row), each padded with
// blanks to width.
void WritePaddedLines(int column, int row, int width, std::initializer_list<std::string_view> lines);

// The quit box of the main menu; quit is true for Y or y.
void ConfirmQuit(bool& quit);

// The unsaved-changes warning; key is the key pressed, upper-cased.
void WarningBox(char& key);

// The legend box of the record viewers.
void ViewEditLegend();

}  // namespace kovra

#pragma once
#include <string_view>

namespace kovra {

// value moved by step within 1..count, wrapping round at both ends
// (0 becomes count, count + 1 becomes 1).
int WrapStep(int value, int step, int count);

// The marker of the current line of a list on a work screen: character 26
// written in the current colours at `column`, on row firstRow - 1 + line.
class ListArrow {
 public:
  ListArrow(int column, int firstRow, int lineCount) : column_(column), firstRow_(firstRow), lineCount_(lineCount) {}

  int Line() const { return line_; }
  void Show() const;
  // Up and Down blank the marker and move to the line above or below,
  // wrapping round; true when the scan code was one of them.
  bool Move(char scanCode);
  // A click on the row of a line (any column) blanks the marker and moves
  // it to that line; true when the row was one of the lines.
  bool MoveToRow(int row);

 private:
  void WriteMarker(std::string_view marker) const;

  int column_;
  int firstRow_;
  int lineCount_;
  int line_ = 1;
};

}  // namespace kovra

#pragma once
#include <functional>
#include <vector>

namespace kovra {

// Where a list editor stands when a key is pressed.
struct ListPlace {
  int Page;  // 1..pages
  int Line;  // 1..lines of a page
  int Row;   // the screen row of the line
  int Item;  // the line counted over the pages from 1: lines of a page × (Page − 1) + Line
};

// What one key does in a list editor: a plain key, upper-cased, or with
// Extended the scan code of an extended key.
struct ListKey {
  char Key;
  std::function<void(const ListPlace&)> Run;
  bool Extended = false;
};

// An arrow-marked list of lines on a work screen, in one page or several
// of equal length.
struct ListEditor {
  int MarkerColumn;
  int FirstRow;  // the row of line 1
  int LinesPerPage;
  int Pages = 1;
  // Shows the page that PgUp or PgDn turned to; the line stays where it was.
  std::function<void(int page)> ShowPage = {};
  std::vector<ListKey> Keys;
};

// Runs the editor over the screen the caller has drawn, starting on page 1,
// line 1. Each pass writes the marker (character 26) on the current line in
// the current colours and reads a key: Up and Down blank it and move it
// round the lines of the page, PgUp and PgDn turn the pages round (with
// more than one page), a key of Keys runs its action, X leaves (text colour
// 15 afterwards); every other key does nothing. A click on a line moves the
// marker there; the wheel is Up and Down.
void RunListEditor(const ListEditor& editor);

}  // namespace kovra

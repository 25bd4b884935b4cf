#pragma once
#include "phases/phase_screen_kit.h"
#include "project/project_record.h"

namespace kovra {

// The work screen shared by the requirement editor of the define phase and
// the fulfilment editor: one page of ten lines per category, the arrow on
// the current line, PgUp / PgDn turning the pages round and Up / Down the
// lines. Drawing starts on page 1, line 1, with the texts in colour 14.
class RequirementScreen {
 public:
  enum class Kind { Define, Fulfil };

  RequirementScreen(const RequirementsBlock& requirements, Kind kind);

  int Category() const { return category_; }
  int Line() const { return arrow_.Line(); }
  // The column and row where the current line's text begins.
  int TextColumn() const { return 25; }
  int TextRow() const { return Line() + 6; }

  void ShowArrow() const { arrow_.Show(); }
  // Up, Down, PgUp and PgDn; true when the scan code was one of them.
  bool Navigate(char scanCode);
  // The current page's name, texts and (fulfil screen) marks, colour 14.
  void ShowPage() const;
  // Wipes the texts shown with fresh underscores (colour 15), then the page.
  void ChangePage() const;

 private:
  void Draw() const;

  const RequirementsBlock& requirements_;
  Kind kind_;
  int category_ = 1;
  ListArrow arrow_{23, 7, 10};
};

}  // namespace kovra

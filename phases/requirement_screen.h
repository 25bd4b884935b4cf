#pragma once
#include <vector>

#include "project/project_record.h"
#include "shell/list_editor.h"

namespace kovra {

// The work screen shared by the requirement editor of the define phase and
// the fulfilment editor: one page of ten lines per category, the arrow on
// the current line, PgUp / PgDn turning the pages round and Up / Down the
// lines. The screen is drawn with page 1 when the object is made, the
// texts in colour 14.
class RequirementScreen {
 public:
  enum class Kind { Define, Fulfil };

  RequirementScreen(const RequirementsBlock& requirements, Kind kind);

  // Where a line's text begins.
  static constexpr int TextColumn = 25;

  // The list editor over the three pages, with the keys given.
  ListEditor Editor(std::vector<ListKey> keys) const;
  // The category's name, texts and (fulfil screen) marks, colour 14.
  void ShowPage(int category) const;
  // Wipes the texts shown with fresh underscores (colour 15), then the page.
  void ChangePage(int category) const;

 private:
  void Draw() const;

  const RequirementsBlock& requirements_;
  Kind kind_;
};

}  // namespace kovra

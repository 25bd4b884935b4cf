/*
 * Shows the user requirements one category per page and supplies the list editor that turns those
 * pages. The constructor draws the frame and page 1, so the screen is up before the editor runs.
 * The object keeps a reference to the requirements, not a copy, so a page shown again after a
 * change has the new texts and marks.
 */
#include "phases/requirement_screen.h"

#include <string>

#include "common/console.h"
#include "phases/requirement_table.h"
#include "shell/boxes.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

const std::string Underscores(30, '_');

// Each name is padded to 13 characters, so that a new one fully covers the one before it.
constexpr std::string_view PageNames[RequirementCategories] = {" Operational ", "  Reporting  ", "   Inquiry   "};

void WriteUnderscores() {
  for (int row = 7; row <= 16; ++row) Crt().WriteAt(RequirementScreen::TextColumn, row, Underscores);
}

}  // namespace

RequirementScreen::RequirementScreen(const RequirementsBlock& requirements, Kind kind)
    : requirements_(requirements), kind_(kind) {
  Draw();
  ShowPage(1);
}

ListEditor RequirementScreen::Editor(std::vector<ListKey> keys) const {
  // The page callback holds this object's address, so the screen must outlive the editor returned
  // here.
  return {.MarkerColumn = 23,
          .FirstRow = 7,
          .LinesPerPage = RequirementLines,
          .Pages = RequirementCategories,
          .ShowPage = [this](int category) { ChangePage(category); },
          .Keys = std::move(keys)};
}

void RequirementScreen::Draw() const {
  Console& crt = Crt();
  const bool define = kind_ == Kind::Define;
  OpenWorkScreen();
  if (define) {
    crt.WriteAt(23, 3, "KOVRA V1.2 DEFINE USER REQUIREMENTS");
  } else {
    crt.WriteAt(22, 3, "KOVRA V1.2 FULFILL USER REQUIREMENTS");
  }
  WriteUnderscores();
  DrawDoubleBox(19, 1, 60, 18);
  DrawDoubleBox(1, 20, 79, 24);
  crt.WriteAt(3, 22, "[PgUp] = PREVIOUS PAGE");
  crt.WriteAt(3, 23, "[PgDn] = NEXT     PAGE");
  crt.WriteAt(29, 22, "[UpAr] = PREVIOUS LINE");
  crt.WriteAt(29, 23, "[DnAr] = NEXT     LINE");
  crt.WriteAt(55, 22, define ? "[E] = EDIT CURRENT AREA" : "[RET] = TOGGLE (*)");
  crt.WriteAt(55, 23, define ? "[X] = EXIT, SAVE WORK." : "[X]   = EXIT, SAVE WORK.");
}

void RequirementScreen::ShowPage(int category) const {
  Console& crt = Crt();
  crt.TextColor(14);
  crt.WriteAt(35, 1, PageNames[category - 1]);
  for (int line = 1; line <= RequirementLines; ++line) {
    crt.WriteAt(TextColumn, line + 6, Requirement(requirements_, line, category).View());
    // The blank matters as much as the star: column 21 lies outside the underscores, so only this
    // write removes a mark that was cleared or belongs to another page.
    if (kind_ == Kind::Fulfil) crt.WriteAt(21, line + 6, FulfilMark(requirements_, line, category) ? "*" : " ");
  }
}

void RequirementScreen::ChangePage(int category) const {
  Crt().TextColor(15);
  WriteUnderscores();
  ShowPage(category);
}

}  // namespace kovra

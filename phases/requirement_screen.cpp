#include "phases/requirement_screen.h"

#include <string>

#include "common/console.h"
#include "common/dos_keys.h"
#include "phases/requirement_table.h"
#include "shell/boxes.h"

namespace kovra {
namespace {

const std::string Underscores(30, '_');

constexpr std::string_view PageNames[RequirementCategories] = {" Operational ", "  Reporting  ", "   Inquiry   "};

void WriteUnderscores() {
  for (int row = 7; row <= 16; ++row) Crt().WriteAt(25, row, Underscores);
}

}  // namespace

RequirementScreen::RequirementScreen(const RequirementsBlock& requirements, Kind kind)
    : requirements_(requirements), kind_(kind) {
  Draw();
  ShowPage();
}

void RequirementScreen::Draw() const {
  Console& crt = Crt();
  const bool define = kind_ == Kind::Define;
  crt.TextBackground(1);
  crt.TextColor(15);
  crt.ClrScr();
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

void RequirementScreen::ShowPage() const {
  Console& crt = Crt();
  crt.TextColor(14);
  crt.WriteAt(35, 1, PageNames[category_ - 1]);
  for (int line = 1; line <= RequirementLines; ++line) {
    crt.WriteAt(25, line + 6, Requirement(requirements_, line, category_).View());
    if (kind_ == Kind::Fulfil) crt.WriteAt(21, line + 6, FulfilMark(requirements_, line, category_) ? "*" : " ");
  }
}

void RequirementScreen::ChangePage() const {
  Crt().TextColor(15);
  WriteUnderscores();
  ShowPage();
}

bool RequirementScreen::Navigate(char scanCode) {
  if (arrow_.Move(scanCode)) return true;
  const auto code = static_cast<std::uint8_t>(scanCode);
  if (code != ScanCode::PgUp && code != ScanCode::PgDn) return false;
  category_ = WrapStep(category_, code == ScanCode::PgUp ? -1 : 1, RequirementCategories);
  ChangePage();
  return true;
}

}  // namespace kovra

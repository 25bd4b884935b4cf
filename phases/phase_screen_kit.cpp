#include "phases/phase_screen_kit.h"

#include <cctype>

#include "common/console.h"
#include "common/report_file.h"
#include "common/dos_keys.h"
#include "project/project_record.h"
#include "shell/keys.h"
#include "shell/yes_no_prompt.h"

namespace kovra {

char ReadUpcasedKey(bool& extended) {
  const char key = ReadKeyExt(extended);
  // A scan code is not a letter: Alt-F1 (104, "h") must not turn into Up.
  if (extended) return key;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

int WrapStep(int value, int step, int count) {
  value += step;
  if (value < 1) value = count;
  if (value > count) value = 1;
  return value;
}

bool PhaseQuestionnaire(std::string_view title, std::string_view question) {
  Console& crt = Crt();
  crt.TextColor(14);
  crt.ClrScr();
  crt.WriteAt(20, 8, title);
  crt.GotoXY(20, 12);
  return YesNoPrompt(question);
}

void ListArrow::Show() const { WriteMarker("\x1A"); }

bool ListArrow::Move(char scanCode) {
  const auto code = static_cast<std::uint8_t>(scanCode);
  if (code != ScanCode::Up && code != ScanCode::Down) return false;
  WriteMarker(" ");
  line_ = WrapStep(line_, code == ScanCode::Up ? -1 : 1, lineCount_);
  return true;
}

void ListArrow::WriteMarker(std::string_view marker) const { Crt().WriteAt(column_, firstRow_ - 1 + line_, marker); }

std::string RightAligned(std::string_view text, int width) {
  std::string line;
  if (static_cast<int>(text.size()) < width) line.assign(static_cast<std::size_t>(width) - text.size(), ' ');
  line += text;
  return line;
}

void WriteReportLines(ReportFile& report, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) report.WriteLine(line);
}

void WriteSignatureLines(ReportFile& report) {
  report.WriteLine(RightAligned("Sincerely,", 70));
  report.WriteLine(RightAligned(std::string(20, '_'), 80));
}

void WriteContactAddress(ReportFile& report, const SurveyBlock& contact, std::string_view afterCity) {
  report.WriteLine(contact.ContactName.View());
  report.WriteLine(contact.ContactCompany.View());
  report.WriteLine(contact.ContactAddress.View());
  report.WriteLine(contact.ContactCity.str() + std::string(afterCity) + contact.ContactState.str() + " " +
                   contact.ContactZip.str());
}

}  // namespace kovra

#include "phases/study_text_editors.h"

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/pstring.h"
#include "project/project_record.h"
#include "shell/edit_line.h"

namespace kovra {
namespace {

// "  Current <what>: <value>" on row 12, "Enter NEW <what>: ____" on row 14,
// and the value edited over the underscores in colour 14.
template <std::size_t N>
void EditStudyText(std::string_view what, PString<N>& value, int maxLen) {
  Console& crt = Crt();
  crt.ClrScr();
  crt.GotoXY(1, 12);
  crt.WriteLn("  Current " + std::string(what) + ": " + value.str());
  crt.GotoXY(1, 14);
  crt.WriteLn("Enter NEW " + std::string(what) + ": " + std::string(static_cast<std::size_t>(maxLen), '_'));
  crt.TextColor(14);
  EditField(29, 14, value, maxLen);
  crt.TextColor(15);
}

}  // namespace

void EditDeadline(StudyBlock& study) { EditStudyText("Project Deadline", study.Deadline, 8); }

void EditMission(StudyBlock& study) { EditStudyText("Business Mission", study.Mission, 30); }

}  // namespace kovra

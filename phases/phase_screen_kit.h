#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/pstring.h"
#include "shell/edit_line.h"

// Small pieces that the screens and reports of the analysis phases share.
namespace kovra {
class ReportFile;
struct SurveyBlock;

// ReadKeyExt with a plain key upper-cased (a scan code is left as it is).
char ReadUpcasedKey(bool& extended);

// EditLine of `text` with the cursor first put at (column, row).
template <std::size_t N>
void EditLineAt(int column, int row, PString<N>& text, int maxLen) {
  Crt().GotoXY(column, row);
  EditLine(text, maxLen);
}

// value moved by step within 1..count, wrapping round at both ends
// (0 becomes count, count + 1 becomes 1).
int WrapStep(int value, int step, int count);

// The closing questionnaire of a phase: text colour 14, cleared screen,
// the title at (20,8), then the yes/no question at (20,12); true for Y.
bool PhaseQuestionnaire(std::string_view title, std::string_view question);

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

 private:
  void WriteMarker(std::string_view marker) const;

  int column_;
  int firstRow_;
  int lineCount_;
  int line_ = 1;
};

// text preceded by blanks to a width of `width`, as a Pascal field width
// writes it (a longer text is written whole).
std::string RightAligned(std::string_view text, int width);

// Each of the lines, with its line end.
void WriteReportLines(ReportFile& report, std::initializer_list<std::string_view> lines);

// The close of the letters: "Sincerely," right-aligned in 70, then a line
// of 20 underscores for the signature right-aligned in 80.
void WriteSignatureLines(ReportFile& report);

// The address block of a letter: the contact's name, company and street,
// then the city, `afterCity`, the state, a blank and the ZIP code.
void WriteContactAddress(ReportFile& report, const SurveyBlock& contact, std::string_view afterCity);

}  // namespace kovra

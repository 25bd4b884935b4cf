/*
 * Draws the whole survey questionnaire from two tables of placed texts and then writes the
 * project's values over it. The labels carry the underscores that mark each field, so they have to
 * be on the screen before the values. The project is only read here.
 */
#include "phases/survey_screen.h"

#include <string>
#include <string_view>

#include "common/console.h"
#include "phases/survey_scope_words.h"
#include "project/project_record.h"
#include "shell/amount_text.h"
#include "shell/boxes.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

// A text and its screen position, column first, both counted from 1. The view must point to text
// that outlives the entry, as the literals below do.
struct PlacedText {
  int Column;
  int Row;
  std::string_view Text;
};

// Label positions and the columns in WriteValues depend on each other: the project name label
// starts at column 1 and has 19 characters before its underscores, so the name is written at
// column 20. Moving or rewording a label means changing its value's column too, and the column the
// survey's editing keys use.
constexpr PlacedText SurveyLabels[] = {
    {23, 1, "KOVRA V1.2 SURVEY OF THE SITUATION"},
    {1, 3, "[A] - PROJECT NAME:______________________________"},
    {52, 3, "[B] - SCOPE COMPLEXITY:__"},
    {58, 4, "____________"},
    {1, 5, "[C] - REQUEST     :______________________________"},
    {1, 6, "[D] - EST. COST   $______________"},
    {1, 7, "[E] - CONTACT:"},
    {15, 8, "NAME:________________________"},
    {12, 9, "COMPANY:________________________"},
    {12, 10, "ADDRESS:________________________"},
    {15, 11, "CITY:____________________"},
    {14, 12, "STATE:__"},
    {31, 12, "ZIP:_________"},
    {14, 13, "PHONE:____________"},
};

constexpr PlacedText CommandTexts[] = {
    {29, 18, "PROJECT SURVEY COMMANDS"},           {3, 20, "[A] - Allows editing of Project Name"},
    {3, 21, "[B] - Toggles the Scope Complexity"}, {3, 22, "[C] - Edits the Project Request"},
    {43, 20, "[D] - Edits the Estimated Cost"},    {43, 21, "[E] - Edits the Contact Information"},
    {43, 22, "[X] - Exit (Return to Edit Menu)"},
};

// Each text of the questionnaire ends its line, as the screen was written.
void WriteLinesAt(const PlacedText* texts, std::size_t count) {
  Console& crt = Crt();
  for (std::size_t i = 0; i < count; ++i) {
    crt.GotoXY(texts[i].Column, texts[i].Row);
    crt.WriteLn(texts[i].Text);
  }
}

void WriteValues(const ProjectRecord& project) {
  Console& crt = Crt();
  const SurveyBlock& survey = project.Survey;
  crt.TextColor(14);
  crt.WriteAt(20, 3, project.ProjectName.View());
  crt.WriteAt(20, 5, survey.Request.View());
  // to_string takes the stored byte as an int, so it shows as digits and not as a character.
  crt.WriteAt(75, 3, std::to_string(survey.ScopeComplexity));
  // A complexity outside 1 to 8 has no word, so the underscores stay visible beside the number.
  // The longest word, "troublesome", has 11 letters and fits the 12 underscores.
  crt.WriteAt(58, 4, ScopeWord(survey.ScopeComplexity));
  crt.WriteAt(20, 6, MoneyText(survey.EstimatedCost));
  crt.WriteAt(20, 8, survey.ContactName.View());
  crt.WriteAt(20, 9, survey.ContactCompany.View());
  crt.WriteAt(20, 10, survey.ContactAddress.View());
  crt.WriteAt(20, 11, survey.ContactCity.View());
  crt.WriteAt(20, 12, survey.ContactState.View());
  crt.WriteAt(35, 12, survey.ContactZip.View());
  crt.WriteAt(20, 13, survey.ContactPhone.View());
}

}  // namespace

// The order matters: opening the work screen comes first, and the values come last so that the
// label underscores do not cover them. Colour 14 is still set on return.
void DrawSurveyScreen(const ProjectRecord& project) {
  OpenWorkScreen();
  WriteLinesAt(SurveyLabels, std::size(SurveyLabels));
  DrawDoubleBox(1, 17, 79, 23);
  WriteLinesAt(CommandTexts, std::size(CommandTexts));
  WriteValues(project);
}

}  // namespace kovra

#include "phases/survey_phase.h"

#include "common/console.h"
#include "common/pstring.h"
#include "phases/phase_questionnaire.h"
#include "phases/survey_scope_words.h"
#include "phases/survey_screen.h"
#include "project/project_record.h"
#include "shell/amount_text.h"
#include "shell/command_screen.h"
#include "shell/edit_line.h"
#include "shell/yes_no_prompt.h"

namespace kovra {
namespace {

constexpr std::size_t ShortestProjectName = 10;

// [A]: the name is edited again, under a warning, until it has at least
// ten characters.
void EditProjectName(PString<30>& name) {
  Console& crt = Crt();
  EditField(20, 3, name, 30);
  while (name.Length() < ShortestProjectName) {
    crt.GotoXY(20, 3);
    crt.Write('\a');
    crt.WriteLn("MUST BE AT LEAST 10 CHARS.");
    EditField(20, 3, name, 30);
  }
}

// [D]: a fresh entry each time, never the old cost as text. An entry that
// is no number, or one the 6-byte real cannot hold, is no cost.
void EditEstimatedCost(Real48& cost) {
  PString<15> entry;
  EditLineAt(20, 6, entry, 15);
  cost = AmountFromText(entry.View());
  ShowField(20, 6, MoneyText(cost), 14);
}

// [E]: every contact field, one after another.
void EditContact(SurveyBlock& survey) {
  EditField(20, 8, survey.ContactName, 24);
  EditField(20, 9, survey.ContactCompany, 24);
  EditField(20, 10, survey.ContactAddress, 24);
  EditField(20, 11, survey.ContactCity, 20);
  EditField(20, 12, survey.ContactState, 2);
  EditField(35, 12, survey.ContactZip, 9);
  EditField(20, 13, survey.ContactPhone, 12);
}

// [X]: the two closing questions, always both.
void CloseSurvey(ProjectRecord& project) {
  project.PhaseFlag(Phase::Survey) =
      PhaseQuestionnaire("SURVEY PHASE QUESTIONNAIRE", "Is the Survey Phase done  (Y/N) ?");
  project.Survey.Feasible = YesNoPromptAt(20, 14, "Is this Project Feasible  (Y/N) ?");
}

}  // namespace

void SurveyPhase(ProjectRecord& project) {
  SurveyBlock& survey = project.Survey;
  RunCommandScreen({
      .Show = [&] { DrawSurveyScreen(project); },
      .Keys = {{'A', [&] { EditProjectName(project.ProjectName); }},
               {'B',
                [&] {
                  survey.ScopeComplexity = static_cast<std::uint8_t>(NextScopeComplexity(survey.ScopeComplexity));
                }},
               {'C', [&] { EditField(20, 5, survey.Request, 30); }},
               {'D', [&] { EditEstimatedCost(survey.EstimatedCost); }},
               {'E', [&] { EditContact(survey); }},
               {'X', [&] { CloseSurvey(project); }}},
      .BeepOnOtherExtendedKey = true,
  });
}

}  // namespace kovra

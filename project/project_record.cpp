/*
 * Fills a project record with its starting values and tests whether its written requirements are
 * met. NewProjectDefaults sets the name, number and phases itself, then hands each block to a
 * helper that overwrites it in place. The helpers share no state, so their order is free, but a
 * field missing from its helper would keep the previous project's value.
 */
#include "project/project_record.h"

namespace kovra {
namespace {

void DefaultSurvey(SurveyBlock& survey) {
  // The scope runs from 1 to 8, so 0 would be out of range.
  survey.ScopeComplexity = 1;
  survey.Request = "";
  survey.EstimatedCost = Real48{};
  survey.ContactName = "";
  survey.ContactAddress = "";
  survey.ContactCompany = "";
  survey.ContactCity = "";
  survey.ContactZip = "";
  survey.ContactState = "NJ";
  survey.ContactPhone = "609-";
  survey.Feasible = false;
}

void DefaultStudy(StudyBlock& study) {
  study.Deadline = "None";
  for (ProblemEntry& problem : study.Problems) {
    problem.Problem = "";
    problem.Cause = "";
    problem.Effect = "";
  }
  for (std::uint8_t& percent : study.PiecesPercent) percent = 90;
  study.Mission = "To Make Money.";
}

void DefaultRequirements(RequirementsBlock& requirements) {
  for (auto& line : requirements.UserRequirements) {
    for (PString<30>& text : line) text = "";
  }
  for (auto& line : requirements.FulfilMarks) {
    for (Bool8& mark : line) mark = false;
  }
}

void DefaultTechnicalArea(TechnicalArea& technical) {
  for (PString<30>& text : technical.TechRequirements) text = "";
  for (Bool8& judged : technical.Assessment) judged = false;
}

void DefaultDictionaries(DataDictionary& dictionary) {
  for (auto& row : dictionary.Fields) {
    for (DictionaryField& field : row) {
      field.Type = FieldString;
      field.Name = "";
      field.Size = 1;
      field.Decimals = 0;
      field.InitialValue = "";
    }
  }
}

void DefaultModules(ModuleTable& table) {
  for (int number = 1; number <= ModuleCount; ++number) {
    ModuleRecord& module = table.Module(number);
    // An empty file name marks the slot as free; the dictionary still starts at 1, since 0 names
    // none.
    module.FileName = "";
    module.ModuleName = "";
    module.Number = static_cast<std::uint8_t>(number);
    module.Type = ModuleMenu;
    for (std::uint8_t& child : module.Children) child = 0;
    module.Dictionary = 1;
    for (PString<30>& comment : module.Comments) comment = "";
  }
}

}  // namespace

void NewProjectDefaults(ProjectRecord& project) {
  project.ProjectName = "";
  // SaveProject takes -1 as never saved, appends the record and stores its real position here.
  project.RecordNumber = -1;
  for (int phase = 0; phase < PhaseCount; ++phase) {
    project.PhaseDone[phase] = false;
    // The bars form a staircase: phase 0 covers unit 0, phase 5 covers unit 5.
    project.GanttBars[phase].Start = static_cast<std::uint8_t>(phase);
    project.GanttBars[phase].Length = 1;
  }
  DefaultSurvey(project.Survey);
  DefaultStudy(project.Study);
  DefaultRequirements(project.Requirements);
  DefaultTechnicalArea(project.Technical);
  DefaultDictionaries(project.Design.DataDictionary);
  DefaultModules(project.Design.ModuleTable);
}

bool RequirementsFulfilled(const RequirementsBlock& requirements) {
  for (int line = 0; line < RequirementLines; ++line) {
    for (int category = 0; category < RequirementCategories; ++category) {
      if (!requirements.UserRequirements[line][category].Empty() && !requirements.FulfilMarks[line][category])
        return false;
    }
  }
  // Also reached when no requirement is written, so a new project counts as fulfilled.
  return true;
}

}  // namespace kovra

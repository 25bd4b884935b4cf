#pragma once
#include <string>
#include <vector>

#include "common/real48.h"
#include "project/project_record.h"
#include "tests/phases/define_evaluate_test_support.h"

// What the tests of the survey and study phases share.
namespace kovra::testing {

// The project of the survey letter: every survey answer given.
inline ProjectRecord SurveyedProject() {
  ProjectRecord project = ProjectWithContact();
  SurveyBlock& survey = project.Survey;
  survey.Request = "A new order entry system";
  survey.ScopeComplexity = 4;
  Real48::FromDouble(1234.5, survey.EstimatedCost);
  survey.ContactPhone = "609-555-0100";
  survey.Feasible = true;
  return project;
}

// The lines of a report, without their CR LF ends.
inline std::vector<std::string> ReportLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

}  // namespace kovra::testing

#pragma once
#include <filesystem>
#include <string>

#include "project/project_record.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_folder.h"

// What the tests of the define and evaluate phases share.
namespace kovra::testing {

// A new project with a contact, as the survey leaves it.
inline ProjectRecord ProjectWithContact() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = "Order Processing";
  project.Survey.ContactName = "Jane Doe";
  project.Survey.ContactCompany = "Acme Widgets";
  project.Survey.ContactAddress = "12 Main Street";
  project.Survey.ContactCity = "Trenton";
  project.Survey.ContactZip = "08608";
  return project;
}

// A golden file of this folder, as bytes.
inline std::string GoldenBytes(const std::string& name) {
  return ReadFileBytes((std::filesystem::path(__FILE__).parent_path() / "golden" / name).string());
}

// True when every line of text ends with CR LF, and the text with a line end.
inline bool EveryLineEndsWithCrLf(const std::string& text) {
  if (text.empty() || text.back() != '\n') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return true;
}

}  // namespace kovra::testing

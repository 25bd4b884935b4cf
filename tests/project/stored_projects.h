#pragma once
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/console.h"
#include "project/project_file.h"
#include "project/project_record.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {

inline std::string RecordBytes(const ProjectRecord& project) {
  return {reinterpret_cast<const char*>(&project), sizeof project};
}

// A stored project as the workbench writes it: the defaults, a name and
// its own position.
inline ProjectRecord StoredProject(std::string_view name, int position) {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = name;
  project.RecordNumber = static_cast<std::int16_t>(position);
  return project;
}

// Writes a project file of these names, project 1 first.
inline void StoreProjects(std::initializer_list<std::string_view> names) {
  std::string bytes;
  int position = 0;
  for (std::string_view name : names) bytes += RecordBytes(StoredProject(name, position++));
  WriteFileBytes(std::string(ProjectFileName), bytes);
}

inline std::string ProjectFileBytes() { return ReadFileBytes(std::string(ProjectFileName)); }

// The record at `position` of the project file's bytes.
inline ProjectRecord RecordAt(const std::string& fileBytes, int position) {
  ProjectRecord project{};
  std::memcpy(&project, fileBytes.data() + static_cast<std::size_t>(position) * sizeof project, sizeof project);
  return project;
}

}  // namespace kovra::testing

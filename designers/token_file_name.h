#pragma once
#include <string>
#include <string_view>

#include "project/project_record.h"

namespace kovra {

// Where a module's design is kept: its file name with ".TKN", in the
// current folder. Empty when the module has no file name, and when the
// name is no plain file name of the current folder (a damaged or foreign
// project file can hold a "/", or a NUL byte that would cut the name
// short): the module then has no token file, as one without a name, and
// nothing is read or written outside the folder.
inline std::string TokenFileName(const ModuleRecord& module) {
  const std::string_view name = module.FileName.View();
  if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) return {};
  return std::string(name) + ".TKN";
}

}  // namespace kovra

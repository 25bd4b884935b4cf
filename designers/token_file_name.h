#pragma once
#include <string>

#include "project/project_record.h"

namespace kovra {

// Where a module's design is kept: its file name with ".TKN", in the
// current folder. Empty when the module has no file name.
inline std::string TokenFileName(const ModuleRecord& module) {
  if (module.FileName.Empty()) return {};
  return module.FileName.str() + ".TKN";
}

}  // namespace kovra

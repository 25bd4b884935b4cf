#pragma once
#include <string_view>

#include "common/file_exists.h"
#include "common/record_file.h"
#include "common/whole_file_writer.h"
#include "designers/menu_design.h"

namespace kovra {

// Reads the design of a menu module: the first record of its token file.
// False, with the design untouched, when there is no such file or it holds
// no whole record.
inline bool ReadMenuTokenFile(std::string_view name, MenuDesign& design) {
  if (name.empty() || !FileExists(name)) return false;
  const RecordFile<MenuDesign> file(name, RecordFile<MenuDesign>::Mode::ReadOnly);
  if (file.Count() < 1) return false;
  file.Read(0, design);
  return true;
}

// Writes the token file anew with the design as its one record; the old
// file stays whole until the new one is complete.
inline void WriteMenuTokenFile(std::string_view name, const MenuDesign& design) { WriteWholeFile(name, design); }

}  // namespace kovra

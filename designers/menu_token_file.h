#pragma once
#include <string_view>

#include "designers/menu_design.h"
#include "designers/token_file.h"

namespace kovra {

// Reads the design of a menu module: the first record of its token file.
// False, with the design untouched, when there is no such file or it holds
// no whole record. `whole`, when given, says whether the file was read
// whole (token_file.h).
inline bool ReadMenuTokenFile(std::string_view name, MenuDesign& design, bool* whole = nullptr) {
  return ReadTokenRecord(name, design, whole);
}

// Writes the token file anew with the design as its one record; the old
// file stays whole until the new one is complete.
inline void WriteMenuTokenFile(std::string_view name, const MenuDesign& design) { WriteTokenRecord(name, design); }

}  // namespace kovra

#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "project/project_record.h"

namespace kovra {

// The names of the dictionary field types 1..7 (index 0 is type 1), each
// padded with blanks to 9 characters, as shown and reported.
inline constexpr std::array<std::string_view, 7> ElementTypeNames = {"STRING   ", "INTEGER  ", "REAL     ", "BOOLEAN  ",
                                                                     "USR_DATA1", "USR_DATA2", "USR_DATA3"};

// The name of a stored module type; blanks of the same width for a code no
// type has (a damaged project file).
inline std::string_view ModuleTypeName(std::uint8_t type) {
  const ModuleTypeTraits* traits = TraitsOfType(type);
  return traits != nullptr ? traits->Name : "           ";
}

// The name of a stored field type; blanks of the same width for a code no
// type has.
inline std::string_view ElementTypeName(std::uint8_t type) {
  return type >= 1 && type <= ElementTypeNames.size() ? ElementTypeNames[type - 1] : "         ";
}

}  // namespace kovra

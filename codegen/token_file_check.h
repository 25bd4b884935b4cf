#pragma once
#include <string>
#include <vector>

#include "codegen/design_model.h"

namespace kovra {

// What the token files of a loaded design cannot give the generators,
// found in the model alone. Each problem is one line naming the module by
// number.

// The content of module m's token file, which exists: a size that is no
// whole number of records, an empty file where a unit must be made from
// it, positions outside the screen, fields that are not where their name
// path leads, menu choices that share a hot key or run characters the menu
// builder never lets in, an algorithm that is not in the algorithm file.
std::vector<std::string> TokenFileProblems(const DesignModel& model, int m);

// Of every used module in slot order: "TOKEN FILE MISSING FOR MODULE #m"
// when it has no token file, its token file's problems otherwise.
std::vector<std::string> TokenFileCheck(const DesignModel& model);

}  // namespace kovra

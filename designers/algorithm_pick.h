#pragma once

#include "project/project_record.h"

namespace kovra {

// The module image of an Algorithm module: the algorithms of the toolbox
// file are listed one by one, eleven to a page, until one is marked with M
// (its number is written to the module's token file) or X gives up; a
// missing or empty toolbox file shows nothing. Only a marked algorithm
// changes the token file.
void PickAlgorithm(const ModuleRecord& module);

}  // namespace kovra

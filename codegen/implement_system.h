#pragma once
#include <string>

#include "project/project_record.h"

namespace kovra {

// Construct Prototype: the requirements warning, the compiler options, the
// design check, PROTYPES.PAS, the circular-reference test, the token-file
// check, one unit per module, the companion units and MAKEPRO.BAT, all
// reported line by line on the console. implemented becomes true only at
// the end of a complete run.
void ImplementSystem(DesignBlock& design, const RequirementsBlock& requirements, Bool8& implemented);

}  // namespace kovra

#pragma once
#include <functional>
#include <string>

#include "project/project_record.h"

namespace kovra {

// Whether every written user requirement is marked fulfilled. The test
// belongs to the define phase, which sits above code generation, so the
// caller hands it in.
using RequirementsCheck = std::function<bool(const RequirementsBlock&)>;

// Construct Prototype: the requirements warning, the compiler options, the
// design check, PROTYPES.PAS, the circular-reference test, the token-file
// check, one unit per module, the companion units and MAKEPRO.BAT, all
// reported line by line on the console. implemented becomes true only at
// the end of a complete run.
void ImplementSystem(DesignBlock& design, const RequirementsBlock& requirements, Bool8& implemented,
                     const RequirementsCheck& requirementsFulfilled);

}  // namespace kovra

#pragma once
#include "design/module_excelerator.h"
#include "project/project_record.h"

namespace kovra {

// The project design menu: the dictionaries, the module excelerator, the
// tree check and help. Leaving it asks whether the design phase is done,
// which sets or clears designDone, and offers MODULE.REP.
void DesignMenu(DesignBlock& design, RequirementsBlock& requirements, Bool8& designDone,
                const RequirementsMarker& markRequirements);

}  // namespace kovra

#pragma once
#include "codegen/design_model.h"
#include "codegen/generated_unit.h"
#include "codegen/pascal_writer.h"
#include "project/project_record.h"
#include "reference/algorithm_record.h"

namespace kovra {

// The unit of an algorithm module: a procedure with an empty body holding
// the chosen algorithm's lines as comments, to be filled in by hand.
PascalSource AlgorithmUnitSource(const ModuleRecord& module, const AlgorithmRecord& algorithm);

// The unit of algorithm module m with its console line, from the algorithm
// record it picked. The check has refused a module whose number is not a
// record of the algorithm file; without the record there is no source.
GeneratedUnit AlgorithmUnit(const DesignModel& model, int m);

}  // namespace kovra

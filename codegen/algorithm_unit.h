#pragma once
#include <cstdint>

#include "codegen/pascal_writer.h"
#include "project/project_record.h"
#include "reference/algorithm_record.h"

namespace kovra {

// The unit of an algorithm module: a procedure with an empty body holding
// the chosen algorithm's lines as comments, to be filled in by hand.
PascalSource AlgorithmUnitSource(const ModuleRecord& module, const AlgorithmRecord& algorithm);

// Reads the module's algorithm number, looks the algorithm up in the
// algorithm file and writes the unit, with its console line.
void GenerateAlgorithmUnit(const ModuleRecord& module, std::uint8_t number);

}  // namespace kovra

/*
 * Empties an algorithm record line by line, key line included.
 */
#include "reference/algorithm_record.h"

namespace kovra {

void ClearAlgorithmRecord(AlgorithmRecord& rec) {
  for (PString<30>& line : rec.Lines) line = "";
}

}  // namespace kovra

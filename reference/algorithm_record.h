#pragma once
#include <cstddef>

#include "common/pstring.h"

namespace kovra {

inline constexpr const char* AlgorithmFileName = "KOVRAALG.DBF";

inline constexpr int AlgorithmLines = 30;
inline constexpr int LinesPerPage = 10;
inline constexpr int AlgorithmPages = AlgorithmLines / LinesPerPage;

// A general solution outline of up to 30 lines, one record of the algorithm
// file; line 1 is its name and the key field. Pages of ten lines: page p
// (0..2) holds lines 10p + 1 .. 10p + 10.
struct AlgorithmRecord {
  PString<30> Lines[AlgorithmLines];

  // Line `number`, 1..30.
  PString<30>& Line(int number) { return Lines[number - 1]; }
  const PString<30>& Line(int number) const { return Lines[number - 1]; }
};

static_assert(sizeof(AlgorithmRecord) == 930 && alignof(AlgorithmRecord) == 1);
static_assert(offsetof(AlgorithmRecord, Lines[1]) == 31);

// Empties all 30 lines.
void ClearAlgorithmRecord(AlgorithmRecord& rec);

}  // namespace kovra

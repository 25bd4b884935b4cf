#pragma once

namespace kovra {
struct StudyBlock;

// The system evaluation index: the mean of the six PIECES percentages,
// rounded to the nearest whole number with a half rounding up (a sum of
// 543 gives 91).
int EvaluationIndex(const StudyBlock& study);

}  // namespace kovra

#include "phases/study_evaluation_index.h"

#include "project/project_record.h"

namespace kovra {

int EvaluationIndex(const StudyBlock& study) {
  int sum = 0;
  for (std::uint8_t percent : study.PiecesPercent) sum += percent;
  // sum / 6 rounded half up, in whole numbers so that 90.5 is exactly a half.
  return (sum + 3) / 6;
}

}  // namespace kovra

#pragma once
#include "project/project_record.h"

// The user requirements addressed as the screens and reports count them:
// line 1..10 within category 1..3.
namespace kovra {

// The category is the second index of a requirement.
enum class RequirementCategory { Operational = 1, Reporting = 2, Inquiry = 3 };

inline PString<30>& Requirement(RequirementsBlock& block, int line, int category) {
  return block.UserRequirements[line - 1][category - 1];
}
inline const PString<30>& Requirement(const RequirementsBlock& block, int line, int category) {
  return block.UserRequirements[line - 1][category - 1];
}
inline Bool8& FulfilMark(RequirementsBlock& block, int line, int category) {
  return block.FulfilMarks[line - 1][category - 1];
}
inline bool FulfilMark(const RequirementsBlock& block, int line, int category) {
  return block.FulfilMarks[line - 1][category - 1];
}

}  // namespace kovra

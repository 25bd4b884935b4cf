/*
 * Decides whether every requirement that has a text is also marked fulfilled.
 */
#include "phases/define_phase.h"
#include "phases/requirement_table.h"
#include "project/project_record.h"

namespace kovra {

bool RequirementsFulfilled(const ProjectRecord& project) {
  const RequirementsBlock& requirements = project.Requirements;
  bool fulfilled = true;
  for (int category = 1; category <= RequirementCategories; ++category) {
    for (int line = 1; line <= RequirementLines; ++line) {
      // An empty line never counts against the project, marked or not, so a project without
      // requirements comes out as fulfilled.
      const bool specified = !Requirement(requirements, line, category).Empty();
      if (specified && !FulfilMark(requirements, line, category)) fulfilled = false;
    }
  }
  return fulfilled;
}

}  // namespace kovra

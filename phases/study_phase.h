#pragma once

namespace kovra {
struct ProjectRecord;

// The study menu (deadline, mission, PIECES, problems); ends with the
// question that sets or clears the study flag.
void StudyPhase(ProjectRecord& project);
// STUDY.REP.
void WriteStudyReport(const ProjectRecord& project);

}  // namespace kovra

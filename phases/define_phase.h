#pragma once

namespace kovra {
struct ProjectRecord;

// The user requirements editor; ends with the question that sets or
// clears the define flag.
void DefinePhase(ProjectRecord& project);
// DEFINE.REP, the statement of user requirements.
void WriteDefineReport(const ProjectRecord& project);
// Lets the analyst mark the user requirements fulfilled.
void FulfilRequirements(ProjectRecord& project);

}  // namespace kovra

#pragma once

namespace kovra {
struct StudyBlock;

// Key 1 of the study menu: the current deadline, then a new one typed over
// eight underscores.
void EditDeadline(StudyBlock& study);
// Key 2: the same for the business mission, thirty characters.
void EditMission(StudyBlock& study);

}  // namespace kovra

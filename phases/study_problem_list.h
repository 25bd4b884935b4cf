#pragma once

namespace kovra {
struct StudyBlock;

// Key 4 of the study menu: the ten problem lines in a frame, Up and Down
// choosing one, E editing it, X leaving.
void EditProblems(StudyBlock& study);

}  // namespace kovra

#pragma once

namespace kovra {
struct StudyBlock;

// Key 3 of the study menu: the six PIECES percentages in a frame, Up and
// Down choosing the row, Left and Right changing its percentage within
// 1..100, the evaluation index kept up to date; Esc or X leaves.
void EditPieces(StudyBlock& study);

}  // namespace kovra

#pragma once
#include <cstdint>

#include "project/project_record.h"

namespace kovra {

// The screen painter of a Screen Form module: the form is drawn live on the
// screen with texts, boxes, colours, screen clears and fields of the
// module's dictionary (`userData`, 1..3), every action kept as one token in
// order. The module's token file is loaded at the start and written back
// when the painter is left (F10, or when the 200th token is placed); a
// module without a file name is painted but never saved.
void FormExcelerator(const ModuleRecord& module, const DesignBlock& design, std::uint8_t userData);

}  // namespace kovra

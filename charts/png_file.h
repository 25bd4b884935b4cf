#pragma once
#include <string>

#include "common/picture.h"

namespace kovra {

// Writes the picture's pixels as a PNG image (8-bit RGB). The file is
// written under a temporary name beside it and renamed when complete, so
// an existing image is replaced whole or not at all. False, with nothing
// left behind, when it cannot be written.
bool SavePicturePng(const Picture& picture, const std::string& path);

}  // namespace kovra

#pragma once
#include <string>

#include "common/picture.h"

namespace kovra {

// The picture's pixels as a PNG image (8-bit RGB); empty when it cannot be
// encoded.
std::string PngImage(const Picture& picture);

// Writes the picture as a PNG file, replacing the file whole or not at all
// (file_replacement.h). False, with nothing left behind, when it cannot be
// written.
bool SavePicturePng(const Picture& picture, const std::string& path);

}  // namespace kovra

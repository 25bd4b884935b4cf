#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "tools_common/text_mode_reader.h"

namespace kovra {

inline constexpr std::size_t kScreenPictureRows = 25;

// Reads a screen picture: line k is screen row k; lines past the 25th are
// ignored.
std::vector<std::string> ReadScreenPicture(TextModeReader& reader);

}  // namespace kovra

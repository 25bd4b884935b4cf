#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kovra {

// Makes path hold exactly bytes. They are written to a temporary file beside
// path, which is renamed over path only once every byte is written, so a
// failure never leaves a half-written file under that name (nor the
// temporary one). Returns a message naming the file and the system's reason
// when it fails.
std::optional<std::string> ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace kovra

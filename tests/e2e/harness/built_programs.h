#pragma once
#include <string>
#include <string_view>

namespace kovra::e2e {

// The path of a program of this build ("kovra", "kovrahlp", ...), in the
// folder where every program of the build lands.
inline std::string BuiltProgram(std::string_view name) { return std::string(KOVRA_BIN_DIR) + "/" + std::string(name); }

}  // namespace kovra::e2e

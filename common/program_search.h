#pragma once
#include <string>
#include <string_view>

namespace kovra {

// The first executable regular file of this name in the folders of PATH
// (the usual folders when PATH is not set; an empty entry is the current
// folder); empty when there is none.
std::string FindProgramOnPath(std::string_view name);

}  // namespace kovra

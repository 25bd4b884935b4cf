#pragma once
#include <string>

namespace kovra {

// The folder of the running program's executable, with a trailing slash;
// the programs find what is installed beside them from it (the help viewer,
// the companion Pascal units).
std::string OwnExecutableFolder();

}  // namespace kovra

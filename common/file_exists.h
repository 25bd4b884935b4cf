#pragma once
#include <string_view>

namespace kovra {

// True when a file of that name can be opened for reading; a directory is
// not a file. Only the first 12 characters of the name count, as in a DOS
// file name of eight characters, a dot and three. Never fails.
bool FileExists(std::string_view name);

}  // namespace kovra

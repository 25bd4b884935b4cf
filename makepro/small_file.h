#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace kovra {

// A small file of the system's folder read whole. A file that is not a
// regular one (a folder, a named pipe, a device) is refused without
// waiting on it, and so is one larger than the limit.
struct SmallFile {
  bool Missing = false;              // no such file
  std::optional<std::string> Bytes;  // nothing when it is missing or cannot be read
  std::string Problem;               // why it cannot be read
};

SmallFile ReadSmallFile(const std::string& path, std::size_t limit);

}  // namespace kovra

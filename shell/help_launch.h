#pragma once
#include <string_view>

namespace kovra {

// The help viewer shows its menus only when started with this as its first
// argument; the workbench passes it.
constexpr std::string_view HelpLaunchArgument = "/KHV";

// The help viewer's program name; it is installed beside the workbench.
constexpr std::string_view HelpViewerProgram = "kovrahlp";

}  // namespace kovra

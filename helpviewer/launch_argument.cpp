/*
 * Compares the first command-line argument with the workbench's launch string, exactly and
 * case-sensitively.
 */
#include "helpviewer/launch_argument.h"

#include <string_view>

#include "shell/help_launch.h"

namespace kovra {

bool StartedByWorkbench(int argc, const char* const argv[]) {
  return argc >= 2 && argv[1] != nullptr && std::string_view(argv[1]) == HelpLaunchArgument;
}

}  // namespace kovra

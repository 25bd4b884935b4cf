#pragma once

namespace kovra {

// True when the first command-line parameter is exactly the workbench's
// launch argument: the viewer shows nothing to anyone who starts it by hand.
bool StartedByWorkbench(int argc, const char* const argv[]);

}  // namespace kovra

#pragma once
#include <string>

namespace kovra {

// The help viewer the workbench starts: the one beside its own program,
// else the first on the PATH (the one beside it when there is neither, so
// that the failure to start it is reported).
std::string HelpViewerPath();

// Runs the help viewer and waits for it; every Help item of the workbench
// comes here.
void RunHelpViewer();

}  // namespace kovra

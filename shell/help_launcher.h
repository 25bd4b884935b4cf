#pragma once

namespace kovra {

// Runs the help viewer and waits for it; every Help item of the workbench
// comes here.
void RunHelpViewer();

}  // namespace kovra

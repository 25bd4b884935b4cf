#pragma once

namespace kovra {

// The help viewer's whole run on the installed console: its fixed console
// switches, then the main help menu and everything below it, until the
// user leaves the main help menu. The screen is left as it stands.
void HelpViewer();

}  // namespace kovra

#pragma once

namespace kovra {

// The start-up screen: owner, company and serial; applies the switches.
void ShowConfigurationLoaded();
// The set-up screen of the main menu.
void SystemSetup();

}  // namespace kovra

#pragma once

namespace kovra {

// The algorithm toolbox menu of the main menu.
void AlgorithmToolboxMenu();

}  // namespace kovra

#pragma once

namespace kovra {

// The three operations of the algorithm toolbox on the algorithm file.
void AddAlgorithms();
void ViewAlgorithms();
void DeleteAlgorithm();

}  // namespace kovra

#pragma once
#include "codegen/build_contract.h"

namespace kovra {

// The compiler options screen: the user turns switches on and off until X,
// then COMPILER.OPT is written. Leaves the screen cleared, white on blue.
void SetCompilerOptions();

}  // namespace kovra

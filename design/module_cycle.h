#pragma once
#include <cstdint>

#include "project/project_record.h"

namespace kovra {

// The longest way back, in child links, that still counts as a circular
// reference: a module that reaches itself through more links than this is
// not reported.
inline constexpr int CycleLinkLimit = 10;

// The circular-reference test on the module tree. Callers set ok to true
// and call it with target = current = m and depth = 1; afterwards ok is
// false when module m reaches itself again through at most 10 child links.
//
// In general: ok becomes false when target can be reached from current
// through at most 11 - depth links (one link when depth is 10 or more),
// and is never set back to true. Child numbers outside 1..40 name no module
// and are not followed. The search is breadth-first over the 40 modules,
// so its cost stays small however many children each module has.
void CheckModuleCycle(std::uint8_t target, const ModuleTable& table, std::uint8_t current, std::uint8_t depth,
                      bool& ok);

// True when module m (1..40) is on a cycle of at most 10 links.
bool ModuleOnCycle(const ModuleTable& table, int m);

// True when module m (1..40) is on a cycle of any length: what keeps the
// units generated from the table from compiling, since each unit names its
// children's units.
bool ModuleOnAnyCycle(const ModuleTable& table, int m);

}  // namespace kovra

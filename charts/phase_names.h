#pragma once
#include <array>
#include <string_view>

#include "project/project_record.h"

namespace kovra {

// The six phases in their order in the record: Survey .. Implement.
extern const std::array<std::string_view, PhaseCount> PhaseNames;

}  // namespace kovra

#pragma once
#include <cstdint>

#include "common/pstring.h"

namespace kovra {
struct DataDictionary;

// Steps with the space bar through the named fields of one dictionary and
// accepts one with Enter, descending into record-typed fields; the path of
// names joined by "." is appended to path. Callers start with row 20, the
// module's dictionary and an empty path; row 0 or dict 0 afterwards means
// that nothing could be picked.
void PickDictionaryField(PString<80>& path, std::uint8_t& row, std::uint8_t& dict, const DataDictionary& dictionary);

}  // namespace kovra

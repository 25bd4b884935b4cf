#pragma once
#include <string>
#include <string_view>

namespace kovra {

// A token file a designer could not read whole (a size that is not whole
// records, more records than the format holds, a record it had to leave
// out or put right) would lose what it held at the designer's first write.
// Before that, it is kept byte for byte under a name of its own beside it,
// the first free of NAME.damaged, NAME.damaged1 ... NAME.damaged9 (an
// earlier such copy is never written over), and row 25 says so and names
// the copy. Returns the copy's name, or "" when all ten names are taken
// (row 25 says that too). Failures follow the run-time error convention.
std::string KeepDamagedTokenFile(std::string_view name);

}  // namespace kovra

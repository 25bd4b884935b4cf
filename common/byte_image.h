#pragma once
#include <type_traits>

namespace kovra {

// A type whose objects are exactly their bytes as a file holds them: no
// padding (every member has alignment 1) and copied as raw bytes, so that
// offsetof and sizeof describe the file layout.
template <typename T>
inline constexpr bool IsByteImage = std::is_standard_layout_v<T>&& std::is_trivially_copyable_v<T> && alignof(T) == 1;

}  // namespace kovra

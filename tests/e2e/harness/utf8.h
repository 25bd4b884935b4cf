#pragma once
#include <string>
#include <string_view>

namespace kovra::e2e {

std::string EncodeUtf8(char32_t ch);
std::string EncodeUtf8(std::u32string_view text);
// Malformed bytes come out as U+FFFD, one for each byte.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace kovra::e2e

#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace kovra {

// A text file being put together in memory, every line ended by CR LF.
class CrLfText {
 public:
  void Line(std::string_view text) {
    text_ += text;
    text_ += "\r\n";
  }
  void Lines(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) Line(line);
  }
  // Text that the next Line continues on the same line.
  void Part(std::string_view text) { text_ += text; }

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace kovra

#include "makepro/compiler_options_file.h"

#include <array>

namespace kovra {
namespace {

constexpr int kSwitchCount = 12;
// The compiler's letters of the twelve switches, in the file's order.
constexpr std::string_view kDirectiveLetters = "ABDEFILNORSV";
constexpr std::size_t kSwitchWidth = 5;  // " /$A+"

// How Free Pascal takes a switch turned on or off.
enum class Equivalent { Directive, DebugOption, None };

Equivalent EquivalentOf(char letter) {
  switch (letter) {
    case 'B':
    case 'I':
    case 'R':
    case 'S':
    case 'V':
      return Equivalent::Directive;
    case 'D':
      return Equivalent::DebugOption;
    default:
      return Equivalent::None;
  }
}

std::string_view WithoutLineEnd(std::string_view contents) {
  if (contents.ends_with("\r\n")) return contents.substr(0, contents.size() - 2);
  if (contents.ends_with("\n")) return contents.substr(0, contents.size() - 1);
  return contents;
}

// The switches' signs, true for "+", when the text is exactly twelve
// switches in the file's order.
std::optional<std::array<bool, kSwitchCount>> SwitchSigns(std::string_view text) {
  if (text.size() != kSwitchCount * kSwitchWidth) return std::nullopt;
  std::array<bool, kSwitchCount> on{};
  for (int k = 0; k < kSwitchCount; ++k) {
    const std::string_view one = text.substr(static_cast<std::size_t>(k) * kSwitchWidth, kSwitchWidth);
    if (one.substr(0, 3) != " /$" || one[3] != kDirectiveLetters[static_cast<std::size_t>(k)]) return std::nullopt;
    if (one[4] != '+' && one[4] != '-') return std::nullopt;
    on[static_cast<std::size_t>(k)] = one[4] == '+';
  }
  return on;
}

}  // namespace

CompilerOptionsReading ReadCompilerOptions(std::string_view contents) {
  const std::optional<std::array<bool, kSwitchCount>> on = SwitchSigns(WithoutLineEnd(contents));
  if (!on) {
    return {std::nullopt,
            "COMPILER.OPT is damaged: it must hold the twelve switches the compiler options screen writes "
            "(\" /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-\" with each sign + or -)."};
  }
  FreePascalSwitches switches;
  for (int k = 0; k < kSwitchCount; ++k) {
    const char letter = kDirectiveLetters[static_cast<std::size_t>(k)];
    const char sign = (*on)[static_cast<std::size_t>(k)] ? '+' : '-';
    switch (EquivalentOf(letter)) {
      case Equivalent::Directive:
        switches.Directives += std::string("{$") + letter + sign + "}";
        break;
      case Equivalent::DebugOption:
        if (sign == '+') switches.Options.push_back("-g");
        break;
      case Equivalent::None:
        if (!switches.Ignored.empty()) switches.Ignored += ' ';
        switches.Ignored += std::string("/$") + letter + sign;
        break;
    }
  }
  return {switches, ""};
}

}  // namespace kovra

#include "makepro/compiler_options_file.h"

#include "codegen/build_contract.h"

namespace kovra {
namespace {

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

// Every switch of the file is its directive, such as " /$A", and a sign.
std::size_t SwitchWidth() {
  return CompilerOptionsText(DefaultCompilerSwitches()).size() / static_cast<std::size_t>(CompilerSwitchCount);
}

// The switches, when the text is exactly what the compiler options screen
// writes for them.
std::optional<CompilerSwitches> SwitchesOfText(std::string_view text) {
  const std::size_t width = SwitchWidth();
  if (text.size() != width * CompilerSwitchCount) return std::nullopt;
  CompilerSwitches on{};
  for (std::size_t k = 0; k < on.size(); ++k) {
    const char sign = text[k * width + width - 1];
    if (sign != '+' && sign != '-') return std::nullopt;
    on[k] = sign == '+';
  }
  if (CompilerOptionsText(on) != text) return std::nullopt;
  return on;
}

}  // namespace

CompilerOptionsReading ReadCompilerOptions(std::string_view contents) {
  const std::string_view text = WithoutLineEnd(contents);
  const std::optional<CompilerSwitches> on = SwitchesOfText(text);
  if (!on) {
    return {std::nullopt,
            "COMPILER.OPT is damaged: it must hold the twelve switches the compiler options screen writes "
            "(\" /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-\" with each sign + or -)."};
  }
  FreePascalSwitches switches;
  const std::size_t width = SwitchWidth();
  for (std::size_t k = 0; k < on->size(); ++k) {
    // The compiler's own letter stands before the sign.
    const char letter = text[k * width + width - 2];
    const char sign = (*on)[k] ? '+' : '-';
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

#pragma once
#include <string>

namespace kovra::e2e {

// Keys of a PC keyboard that send more than a character.
enum class Key {
  Enter,
  Tab,
  Backspace,
  Escape,
  Up,
  Down,
  Left,
  Right,
  Insert,
  Delete,
  Home,
  End,
  PageUp,
  PageDown,
};

enum class Modifier : unsigned { None = 0, Shift = 1, Alt = 2, Ctrl = 4 };

constexpr Modifier operator|(Modifier a, Modifier b) {
  return static_cast<Modifier>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasModifier(Modifier set, Modifier one) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(one)) != 0;
}

// One thing typed: plain text, a special key, a function key or a character
// with modifiers (Ctrl-C, Alt-X).
struct KeyStroke {
  enum class Kind { Text, Special, Function, Character };
  Kind kind = Kind::Text;
  std::string text;        // Text: UTF-8
  Key key = Key::Enter;    // Special
  int function = 0;        // Function: 1..12
  char32_t character = 0;  // Character
  Modifier modifiers = Modifier::None;

  static KeyStroke Typed(std::string utf8) { return {Kind::Text, std::move(utf8), {}, 0, 0, Modifier::None}; }
  static KeyStroke Special(Key k, Modifier m = Modifier::None) { return {Kind::Special, {}, k, 0, 0, m}; }
  static KeyStroke FunctionKey(int n, Modifier m = Modifier::None) { return {Kind::Function, {}, {}, n, 0, m}; }
  static KeyStroke Chord(char32_t c, Modifier m) { return {Kind::Character, {}, {}, 0, c, m}; }
};

}  // namespace kovra::e2e

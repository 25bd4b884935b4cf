/*
 * Turns a typed key notation into a list of key strokes. ParseKeyNotation scans from left to
 * right, gathers plain characters into a run of text and hands each bracketed name to NamedStroke,
 * which tries the literal '<', the named keys, the function keys and last a single character with
 * modifiers. The text gathered so far is flushed before a non-text stroke is added, so the strokes
 * keep the order of the notation. Bad input ends in Reject, whose exception discards the strokes
 * already read.
 */
#include "harness/key_notation.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace kovra::e2e {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, 14> kNamedKeys = {{
    {"Enter", Key::Enter},
    {"Esc", Key::Escape},
    {"Tab", Key::Tab},
    {"BS", Key::Backspace},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Ins", Key::Insert},
    {"Del", Key::Delete},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PgUp", Key::PageUp},
    {"PgDn", Key::PageDown},
}};

[[noreturn]] void Reject(std::string_view notation, std::string_view why) {
  throw std::invalid_argument("key notation \"" + std::string(notation) + "\": " + std::string(why));
}

// Strips leading "C-", "A-", "S-" from `name` and returns what they stand for.
Modifier TakeModifiers(std::string_view& name) {
  Modifier modifiers = Modifier::None;
  // The size test leaves at least one character after a prefix: "C--" gives Ctrl and the name "-",
  // while "C-" stays whole and is refused as an unknown key.
  while (name.size() > 2 && name[1] == '-') {
    switch (name[0]) {
      case 'C':
        modifiers = modifiers | Modifier::Ctrl;
        break;
      case 'A':
        modifiers = modifiers | Modifier::Alt;
        break;
      case 'S':
        modifiers = modifiers | Modifier::Shift;
        break;
      default:
        return modifiers;
    }
    name.remove_prefix(2);
  }
  return modifiers;
}

KeyStroke NamedStroke(std::string_view name, std::string_view notation) {
  if (name == "lt") return KeyStroke::Typed("<");
  Modifier modifiers = TakeModifiers(name);
  for (const auto& [keyName, key] : kNamedKeys) {
    if (name == keyName) return KeyStroke::Special(key, modifiers);
  }
  if (name.size() >= 2 && name[0] == 'F') {
    int number = 0;
    auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The number must fill the rest of the name, so "F5x" is refused like "F13".
    if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 12) {
      return KeyStroke::FunctionKey(number, modifiers);
    }
  }
  if (name.size() == 1 && modifiers != Modifier::None) {
    return KeyStroke::Chord(static_cast<unsigned char>(name[0]), modifiers);
  }
  Reject(notation, "unknown key <" + std::string(name) + ">");
}

}  // namespace

std::vector<KeyStroke> ParseKeyNotation(std::string_view notation) {
  std::vector<KeyStroke> strokes;
  std::string text;
  auto flushText = [&] {
    if (!text.empty()) strokes.push_back(KeyStroke::Typed(std::move(text)));
    // A moved-from string has an unspecified value, so it is cleared before it is used again.
    text.clear();
  };
  std::size_t at = 0;
  while (at < notation.size()) {
    if (notation[at] != '<') {
      text += notation[at++];
      continue;
    }
    std::size_t close = notation.find('>', at + 1);
    if (close == std::string_view::npos) Reject(notation, "'<' without '>'");
    KeyStroke stroke = NamedStroke(notation.substr(at + 1, close - at - 1), notation);
    // <lt> comes back as text and joins the run, so "a<lt>b" gives one stroke, "a<b".
    if (stroke.kind == KeyStroke::Kind::Text) {
      text += stroke.text;
    } else {
      flushText();
      strokes.push_back(std::move(stroke));
    }
    at = close + 1;
  }
  flushText();
  return strokes;
}

}  // namespace kovra::e2e

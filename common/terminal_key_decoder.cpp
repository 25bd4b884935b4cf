#include "common/terminal_key_decoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "common/cp437.h"
#include "common/dos_keys.h"

namespace kovra {
namespace {

constexpr char32_t kEsc = 0x1B;
// A sequence that has run this long without its final character is not
// one the keyboard sends; it is dropped rather than held for ever.
constexpr std::size_t kLongestSequence = 32;
// What ends a bracketed paste, and how much of a paste is kept (more could
// go into no field).
constexpr std::u32string_view kPasteEnd = U"\x1b[201~";
constexpr std::size_t kLongestPaste = 4096;

enum class EditingKey { Up, Down, Left, Right, Home, End, PgUp, PgDn, Insert, Delete };

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// The modifier parameter of xterm's sequences: 1 + Shift 1 + Alt 2 +
// Ctrl 4 (+ Meta 8, taken as Alt).
Modifiers FromParameter(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

// A key as a sequence names it, before the keyboard's codes are looked up.
struct KeyPress {
  enum class Kind { None, Character, Scan, Editing, Function, ShiftTab, Click, PasteStart, Refused };
  Kind kind = Kind::None;
  int column = 0;  // Click: the terminal's cell, 1-based
  int row = 0;
  std::uint8_t code = 0;  // Character: the code page 437 byte; Scan: the scan code
  EditingKey editing = EditingKey::Up;
  int function = 0;  // 1..12
  Modifiers modifiers;
};

KeyPress None() { return {}; }
KeyPress Char(std::uint8_t code) { return {.kind = KeyPress::Kind::Character, .code = code, .modifiers = {}}; }
KeyPress Scan(std::uint8_t scan) { return {.kind = KeyPress::Kind::Scan, .code = scan, .modifiers = {}}; }
KeyPress Editing(EditingKey key, Modifiers modifiers = {}) {
  return {.kind = KeyPress::Kind::Editing, .editing = key, .modifiers = modifiers};
}
KeyPress Function(int number, Modifiers modifiers = {}) {
  return {.kind = KeyPress::Kind::Function, .function = number, .modifiers = modifiers};
}
KeyPress ShiftTab() { return {.kind = KeyPress::Kind::ShiftTab, .modifiers = {}}; }
KeyPress Click(int column, int row) {
  return {.kind = KeyPress::Kind::Click, .column = column, .row = row, .modifiers = {}};
}
KeyPress Only(KeyPress::Kind kind) { return {.kind = kind, .modifiers = {}}; }

KeyPress WithModifiers(KeyPress key, Modifiers modifiers) {
  key.modifiers = modifiers;
  return key;
}

// --- The keyboard's codes ----------------------------------------------

// Scan codes of an editing key alone (or with Shift, which the keyboard
// does not tell apart), with Ctrl and with Alt.
struct ScanCodes {
  std::uint8_t plain, ctrl, alt;
};
constexpr std::array<ScanCodes, 10> kEditingScans = {{
    {ScanCode::Up, ScanCode::CtrlUp, ScanCode::AltUp},
    {ScanCode::Down, ScanCode::CtrlDown, ScanCode::AltDown},
    {ScanCode::Left, ScanCode::CtrlLeft, ScanCode::AltLeft},
    {ScanCode::Right, ScanCode::CtrlRight, ScanCode::AltRight},
    {ScanCode::Home, ScanCode::CtrlHome, ScanCode::AltHome},
    {ScanCode::End, ScanCode::CtrlEnd, ScanCode::AltEnd},
    {ScanCode::PgUp, ScanCode::CtrlPgUp, ScanCode::AltPgUp},
    {ScanCode::PgDn, ScanCode::CtrlPgDn, ScanCode::AltPgDn},
    {ScanCode::Insert, ScanCode::CtrlInsert, ScanCode::AltInsert},
    {ScanCode::Delete, ScanCode::CtrlDelete, ScanCode::AltDelete},
}};

// The scan code of function key 1..12; Alt goes before Ctrl before Shift,
// as on the keyboard.
std::uint8_t FunctionScan(int number, Modifiers m) {
  if (number == 11)
    return m.alt ? ScanCode::AltF11 : m.ctrl ? ScanCode::CtrlF11 : m.shift ? ScanCode::ShiftF11 : ScanCode::F11;
  if (number == 12)
    return m.alt ? ScanCode::AltF12 : m.ctrl ? ScanCode::CtrlF12 : m.shift ? ScanCode::ShiftF12 : ScanCode::F12;
  const std::uint8_t first = m.alt     ? ScanCode::AltF1
                             : m.ctrl  ? ScanCode::CtrlF1
                             : m.shift ? ScanCode::ShiftF1
                                       : ScanCode::F1;
  return static_cast<std::uint8_t>(first + number - 1);
}

// Alt with a letter or a digit has a scan code of its own; 0 for others.
std::uint8_t AltScan(std::uint8_t ch) {
  if (ch >= '1' && ch <= '9') return static_cast<std::uint8_t>(ScanCode::Alt1 + (ch - '1'));
  if (ch == '0') return ScanCode::Alt1 + 9;
  return ScanCode::AltLetter(static_cast<char>(ch));
}

void Emit(const KeyPress& key, std::vector<ConsoleEvent>& events) {
  auto code = [&](std::uint8_t value) { events.push_back(ConsoleEvent::KeyCode(value)); };
  auto extended = [&](std::uint8_t scan) {
    code(0);
    code(scan);
  };
  const Modifiers& m = key.modifiers;
  switch (key.kind) {
    case KeyPress::Kind::None:
    case KeyPress::Kind::PasteStart:
    case KeyPress::Kind::Refused:
      return;
    case KeyPress::Kind::Click:
      events.push_back(ConsoleEvent::Click(key.column, key.row));
      return;
    case KeyPress::Kind::Character:
      if (!m.alt) {
        code(key.code);
      } else if (std::uint8_t scan = AltScan(key.code)) {
        extended(scan);
      } else {
        // Alt has no code of its own here: Esc and the key, as typed.
        code(27);
        code(key.code);
      }
      return;
    case KeyPress::Kind::Scan:
      return extended(key.code);
    case KeyPress::Kind::Editing: {
      const ScanCodes& scans = kEditingScans[static_cast<std::size_t>(key.editing)];
      return extended(m.alt ? scans.alt : m.ctrl ? scans.ctrl : scans.plain);
    }
    case KeyPress::Kind::Function:
      return extended(FunctionScan(key.function, m));
    case KeyPress::Kind::ShiftTab:
      return extended(ScanCode::ShiftTab);
  }
}

// --- Characters and escape sequences -------------------------------------

// What the start of the held characters makes.
struct Match {
  bool incomplete = false;  // the start of a longer sequence: wait for more
  std::size_t length = 0;   // characters used
  KeyPress key;             // None: a sequence without a key (dropped)
};

Match Incomplete() { return {true, 0, None()}; }
Match Used(std::size_t length, KeyPress key) { return {false, length, key}; }

KeyPress CharacterKey(char32_t ch) {
  if (ch == 0) return Scan(ScanCode::CtrlAt);
  if (ch == 127) return Char(8);  // the Backspace key of most terminals
  if (ch < 0x80) return Char(static_cast<std::uint8_t>(ch));
  const int byte = UnicodeToCp437(ch);
  return byte > 0 ? Char(static_cast<std::uint8_t>(byte)) : Only(KeyPress::Kind::Refused);
}

// A mouse report's button and modifier bits: the left button pressed
// (Shift, Alt, Ctrl alike) is a click, the wheel turned up or down is Up or
// Down; releases, motion and other buttons give nothing.
KeyPress MouseKey(int buttons, int column, int row, bool release) {
  constexpr int kModifierBits = 4 | 8 | 16;
  constexpr int kMotion = 32;
  constexpr int kWheel = 64;
  const int button = buttons & ~kModifierBits;
  if (release || (button & kMotion)) return None();
  if (button == kWheel) return Editing(EditingKey::Up);
  if (button == kWheel + 1) return Editing(EditingKey::Down);
  return button == 0 ? Click(column, row) : None();
}

bool IsDigit(char32_t ch) { return ch >= '0' && ch <= '9'; }
bool IsAsciiLetter(char32_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// The numbers of a sequence's parameters ("5;3" gives 5 and 3); a missing
// number counts as 0.
struct Parameters {
  std::array<int, 4> values{};
  std::size_t count = 0;
  bool privateMarker = false;  // < = > ? : a report, not a key
  int At(std::size_t index, int otherwise) const { return index < count ? values[index] : otherwise; }
  int Last(int otherwise) const { return count > 0 ? values[count - 1] : otherwise; }
};

// Reads parameter characters from `i` on; returns where they end.
std::size_t ReadParameters(std::u32string_view in, std::size_t i, Parameters& p) {
  bool inNumber = false;
  for (; i < in.size() && in[i] >= 0x30 && in[i] <= 0x3F; ++i) {
    const char32_t ch = in[i];
    if (IsDigit(ch)) {
      if (!inNumber && p.count < p.values.size()) p.values[p.count++] = 0;
      inNumber = true;
      if (p.count > 0 && p.values[p.count - 1] < 10000) {
        p.values[p.count - 1] = p.values[p.count - 1] * 10 + static_cast<int>(ch - '0');
      }
    } else if (ch == ';') {
      if (!inNumber && p.count < p.values.size()) p.values[p.count++] = 0;
      inNumber = false;
    } else if (ch != ':') {
      p.privateMarker = true;
    }
  }
  return i;
}

// The keys of "Esc [ n ~" (xterm, tmux, the Linux console, rxvt).
KeyPress NumberedKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return Editing(EditingKey::Home);
    case 2:
      return Editing(EditingKey::Insert);
    case 3:
      return Editing(EditingKey::Delete);
    case 4:
    case 8:
      return Editing(EditingKey::End);
    case 5:
      return Editing(EditingKey::PgUp);
    case 6:
      return Editing(EditingKey::PgDn);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return Function(number - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return Function(number - 11);
    case 23:
    case 24:
      return Function(number - 12);
    // rxvt and the Linux console: Shift-F3 .. Shift-F10 (Shift-F1 and
    // Shift-F2 send what F11 and F12 send).
    case 25:
    case 26:
      return Function(number - 22, {.shift = true});
    case 28:
    case 29:
      return Function(number - 23, {.shift = true});
    case 31:
    case 32:
    case 33:
    case 34:
      return Function(number - 24, {.shift = true});
    default:
      return None();
  }
}

// The keys whose sequence ends in a letter, in both the CSI and the SS3 form.
KeyPress LetterKey(char32_t final) {
  switch (final) {
    case 'A':
      return Editing(EditingKey::Up);
    case 'B':
      return Editing(EditingKey::Down);
    case 'C':
      return Editing(EditingKey::Right);
    case 'D':
      return Editing(EditingKey::Left);
    case 'H':
      return Editing(EditingKey::Home);
    case 'F':
      return Editing(EditingKey::End);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return Function(static_cast<int>(final - 'P') + 1);
    default:
      return None();
  }
}

// Adds the modifiers a sequence names to those its key already has.
KeyPress WithModifiersIfKey(KeyPress key, Modifiers modifiers) {
  key.modifiers.shift = key.modifiers.shift || modifiers.shift;
  key.modifiers.alt = key.modifiers.alt || modifiers.alt;
  key.modifiers.ctrl = key.modifiers.ctrl || modifiers.ctrl;
  return key;
}

// Esc [ ...: the cursor, editing and function keys.
Match MatchCsi(std::u32string_view in, bool paused) {
  if (in.size() == 2) return paused ? Used(1, Char(27)) : Incomplete();  // Esc, then "["
  if (in[2] == '[') {                                                    // the Linux console's F1 .. F5: Esc [ [ A .. E
    if (in.size() == 3) return paused ? Used(3, None()) : Incomplete();
    return Used(4, in[3] >= 'A' && in[3] <= 'E' ? Function(static_cast<int>(in[3] - 'A') + 1) : None());
  }
  if (in[2] == 'M') {  // the older mouse report: Esc [ M and three characters, each 32 more than its number
    if (in.size() < 6) return paused ? Used(in.size(), None()) : Incomplete();
    return Used(6, MouseKey(static_cast<int>(in[3]) - 32, static_cast<int>(in[4]) - 32, static_cast<int>(in[5]) - 32,
                            (static_cast<int>(in[3]) & 3) == 3 && in[3] < 96));
  }
  Parameters p;
  std::size_t i = ReadParameters(in, 2, p);
  // rxvt ends its modified keys with $ (Shift), ^ (Ctrl) or @ (both).
  while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x2F && !(in[i] == '$' && p.count > 0)) ++i;
  if (i == in.size()) {
    if (in.size() >= kLongestSequence || paused) return Used(in.size(), None());
    return Incomplete();
  }
  const char32_t final = in[i];
  const bool isFinal = (final >= 0x40 && final <= 0x7E) || final == '$';
  if (!isFinal) return Used(1, Char(27));  // not a sequence: Esc, then what came
  const std::size_t length = i + 1;
  if (in[2] == '<' && (final == 'M' || final == 'm')) {  // SGR mouse: Esc [ < buttons ; column ; row M (m: released)
    return Used(length, MouseKey(p.At(0, 0), p.At(1, 0), p.At(2, 0), final == 'm'));
  }
  if (p.privateMarker) return Used(length, None());
  if (final == '~' && p.At(0, 0) == 200) return Used(length, Only(KeyPress::Kind::PasteStart));
  switch (final) {
    case '~':
      return Used(length, WithModifiersIfKey(NumberedKey(p.At(0, 0)), FromParameter(p.At(1, 1))));
    case '^':
      return Used(length, WithModifiersIfKey(NumberedKey(p.At(0, 0)), {.ctrl = true}));
    case '$':
      return Used(length, WithModifiersIfKey(NumberedKey(p.At(0, 0)), {.shift = true}));
    case '@':
      return Used(length, WithModifiersIfKey(NumberedKey(p.At(0, 0)), {.shift = true, .ctrl = true}));
    case 'Z':
      return Used(length, ShiftTab());
    // rxvt's Shift with the arrows.
    case 'a':
      return Used(length, Editing(EditingKey::Up, {.shift = true}));
    case 'b':
      return Used(length, Editing(EditingKey::Down, {.shift = true}));
    case 'c':
      return Used(length, Editing(EditingKey::Right, {.shift = true}));
    case 'd':
      return Used(length, Editing(EditingKey::Left, {.shift = true}));
    default:
      return Used(length, WithModifiersIfKey(LetterKey(final), FromParameter(p.At(1, 1))));
  }
}

// The keypad in application mode: Esc O and a letter for each key.
KeyPress KeypadKey(char32_t final) {
  if (final >= 'p' && final <= 'y') return Char(static_cast<std::uint8_t>('0' + (final - 'p')));
  switch (final) {
    case 'M':
      return Char(13);
    case 'k':
      return Char('+');
    case 'm':
      return Char('-');
    case 'j':
      return Char('*');
    case 'o':
      return Char('/');
    case 'n':
      return Char('.');
    case 'X':
      return Char('=');
    default:
      return None();
  }
}

// Esc O ...: the cursor keys in application mode, F1 .. F4, the keypad.
Match MatchSs3(std::u32string_view in, bool paused) {
  if (in.size() == 2) return paused ? Used(2, WithModifiers(Char('O'), {.alt = true})) : Incomplete();
  Parameters p;
  const std::size_t i = ReadParameters(in, 2, p);
  if (i == in.size()) return paused ? Used(in.size(), None()) : Incomplete();
  const char32_t final = in[i];
  if (final < 0x40 || final > 0x7E) {
    // Not a sequence: Alt-O, then what came.
    return p.count == 0 ? Used(2, WithModifiers(Char('O'), {.alt = true})) : Used(i, None());
  }
  const std::size_t length = i + 1;
  switch (final) {
    // rxvt's Ctrl with the arrows.
    case 'a':
      return Used(length, Editing(EditingKey::Up, {.ctrl = true}));
    case 'b':
      return Used(length, Editing(EditingKey::Down, {.ctrl = true}));
    case 'c':
      return Used(length, Editing(EditingKey::Right, {.ctrl = true}));
    case 'd':
      return Used(length, Editing(EditingKey::Left, {.ctrl = true}));
    default:
      break;
  }
  const KeyPress keypad = KeypadKey(final);
  if (keypad.kind != KeyPress::Kind::None) return Used(length, keypad);
  // Older terminals put the modifier in the SS3 form too: Esc O 5 P.
  return Used(length, WithModifiersIfKey(LetterKey(final), FromParameter(p.Last(1))));
}

// Esc _ ... Esc \ is no key: a terminal's answer to a question (the kitty
// graphics query) that came too late to be read as one. Esc _ alone is
// Esc, then the underscore.
Match MatchApplicationString(std::u32string_view in, bool paused) {
  if (in.size() == 2) return paused ? Used(1, Char(27)) : Incomplete();
  for (std::size_t i = 2; i + 1 < in.size(); ++i) {
    if (in[i] == kEsc && in[i + 1] == '\\') return Used(i + 2, None());
  }
  if (in.back() == 0x07) return Used(in.size(), None());  // ended by BEL, as some terminals do
  if (paused || in.size() >= 4 * kLongestSequence) return Used(in.size(), None());
  return Incomplete();
}

bool IsSequence(std::u32string_view in) { return in.size() > 2 && (in[1] == '[' || in[1] == 'O'); }

Match MatchKey(std::u32string_view in, bool paused) {
  if (in[0] != kEsc) return Used(1, CharacterKey(in[0]));
  if (in.size() == 1) return paused ? Used(1, Char(27)) : Incomplete();
  switch (in[1]) {
    case '[':
      return MatchCsi(in, paused);
    case 'O':
      return MatchSs3(in, paused);
    case '\t':
      return Used(2, ShiftTab());  // the Linux console's Shift-Tab
    case '_':
      return MatchApplicationString(in, paused);
    case kEsc: {
      // Esc before a key's sequence is Alt with that key (rxvt, and xterm
      // without modifier parameters); before anything else it is Esc alone.
      const Match rest = MatchKey(in.substr(1), paused);
      if (rest.incomplete) return rest;
      if (rest.length > 1 && IsSequence(in.substr(1))) {
        KeyPress key = rest.key;
        key.modifiers.alt = true;
        return Used(rest.length + 1, key);
      }
      return Used(1, Char(27));
    }
    default:
      if (IsDigit(in[1]) || IsAsciiLetter(in[1])) {
        return Used(2, WithModifiers(Char(static_cast<std::uint8_t>(in[1])), {.alt = true}));
      }
      return Used(1, Char(27));  // Esc, then the character on its own
  }
}

// --- Keys the terminal library named -----------------------------------

struct NamedEditingKey {
  std::string_view name;
  EditingKey key;
  bool shift;
};
constexpr std::array<NamedEditingKey, 24> kNamedEditingKeys = {{
    {"KEY_UP", EditingKey::Up, false},
    {"KEY_DOWN", EditingKey::Down, false},
    {"KEY_LEFT", EditingKey::Left, false},
    {"KEY_RIGHT", EditingKey::Right, false},
    {"KEY_HOME", EditingKey::Home, false},
    {"KEY_END", EditingKey::End, false},
    {"KEY_PPAGE", EditingKey::PgUp, false},
    {"KEY_NPAGE", EditingKey::PgDn, false},
    {"KEY_IC", EditingKey::Insert, false},
    {"KEY_DC", EditingKey::Delete, false},
    // The corners of the keypad, when a description names them so.
    {"KEY_A1", EditingKey::Home, false},
    {"KEY_A3", EditingKey::PgUp, false},
    {"KEY_C1", EditingKey::End, false},
    {"KEY_C3", EditingKey::PgDn, false},
    {"KEY_SR", EditingKey::Up, true},
    {"KEY_SF", EditingKey::Down, true},
    {"KEY_SLEFT", EditingKey::Left, true},
    {"KEY_SRIGHT", EditingKey::Right, true},
    {"KEY_SHOME", EditingKey::Home, true},
    {"KEY_SEND", EditingKey::End, true},
    {"KEY_SPREVIOUS", EditingKey::PgUp, true},
    {"KEY_SNEXT", EditingKey::PgDn, true},
    {"KEY_SIC", EditingKey::Insert, true},
    {"KEY_SDC", EditingKey::Delete, true},
}};

// The names ncurses gives the modified keys of a description's extended
// capabilities: "kPRV5" is PgUp with modifier parameter 5 (Ctrl); without
// a digit ("kPRV") it is Shift.
struct ExtendedStem {
  std::string_view stem;
  EditingKey key;
};
constexpr std::array<ExtendedStem, 10> kExtendedStems = {{
    {"kUP", EditingKey::Up},
    {"kDN", EditingKey::Down},
    {"kLFT", EditingKey::Left},
    {"kRIT", EditingKey::Right},
    {"kHOM", EditingKey::Home},
    {"kEND", EditingKey::End},
    {"kPRV", EditingKey::PgUp},
    {"kNXT", EditingKey::PgDn},
    {"kIC", EditingKey::Insert},
    {"kDC", EditingKey::Delete},
}};

KeyPress FunctionKeyOfName(std::string_view name) {
  constexpr std::string_view prefix = "KEY_F(";
  if (!name.starts_with(prefix) || !name.ends_with(")")) return None();
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
  if (digits.empty() || digits.size() > 2) return None();
  int number = 0;
  for (char ch : digits) {
    if (!IsDigit(static_cast<unsigned char>(ch))) return None();
    number = number * 10 + (ch - '0');
  }
  // Function keys above 12 are numbered differently by different
  // descriptions; the terminal backend leaves their sequences to the
  // character path.
  return number >= 1 && number <= 12 ? Function(number) : None();
}

KeyPress KeyOfName(std::string_view name) {
  for (const NamedEditingKey& named : kNamedEditingKeys) {
    if (name == named.name) return Editing(named.key, {.shift = named.shift});
  }
  if (name == "KEY_BTAB") return ShiftTab();
  // rxvt's Ctrl-End, which its description also calls the clear-to-end-of-line key.
  if (name == "KEY_EOL") return Editing(EditingKey::End, {.ctrl = true});
  if (name == "KEY_ENTER") return Char(13);
  if (name == "KEY_BACKSPACE") return Char(8);
  for (const ExtendedStem& extended : kExtendedStems) {
    if (!name.starts_with(extended.stem)) continue;
    const std::string_view rest = name.substr(extended.stem.size());
    if (rest.empty()) return Editing(extended.key, {.shift = true});
    if (rest.size() == 1 && rest[0] >= '2' && rest[0] <= '9') {
      return Editing(extended.key, FromParameter(rest[0] - '0'));
    }
  }
  return FunctionKeyOfName(name);
}

// The key of a whole sequence, when it is one.
KeyPress KeyOfSequence(std::string_view sequence) {
  if (sequence.empty()) return None();
  std::u32string characters;
  for (char ch : sequence) characters += static_cast<char32_t>(static_cast<unsigned char>(ch));
  const Match match = MatchKey(characters, true);
  return match.length == characters.size() ? match.key : None();
}

constexpr std::string_view kSequencesDecodedByForm[] = {
    "\x1bOp", "\x1bOq", "\x1bOr", "\x1bOs", "\x1bOt", "\x1bOu", "\x1bOv", "\x1bOw", "\x1bOx",
    "\x1bOy", "\x1bOM", "\x1bOk", "\x1bOm", "\x1bOj", "\x1bOo", "\x1bOn", "\x1bOX",  // keypad
    "\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD", "\x1bOH", "\x1bOF",                      // cursor keys
};

}  // namespace

std::span<const std::string_view> SequencesDecodedByForm() { return kSequencesDecodedByForm; }

void TerminalKeyDecoder::Character(char32_t ch) {
  if (pasting_) return PasteCharacter(ch);
  held_ += ch;
  DecodeHeld(false);
}

void TerminalKeyDecoder::PasteCharacter(char32_t ch) {
  if (pasted_.size() < kLongestPaste + kPasteEnd.size()) {
    pasted_ += ch;
  } else {
    // Past what is kept, only the end marker is looked for.
    pasteTooLong_ = true;
    pasted_.erase(kLongestPaste, 1);
    pasted_ += ch;
  }
  if (!pasted_.ends_with(kPasteEnd)) return;
  pasted_.resize(pasted_.size() - kPasteEnd.size());
  // The text up to the first line end, in code page 437; what has no form
  // there (a control character, a character the code page lacks) is cut.
  std::string text;
  bool cut = std::exchange(pasteTooLong_, false);
  for (char32_t pastedChar : pasted_.substr(0, std::min(pasted_.size(), kLongestPaste))) {
    if (pastedChar == '\r' || pastedChar == '\n') break;
    const int byte = pastedChar < 0x20 || pastedChar == 0x7F ? -1
                     : pastedChar < 0x80                     ? static_cast<int>(pastedChar)
                                                             : UnicodeToCp437(pastedChar);
    if (byte > 0) {
      text += static_cast<char>(byte);
    } else {
      cut = true;
    }
  }
  events_.push_back(ConsoleEvent::Pasted(std::move(text), cut));
  pasted_.clear();
  pasting_ = false;
}

void TerminalKeyDecoder::NamedKey(std::string_view name, std::string_view sequence) {
  if (pasting_) {
    // A sequence in the pasted text that the library took for a key.
    for (char ch : sequence) PasteCharacter(static_cast<unsigned char>(ch));
    return;
  }
  KeyPress key = KeyOfName(name);
  if (key.kind == KeyPress::Kind::None) key = KeyOfSequence(sequence);
  // Esc just before a key the library recognised is Alt with that key.
  const bool alt = !held_.empty() && held_.back() == kEsc;
  if (alt) held_.pop_back();
  DecodeHeld(true);
  if (alt && key.kind == KeyPress::Kind::None) {
    key = Char(27);  // no key to go with: the Esc stays an Esc
  } else if (alt) {
    key.modifiers.alt = true;
  }
  Emit(key, events_);
}

void TerminalKeyDecoder::Pause() {
  if (!pasting_) DecodeHeld(true);
}

std::vector<ConsoleEvent> TerminalKeyDecoder::TakeEvents() {
  std::vector<ConsoleEvent> taken;
  taken.swap(events_);
  return taken;
}

std::vector<std::uint8_t> TerminalKeyDecoder::TakeCodes() {
  std::vector<std::uint8_t> codes;
  for (const ConsoleEvent& event : TakeEvents()) {
    if (event.kind == ConsoleEvent::Kind::Key) codes.push_back(event.code);
  }
  return codes;
}

int TerminalKeyDecoder::TakeRefusedCharacters() { return std::exchange(refused_, 0); }

void TerminalKeyDecoder::DecodeHeld(bool paused) {
  while (!held_.empty()) {
    const Match match = MatchKey(held_, paused);
    if (match.incomplete) return;
    held_.erase(0, match.length);
    if (match.key.kind == KeyPress::Kind::Refused) ++refused_;
    Emit(match.key, events_);
    if (match.key.kind == KeyPress::Kind::PasteStart) {
      // What came with the start of the paste belongs to it.
      pasting_ = true;
      const std::u32string rest = std::exchange(held_, {});
      for (char32_t ch : rest) PasteCharacter(ch);
      return;
    }
  }
}

}  // namespace kovra

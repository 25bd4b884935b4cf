// Writes the table the terminal unit of the generated systems (CRT.PAS)
// includes, from the workbench's own: the Unicode glyph of every code page
// 437 byte, and what a terminal sends for each key with the key's codes as
// the workbench's key decoder gives them. So a generated program shows and
// reads the screen exactly as the workbench does; and the signals whose
// default action ends a program, which it catches to give the terminal back
// first, as the workbench does.
//
//   make_crt_table OUTPUT
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/fatal_signals.h"
#include "common/key_wait_announcer.h"
#include "common/terminal_key_decoder.h"

namespace {

using kovra::TerminalKeyDecoder;

constexpr char kEsc = '\x1b';
// The modifier parameters of xterm's sequences that the table covers:
// Shift, Alt, Ctrl and their combinations.
constexpr int kFirstModifier = 2;
constexpr int kLastModifier = 8;
// The numbers of "Esc [ n ~" that keys send.
constexpr int kLastKeyNumber = 34;

std::vector<std::uint8_t> CodesOf(const std::string& sequence) {
  TerminalKeyDecoder decoder;
  for (unsigned char ch : sequence) decoder.Character(ch);
  decoder.Pause();
  return decoder.TakeCodes();
}

// What terminals send: Alt with a character, the SS3 and CSI forms with
// and without modifiers, the Linux console's function keys, and all of
// these after one more Esc (Alt with rxvt). Most of these make no key; the
// decoder tells which do.
std::vector<std::string> Candidates() {
  std::vector<std::string> sequences;
  const std::string esc(1, kEsc);
  for (int final = 0x40; final <= 0x7E; ++final) {
    const char f = static_cast<char>(final);
    sequences.push_back(esc + "O" + f);
    for (int m = kFirstModifier; m <= kLastModifier; ++m) sequences.push_back(esc + "O" + std::to_string(m) + f);
    sequences.push_back(esc + "[" + f);
    for (int m = kFirstModifier; m <= kLastModifier; ++m) sequences.push_back(esc + "[1;" + std::to_string(m) + f);
  }
  for (char f = 'A'; f <= 'E'; ++f) sequences.push_back(esc + "[[" + f);
  for (int n = 1; n <= kLastKeyNumber; ++n) {
    for (char f : std::string("~^$@")) sequences.push_back(esc + "[" + std::to_string(n) + f);
    for (int m = kFirstModifier; m <= kLastModifier; ++m) {
      sequences.push_back(esc + "[" + std::to_string(n) + ";" + std::to_string(m) + "~");
    }
  }
  std::vector<std::string> candidates;
  for (int ch = 0; ch < 0x80; ++ch) {
    if (ch != kEsc) candidates.push_back(std::string(1, static_cast<char>(ch)));
  }
  for (int ch = 1; ch < 0x7F; ++ch) candidates.push_back(esc + static_cast<char>(ch));
  for (const std::string& sequence : sequences) {
    candidates.push_back(sequence);
    candidates.push_back(esc + sequence);
  }
  return candidates;
}

// One key: a character, or 0 and a scan code.
bool IsOneKey(const std::vector<std::uint8_t>& codes) {
  return (codes.size() == 1 && codes[0] != 0) || (codes.size() == 2 && codes[0] == 0);
}

std::string PascalChars(const std::string& text) {
  std::string chars;
  for (unsigned char ch : text) chars += "#" + std::to_string(ch);
  return chars;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_crt_table OUTPUT\n", stderr);
    return 2;
  }
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> keys;
  std::set<std::string> seen;
  for (const std::string& candidate : Candidates()) {
    if (!seen.insert(candidate).second) continue;
    const std::vector<std::uint8_t> codes = CodesOf(candidate);
    if (!IsOneKey(codes)) continue;
    // A character that reads as itself needs no entry.
    if (candidate.size() == 1 && codes.size() == 1 && codes[0] == static_cast<unsigned char>(candidate[0])) continue;
    keys.emplace_back(candidate, codes);
  }

  std::ofstream out(argv[1], std::ios::binary);
  out << "{ Made by the build (pascal/make_crt_table.cpp) from the workbench's tables. }\n"
      << "CONST\n  GLYPHS: ARRAY[0..255] OF LONGINT = (";
  for (int byte = 0; byte < 256; ++byte) {
    out << (byte == 0        ? ""
            : byte % 12 == 0 ? ",\n    "
                             : ", ")
        << static_cast<unsigned long>(kovra::Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  }
  out << ");\n  KEY_SEQUENCE_COUNT = " << keys.size() << ";\n"
      << "  KEY_SEQUENCES: ARRAY[1..KEY_SEQUENCE_COUNT] OF TKEY_SEQUENCE = (\n";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto& [sequence, codes] = keys[i];
    out << "    (TEXT: " << PascalChars(sequence) << "; FIRST: " << static_cast<int>(codes[0])
        << "; SECOND: " << (codes.size() > 1 ? static_cast<int>(codes[1]) : 0) << ")"
        << (i + 1 < keys.size() ? ",\n" : "\n");
  }
  out << "  );\n";
  // The announcing of key waits in test runs, as the workbench's terminal
  // does it (common/key_wait_announcer.h).
  out << "  KEY_WAIT_SOCKET_VARIABLE = '" << kovra::kKeyWaitSocketVariable << "';\n"
      << "  KEY_WAIT_WAITING_FOR_KEY = " << kovra::kWaitingForKey << ";\n"
      << "  KEY_WAIT_PAUSING = " << kovra::kPausing << ";\n";
  const std::vector<int> signals = kovra::FatalSignals();
  out << "  FATAL_SIGNAL_COUNT = " << signals.size() << ";\n"
      << "  FATAL_SIGNALS: ARRAY[1..FATAL_SIGNAL_COUNT] OF LONGINT = (";
  for (std::size_t i = 0; i < signals.size(); ++i) out << (i == 0 ? "" : ", ") << signals[i];
  out << ");\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_crt_table: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

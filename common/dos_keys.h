#pragma once
#include <cstdint>

// Key codes as the keyboard service delivers them: a plain key is its
// character code; an extended key is a zero code followed by one of these
// scan codes.
namespace kovra::ScanCode {

constexpr std::uint8_t CtrlAt = 3;  // Ctrl-@ (Ctrl-2, Ctrl-Space): the NUL key
constexpr std::uint8_t ShiftTab = 15;
constexpr std::uint8_t F1 = 59;  // F1..F10 are 59..68
constexpr std::uint8_t F2 = 60;
constexpr std::uint8_t F3 = 61;
constexpr std::uint8_t F4 = 62;
constexpr std::uint8_t F5 = 63;
constexpr std::uint8_t F6 = 64;
constexpr std::uint8_t F7 = 65;
constexpr std::uint8_t F8 = 66;
constexpr std::uint8_t F9 = 67;
constexpr std::uint8_t F10 = 68;
constexpr std::uint8_t Home = 71;
constexpr std::uint8_t Up = 72;
constexpr std::uint8_t PgUp = 73;
constexpr std::uint8_t Left = 75;
constexpr std::uint8_t Right = 77;
constexpr std::uint8_t End = 79;
constexpr std::uint8_t Down = 80;
constexpr std::uint8_t PgDn = 81;
constexpr std::uint8_t Insert = 82;
constexpr std::uint8_t Delete = 83;
constexpr std::uint8_t ShiftF1 = 84;  // Shift-F1..F10 are 84..93
constexpr std::uint8_t CtrlF1 = 94;   // Ctrl-F1..F10 are 94..103
constexpr std::uint8_t AltF1 = 104;   // Alt-F1..F10 are 104..113
constexpr std::uint8_t AltF9 = 112;
constexpr std::uint8_t CtrlLeft = 115;
constexpr std::uint8_t CtrlRight = 116;
constexpr std::uint8_t CtrlEnd = 117;
constexpr std::uint8_t CtrlPgDn = 118;
constexpr std::uint8_t CtrlHome = 119;
constexpr std::uint8_t Alt1 = 120;  // Alt-1..Alt-9 are 120..128, Alt-0 is 129
constexpr std::uint8_t CtrlPgUp = 132;
constexpr std::uint8_t F11 = 133;
constexpr std::uint8_t F12 = 134;
constexpr std::uint8_t ShiftF11 = 135;
constexpr std::uint8_t ShiftF12 = 136;
constexpr std::uint8_t CtrlF11 = 137;
constexpr std::uint8_t CtrlF12 = 138;
constexpr std::uint8_t AltF11 = 139;
constexpr std::uint8_t AltF12 = 140;
// The cursor and editing keys with Ctrl or Alt, as the enhanced keyboard
// reports them.
constexpr std::uint8_t CtrlUp = 141;
constexpr std::uint8_t CtrlDown = 145;
constexpr std::uint8_t CtrlInsert = 146;
constexpr std::uint8_t CtrlDelete = 147;
constexpr std::uint8_t AltHome = 151;
constexpr std::uint8_t AltUp = 152;
constexpr std::uint8_t AltPgUp = 153;
constexpr std::uint8_t AltLeft = 155;
constexpr std::uint8_t AltRight = 157;
constexpr std::uint8_t AltEnd = 159;
constexpr std::uint8_t AltDown = 160;
constexpr std::uint8_t AltPgDn = 161;
constexpr std::uint8_t AltInsert = 162;
constexpr std::uint8_t AltDelete = 163;

// The scan code of Alt with a letter (either case), or 0 for no letter.
constexpr std::uint8_t AltLetter(char letter) {
  constexpr std::uint8_t codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (letter >= 'a' && letter <= 'z') return codes[letter - 'a'];
  if (letter >= 'A' && letter <= 'Z') return codes[letter - 'A'];
  return 0;
}

}  // namespace kovra::ScanCode

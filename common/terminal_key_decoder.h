#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"

namespace kovra {

// Turns what a terminal sends for a key into the codes the keyboard service
// delivered: a character, or 0 followed by a scan code (common/dos_keys.h).
//
// Two kinds of input come in. Keys that the terminal library recognised by
// the terminal's description arrive by the name the library gives them
// (curses' keyname(): "KEY_F(9)", "KEY_BTAB", "kPRV5"); names are used, not
// key numbers, because the numbers of modified keys differ between
// descriptions. Everything else arrives as characters: typed text, and the
// escape sequences the description does not list, which are read here by
// their form, so that the same key gives the same code under xterm (and the
// terminals that send what it sends), tmux, rxvt and the Linux console, with
// the keypad in either mode.
//
// A key can take several characters. The decoder holds the start of a
// sequence until it is complete, or until the caller tells it that nothing
// more came within a short wait: that is how a lone Esc is told from Alt
// with a key (the terminal sends Alt-X as Esc X).
//
// The mouse and pastes come the same way: SGR mouse reports (and the older
// three-byte ones) give clicks of the left button at a place of the
// terminal and the wheel as Up and Down; a bracketed paste gives its text.
// A typed character without a code page 437 form gives nothing, and is
// counted (RefusedCharacters).
class TerminalKeyDecoder {
 public:
  // One character as the terminal sent it (a Unicode code point).
  void Character(char32_t ch);
  // A key the terminal library recognised, by its curses name, with the
  // sequence the description gives for it: the sequence is read by its
  // form when the name is not one of a key the keyboard has (descriptions
  // carry names of their own, such as the Linux console's "kcbt2").
  void NamedKey(std::string_view name, std::string_view sequence = {});
  // Nothing more came within the short wait: what is held is decided now.
  void Pause();

  // True while the start of a sequence is held: read on with the short wait.
  bool Waiting() const { return !pasting_ && !held_.empty(); }
  // True inside a paste: what comes is text until the paste's end.
  bool Pasting() const { return pasting_; }
  // What was decoded so far, in order, taken out: key codes, clicks (at the
  // terminal's column and row, 1-based) and pastes.
  std::vector<ConsoleEvent> TakeEvents();
  // The key codes of TakeEvents alone.
  std::vector<std::uint8_t> TakeCodes();
  // Typed characters without a code page 437 form since the last call.
  int TakeRefusedCharacters();

 private:
  void DecodeHeld(bool paused);
  void PasteCharacter(char32_t ch);

  std::u32string held_;
  std::vector<ConsoleEvent> events_;
  int refused_ = 0;
  bool pasting_ = false;
  std::u32string pasted_;  // the paste so far, with the start of its end marker
  bool pasteTooLong_ = false;
};

// Sequences that terminal descriptions name by the key's place or give a
// meaning other than the key that sends them: the keypad in application
// mode (a description calls Esc O q the lower-left key, which can be 1 or
// End, but a keypad sends it only for 1) and the cursor keys' application
// form (rxvt's description calls Esc O A Ctrl-Shift-Up; it is Up). The
// terminal backend takes them out of the library's key table, so that they
// reach the decoder as characters. The backend does the same with the
// function keys above F12, which descriptions number in different ways.
std::span<const std::string_view> SequencesDecodedByForm();

}  // namespace kovra

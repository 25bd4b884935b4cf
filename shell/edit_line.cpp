/*
 * Edits a length-prefixed string in place and draws fields with their guides. EditLine overwrites
 * the bytes as keys arrive while pos counts the characters left of the cursor, and only at the end
 * sets the length byte from pos. A copy taken at the start lets it bring back the old value.
 */
#include "shell/edit_line.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/dos_keys.h"
#include "shell/keys.h"

namespace kovra {

void EditLine(std::uint8_t* bytes, int capacity, int maxLen, std::optional<char> firstKey) {
  Console& crt = Crt();
  // The length sits in a single byte, hence the limit of 255 whatever the capacity.
  maxLen = std::clamp(maxLen, 0, std::min(capacity, 255));
  // Copies the length byte too, so bytes must hold capacity + 1 readable bytes.
  const std::vector<std::uint8_t> old(bytes, bytes + capacity + 1);
  // End and Right never take the cursor past the field, even when the
  // stored text is longer than this edit allows.
  const int oldLen = std::min<int>(bytes[0], maxLen);
  int pos = 0;
  char key = 0;
  bool extended = false;
  do {
    if (firstKey) {
      key = *firstKey;
      extended = false;
      firstKey.reset();
    } else {
      const UserInput input = ReadUserInput();
      if (input.IsPaste()) {
        // A paste is typed into the field as far as it goes, without ending
        // the edit; what does not fit, or has no code page 437 form, beeps once.
        bool dropped = input.Cut;
        for (char ch : input.Text) {
          if (pos >= maxLen) {
            dropped = true;
            break;
          }
          crt.Write(ch);
          bytes[++pos] = static_cast<std::uint8_t>(ch);
        }
        if (dropped) Beep();
        // This jumps to the loop test, which holds: an earlier Enter would have ended the loop,
        // and a paste stops at maxLen.
        continue;
      }
      if (input.IsClick()) continue;
      key = input.Key;
      extended = input.Extended;
    }
    if (!extended && key == '\b') {
      // Only moves the cursor back; the character stays in bytes and is dropped if Enter follows
      // here.
      if (pos >= 1) {
        --pos;
        crt.Write('\b');
      } else {
        Beep();
      }
    } else if (extended) {
      switch (static_cast<std::uint8_t>(key)) {
        case ScanCode::End:
          // With 5 stored characters and the cursor after the second, this moves 3 columns right.
          crt.GotoXY(crt.WhereX() + oldLen - pos, crt.WhereY());
          pos = oldLen;
          break;
        case ScanCode::Home:
          crt.GotoXY(crt.WhereX() - pos, crt.WhereY());
          pos = 0;
          break;
        case ScanCode::Right:
          if (pos < maxLen && pos < oldLen) {
            ++pos;
            crt.GotoXY(crt.WhereX() + 1, crt.WhereY());
          }
          break;
        case ScanCode::Left:
          if (pos >= 1) {
            --pos;
            crt.GotoXY(crt.WhereX() - 1, crt.WhereY());
          }
          break;
        default:
          break;
      }
    } else {
      if (pos < maxLen) crt.Write(key);
      // Enter comes through here as well and is counted, so pos ends one past the kept text. In a
      // full field any character takes pos to maxLen + 1, which ends the loop without storing it.
      ++pos;
      if (pos <= maxLen) bytes[pos] = static_cast<std::uint8_t>(key);
    }
  } while (!(!extended && key == '\r') && pos != maxLen + 1);

  const bool enter = !extended && key == '\r';
  if (pos == maxLen + 1 && !enter) Beep();
  // Takes off the ending key: A, B, Enter leaves pos at 3 and a length of 2.
  const int newLen = pos - 1;
  // The whole copy goes back, not just the length, because typing and then pressing Home and Enter
  // has already overwritten characters.
  if (newLen == 0 && oldLen > 0) {
    std::memcpy(bytes, old.data(), old.size());
    return;
  }
  bytes[0] = static_cast<std::uint8_t>(newLen);
  // Blanks the rest of the field, including the carriage return Enter may have stored.
  for (int i = newLen + 1; i <= maxLen; ++i) bytes[i] = ' ';
  if (newLen == 1 && bytes[1] == ' ') bytes[0] = 0;
}

void ShowField(int column, int row, std::string_view value, int width, char guide) {
  Console& crt = Crt();
  const std::uint8_t attr = crt.TextAttr();
  const int x = crt.WhereX();
  const int y = crt.WhereY();
  crt.WriteAt(column, row, value);
  // A value of 10 in a width of 24 leaves 14 guide columns; a value as long as the field or longer
  // gets none and is not cut.
  const int free = width - static_cast<int>(value.size());
  if (free > 0) {
    crt.TextColor(FieldGuideColour);
    crt.Write(std::string(static_cast<std::size_t>(free), guide));
    crt.SetTextAttr(attr);
  }
  crt.GotoXY(x, y);
}

}  // namespace kovra

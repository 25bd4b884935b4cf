/*
 * Turns console input into keys and user actions for the screens, with the plain key readers built
 * on ReadKeyExt and ReadUserInput working from whole console events.
 */
#include "shell/keys.h"

#include <utility>

#include "common/console.h"
#include "common/up_case.h"

namespace kovra {

char ReadKeyExt(bool& extended) {
  char key = Crt().ReadKey();
  // An extended key arrives as 0 followed by its scan code, so a second read completes it.
  extended = key == 0;
  if (extended) key = Crt().ReadKey();
  return key;
}

UserInput ReadUserInput() {
  ConsoleEvent event = Crt().ReadEvent();
  UserInput input{
      .Kind = event.kind, .Column = event.column, .Row = event.row, .Text = std::move(event.text), .Cut = event.cut};
  if (event.kind != ConsoleEvent::Kind::Key) return input;
  input.Key = static_cast<char>(event.code);
  input.Extended = event.code == 0;
  // Without this read the scan code would come back as a plain key on the next call.
  if (input.Extended) input.Key = Crt().ReadKey();
  return input;
}

char ReadUpcasedKey(bool& extended) {
  const char key = ReadKeyExt(extended);
  return extended ? key : UpCase(key);
}

bool PressAnyKeyOrEscape() {
  Crt().Write("Please Press any key to Continue.");
  bool extended = false;
  const char key = ReadKeyExt(extended);
  constexpr char Escape = 27;
  return !extended && key == Escape;
}

void PressAnyKey() { PressAnyKeyOrEscape(); }

void Beep() { Crt().Write('\a'); }

}  // namespace kovra

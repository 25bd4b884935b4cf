#include "shell/keys.h"

#include <cctype>

#include "common/console.h"

namespace kovra {

char ReadKeyExt(bool& extended) {
  char key = Crt().ReadKey();
  extended = key == 0;
  if (extended) key = Crt().ReadKey();
  return key;
}

char ReadUpcasedKey(bool& extended) {
  const char key = ReadKeyExt(extended);
  if (extended) return key;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

void PressAnyKey() {
  Crt().Write("Please Press any key to Continue.");
  bool extended = false;
  ReadKeyExt(extended);
}

void Beep() { Crt().Write('\a'); }

}  // namespace kovra

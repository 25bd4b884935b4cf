#include "shell/keys.h"

#include "common/console.h"

namespace kovra {

char ReadKeyExt(bool& extended) {
  char key = Crt().ReadKey();
  extended = key == 0;
  if (extended) key = Crt().ReadKey();
  return key;
}

void PressAnyKey() {
  Crt().Write("Please Press any key to Continue.");
  bool extended = false;
  ReadKeyExt(extended);
}

void Beep() { Crt().Write('\a'); }

}  // namespace kovra

/*
 * Keeps a message readable by waiting for a key before the caller goes on.
 */
#include "reference/editor_prompts.h"

#include "common/console.h"
#include "shell/keys.h"

namespace kovra {

void ShowMissingFileMessage(std::string_view message) {
  Console& crt = Crt();
  crt.ClrScr();
  crt.WriteLn(message);
  PressAnyKey();
}

}  // namespace kovra

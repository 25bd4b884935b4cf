#include "shell/yes_no_prompt.h"

#include <cctype>

#include "common/console.h"
#include "shell/keys.h"

namespace kovra {

bool YesNoPrompt(std::string_view question) {
  Console& crt = Crt();
  crt.Write(question);
  bool extended = false;
  char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ReadKeyExt(extended))));
  if (extended) return false;
  crt.Write(key);
  return key == 'Y';
}

}  // namespace kovra

/*
 * Sets LC_CTYPE from the environment and, when the codeset then reported is not UTF-8, tries three
 * UTF-8 locale names in turn until one takes effect.
 */
#include "common/terminal_locale.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace kovra {
namespace {

bool CharactersAreUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::string_view(codeset) == "UTF-8";
}

}  // namespace

void UseTerminalLocale() {
  std::setlocale(LC_CTYPE, "");
  if (CharactersAreUtf8()) return;
  for (const char* utf8Locale : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, utf8Locale) != nullptr && CharactersAreUtf8()) return;
  }
}

}  // namespace kovra

#pragma once

namespace kovra {

// Takes the terminal's character set from the environment, and nothing
// else of the user's locale: numbers keep the C locale's decimal point, so
// that amounts are written and read back alike whatever the user's
// language. The screen is drawn in UTF-8; when the environment names no
// UTF-8 character set (the plain C locale of a bare login or a container),
// a UTF-8 one is taken all the same, so that frames and arrows can be shown.
void UseTerminalLocale();

}  // namespace kovra

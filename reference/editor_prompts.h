#pragma once
#include <string_view>

#include "common/console.h"
#include "shell/keys.h"

// What every record editor of the reference files shows when its file is
// missing; the record numbers typed at its prompts come from the shell's
// number entry.
namespace kovra {

// Clears the screen, writes the message on the first line and waits for a
// key.
void ShowMissingFileMessage(std::string_view message);

}  // namespace kovra

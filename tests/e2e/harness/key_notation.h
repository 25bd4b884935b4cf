#pragma once
#include <string_view>
#include <vector>

#include "harness/keys.h"

namespace kovra::e2e {

// Reads a key sequence written the way people write keys in notes and on the
// command line of the benchmark: plain characters stand for themselves, and
// names in angle brackets for the other keys:
//   <Enter> <Esc> <Tab> <BS> <Up> <Down> <Left> <Right> <Ins> <Del> <Home>
//   <End> <PgUp> <PgDn> <F1>..<F12> <lt> (a literal '<'),
// each name optionally after modifiers C- (Ctrl), A- (Alt), S- (Shift):
//   "P<Enter>", "<C-c>", "<A-x>", "<S-Tab>", "<A-F9>", "<C-PgUp>".
// Throws std::invalid_argument for an unknown name or a missing '>'.
std::vector<KeyStroke> ParseKeyNotation(std::string_view notation);

}  // namespace kovra::e2e

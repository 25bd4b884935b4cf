#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "designers/form_token.h"

namespace kovra {

// A screen form's token file as the form designer and the generators take
// it: at most 200 tokens, made safe to replay. What a damaged file holds is
// put right or left out, token by token:
// - a token whose first byte is not zero is a data field (first byte 1,
//   kind 6); one that points outside the three dictionaries of 20 fields is
//   left out;
// - any other token of a kind outside the table (2, 3, 4, 5, 8) is left out;
// - texts and fields are kept on the form: X within 1..80, Y within 1..23;
// - box corners are kept on the form the same way and put in order, left
//   before right and top before bottom;
// - clear and colour tokens stand at no place (X = Y = 0), so the cursor
//   never finds them;
// - a text whose length byte is above 80 is cut to 80.
// `whole`, when given, says whether every token was read as it stood (the
// file whole, nothing left out or put right: token_file.h).
std::vector<FormToken> ReadFormTokenFile(std::string_view name, bool* whole = nullptr);

// The same rules over tokens already in memory; false for a token that is
// left out.
bool MakeFormTokenSafe(FormToken& token);

// Writes the form token file anew; an empty name writes nothing.
void WriteFormTokenFile(std::string_view name, std::span<const FormToken> tokens);

}  // namespace kovra

#pragma once
#include <span>

#include "designers/form_token.h"
#include "project/data_dictionary.h"

namespace kovra {

// Draws one token as the form's replay does: a data field's placeholder or
// a text at its place, a box (filled with blanks when its text is "FILL"),
// a colour change, a cleared screen.
void DrawFormToken(const FormToken& token, const DataDictionary& dictionary);

// Writes blanks, in the current colours, over what a text, data field or
// box token drew, so that it can be drawn again elsewhere.
void EraseFormItem(const FormToken& token, const DataDictionary& dictionary);

// The form as its tokens make it: text colour 7 on background 0, the
// screen cleared, every token drawn in order.
void RedrawForm(std::span<const FormToken> tokens, const DataDictionary& dictionary);

}  // namespace kovra

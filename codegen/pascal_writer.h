#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tools_common/crlf_text.h"
#include "tools_common/pascal_text.h"

namespace kovra {

// The pieces every generator writes Pascal source with. A source is put
// together in memory, line by line, every line ended by CR LF; texts that
// come from the design reach it only through Literal or CommentText, never
// between apostrophes or braces written by hand. Names reach it only after
// the design check has found them to be Pascal identifiers.
using PascalSource = CrLfText;

// A run of blanks in front of a line.
inline std::string Indent(int blanks) { return std::string(static_cast<std::size_t>(blanks), ' '); }

// A number in decimal with as few digits as needed.
inline std::string Decimal(long value) { return std::to_string(value); }

// A number right-aligned in two characters (a blank before one digit).
inline std::string TwoColumns(long value) {
  const std::string digits = Decimal(value);
  return digits.size() < 2 ? " " + digits : digits;
}

// Named values of a template: ${name} in a template line stands for the
// value given for name.
using TemplateValues = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Writes a piece of Pascal as it reads: each template line after `indent`
// more blanks (an empty line stays empty), with every ${name} replaced by
// its value. A value is put in as it stands and never searched for names
// itself. A name without a value, or a "${" that is not closed, is a fault
// of the generator and throws std::logic_error.
void WriteTemplate(PascalSource& source, std::initializer_list<std::string_view> lines, TemplateValues values = {},
                   int indent = 0);

// A string constant holding exactly text.
inline std::string Literal(std::string_view text) { return PascalStringLiteral(text); }

// A string constant of one character.
inline std::string Literal(char ch) { return PascalStringLiteral(std::string_view(&ch, 1)); }

// Text that may stand inside a { } comment.
inline std::string CommentText(std::string_view text) { return EscapeForPascalComment(text); }

}  // namespace kovra

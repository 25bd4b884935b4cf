#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_image.h"
#include "common/pstring.h"

namespace kovra {

// What one token of a screen form does.
enum FormTokenKind : std::uint8_t {
  FormClearWindow = 2,
  FormTextColour = 3,
  FormBackgroundColour = 4,
  FormText = 5,
  FormDataField = 6,
  FormBox = 8,
};

inline constexpr int MaxFormTokens = 200;

// One drawing step of a screen form, one record of a form token file. The
// screen is the replay of the tokens in order. Bytes 3 and 4 mean different
// things by kind; the accessors below name them.
//
// The input/output copy of a form keeps only the data-field tokens and holds
// the size of the field in place of the kind (FieldSize).
struct FormToken {
  std::uint8_t DataField = 0;  // 1 for a data-field token, 0 otherwise
  std::uint8_t X = 0;          // column 1..80 of a text or field; left column of a box
  std::uint8_t Y = 0;          // row 1..23 of a text or field; top row of a box
  std::uint8_t Third = 0;      // field: row in its dictionary; colour token: the colour; box: right column
  std::uint8_t Fourth = 0;     // field: dictionary number; box: bottom row
  std::uint8_t Kind = 0;       // a FormTokenKind; in an input/output copy the field size
  PString<80> Text;            // text; "FILL" for a filled box; a field's name path

  std::uint8_t FieldRow() const { return Third; }
  std::uint8_t FieldDictionary() const { return Fourth; }
  std::uint8_t Colour() const { return Third; }
  std::uint8_t Right() const { return Third; }
  std::uint8_t Bottom() const { return Fourth; }
  std::uint8_t FieldSize() const { return Kind; }
};
static_assert(IsByteImage<FormToken> && sizeof(FormToken) == 87);
static_assert(offsetof(FormToken, X) == 1);
static_assert(offsetof(FormToken, Y) == 2);
static_assert(offsetof(FormToken, Third) == 3);
static_assert(offsetof(FormToken, Fourth) == 4);
static_assert(offsetof(FormToken, Kind) == 5);
static_assert(offsetof(FormToken, Text) == 6);

}  // namespace kovra

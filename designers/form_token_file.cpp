/*
 * Loads and stores the tokens of a screen form, repairing or dropping each damaged one on the way
 * in. ReadFormTokenFile takes the records from ReadTokenFile, passes each through
 * MakeFormTokenSafe and keeps the accepted ones in file order. Its verdict starts from the file's
 * own and can only fall to false. Writing checks nothing, so tokens go out as given.
 */
#include "designers/form_token_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "designers/token_file.h"
#include "project/data_dictionary.h"

namespace kovra {
namespace {

constexpr std::uint8_t LastFormColumn = 80;
constexpr std::uint8_t LastFormRow = 23;

std::uint8_t OnForm(std::uint8_t value, std::uint8_t last) { return std::clamp<std::uint8_t>(value, 1, last); }

void KeepOnForm(std::uint8_t& x, std::uint8_t& y) {
  x = OnForm(x, LastFormColumn);
  y = OnForm(y, LastFormRow);
}

}  // namespace

bool MakeFormTokenSafe(FormToken& token) {
  // Storing the length back brings an oversized length byte within the text. This happens before
  // the checks below, so even a refused token may come back changed.
  token.Text.SetLength(token.Text.Length());
  if (token.DataField != 0) {
    if (token.FieldRow() < 1 || token.FieldRow() > FieldsPerDictionary) return false;
    if (token.FieldDictionary() < 1 || token.FieldDictionary() > DictionaryCount) return false;
    token.DataField = 1;
    token.Kind = FormDataField;
    KeepOnForm(token.X, token.Y);
    return true;
  }
  switch (token.Kind) {
    case FormClearWindow:
    case FormTextColour:
    case FormBackgroundColour:
      token.X = 0;
      token.Y = 0;
      return true;
    case FormText:
      KeepOnForm(token.X, token.Y);
      return true;
    case FormBox:
      KeepOnForm(token.X, token.Y);
      KeepOnForm(token.Third, token.Fourth);
      // Each axis is ordered separately: corners (30, 5) and (10, 9) become (10, 5) and (30, 9).
      if (token.X > token.Third) std::swap(token.X, token.Third);
      if (token.Y > token.Fourth) std::swap(token.Y, token.Fourth);
      return true;
    default:
      return false;
  }
}

std::vector<FormToken> ReadFormTokenFile(std::string_view name, bool* whole) {
  const TokenFileRecords<FormToken> contents = ReadTokenFile<FormToken>(name, MaxFormTokens);
  bool untouched = contents.Whole;
  std::vector<FormToken> tokens;
  for (FormToken token : contents.Records) {
    // The repair works in place, so this copy is needed to notice it: a first byte of 7 turned
    // into 1 already counts.
    const FormToken asRead = token;
    if (!MakeFormTokenSafe(token)) {
      untouched = false;
      continue;
    }
    if (std::memcmp(&asRead, &token, sizeof token) != 0) untouched = false;
    tokens.push_back(token);
  }
  if (whole != nullptr) *whole = untouched;
  return tokens;
}

void WriteFormTokenFile(std::string_view name, std::span<const FormToken> tokens) { WriteTokenRecords(name, tokens); }

}  // namespace kovra

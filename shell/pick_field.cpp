/*
 * Lets the user pick a dictionary field on row 25 and builds its dotted path. Space looks for the
 * next named field. Enter appends the shown name and either finishes or goes on in the dictionary
 * of a record-typed field.
 */
#include "shell/pick_field.h"

#include <string>

#include "common/console.h"
#include "project/data_dictionary.h"
#include "shell/keys.h"

namespace kovra {

void PickDictionaryField(PString<80>& path, std::uint8_t& row, std::uint8_t& dict, const DataDictionary& dictionary) {
  Console& crt = Crt();
  // A stored number outside 1..3 or 1..20 must not index outside the table.
  if (dict < 1 || dict > DictionaryCount) dict = 1;
  if (row < 1 || row > FieldsPerDictionary) row = FieldsPerDictionary;
  for (;;) {
    crt.GotoXY(1, 25);
    crt.ClrEol();
    crt.Write("PRESS [SPACE] TO TOGGLE FIELD. [RETURN] ACCEPTS. FIELD=");
    crt.Write(dictionary.Field(dict, row).Name.View());
    bool extended = false;
    const char key = ReadKeyExt(extended);
    if (extended) continue;
    if (key == ' ') {
      int next = row;
      for (int step = 0; step < FieldsPerDictionary; ++step) {
        // After row 20 comes row 1; the twentieth step is back at the starting row.
        next = next % FieldsPerDictionary + 1;
        if (!dictionary.Field(dict, next).Name.Empty()) break;
      }
      // Still empty after a full round means that the dictionary has no named field.
      if (dictionary.Field(dict, next).Name.Empty()) {
        row = 0;
        dict = 0;
        return;
      }
      row = static_cast<std::uint8_t>(next);
    } else if (key == '\r') {
      const DictionaryField& field = dictionary.Field(dict, row);
      std::string joined = path.str() + field.Name.str();
      if (field.Type >= 5 && field.Type <= 7) {
        // Types 5, 6 and 7 lead to dictionaries 1, 2 and 3.
        dict = static_cast<std::uint8_t>(field.Type - 4);
        joined += '.';
        path = joined;
        row = FieldsPerDictionary;
        continue;
      }
      path = joined;
      crt.GotoXY(1, 25);
      crt.ClrEol();
      return;
    }
  }
}

}  // namespace kovra

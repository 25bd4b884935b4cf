/*
 * Draws the dictionary editor's screen in two layers: a fixed frame with headings and key legend,
 * drawn once, and the rows that change with page and dictionary. A page is its heading plus ten
 * rows, and the field editor redraws a single row through the same function, so an edited row
 * looks like a freshly shown one.
 */
#include <string>

#include "common/console.h"
#include "design/dictionary_editor.h"
#include "design/type_names.h"
#include "project/project_record.h"
#include "shell/boxes.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

// The list editor's FirstRow and the row + 5 in EditDictionaryField place the fields on the same
// rows, so the three must change together.
constexpr int FirstFieldRow = 6;
constexpr int FieldsPerPage = 10;

}  // namespace

void ShowDictionaryScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  DrawDoubleBox(1, 1, 79, 23);
  crt.WriteAt(26, 2, "KOVRA V1.2 DICTIONARY EDITING");
  // The headings stand at columns 5, 28, 39, 48 and 58, where the rows are written and the fields
  // edited.
  crt.WriteAt(5, 4, "FIELD NAME");
  crt.WriteAt(28, 4, "TYPE");
  crt.WriteAt(39, 4, "LENGTH");
  crt.WriteAt(48, 4, "DECIMALS");
  crt.WriteAt(58, 4, "DEFAULT VALUE");
  crt.WriteAt(2, 5, std::string(77, '='));
  crt.WriteAt(2, 17, std::string(77, '_'));
  crt.TextColor(14);
  crt.WriteAt(32, 19, "EDITING COMMANDS");
  crt.WriteAt(4, 20, "PgUp = Previous Page");
  crt.WriteAt(4, 21, "PgDn = Next     Page");
  crt.WriteAt(4, 22, "[E]  = Edit Current Area");
  crt.WriteAt(56, 20, "UpAr = Previous Line");
  crt.WriteAt(56, 21, "DnAr = Next     Line");
  crt.WriteAt(56, 22, "[X]  = Exit, Done");
  crt.WriteAt(32, 21, "[F2] = Chg. Dict.");
}

void ShowDictionaryRow(const DataDictionary& dictionary, int dictionaryNumber, int page, int line) {
  Console& crt = Crt();
  const int row = FirstFieldRow - 1 + line;
  crt.TextColor(15);
  // The guides come first because the values are not padded: they wipe what a longer value left on
  // the row.
  crt.WriteAt(5, row, std::string(20, '_'));
  crt.WriteAt(28, row, std::string(9, '_'));
  crt.WriteAt(39, row, "__");
  crt.WriteAt(48, row, "__");
  crt.WriteAt(58, row, std::string(12, '_'));
  const DictionaryField& field = dictionary.Field(dictionaryNumber, FieldsPerPage * (page - 1) + line);
  crt.TextColor(14);
  crt.WriteAt(5, row, field.Name.View());
  crt.WriteAt(28, row, ElementTypeName(field.Type));
  crt.WriteAt(39, row, std::to_string(field.Size));
  crt.WriteAt(48, row, std::to_string(field.Decimals));
  crt.WriteAt(58, row, field.InitialValue.View());
}

void ShowDictionaryPage(const DataDictionary& dictionary, int dictionaryNumber, int page) {
  Crt().TextColor(14);
  Crt().WriteAt(23, 3,
                " USRDATA (DICTIONARY) # " + std::to_string(dictionaryNumber) + "  PAGE #" + std::to_string(page));
  for (int line = 1; line <= FieldsPerPage; ++line) ShowDictionaryRow(dictionary, dictionaryNumber, page, line);
}

}  // namespace kovra

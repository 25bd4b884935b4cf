/*
 * Writes the unit PROTYPES from the data dictionaries: their record and file types, and for each
 * dictionary a procedure that clears a record and one that fits its strings. Rows with an empty
 * name are skipped throughout. Clearing writes nested records out in place, down to a fixed depth,
 * while fitting calls the nested dictionary's own procedure. Those calls work in any order of
 * dictionaries because the interface declares every procedure before the first body.
 */
#include "codegen/types_unit.h"

#include "codegen/dictionary_fields.h"
#include "codegen/write_generated.h"

namespace kovra {
namespace {

constexpr int MaxClearingDepth = 5;

std::string TypeWord(std::uint8_t type) {
  switch (type) {
    case FieldString:
      return "STRING   ";
    case FieldInteger:
      return "INTEGER  ";
    case FieldReal:
      return "REAL     ";
    case FieldBoolean:
      return "BOOLEAN  ";
    default:
      return "USR_DATA" + Decimal(NestedDictionary(type));
  }
}

void WriteRecordType(PascalSource& source, const DataDictionary& dictionary, int i) {
  source.Line(Indent(5) + "USR_DATA" + Decimal(i) + " = RECORD");
  for (int row = 1; row <= FieldsPerDictionary; ++row) {
    const DictionaryField& field = dictionary.Field(i, row);
    if (field.Name.Empty()) continue;
    // Only a string carries its size into the type: NAME of size 20 becomes NAME:STRING   [20];
    // while an integer ends in a bare semicolon, whatever its size.
    const std::string size = field.Type == FieldString ? "[" + Decimal(field.Size) + "];" : ";";
    source.Line(Indent(10) + field.Name.str() + ":" + TypeWord(field.Type) + size);
  }
  source.Line(Indent(5) + "END;");
  source.Line("");
}

// A number's or Boolean's initial value goes into the source as it stands, so it must already be a
// Pascal constant of that type; only strings are quoted.
std::string ClearValue(const DictionaryField& field) {
  const std::string value = field.InitialValue.str();
  if (field.Type == FieldString) return value.empty() ? " ''" : Literal(value);
  if (!value.empty()) return value;
  switch (field.Type) {
    case FieldInteger:
      return " 0";
    case FieldReal:
      return " 0.0";
    default:
      return " FALSE";
  }
}

void WriteClearingLines(PascalSource& source, const DataDictionary& dictionary, int d, int depth) {
  // The dictionary itself is depth 1, so fields are cleared down to the fifth level, and a record
  // on the sixth gets an empty WITH block. The limit also ends the recursion if dictionaries hold
  // one another.
  if (depth > MaxClearingDepth) return;
  for (int row = 1; row <= FieldsPerDictionary; ++row) {
    const DictionaryField& field = dictionary.Field(d, row);
    if (field.Name.Empty()) continue;
    if (IsSimpleFieldType(field.Type)) {
      source.Line(Indent(10) + field.Name.str() + ":=" + ClearValue(field) + ";");
      continue;
    }
    const int nested = NestedDictionary(field.Type);
    if (nested == 0) continue;
    // WITH lets the lines of the nested record use bare field names: if both records have a field
    // NAME, the inner one is meant until the block ends.
    source.Line(Indent(15) + "WITH " + field.Name.str() + " DO");
    source.Line(Indent(15) + "Begin ");
    WriteClearingLines(source, dictionary, nested, depth + 1);
    source.Line(Indent(15) + "End; ");
  }
}

// The lines that cut the length byte of every string of dictionary d to
// its field, and pass each nested record on to its own procedure: a record
// read from a damaged file never shows more than its field holds.
void WriteFittingLines(PascalSource& source, const DataDictionary& dictionary, int d) {
  for (int row = 1; row <= FieldsPerDictionary; ++row) {
    const DictionaryField& field = dictionary.Field(d, row);
    if (field.Name.Empty()) continue;
    const std::string name = "DATA." + field.Name.str();
    if (field.Type == FieldString) {
      const std::string size = Decimal(field.Size);
      // Element 0 of a Pascal string is its length byte. In a STRING[20] read with a length of
      // 200, it is set to 20 and the characters stay; otherwise the program would read on into the
      // fields behind it.
      source.Line(Indent(5) + "IF LENGTH(" + name + ")>" + size + " THEN " + name + "[0]:=CHR(" + size + ");");
    } else if (const int nested = NestedDictionary(field.Type); nested != 0) {
      // Writing a call instead of the nested fields keeps this free of recursion, so no depth
      // limit is needed here.
      source.Line(Indent(5) + "FIT_USR_DATA" + Decimal(nested) + "(" + name + ");");
    }
  }
}

}  // namespace

PascalSource TypesUnitSource(const DataDictionary& dictionary) {
  PascalSource source;
  source.Lines({"(* Data types of the system, written from its data dictionaries *)", "UNIT PROTYPES;", "", "INTERFACE",
                "", "TYPE"});
  // A record type is declared after the record types its fields hold.
  for (const int i : RecordDeclarationOrder(dictionary)) WriteRecordType(source, dictionary, i);
  // The file types come after the records, since FILE OF needs a record type already declared.
  for (int i = 1; i <= DictionaryCount; ++i) {
    source.Line(Indent(5) + "USR_FILE" + Decimal(i) + " = FILE OF USR_DATA" + Decimal(i) + ";");
  }
  source.Line("");
  for (int i = 1; i <= DictionaryCount; ++i) {
    source.Line("PROCEDURE CLR_USR_DATA" + Decimal(i) + "(VAR DATA:USR_DATA" + Decimal(i) + ");");
  }
  source.Line("(* For a record read from a file: every string cut to its field *)");
  for (int i = 1; i <= DictionaryCount; ++i) {
    source.Line("PROCEDURE FIT_USR_DATA" + Decimal(i) + "(VAR DATA:USR_DATA" + Decimal(i) + ");");
  }
  source.Lines({"", "IMPLEMENTATION", ""});
  // The bodies leave out the parameter list, which Pascal allows for a procedure declared in the
  // interface.
  for (int i = 1; i <= DictionaryCount; ++i) {
    source.Lines(
        {"PROCEDURE CLR_USR_DATA" + Decimal(i) + ";", "Begin ", Indent(5) + "WITH DATA DO", Indent(5) + "Begin "});
    WriteClearingLines(source, dictionary, i, 1);
    source.Lines({Indent(5) + "End; ", "End; ", ""});
  }
  for (int i = 1; i <= DictionaryCount; ++i) {
    source.Lines({"PROCEDURE FIT_USR_DATA" + Decimal(i) + ";", "Begin "});
    WriteFittingLines(source, dictionary, i);
    source.Lines({"End; ", ""});
  }
  source.Line("END. (* END OF UNIT *)");
  return source;
}

GeneratedUnit TypesUnit(const DesignBlock& design) {
  GeneratedUnit unit;
  unit.Heading = "Building Source Code for Data from Data Dictionary.....PROTYPES....";
  // The file has to bear the unit's name for USES PROTYPES to find it, so this name, the UNIT line
  // and the USES lines change together.
  unit.FileName = SourceFileName("PROTYPES");
  unit.Source = TypesUnitSource(design.DataDictionary);
  return unit;
}

void BuildTypesUnit(const DesignBlock& design) { WriteGeneratedUnit(TypesUnit(design)); }

}  // namespace kovra

/*
 * Builds the Pascal source of a module that either takes records in through a screen form or shows
 * stored ones on it. IOUnit hands the module's field tokens to IOUnitSource, which writes fixed
 * template text around one group of statements per field. Whether the module is of the input type
 * is settled once and then decides how the file is opened, whether fields are edited or displayed,
 * and how the loop ends. The order of emission matters, because a REPEAT or Begin opened by one
 * template is closed by a later one.
 */
#include "codegen/io_unit.h"

#include "codegen/dictionary_fields.h"
#include "codegen/unit_statements.h"

namespace kovra {
namespace {

// Margins for the statements put together in code; the template lines carry their own leading
// spaces.
const std::string b5 = Indent(5), b10 = Indent(10), b15 = Indent(15), b20 = Indent(20);

// The result of FieldAt is dereferenced without a test, so a token must point to a field that
// exists in the dictionary.
const DictionaryField& FieldOf(const DataDictionary& dictionary, const FormToken& token) {
  return *FieldAt(dictionary, token.FieldDictionary(), token.FieldRow());
}

// Written with Part, not Line, because the statement for the field follows on the same line; that
// is why Display and Input begin with the short b5 margin.
void Position(PascalSource& source, const FormToken& token) {
  source.Part(b20 + "GOTOXY (" + TwoColumns(token.X) + "," + TwoColumns(token.Y) + ");");
}

// A REAL gets a minimum width of 1 and the field's decimals, so TOTAL with 2 decimals becomes
// Write (TOTAL:1:2); and prints in fixed notation. A type outside the four cases adds no statement
// after the GOTOXY.
void Display(PascalSource& source, const std::string& name, const DictionaryField& field) {
  switch (field.Type) {
    case FieldString:
    case FieldInteger:
      source.Line(b5 + "Write (" + name + ");");
      break;
    case FieldReal:
      source.Line(b5 + "Write (" + name + ":1:" + Decimal(field.Decimals) + ");");
      break;
    case FieldBoolean:
      WriteBooleanAsLetter(source, name);
      break;
    default:
      break;
  }
}

// Strings are edited directly in the record, while numbers go through the text variable NUMBER and
// are converted back. The length passed in is the field size on the form.
void Input(PascalSource& source, const std::string& name, const DictionaryField& field, int length) {
  switch (field.Type) {
    case FieldString:
      source.Line(b5 + "GET_STRING(" + name + "," + Decimal(length) + ");");
      break;
    case FieldInteger:
    case FieldReal:
      // The number is edited as text that starts as the field's value (a
      // REAL with the field's decimals, never in scientific notation), so
      // that Enter alone keeps the value (an initial value included) rather
      // than whatever the text held before.
      source.Line(b5 + "STR(" + name + (field.Type == FieldReal ? ":0:" + Decimal(field.Decimals) : "") +
                  ", NUMBER); GET_STRING(NUMBER," + Decimal(length) + ");");
      // VAL sets ERR_NUM to the position of the first character it cannot use, or 0 when the text
      // is a number: 12X gives 3, and the field becomes 0. The conversion has to come before
      // NUMBER is emptied.
      source.Lines({b20 + "VAL(NUMBER, " + name + ", ERR_NUM);", b20 + "NUMBER:='';",
                    b20 + "IF (ERR_NUM<>0) THEN " + name + (field.Type == FieldInteger ? ":=0;" : ":=0.0;")});
      break;
    case FieldBoolean:
      source.Line(b5 + "GET_STRING(" + name + ", 5);");
      break;
    default:
      break;
  }
}

// The statement that keeps a record whose first field was filled in. A
// field is compared with the value its type clears to; a Boolean has no
// value that means "not filled in", so its record is always kept.
std::string KeepRecordLine(const std::string& firstName, const DictionaryField& first, int n) {
  // The line stands after the WITH block has ended, so the field needs its DATA. prefix. An
  // integer QTY in dictionary 2 gives IF DATA.QTY <> 0 THEN WRITE_USR2(F, DATA); which means that
  // a first field of 0 counts as not filled in.
  const std::string write = "WRITE_USR" + Decimal(n) + "(F, DATA);";
  switch (first.Type) {
    case FieldInteger:
      return b10 + "IF DATA." + firstName + " <> 0 THEN " + write;
    case FieldReal:
      return b10 + "IF DATA." + firstName + " <> 0.0 THEN " + write;
    case FieldBoolean:
      return b10 + write;
    default:
      return b10 + "IF DATA." + firstName + " <> '' THEN " + write;
  }
}

}  // namespace

// Both kinds of module share the heading, the outer loop and the closing question. Input adds an
// inner loop that repeats the editing until the user confirms it. The tokens must not be empty,
// since the first one decides whether a record is kept.
PascalSource IOUnitSource(const ModuleTable& table, int number, const DataDictionary& dictionary,
                          const std::vector<FormToken>& tokens) {
  const ModuleRecord& module = table.Module(number);
  const bool input = module.Type == ModuleInput;
  const std::string n = Decimal(module.Dictionary);
  // 0 means that the module has no screen form. The form's name is then empty and its template
  // line shrinks to a lone semicolon, which Pascal accepts as an empty statement.
  const int form = ScreenFormChild(table, number);
  const std::string uses = UsesLineWithChildren("     USES CRT, PROTYPES, PROSOURC", table, module);
  const std::string dataFile = Literal("USRFILE" + n + ".DBF");
  const TemplateValues values = {
      {"unit", module.FileName.View()},
      {"uses", uses},
      {"procedure", module.ModuleName.View()},
      {"n", n},
      {"dataFile", dataFile},
      {"form", form == 0 ? std::string_view() : table.Module(form).ModuleName.View()},
  };

  PascalSource source;
  WriteTemplate(source,
                {
                    "UNIT ${unit};",
                    "",
                    "INTERFACE",
                    "${uses}",
                    "",
                    "PROCEDURE ${procedure};",
                    "",
                    "IMPLEMENTATION",
                    "",
                    "PROCEDURE ${procedure};",
                    "VAR DATA   :USR_DATA${n};",
                    "    DONE   :BOOLEAN;",
                    "    DATA_OK:BOOLEAN;",
                    "    F_KEY  :BOOLEAN;",
                    "    CHOICE :CHAR;",
                    "    F      :USR_FILE${n};",
                    "    NUMBER :STRING[30];",
                    "    ERR_NUM:WORD;",
                    "Begin ",
                    "     ASSIGN (F,${dataFile});",
                    "",
                },
                values);
  if (input) {
    // Records are added at the end of the data file, which is made when
    // there is none.
    WriteTemplate(source,
                  {
                      "     IF NOT FILE_EXIST(${dataFile})",
                      "     THEN REWRITE(F)",
                      "     ELSE BEGIN",
                      "              RESET(F);",
                      "              SEEK (F, FILESIZE(F));",
                      "          END;",
                  },
                  values);
  } else {
    // The generated loop reads a record before it tests EOF, so a missing or empty file has to
    // leave the procedure before the loop starts.
    WriteTemplate(source,
                  {
                      "     IF NOT FILE_EXIST(${dataFile}) THEN EXIT;",
                      "     RESET (F);",
                      "     IF FILESIZE(F)=0 THEN EXIT;",
                  },
                  values);
  }
  // DATA is cleared on each pass of the outer loop, so nothing carries over from the record
  // before, and the later test of the first field can tell an untouched value.
  WriteTemplate(source,
                {
                    "",
                    "     DONE:=FALSE;",
                    "     REPEAT",
                    "",
                    "     CLR_USR_DATA${n}(DATA);",
                    "          ${form};",
                },
                values);
  // This inner REPEAT is closed by UNTIL DATA_OK below. The clearing stands outside it, so a user
  // who rejects the data edits the same record again instead of starting from a blank one.
  if (input) {
    WriteTemplate(source, {"          DATA_OK:=FALSE;", "          REPEAT"});
  } else {
    WriteTemplate(source, {"          READ_USR${n}(F, DATA);"}, values);
  }
  // WITH lets the field statements use the bare field names.
  WriteTemplate(source, {"", "               WITH DATA DO", "               Begin "});
  for (const FormToken& token : tokens) {
    const std::string name = token.Text.str();
    const DictionaryField& field = FieldOf(dictionary, token);
    Position(source, token);
    if (input) {
      // Displaying the initial value moves the cursor, so it is positioned a second time before
      // the editing starts.
      if (!field.InitialValue.Empty()) {
        Display(source, name, field);
        Position(source, token);
      }
      Input(source, name, field, token.FieldSize());
    } else {
      Display(source, name, field);
    }
  }
  WriteTemplate(source, {"               End; "});
  if (input) {
    // UPCASE makes y count as Y; any other key leaves DATA_OK false and goes through the fields
    // again.
    WriteTemplate(source, {
                              "               GOTOXY(1,25); CLREOL; GOTOXY(25,25);",
                              "               Write ('ABOVE DATA CORRECT (Y/N) ?');",
                              "               CHOICE:=UPCASE(GET_CHOICE(F_KEY));",
                              "               Write (CHOICE);  GOTOXY(1,25); CLREOL;",
                              "               IF CHOICE='Y' THEN DATA_OK:=TRUE;",
                              "          UNTIL DATA_OK;",
                              "",
                          });
    // Comes after UNTIL DATA_OK, so only a confirmed record can reach the file.
    source.Line(KeepRecordLine(tokens.front().Text.str(), FieldOf(dictionary, tokens.front()), module.Dictionary));
  }
  // Only N sets DONE; any other key goes on. The display loop also stops at the end of the file:
  // with three records, EOF is true once the third has been read, and the loop ends whatever the
  // answer.
  WriteTemplate(source,
                {
                    "",
                    "          GOTOXY(25,25); Write (${question});",
                    "          CHOICE:=UPCASE(GET_CHOICE(F_KEY));",
                    "          Write (CHOICE);",
                    "          IF CHOICE='N' THEN DONE:=TRUE;",
                    "          GOTOXY(1,25); CLREOL;",
                    "     ${until}",
                    "     CLOSE (F);",
                    "End; ",
                    "END. (* END OF UNIT *)",
                },
                {{"question", input ? "'ENTER MORE DATA (Y/N) ?'" : "'DISPLAY MORE DATA (Y/N) ?'"},
                 {"until", input ? "UNTIL DONE;" : "UNTIL (DONE) OR (EOF(F));"}});
  return source;
}

// The test for fields guards the calls to tokens.front() in IOUnitSource; without fields the unit
// keeps the Source that ModuleUnit gave it.
GeneratedUnit IOUnit(const DesignModel& model, int m) {
  GeneratedUnit unit = ModuleUnit(m, model.Module(m), "I/O .....", ".....");
  const std::vector<FormToken>& tokens = model.TokensOf(m).Form.Records;
  if (!tokens.empty()) unit.Source = IOUnitSource(model.Table(), m, model.Dictionary(), tokens);
  return unit;
}

}  // namespace kovra

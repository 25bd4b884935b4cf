/*
 * Writes the Pascal unit of a screen form: a single procedure whose statements follow the tokens
 * in order, so a later token draws over an earlier one and a colour holds until the next token
 * that sets it. ScreenUnitSource writes the frame of the unit and WriteToken the statements of a
 * token, leaving boxes to WriteBox. Tokens with a DataField other than 0 are passed over, both for
 * the source and for the notes.
 */
#include "codegen/screen_unit.h"

namespace kovra {
namespace {

// Box characters of code page 437.
constexpr char TopLeft = '\xC9';
constexpr char Horizontal = '\xCD';
constexpr char TopRight = '\xBB';
constexpr char Vertical = '\xBA';
constexpr char BottomLeft = '\xC8';
constexpr char BottomRight = '\xBC';

// The box is drawn ten blanks in, among the form procedure's statements;
// the loop variables count the columns and rows between its corners.
void WriteBox(PascalSource& source, const FormToken& box) {
  // A corner is kept in two forms: bare digits for the sums and the comment, two characters for
  // GOTOXY. Column 5 is "5" in x1 and " 5" in left.
  const std::string x1 = Decimal(box.X), y1 = Decimal(box.Y), x2 = Decimal(box.Right()), y2 = Decimal(box.Bottom());
  const std::string left = TwoColumns(box.X), top = TwoColumns(box.Y);
  const std::string right = TwoColumns(box.Right()), bottom = TwoColumns(box.Bottom());
  const std::string topLeft = Literal(TopLeft), topRight = Literal(TopRight), horizontal = Literal(Horizontal);
  const std::string vertical = Literal(Vertical), bottomLeft = Literal(BottomLeft), bottomRight = Literal(BottomRight);
  // These are views of the strings above, shared by all the templates below, so each string needs
  // a name of its own.
  const TemplateValues values = {
      {"x1", x1},
      {"y1", y1},
      {"x2", x2},
      {"y2", y2},
      {"left", left},
      {"top", top},
      {"right", right},
      {"bottom", bottom},
      {"topLeft", topLeft},
      {"topRight", topRight},
      {"horizontal", horizontal},
      {"vertical", vertical},
      {"bottomLeft", bottomLeft},
      {"bottomRight", bottomRight},
  };
  // The loops leave out the corners: a box from 10,5 to 20,9 gets 9 horizontal characters on
  // columns 11 to 19 and sides on rows 6 to 8. The right corner needs no GOTOXY, as the cursor
  // already stands there.
  WriteTemplate(source,
                {
                    "(* CODING FOR A BOX AT CO-ORDS ${x1},${y1},${x2},${y2} *)",
                    "GOTOXY(${left},${top});",
                    "Write (${topLeft});",
                    "FOR INDEX:=1 TO (${x2}-${x1})-1 DO Write (${horizontal});",
                    "Write (${topRight});",
                    "",
                    "FOR INDEX:=1 TO (${y2}-${y1})-1 DO",
                    "BEGIN",
                    "      GOTOXY(${left},${y1}+INDEX);",
                    "     Write (${vertical});",
                },
                values, 10);
  // The blanks belong inside the row loop, right after the left side is written, where the cursor
  // stands on the first inner column. They need J because INDEX holds the row. Without FILL,
  // whatever earlier tokens drew inside the box stays visible.
  if (box.Text == "FILL") {
    WriteTemplate(source, {"", "        FOR J:=1 TO (${x2}-${x1})-1 DO Write (' ');", ""}, values, 10);
  }
  WriteTemplate(source,
                {
                    "      GOTOXY(${right},${y1}+INDEX);",
                    "     Write (${vertical});",
                    "END;",
                    "GOTOXY(${left},${bottom});",
                    "Write (${bottomLeft});",
                    "FOR INDEX:=1 TO (${x2}-${x1})-1 DO Write (${horizontal});",
                    "Write (${bottomRight});",
                },
                values, 10);
}

// A kind without a case of its own writes nothing.
void WriteToken(PascalSource& source, const FormToken& token) {
  const std::string b5 = Indent(5);
  switch (token.Kind) {
    case FormClearWindow:
      source.Line(b5 + "ClrScr;");
      break;
    case FormTextColour:
      source.Line(b5 + "TextColor (" + TwoColumns(token.Colour()) + ");");
      break;
    case FormBackgroundColour:
      source.Line(b5 + "TextBackGround(" + TwoColumns(token.Colour()) + ");");
      break;
    case FormText:
      source.Line(b5 + "GOTOXY(" + TwoColumns(token.X) + "," + TwoColumns(token.Y) + ");" + b5 + "Write (" +
                  Literal(token.Text.View()) + ");");
      break;
    case FormBox:
      WriteBox(source, token);
      break;
    default:
      break;
  }
}

// Matches the tests by which ScreenUnitSource and WriteToken come to draw a box, so that there is
// one note for each box drawn; change them together.
bool IsBox(const FormToken& token) { return token.DataField == 0 && token.Kind == FormBox; }

}  // namespace

// The loop variables are integers: a box whose corners share a row or a
// column has loops that run to -1, a bound a BYTE cannot take.
PascalSource ScreenUnitSource(const ModuleRecord& module, const std::vector<FormToken>& tokens) {
  const std::string unit = module.FileName.str();
  const std::string procedure = module.ModuleName.str();
  PascalSource source;
  source.Lines({"UNIT " + unit + ";", "", "INTERFACE", "      USES CRT;", "", "PROCEDURE " + procedure + ";", "",
                "IMPLEMENTATION", "", "PROCEDURE " + procedure + ";", "VAR INDEX,J:INTEGER;", "Begin "});
  // With no tokens the loop adds nothing, and the unit still holds a complete, empty procedure.
  for (const FormToken& token : tokens) {
    if (token.DataField == 0) WriteToken(source, token);
  }
  source.Lines({"End; ", "END. (* END OF UNIT *)"});
  return source;
}

GeneratedUnit ScreenUnit(const DesignModel& model, int m) {
  const ModuleRecord& module = model.Module(m);
  GeneratedUnit unit = ModuleUnit(m, module, "Screen.....", "....");
  const std::vector<FormToken>& tokens = model.TokensOf(m).Form.Records;
  for (const FormToken& token : tokens) {
    if (IsBox(token)) unit.Notes.push_back("Generating Code For Box......");
  }
  unit.Source = ScreenUnitSource(module, tokens);
  return unit;
}

}  // namespace kovra

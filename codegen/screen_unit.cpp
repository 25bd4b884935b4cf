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

std::string WriteOf(char ch) { return "Write (" + Literal(ch) + ");"; }

void WriteBox(PascalSource& source, const FormToken& box) {
  const std::string x1 = Decimal(box.X), y1 = Decimal(box.Y), x2 = Decimal(box.Right()), y2 = Decimal(box.Bottom());
  const std::string b10 = Indent(10);
  const std::string across = "FOR INDEX:=1 TO (" + x2 + "-" + x1 + ")-1 DO ";
  source.Lines({
      b10 + "(* CODING FOR A BOX AT CO-ORDS " + x1 + "," + y1 + "," + x2 + "," + y2 + " *)",
      b10 + "GOTOXY(" + TwoColumns(box.X) + "," + TwoColumns(box.Y) + ");",
      b10 + WriteOf(TopLeft),
      b10 + across + WriteOf(Horizontal),
      b10 + WriteOf(TopRight),
      "",
      b10 + "FOR INDEX:=1 TO (" + y2 + "-" + y1 + ")-1 DO",
      b10 + "BEGIN",
      b10 + "      GOTOXY(" + TwoColumns(box.X) + "," + y1 + "+INDEX);",
      b10 + "     " + WriteOf(Vertical),
  });
  if (box.Text == "FILL") {
    source.Lines({"", b10 + "        FOR J:=1 TO (" + x2 + "-" + x1 + ")-1 DO " + WriteOf(' '), ""});
  }
  source.Lines({
      b10 + "      GOTOXY(" + TwoColumns(box.Right()) + "," + y1 + "+INDEX);",
      b10 + "     " + WriteOf(Vertical),
      b10 + "END;",
      b10 + "GOTOXY(" + TwoColumns(box.X) + "," + TwoColumns(box.Bottom()) + ");",
      b10 + WriteOf(BottomLeft),
      b10 + across + WriteOf(Horizontal),
      b10 + WriteOf(BottomRight),
  });
}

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

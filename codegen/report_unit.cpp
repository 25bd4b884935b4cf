#include "codegen/report_unit.h"

#include "codegen/dictionary_fields.h"
#include "codegen/unit_statements.h"
#include "designers/report_design.h"

namespace kovra {
namespace {

const std::string b5 = Indent(5), b10 = Indent(10), b15 = Indent(15), b20 = Indent(20);

bool InUse(const ReportColumn& column) { return !column.Heading.Empty(); }

const DictionaryField& FieldOf(const DataDictionary& dictionary, const ReportColumn& column) {
  return *FieldAt(dictionary, column.Dictionary, column.FieldRow);
}

// Totals are kept for numbers only: a text or a Boolean cannot be added.
bool KeepsTotal(const ReportColumn& column, const DictionaryField& field) {
  return column.Total && (field.Type == FieldInteger || field.Type == FieldReal);
}

// A name written centred on the 80 columns, on row.
std::string CentredLine(const PString<30>& name, const std::string& row) {
  const std::string column = Decimal(40 - static_cast<long>(name.Length()) / 2);
  return b5 + "GOTOXY(" + column + "," + row + ");  Write (" + Literal(name.View()) + ");";
}

void WriteHeadingProcedure(PascalSource& source, const ReportToken& report) {
  const std::string rule = " Write (" + Literal(std::string(80, '=')) + ");";
  source.Lines({"PROCEDURE DISPLAY_HEADING(VAR PAGE:BYTE);", "VAR MM,DD,YY,DOW,HH,SS,HOS:WORD;", "Begin ",
                b5 + "TextBackGround(0);", b5 + "TextColor (15);", b5 + "ClrScr;", "", b5 + "GetDate(YY,MM,DD,DOW);",
                b5 + "GOTOXY( 1, 1);  Write ('DATE:',MM:2,'/',DD:2,'/',YY:2);", b5 + "GetTime(HH,MM,SS,HOS);",
                b5 + "GOTOXY( 1, 2);  Write ('TIME:',HH:2,':',MM:2,':',SS:2);",
                b5 + "GOTOXY(73, 1);  Write ('PAGE:',PAGE:3);", CentredLine(report.CompanyName, " 3"),
                CentredLine(report.ReportName, " 4"), ""});
  for (const ReportColumn& column : report.Columns) {
    if (!InUse(column)) continue;
    source.Line(b5 + "GOTOXY(" + TwoColumns(column.X) + ", 7);  Write (" + Literal(column.Heading.View()) + ");");
  }
  source.Lines({"", b5 + "GotoXY ( 1, 8);" + rule, b5 + "GotoXY ( 1,17);" + rule, b5 + "GotoXY ( 1,19);" + rule,
                b5 + "TextColor (14);", "End; ", ""});
}

void WriteDetail(PascalSource& source, int k, const ReportColumn& column, const DictionaryField& field) {
  const std::string name = column.NamePath.str();
  source.Part(b15 + "GOTOXY(" + TwoColumns(column.X) + ",8+INDEX);");
  switch (field.Type) {
    case FieldString:
      source.Line("  Write (" + name + ");");
      break;
    case FieldInteger:
      source.Line("  Write (" + name + ":" + Decimal(field.Size) + ");");
      break;
    case FieldReal:
      source.Line("  Write (" + name + ":" + Decimal(field.Size) + ":" + Decimal(field.Decimals) + ");");
      break;
    case FieldBoolean:
      WriteBooleanAsLetter(source, name);
      break;
    default:
      source.Line("");
      break;
  }
  if (!KeepsTotal(column, field)) return;
  const std::string total = "TOTALS[" + Decimal(k) + "]";
  source.Line(b15 + total + " := " + total + " + " + name + (field.Type == FieldReal ? ";" : " * 1.0;"));
}

void WriteTotal(PascalSource& source, int k, const ReportColumn& column, const DictionaryField& field) {
  const std::string decimals = field.Type == FieldInteger ? "0" : Decimal(field.Decimals);
  source.Line(b20 + "GOTOXY(" + Decimal(column.X) + "-1,18);  Write (TOTALS[" + Decimal(k) +
              "]:" + Decimal(field.Size + 1) + ":" + decimals + ");");
}

}  // namespace

PascalSource ReportUnitSource(const ModuleRecord& module, const DataDictionary& dictionary, const ReportToken& report) {
  const std::string n = Decimal(module.Dictionary);
  const std::string dataFile = Literal("USRFILE" + n + ".DBF");
  const std::string procedure = module.ModuleName.str();
  PascalSource source;
  source.Lines({"UNIT " + module.FileName.str() + ";", "", "INTERFACE", "     USES CRT, DOS, PROTYPES, PROSOURC;", "",
                "PROCEDURE " + procedure + ";", "", "IMPLEMENTATION", ""});
  WriteHeadingProcedure(source, report);
  source.Lines({"PROCEDURE " + procedure + ";",
                "VAR INDEX,",
                "    PAGE  :BYTE;",
                "    TOTALS:ARRAY[1..10] OF REAL;",
                "    DATA  :USR_DATA" + n + ";",
                "    F     :USR_FILE" + n + ";",
                "Begin ",
                b5 + "ASSIGN (F," + dataFile + ");",
                "",
                b5 + "IF NOT FILE_EXIST(" + dataFile + ") THEN EXIT;",
                b5 + "RESET (F);",
                b5 + "IF FILESIZE(F)=0 THEN EXIT;",
                "",
                b5 + "FOR INDEX:=1 TO 10 DO TOTALS [INDEX]:=0.0;",
                b5 + "PAGE :=1;",
                b5 + "INDEX:=0;",
                b5 + "DISPLAY_HEADING(PAGE);",
                b5 + "REPEAT",
                b10 + "READ_USR" + n + "(F, DATA);",
                b10 + "INC(INDEX);",
                b10 + "WITH DATA DO",
                b10 + "Begin "});
  for (int k = 1; k <= ReportColumnCount; ++k) {
    const ReportColumn& column = report.Columns[k - 1];
    if (InUse(column)) WriteDetail(source, k, column, FieldOf(dictionary, column));
  }
  source.Lines({"", b15 + "IF (INDEX=8) OR (EOF(F)) THEN", b15 + "Begin "});
  for (int k = 1; k <= ReportColumnCount; ++k) {
    const ReportColumn& column = report.Columns[k - 1];
    if (InUse(column) && KeepsTotal(column, FieldOf(dictionary, column))) {
      WriteTotal(source, k, column, FieldOf(dictionary, column));
    }
  }
  source.Lines({b20 + "GOTOXY(25,23); PAUSE;", b20 + "INDEX:=0;", b20 + "INC(PAGE);", b20 + "DISPLAY_HEADING(PAGE);",
                b15 + "End; ", b10 + "End; ", b5 + "UNTIL EOF(F);", b5 + "CLOSE (F);", "End; ",
                "END. (* END OF UNIT *)"});
  return source;
}

GeneratedUnit ReportUnit(const DesignModel& model, int m) {
  const ModuleRecord& module = model.Module(m);
  GeneratedUnit unit = ModuleUnit(m, module, "Report Code.....", ".....");
  // The design as the designer left it, unlike the designer's own reading
  // not made safe to show: the design check has refused a damaged one.
  const std::vector<ReportToken>& records = model.TokensOf(m).Report.Records;
  const ReportToken report = records.empty() ? NewReportDesign() : records.front();
  unit.Source = ReportUnitSource(module, model.Dictionary(), report);
  return unit;
}

}  // namespace kovra

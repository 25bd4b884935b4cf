/*
 * Writes the Pascal unit of a report: first the heading procedure, then the report procedure that
 * calls it. The columns of the design are walked once each for headings, detail writes and totals,
 * and the walks share InUse and KeepsTotal, so a total is printed only where one was added up. In
 * the generated program INDEX counts the records on the page and so picks the screen row, while
 * TOTALS is cleared once and runs on from page to page.
 */
#include "codegen/report_unit.h"

#include "codegen/dictionary_fields.h"
#include "codegen/unit_statements.h"
#include "designers/report_design.h"

namespace kovra {
namespace {

const std::string b15 = Indent(15), b20 = Indent(20);

// The heading alone tells a column in use. InUse is asked before FieldOf, as an unused column need
// not lead to a field.
bool InUse(const ReportColumn& column) { return !column.Heading.Empty(); }

// The column must lead to a field of the dictionary: FieldAt returns null where there is none, and
// the result is dereferenced here.
const DictionaryField& FieldOf(const DataDictionary& dictionary, const ReportColumn& column) {
  return *FieldAt(dictionary, column.Dictionary, column.FieldRow);
}

// Totals are kept for numbers only: a text or a Boolean cannot be added.
bool KeepsTotal(const ReportColumn& column, const DictionaryField& field) {
  return column.Total && (field.Type == FieldInteger || field.Type == FieldReal);
}

// The column from which a name stands centred on the 80 columns.
std::string CentredColumn(const PString<30>& name) { return Decimal(40 - static_cast<long>(name.Length()) / 2); }

// The generated procedure clears the screen, so a page has to be finished before it is called for
// the next. It leaves colour 14 set, in which the detail rows and totals are then written.
void WriteHeadingProcedure(PascalSource& source, const ReportToken& report) {
  // Half the length, rounded down, is taken from 40: a name of 30 characters starts at column 25,
  // one of 7 at column 37.
  const std::string companyX = CentredColumn(report.CompanyName), company = Literal(report.CompanyName.View());
  const std::string nameX = CentredColumn(report.ReportName), name = Literal(report.ReportName.View());
  WriteTemplate(source,
                {
                    "PROCEDURE DISPLAY_HEADING(VAR PAGE:BYTE);",
                    "VAR MM,DD,YY,DOW,HH,SS,HOS:WORD;",
                    "Begin ",
                    "     TextBackGround(0);",
                    "     TextColor (15);",
                    "     ClrScr;",
                    "",
                    "     GetDate(YY,MM,DD,DOW);",
                    "     GOTOXY( 1, 1);  Write ('DATE:',MM:2,'/',DD:2,'/',YY:2);",
                    "     GetTime(HH,MM,SS,HOS);",
                    "     GOTOXY( 1, 2);  Write ('TIME:',HH:2,':',MM:2,':',SS:2);",
                    "     GOTOXY(73, 1);  Write ('PAGE:',PAGE:3);",
                    "     GOTOXY(${companyX}, 3);  Write (${company});",
                    "     GOTOXY(${nameX}, 4);  Write (${name});",
                    "",
                },
                {{"companyX", companyX}, {"company", company}, {"nameX", nameX}, {"name", name}});
  for (const ReportColumn& column : report.Columns) {
    if (!InUse(column)) continue;
    const std::string x = TwoColumns(column.X), heading = Literal(column.Heading.View());
    WriteTemplate(source, {"     GOTOXY(${x}, 7);  Write (${heading});"}, {{"x", x}, {"heading", heading}});
  }
  // The rules on rows 8 and 17 enclose the eight detail rows 9 to 16, and row 18 is left for the
  // totals. Moving a rule means changing 8+INDEX, the test INDEX=8 and the row in WriteTotal as
  // well.
  const std::string rule = Literal(std::string(80, '='));
  WriteTemplate(source,
                {
                    "",
                    "     GotoXY ( 1, 8); Write (${rule});",
                    "     GotoXY ( 1,17); Write (${rule});",
                    "     GotoXY ( 1,19); Write (${rule});",
                    "     TextColor (14);",
                    "End; ",
                    "",
                },
                {{"rule", rule}});
}

// The field's path is written without DATA in front, since these statements stand inside WITH DATA
// DO. k is the column's number from 1 and also its place in TOTALS.
void WriteDetail(PascalSource& source, int k, const ReportColumn& column, const DictionaryField& field) {
  const std::string name = column.NamePath.str();
  // Part leaves the line open for the case below to complete, so even the default writes an empty
  // Line. An integer QTY of size 6 at column 5 gives GOTOXY( 5,8+INDEX);  Write (QTY:6);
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
  // The factor 1.0 makes an integer a REAL before it is added, as TOTALS holds REAL: QTY in column
  // 3 gives TOTALS[3] := TOTALS[3] + QTY * 1.0;
  source.Line(b15 + total + " := " + total + " + " + name + (field.Type == FieldReal ? ";" : " * 1.0;"));
}

// A total is one character wider than its field and starts one column further left, so the right
// edges meet: a field of size 8 at column 20 fills 20 to 27, its total 19 to 27.
void WriteTotal(PascalSource& source, int k, const ReportColumn& column, const DictionaryField& field) {
  // An integer's total is a REAL too and needs the 0 decimals, because Pascal writes a REAL with a
  // width alone in exponent form.
  const std::string decimals = field.Type == FieldInteger ? "0" : Decimal(field.Decimals);
  source.Line(b20 + "GOTOXY(" + Decimal(column.X) + "-1,18);  Write (TOTALS[" + Decimal(k) +
              "]:" + Decimal(field.Size + 1) + ":" + decimals + ");");
}

}  // namespace

PascalSource ReportUnitSource(const ModuleRecord& module, const DataDictionary& dictionary, const ReportToken& report) {
  const std::string n = Decimal(module.Dictionary);
  const std::string dataFile = Literal("USRFILE" + n + ".DBF");
  // The pairs hold views, not copies, so n and dataFile must be named strings that live as long as
  // values does.
  const TemplateValues values = {
      {"unit", module.FileName.View()},
      {"procedure", module.ModuleName.View()},
      {"n", n},
      {"dataFile", dataFile},
  };
  PascalSource source;
  WriteTemplate(source,
                {
                    "UNIT ${unit};",
                    "",
                    "INTERFACE",
                    "     USES CRT, DOS, PROTYPES, PROSOURC;",
                    "",
                    "PROCEDURE ${procedure};",
                    "",
                    "IMPLEMENTATION",
                    "",
                },
                values);
  WriteHeadingProcedure(source, report);
  // The test for an empty file stands before REPEAT because that loop reads a record before it
  // first tests EOF. INDEX also serves as the loop variable that clears TOTALS, so it has to be
  // set to 0 before it counts records.
  WriteTemplate(source,
                {
                    "PROCEDURE ${procedure};",
                    "VAR INDEX,",
                    "    PAGE  :BYTE;",
                    "    TOTALS:ARRAY[1..10] OF REAL;",
                    "    DATA  :USR_DATA${n};",
                    "    F     :USR_FILE${n};",
                    "Begin ",
                    "     ASSIGN (F,${dataFile});",
                    "",
                    "     IF NOT FILE_EXIST(${dataFile}) THEN EXIT;",
                    "     RESET (F);",
                    "     IF FILESIZE(F)=0 THEN EXIT;",
                    "",
                    "     FOR INDEX:=1 TO 10 DO TOTALS [INDEX]:=0.0;",
                    "     PAGE :=1;",
                    "     INDEX:=0;",
                    "     DISPLAY_HEADING(PAGE);",
                    "     REPEAT",
                    "          READ_USR${n}(F, DATA);",
                    "          INC(INDEX);",
                    "          WITH DATA DO",
                    "          Begin ",
                },
                values);
  // Columns is indexed from 0, TOTALS from 1. ReportColumnCount must not exceed the 10 elements
  // declared for TOTALS above.
  for (int k = 1; k <= ReportColumnCount; ++k) {
    const ReportColumn& column = report.Columns[k - 1];
    if (InUse(column)) WriteDetail(source, k, column, FieldOf(dictionary, column));
  }
  // A page ends at its eighth record or at the end of the file: 19 records make pages of 8, 8 and
  // 3. The totals are written inside this block, once a page.
  WriteTemplate(source, {"", "               IF (INDEX=8) OR (EOF(F)) THEN", "               Begin "});
  for (int k = 1; k <= ReportColumnCount; ++k) {
    const ReportColumn& column = report.Columns[k - 1];
    if (InUse(column) && KeepsTotal(column, FieldOf(dictionary, column))) {
      WriteTotal(source, k, column, FieldOf(dictionary, column));
    }
  }
  WriteTemplate(source, {
                            "                    GOTOXY(25,23); PAUSE;",
                            "                    INDEX:=0;",
                            "                    INC(PAGE);",
                            "                    DISPLAY_HEADING(PAGE);",
                            "               End; ",
                            "          End; ",
                            "     UNTIL EOF(F);",
                            "     CLOSE (F);",
                            "End; ",
                            "END. (* END OF UNIT *)",
                        });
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

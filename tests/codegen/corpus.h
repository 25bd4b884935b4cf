/*
 * Fills a DesignFixture with one large design and writes the files that belong to it, for tests
 * that generate and compile a whole system. The dictionaries come first, then the modules, then a
 * token file for each module, and last the algorithms. The parts refer to each other by number and
 * by name, so a changed field or procedure name must be changed in the tokens and menus as well.
 * The files go to the current folder, so the caller has to be in a temporary one.
 */
#pragma once
#include "tests/codegen/design_fixture.h"

namespace kovra::testing {

// A design with every module type, a menu tree four levels deep, records
// nested two deep (dictionary 1 holds 2, which holds 3, so the types must
// be declared 3, 2, 1), every field type, and hostile texts: apostrophes,
// braces, "*)", control characters. Its token files and algorithm file are
// written into the current folder.
inline void BuildCorpus(DesignFixture& f) {
  // The arguments are dictionary, field number, name, type, length, decimals and initial value. An
  // apostrophe must be doubled inside a Pascal string, and a brace or "*)" can open or close a
  // comment.
  f.Field(1, 1, "NAME", FieldString, 20, 0, "O'BRIEN {X*)");
  f.Field(1, 2, "AGE", FieldInteger, 3, 0, "42");
  f.Field(1, 3, "BALANCE", FieldReal, 8, 2, "-1.5E2");
  // Number 4 is left out on purpose: code that stops at the first empty field would lose ACTIVE
  // and ADDR.
  f.Field(1, 5, "ACTIVE", FieldBoolean, 1, 0, "TRUE");
  f.Field(1, 6, "ADDR", FieldRecordOfDictionary2);
  f.Field(2, 1, "ZIP", FieldInteger, 5);
  f.Field(2, 2, "STREET", FieldString, 30);
  f.Field(2, 3, "LOC", FieldRecordOfDictionary3);
  f.Field(3, 1, "VISITED", FieldBoolean, 1);
  f.Field(3, 2, "LAT", FieldReal, 9, 4);

  // The arguments are module number, file name, procedure name, type and children. Module 1
  // becomes the main program and must be a menu. Number 6 stays empty, and modules 5, 8 and 12
  // have more than one parent, so gaps and shared units are covered.
  f.Module(1, "MAIN", "MainMenu", ModuleMenu, {2, 7, 8});
  f.Module(2, "DATAMENU", "ShowDataMenu", ModuleMenu, {3, 4, 9, 11, 13, 14});
  f.Module(3, "CUSTIN", "AddCust", ModuleInput, {5, 8});
  f.Module(4, "CUSTOUT", "ShowCust", ModuleOutput, {5});
  f.Module(5, "CUSTFORM", "DrawCustomer", ModuleScreenForm);
  f.Module(7, "CUSTREP", "CustReport", ModuleReport);
  f.Module(8, "ALGO1", "CalcIt", ModuleAlgorithm);
  f.Module(9, "DEEP1", "DeepMenu", ModuleMenu, {10});
  f.Module(10, "DEEP2", "DeeperMenu", ModuleMenu);
  // The last argument is the dictionary the module works on. LOCIN uses 3 and STREETIN 2, so the
  // nested records are also used on their own.
  f.Module(11, "LOCIN", "AddLocation", ModuleInput, {12}, 3);
  f.Module(12, "LOCFORM", "DrawLocation", ModuleScreenForm);
  f.Module(13, "STREETIN", "AddStreet", ModuleInput, {12}, 2);
  f.Module(14, "STREETS", "ShowStreets", ModuleOutput, {12}, 2);

  // A choice is a hot key, its text and what it executes: the procedure name of a child or
  // DONE:=TRUE. The apostrophe as a hot key tests the quoting of a single character.
  WriteFileBytes("MAIN.TKN", BytesOf(MakeMenuDesign("Bob's {Main} Menu *)", {{'1', "Data 'n' more", "ShowDataMenu"},
                                                                             {'2', "Report", "CustReport"},
                                                                             {'\'', "Apostrophe key", "CalcIt"},
                                                                             {'Q', "Quit", "DONE:=TRUE"}})));
  // "Empty branch" executes nothing, so the code generated for that choice has to compile with no
  // call in it.
  WriteFileBytes("DATAMENU.TKN", BytesOf(MakeMenuDesign("Data", {{'A', "Add", "AddCust"},
                                                                 {'S', "Show", "ShowCust"},
                                                                 {'D', "Deeper", "DeepMenu"},
                                                                 {'L', "Location", "AddLocation"},
                                                                 {'T', "Street", "AddStreet"},
                                                                 {'U', "Streets", "ShowStreets"},
                                                                 {'E', "Empty branch", ""},
                                                                 {'Q', "Back", "DONE:=TRUE"}})));
  WriteFileBytes("DEEP1.TKN",
                 BytesOf(MakeMenuDesign("Deep", {{'D', "Deeper", "DeeperMenu"}, {'Q', "Back", "DONE:=TRUE"}})));
  WriteFileBytes("DEEP2.TKN", BytesOf(MakeMenuDesign("Deeper", {{'Q', "Back", "DONE:=TRUE"}})));

  // The second text holds a bell, an escape, a line end and 1A, the DOS end-of-file mark, none of
  // which can stand as they are in a Pascal string. The last box has both corners on row 5, so it
  // has no inside.
  WriteFileBytes("CUSTFORM.TKN",
                 BytesOf(std::vector<FormToken>{ColourToken(FormTextColour, 14),
                                                ColourToken(FormBackgroundColour, 1),
                                                {0, 0, 0, 0, 0, FormClearWindow, {}},
                                                TextToken(5, 2, "Customer's {form} *) 'x'"),
                                                TextToken(5, 3, std::string("bell\x07 esc\x1B end\x1A crlf\r\n")),
                                                BoxToken(1, 1, 80, 23),
                                                BoxToken(10, 5, 30, 12, true),
                                                BoxToken(40, 5, 41, 5),
                                                FieldToken(20, 6, 1, 1, "NAME")}));
  // An empty file is a valid form, one without tokens.
  WriteFileBytes("LOCFORM.TKN", "");
  // A token gives column, row, field number, dictionary number, path and length. The numbers
  // belong to the dictionary that holds the field itself: ADDR.LOC.LAT is field 2 of dictionary 3,
  // reached through ADDR in 1 and LOC in 2.
  WriteFileBytes("CUSTIN.TKN",
                 BytesOf(std::vector<FormToken>{
                     FieldToken(20, 6, 1, 1, "NAME", 20), FieldToken(20, 7, 2, 1, "AGE", 3),
                     FieldToken(20, 8, 3, 1, "BALANCE", 8), FieldToken(20, 9, 5, 1, "ACTIVE", 1),
                     FieldToken(20, 10, 2, 2, "ADDR.STREET", 30), FieldToken(20, 11, 2, 3, "ADDR.LOC.LAT", 9)}));
  // Input and output modules share one token format. The copy reads the file written just above,
  // so it must come after it.
  WriteFileBytes("CUSTOUT.TKN", ReadFileBytes("CUSTIN.TKN"));
  // Paths start at the module's own dictionary: VISITED has no prefix here, but is LOC.VISITED in
  // STREETIN, which works on dictionary 2.
  WriteFileBytes("LOCIN.TKN", BytesOf(std::vector<FormToken>{FieldToken(5, 5, 1, 3, "VISITED", 1),
                                                             FieldToken(5, 6, 2, 3, "LAT", 9)}));
  WriteFileBytes("STREETIN.TKN", BytesOf(std::vector<FormToken>{FieldToken(5, 5, 1, 2, "ZIP", 5),
                                                                FieldToken(5, 6, 1, 3, "LOC.VISITED", 1)}));
  WriteFileBytes("STREETS.TKN", ReadFileBytes("STREETIN.TKN"));

  // The braces give the columns not set below a defined, empty content before the whole token is
  // written out.
  ReportToken report{};
  report.ReportName = "Customers' {list} *)";
  report.CompanyName = "Bob's Shop";
  // A column gives its screen column, field number, dictionary number, heading and path; Zip is
  // field 1 of dictionary 2.
  report.Columns[0] = Column(1, 1, 1, "Name 'n", "NAME");
  report.Columns[1] = Column(24, 2, 1, "Age", "AGE", true);
  report.Columns[2] = Column(30, 3, 1, "Balance", "BALANCE", true);
  report.Columns[3] = Column(41, 5, 1, "On", "ACTIVE", true);
  report.Columns[4] = Column(45, 1, 2, "Zip", "ADDR.ZIP", true);
  report.Columns[5] = Column(53, 1, 3, "Seen", "ADDR.LOC.VISITED");
  WriteFileBytes("CUSTREP.TKN", BytesOf(report));

  // Algorithms count from 1, so this picks the second record below; the plain "First" is there to
  // reveal a count that is off by one.
  WriteFileBytes("ALGO1.TKN", "2\r\n");
  WriteFileBytes("KOVRAALG.DBF",
                 BytesOf(std::vector<AlgorithmRecord>{Algorithm({{1, "First"}}),
                                                      Algorithm({{1, "Sum {it} up *) now"},
                                                                 {2, "a } closes; a { opens"},
                                                                 {3, std::string("ctrl-z \x1A and cr \r here")},
                                                                 {30, "it's the last line of thirty!"}})}));
}

}  // namespace kovra::testing

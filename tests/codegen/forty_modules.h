/*
 * Fills a fixture's design and writes the token files that belong to it in one pass: dictionaries
 * first, then the shared algorithm file, then the modules, each next to its own token file. Module
 * numbers are computed from a group index, and file and procedure names are built from those
 * numbers, so the table, the menu choices and the files on disk agree. The caller must have made
 * the current folder one that may be written to.
 */
#pragma once
#include <string>

#include "tests/codegen/design_fixture.h"

namespace kovra::testing {

// The largest system a design holds: all 40 modules in use. Module 1 calls
// six submenus and two algorithms; submenu k (2..7) calls an input, an
// output, a report and an algorithm, the input and output sharing a screen
// form; module 40 is an algorithm no module calls. Three dictionaries of
// ten fields, the first holding a record of the second. Token files and
// the algorithm file are written into the current folder.
inline void BuildFortyModules(DesignFixture& f) {
  for (int d = 1; d <= DictionaryCount; ++d) {
    for (int row = 1; row <= 8; ++row) {
      const std::string name = "F" + std::to_string(d) + "_" + std::to_string(row);
      // The type cycles through four consecutive values starting at FieldString, so rows 1 and 5
      // are strings. Adding or reordering field types changes what this system covers.
      const std::uint8_t type = static_cast<std::uint8_t>(FieldString + (row - 1) % 4);
      f.Field(d, row, name, type, 10, type == FieldReal ? 2 : 0);
    }
  }
  // Rows 9 and 10 are filled in dictionary 1 only. The apostrophe in the initial value has to be
  // doubled in a Pascal string.
  f.Field(1, 9, "INNER", FieldRecordOfDictionary2);
  f.Field(1, 10, "LABEL_TEXT", FieldString, 30, 0, "IT'S NEW");

  std::string algorithms;
  for (int k = 1; k <= 3; ++k) {
    AlgorithmRecord algorithm{};
    for (int line = 1; line <= 30; ++line) algorithm.Line(line) = "step " + std::to_string(line) + " of algorithm";
    // The three records are laid end to end, so an algorithm's number is its position in the file,
    // counted from 1.
    algorithms += BytesOf(algorithm);
  }
  WriteFileBytes(AlgorithmFileName, algorithms);

  const auto name = [](const char* kind, int m) { return std::string(kind) + std::to_string(m); };
  // Adds an algorithm module and its token file, which holds just the number of a record as text.
  // 1 + m % 3 stays within the three records: module 12 uses record 1, module 38 record 3, module
  // 40 record 2.
  const auto algorithm = [&](int m) {
    f.Module(m, name("ALG", m), name("Compute", m), ModuleAlgorithm);
    WriteFileBytes(name("ALG", m) + ".TKN", std::to_string(1 + m % 3) + "\r\n");
  };

  // The procedure names typed into the choices below must match those given to modules 2..7, 38
  // and 39 further down.
  f.Module(1, "MAIN", "MainMenu", ModuleMenu, {2, 3, 4, 5, 6, 7, 38, 39});
  WriteFileBytes("MAIN.TKN", BytesOf(MakeMenuDesign("Main", {{'1', "One", "ShowMenu2"},
                                                             {'2', "Two", "ShowMenu3"},
                                                             {'3', "Three", "ShowMenu4"},
                                                             {'4', "Four", "ShowMenu5"},
                                                             {'5', "Five", "ShowMenu6"},
                                                             {'6', "Six", "ShowMenu7"},
                                                             {'A', "Compute", "Compute38"},
                                                             {'B', "More", "Compute39"},
                                                             {'Q', "Quit", "DONE:=TRUE"}})));
  for (int g = 0; g < 6; ++g) {
    // Each group takes one submenu and five modules in a row: g = 0 gives menu 2 and modules
    // 8..12, g = 5 gives menu 7 and modules 33..37. With module 1 and 38..40 that makes 40,
    // without overlap.
    const int menu = 2 + g, input = 8 + 5 * g, output = input + 1, form = input + 2, report = input + 3;
    const int alg = input + 4, dictionary = 1 + g % 3;
    f.Module(menu, name("MENU", menu), name("ShowMenu", menu), ModuleMenu, {input, output, report, alg});
    WriteFileBytes(name("MENU", menu) + ".TKN",
                   BytesOf(MakeMenuDesign("Submenu", {{'A', "Add", name("Add", input)},
                                                      {'S', "Show", name("Show", output)},
                                                      {'R', "Report", name("Report", report)},
                                                      {'C', "Compute", name("Compute", alg)},
                                                      {'Q', "Back", "DONE:=TRUE"}})));
    f.Module(input, name("IN", input), name("Add", input), ModuleInput, {form}, dictionary);
    f.Module(output, name("OUT", output), name("Show", output), ModuleOutput, {form}, dictionary);
    std::vector<FormToken> fields;
    std::vector<FormToken> screen = {ColourToken(FormTextColour, 14), BoxToken(1, 1, 80, 22)};
    for (int row = 1; row <= 8; ++row) {
      const std::string field = "F" + std::to_string(dictionary) + "_" + std::to_string(row);
      fields.push_back(FieldToken(30, 2 + 2 * row, row, dictionary, field, 10));
      screen.push_back(TextToken(5, 2 + 2 * row, field + "'s value:"));
    }
    WriteFileBytes(name("IN", input) + ".TKN", BytesOf(fields));
    WriteFileBytes(name("OUT", output) + ".TKN", BytesOf(fields));
    f.Module(form, name("FORM", form), name("Draw", form), ModuleScreenForm);
    WriteFileBytes(name("FORM", form) + ".TKN", BytesOf(screen));
    f.Module(report, name("REP", report), name("Report", report), ModuleReport, {}, dictionary);
    ReportToken token{};
    token.ReportName = "Report of group " + std::to_string(g);
    token.CompanyName = "Bob's Shop";
    for (int row = 1; row <= 6; ++row) {
      const std::string field = "F" + std::to_string(dictionary) + "_" + std::to_string(row);
      // Columns start 13 apart, at 1, 14, 27 and so on to 66. A total is asked for on each one,
      // whatever its field type.
      token.Columns[row - 1] = Column(1 + 13 * (row - 1), row, dictionary, field, field, true);
    }
    WriteFileBytes(name("REP", report) + ".TKN", BytesOf(token));
    algorithm(alg);
  }
  // 38 and 39 were already listed as children of module 1; a child may be named before its own
  // slot is filled.
  for (const int m : {38, 39, 40}) algorithm(m);
}

}  // namespace kovra::testing

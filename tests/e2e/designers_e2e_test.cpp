#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "designers/form_token.h"
#include "designers/report_token.h"
#include "harness/built_programs.h"
#include "harness/workbench_test.h"
#include "project/project_record.h"
#include "reference/algorithm_record.h"

// The module designers as the analyst meets them on a real terminal: a
// screen form painted with a text, a filled box and two fields, a report
// laid out with a total, an algorithm picked and an input module's image
// made; the workbench left and started again, and every designer opened
// once more on exactly what was left.
namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;
using kovra::testing::ReadFileBytes;
using kovra::testing::WriteFileBytes;

template <typename Record>
std::string BytesOf(const std::vector<Record>& records) {
  return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

// A project past its analysis with four modules to design: the screen form
// ORDERS, the report SALES, the algorithm PRICING and the input module
// ENTRY, whose screen form is ORDERS; dictionary 1 has a STRING CUSTOMER
// of 20 and a REAL TOTAL of 8 with 2 decimals.
std::string ProjectWithModules() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = "Order Handling";
  project.RecordNumber = 0;
  for (Phase phase : {Phase::Survey, Phase::Study, Phase::Define, Phase::Evaluate}) project.PhaseFlag(phase) = true;
  DataDictionary& dictionary = project.Design.DataDictionary;
  dictionary.Field(1, 1).Name = "CUSTOMER";
  dictionary.Field(1, 1).Size = 20;
  dictionary.Field(1, 2).Name = "TOTAL";
  dictionary.Field(1, 2).Type = FieldReal;
  dictionary.Field(1, 2).Size = 8;
  dictionary.Field(1, 2).Decimals = 2;
  ModuleTable& modules = project.Design.ModuleTable;
  const struct {
    int number;
    const char* file;
    ModuleType type;
  } designed[] = {{1, "MAIN", ModuleMenu},
                  {2, "ORDERS", ModuleScreenForm},
                  {3, "SALES", ModuleReport},
                  {4, "PRICING", ModuleAlgorithm},
                  {5, "ENTRY", ModuleInput}};
  for (const auto& m : designed) {
    modules.Module(m.number).FileName = m.file;
    modules.Module(m.number).ModuleName = m.file;
    modules.Module(m.number).Type = m.type;
  }
  modules.Module(5).Children[0] = 2;
  return std::string(reinterpret_cast<const char*>(&project), sizeof project);
}

std::string AlgorithmFile() {
  std::vector<AlgorithmRecord> algorithms(3);
  algorithms[0].Line(1) = "BINARY SEARCH";
  algorithms[1].Line(1) = "PRICE BREAKS";
  algorithms[2].Line(1) = "RUNNING TOTAL";
  return BytesOf(algorithms);
}

class Designers : public WorkbenchTest {
 protected:
  bool Shows(int column, int row, std::string_view text) { return SeeAt(column, row, text); }
  bool Shows(std::string_view text) { return See(text); }
  void Press(std::string_view notation) {
    terminal.SendKeys(notation);
    ASSERT_TRUE(Quiet());
  }
  std::string Text(int column, int row, int cells) { return terminal.TextAt(column, row, cells); }
  std::string File(const char* name) { return ReadFileBytes((folder.Path() / name).string()); }

  // The stored project loaded, on to module 1 of the module excelerator.
  void StartAtModules() {
    StartAtLoadedProject(1);
    if (HasFatalFailure()) return;
    OnToTheModules();
  }
  void OnToTheModules() {
    for (const auto& [keys, shows] :
         std::vector<std::pair<const char*, const char*>>{{"2", "KOVRA V1.2 PROJECT EDITING MENU"},
                                                          {"5", "KOVRA V1.2 PROJECT DESIGN MENU"},
                                                          {"2", "KOVRA V1.2 MODULE EXCELERATOR"}}) {
      terminal.SendText(keys);
      ASSERT_TRUE(Shows(shows)) << shows;
    }
  }
  // Steps the module excelerator to module `number` and presses M.
  void DesignModule(int number) {
    ASSERT_TRUE(Shows(26, 1, "KOVRA V1.2 MODULE EXCELERATOR"));
    for (int i = 1; i < number; ++i) Press("<PgDn>");
    ASSERT_TRUE(Shows(32, 6, std::to_string(number)));
    Press("M");
  }
  // From a designer back to module 1 of the module excelerator.
  void BackToModuleOne(int from) {
    ASSERT_TRUE(Shows(26, 1, "KOVRA V1.2 MODULE EXCELERATOR"));
    for (int i = 1; i < from; ++i) Press("<PgUp>");
  }
  void Quit() {
    for (const auto& [keys, shows] :
         std::vector<std::pair<const char*, const char*>>{{"X", "KOVRA V1.2 PROJECT DESIGN MENU"},
                                                          {"Q", "Is the Design Phase Done (Y/N) ?"},
                                                          {"n", "Generate Module Documentation (Y/N) ?"},
                                                          {"n", "KOVRA V1.2 PROJECT EDITING MENU"},
                                                          {"Q", "KOVRA V1.2 PROJECT MANAGEMENT MENU"},
                                                          {"3", "PROJECT WAS SUCCESSFULLY SAVED."},
                                                          {"x", "KOVRA V1.2 PROJECT MANAGEMENT MENU"},
                                                          {"Q", "KOVRA V1.2 MAIN MENU"},
                                                          {"E", "QUIT ??"}}) {
      terminal.SendText(keys);
      ASSERT_TRUE(Shows(shows)) << shows;
    }
    terminal.SendText("y");
    const auto status = terminal.WaitExit();
    ASSERT_TRUE(status && status->exited);
  }

  // What the form shows wherever it is opened.
  void ExpectTheForm() {
    EXPECT_EQ(Text(35, 2, 11), "ORDER ENTRY");
    EXPECT_EQ(Text(11, 4, 3), "╔══");
    EXPECT_EQ(Text(59, 4, 3), "══╗");
    EXPECT_EQ(Text(11, 12, 2), "╚═");
    EXPECT_EQ(Text(61, 12, 1), "╝");
    EXPECT_EQ(Text(11, 8, 3), "║  ");
    EXPECT_EQ(Text(15, 6, 21), std::string(20, 'X') + " ");
    EXPECT_EQ(Text(15, 8, 10), "999999.99 ");
    EXPECT_EQ(Text(1, 24, 35), "Co-ords= ( 1, 1). Available= (196).");
  }
  void ExpectTheReport() {
    EXPECT_EQ(Text(25, 4, 30), "MONTHLY SALES_________________");
    EXPECT_EQ(Text(1, 7, 8), "CUSTOMER");
    EXPECT_EQ(Text(24, 6, 1), "2");
    EXPECT_EQ(Text(24, 7, 5), "TOTAL");
    EXPECT_EQ(Text(24, 9, 10), "999999.99 ");
    EXPECT_EQ(Text(24, 16, 10), "999999.99 ");
    EXPECT_EQ(Text(23, 18, 11), "9999999.99 ");
  }
};

TEST_F(Designers, EveryDesignerFindsWhatWasLeftAfterARestart) {
  WriteFileBytes((folder.Path() / "KOVRAPRJ.DBF").string(), ProjectWithModules());
  WriteFileBytes((folder.Path() / AlgorithmFileName).string(), AlgorithmFile());
  StartAtModules();

  // The screen form: a title centred, a filled box, two fields.
  DesignModule(2);
  ASSERT_TRUE(Shows(1, 24, "Co-ords= ( 1, 1). Available= (200)."));
  Press("<Down>Order entry<Enter>");  // the O starts the text as its first letter
  ASSERT_TRUE(Shows(1, 2, "Order entry "));
  Press("<Home><F3>ORDER ENTRY<Enter><F7>");
  ASSERT_TRUE(Shows(35, 2, "ORDER ENTRY"));
  Press("<C-PgDn>");
  ASSERT_TRUE(Shows(1, 24, "Co-ords= (80,23)."));
  Press("<C-PgUp><S-Tab><Tab><Down><Down><Down><A-F9><Enter>");
  ASSERT_TRUE(Shows(1, 25, "Move to the lower-right co-ordinates of the box, then press [RETURN]."));
  Press("<Tab><Tab><Tab><Tab><Tab><Down><Down><Down><Down><Down><Down><Down><Down><Enter>");
  Press("<C-PgUp><Tab><Right><Right><Right><Right><Down><Down><Down><Down><Down><F5> <Enter>");
  Press("<Down><Down><F5>  <Enter><A-f>");
  ASSERT_TRUE(Shows(1, 25, "TOTAL"));
  Press("x<C-PgUp><Down><Home>");
  ASSERT_TRUE(Shows(1, 24, "Co-ords= ( 1, 2). Available= (195)."));
  Press("<C-PgUp><Down><F4>");  // the first text, "Order entry", stands at (1, 2)
  Press("<Up><Left>");
  ExpectTheForm();
  Press("<F10>");

  // The report: the customer and a total of the amounts, under a new name.
  BackToModuleOne(2);
  DesignModule(3);
  ASSERT_TRUE(Shows(31, 20, "REPORTING COMMANDS"));
  Press("rMONTHLY SALES<Enter>a <Enter><Enter>");
  Press("a  <Enter><Enter>");
  ASSERT_TRUE(Shows(1, 25, "COMPUTE TOTAL ON THIS FIELD (Y/N) ?"));
  Press("y");
  ExpectTheReport();
  Press("x");

  // The second algorithm, and the input module's copy of the form.
  BackToModuleOne(3);
  DesignModule(4);
  ASSERT_TRUE(Shows(1, 1, "********* PICKING THE ALGORITHM TO USE *********"));
  Press(" m");
  BackToModuleOne(4);
  DesignModule(5);
  BackToModuleOne(5);
  Quit();

  const std::string form = File("ORDERS.TKN");
  const std::string report = File("SALES.TKN");
  EXPECT_EQ(form.size(), 4 * sizeof(FormToken));
  EXPECT_EQ(report.size(), sizeof(ReportToken));
  EXPECT_EQ(File("PRICING.TKN"), "2\r\n");
  EXPECT_EQ(File("ENTRY.TKN").size(), 2 * sizeof(FormToken));

  // A new run: each designer opens on what was left, and leaving it again
  // changes nothing.
  RestartAtMainMenu();
  LoadProject(1);
  OnToTheModules();
  DesignModule(2);
  ASSERT_TRUE(Shows(1, 24, "Co-ords= ( 1, 1)."));
  ExpectTheForm();
  Press("<F10>");
  BackToModuleOne(2);
  DesignModule(3);
  ASSERT_TRUE(Shows(31, 20, "REPORTING COMMANDS"));
  ExpectTheReport();
  Press("x");
  BackToModuleOne(3);
  DesignModule(4);
  ASSERT_TRUE(Shows(1, 5, "  1                   BINARY SEARCH"));
  Press("x");
  BackToModuleOne(4);
  Quit();
  EXPECT_EQ(File("ORDERS.TKN"), form);
  EXPECT_EQ(File("SALES.TKN"), report);
  EXPECT_EQ(File("PRICING.TKN"), "2\r\n");
}

}  // namespace
}  // namespace kovra::e2e

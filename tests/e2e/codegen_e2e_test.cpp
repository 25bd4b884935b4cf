/*
 * Writes a complete designed project to a folder, drives the workbench through Construct Prototype
 * by keystrokes, and checks the screens, the saved project file, the batch and option files and
 * finally a real compilation. WriteDesignedProject must run before the workbench starts, since the
 * project is loaded from those files. After each key the test waits for text that the next screen
 * shows and only then reads rows or sends more, so keys and checks stay in step with the program.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "harness/built_programs.h"
#include "harness/workbench_test.h"
#include "tests/codegen/design_fixture.h"
#include "tests/support/run_program.h"

// Construct Prototype as the analyst meets it: a designed project (the
// project file and the token files the designers write, made here), loaded
// in the real workbench on a terminal, key 6 of the editing menu, and the
// system it generates built with Free Pascal.
namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;
using kovra::testing::BytesOf;
using kovra::testing::DesignFixture;
using kovra::testing::ReadFileBytes;
using kovra::testing::WriteFileBytes;

// Orders: a main menu calling an input and an output module on one screen
// form, a report and an algorithm; one written requirement not marked
// fulfilled; every phase up to the design done.
void WriteDesignedProject(const fs::path& folder) {
  // The fixture collects fields and modules in one ProjectRecord, whose bytes are written as the
  // project file once the last module is in.
  DesignFixture f;
  ProjectRecord& project = f.Project();
  project.ProjectName = "Order Processing";
  project.RecordNumber = 0;
  for (const Phase phase : {Phase::Survey, Phase::Study, Phase::Define, Phase::Evaluate, Phase::Design}) {
    project.PhaseFlag(phase) = true;
  }
  // The text is entered but never marked fulfilled, which brings up the warning the test answers
  // with "y".
  project.Requirements.UserRequirements[0][0] = "Enter orders";
  // The apostrophe is deliberate, as in "Customer's name:" and "Bob's Shop" below: Pascal ends a
  // string at a single quote, so generated code that does not double it fails to compile.
  f.Field(1, 1, "CUSTOMER", FieldString, 20, 0, "O'HARA");
  f.Field(1, 2, "QTY", FieldInteger, 4);
  f.Field(1, 3, "PRICE", FieldReal, 8, 2);
  // The braces hold the numbers of the modules called: the menu calls 2, 4, 5 and 6, while 2 and 4
  // share screen form 3.
  f.Module(1, "MAIN", "OrderMenu", ModuleMenu, {2, 4, 5, 6});
  f.Module(2, "ORDERIN", "AddOrders", ModuleInput, {3});
  f.Module(3, "ORDFORM", "DrawOrder", ModuleScreenForm);
  f.Module(4, "ORDEROUT", "ShowOrders", ModuleOutput, {3});
  f.Module(5, "ORDREP", "OrderReport", ModuleReport);
  f.Module(6, "PRICING", "PriceOrders", ModuleAlgorithm);
  WriteFileBytes((folder / "KOVRAPRJ.DBF").string(), BytesOf(project));

  const auto write = [&](const char* name, const std::string& bytes) {
    WriteFileBytes((folder / name).string(), bytes);
  };
  // Each entry has a hot key, its text and what it executes. The first three name modules declared
  // above, so the spelling must agree; the last is a Pascal statement.
  write("MAIN.TKN", BytesOf(kovra::testing::MakeMenuDesign("Orders", {{'A', "Add orders", "AddOrders"},
                                                                      {'S', "Show orders", "ShowOrders"},
                                                                      {'R', "Report", "OrderReport"},
                                                                      {'Q', "Quit", "DONE:=TRUE"}})));
  write("ORDFORM.TKN",
        BytesOf(std::vector<FormToken>{
            kovra::testing::TextToken(5, 4, "Customer's name:"), kovra::testing::TextToken(5, 5, "Quantity:"),
            kovra::testing::TextToken(5, 6, "Price:"), kovra::testing::BoxToken(2, 2, 60, 8)}));
  // QTY is declared with 1, 2 in the dictionary above but referred to as 2, 1 here and in the
  // report columns: the pair is in reverse order. The rows 4 to 6 match the labels of the screen
  // form.
  const std::vector<FormToken> fields = {kovra::testing::FieldToken(25, 4, 1, 1, "CUSTOMER", 20),
                                         kovra::testing::FieldToken(25, 5, 2, 1, "QTY", 4),
                                         kovra::testing::FieldToken(25, 6, 3, 1, "PRICE", 8)};
  write("ORDERIN.TKN", BytesOf(fields));
  write("ORDEROUT.TKN", BytesOf(fields));
  ReportToken report{};
  report.ReportName = "Orders";
  report.CompanyName = "Bob's Shop";
  report.Columns[0] = kovra::testing::Column(1, 1, 1, "Customer", "CUSTOMER");
  report.Columns[1] = kovra::testing::Column(24, 2, 1, "Qty", "QTY", true);
  report.Columns[2] = kovra::testing::Column(31, 3, 1, "Price", "PRICE", true);
  write("ORDREP.TKN", BytesOf(report));
  // The token file of an algorithm module holds only a number as text; here it is 1, and
  // KOVRAALG.DBF below is written with a single algorithm.
  write("PRICING.TKN", "1\r\n");
  write("KOVRAALG.DBF", BytesOf(kovra::testing::Algorithm({{1, "Price of an order"}, {2, "qty * price"}})));
}

class ConstructPrototype : public WorkbenchTest {
 protected:
  std::string Row(int row) const {
    std::string text = terminal.RowText(row);
    // On a blank row find_last_not_of returns npos; adding 1 wraps it to 0, so the whole text is
    // erased and the row reads as "".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // Both ends are included: Rows(2, 6) gives five strings, with "" for each blank row.
  std::vector<std::string> Rows(int first, int last) const {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) rows.push_back(Row(row));
    return rows;
  }
};

TEST_F(ConstructPrototype, ADesignedSystemIsGeneratedAndCompilesWithFreePascal) {
  WriteDesignedProject(folder.Path());
  StartAtLoadedProject(1);
  terminal.SendText("2");
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"));

  // The requirement written and not marked: the warning, answered yes.
  terminal.SendText("6");
  // SeeAt takes the column before the row. Row 2 is the end of the warning, so once it is there
  // row 1 can be read without another wait.
  ASSERT_TRUE(SeeAt(1, 2, "         fulfilled.  Continue (Y/N) ?"));
  EXPECT_EQ(Row(1), "WARNING: I believe that User Requirements were specified, but not");
  terminal.SendText("y");
  ASSERT_TRUE(SeeAt(1, 7, "Please Press any key to Continue."));
  EXPECT_EQ(Rows(2, 6), (std::vector<std::string>{"         fulfilled.  Continue (Y/N) ?Y",
                                                  "Very well. The life time of the system just decreased 30%.", "",
                                                  "About to set compiler options.", ""}));

  // The options: debug information turned off.
  terminal.SendText(" ");
  ASSERT_TRUE(SeeAt(30, 5, "Set Compiler Options"));
  // In code page 437, 201 is the top left and 188 the bottom right corner of a double-line frame,
  // here spanning columns 1 to 79 and rows 7 to 16.
  EXPECT_EQ(terminal.Cp437At(1, 7), 201);
  EXPECT_EQ(terminal.Cp437At(79, 16), 188);
  // The effect of this key is checked twice: as OFF on the screen and as /$D- in COMPILER.OPT.
  terminal.SendText("c");
  ASSERT_TRUE(SeeAt(34, 10, "OFF"));
  terminal.SendText("x");

  // Every line of the run, in order.
  ASSERT_TRUE(SeeAt(1, 24, "Please Press any key to Continue."));
  EXPECT_EQ(Rows(1, 23), (std::vector<std::string>{
                             "Building Source Code for Data from Data Dictionary.....PROTYPES....Done!",
                             "",
                             "Checking Inter-Relational Dependencies.....Structure is Correct.",
                             "",
                             "Checking integrity of Token Files....Token Files APPEAR To Be Intact.",
                             "",
                             "Building Source Code from Token Files.",
                             "Module #1: Generating Code for Menu.....MAIN.....Done!",
                             "Module #2: Generating I/O .....ORDERIN.....Done!",
                             "Module #3: Generating Screen.....ORDFORM....",
                             "               Generating Code For Box......Done!",
                             "Module #4: Generating I/O .....ORDEROUT.....Done!",
                             "Module #5: Generating Report Code.....ORDREP.....Done!",
                             "Module #6: Generating Comments for Algorithm.....PRICING.....Done!",
                             "",
                             "Source code has been generated.",
                             "SOME modification may be required.",
                             "",
                             "A DOS batch file (MAKEPRO.BAT) has been generated.  If",
                             "TPC is in your current PATH, just type MAKEPRO at the DOS",
                             "prompt.  TPC will take over from there and generate executable",
                             "coding and a menu database file.",
                             "",
                         }));
  terminal.SendText(" ");
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"));

  // The implement flag reaches the project file when the project is saved.
  terminal.SendText("Q");
  ASSERT_TRUE(SeeAt(24, 6, "KOVRA V1.2 PROJECT MANAGEMENT MENU"));
  terminal.SendText("3");
  ASSERT_TRUE(See("PROJECT WAS SUCCESSFULLY SAVED."));
  const std::string saved = ReadFileBytes((folder.Path() / "KOVRAPRJ.DBF").string());
  // The size is asserted first because substr throws when its start lies beyond the end of the
  // string.
  ASSERT_EQ(saved.size(), sizeof(ProjectRecord));
  // Six flag bytes start at offset 33. WriteDesignedProject set five of them; the sixth is set by
  // constructing the prototype.
  EXPECT_EQ(saved.substr(33, 6), std::string(6, '\1'));

  EXPECT_EQ(ReadFileBytes((folder.Path() / "MAKEPRO.BAT").string()), "TPC /B /$V- < COMPILER.OPT MAIN\r\n");
  EXPECT_EQ(ReadFileBytes((folder.Path() / "COMPILER.OPT").string()),
            " /$A+ /$B+ /$D- /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-");

  // The folder holds a system that Free Pascal builds as it stands.
  fs::current_path(folder.Path());
  const kovra::testing::ProgramRun build = kovra::testing::RunProgram(FREE_PASCAL, {"-Mtp", "MAIN.PAS"});
  EXPECT_EQ(build.ExitCode, 0) << build.Out << build.Err;
  EXPECT_TRUE(fs::exists(folder.Path() / "MAIN"));
}

}  // namespace
}  // namespace kovra::e2e

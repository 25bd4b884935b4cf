#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "harness/built_programs.h"
#include "harness/faked_clock.h"
#include "harness/workbench_test.h"
#include "project/project_record.h"

// The design of a new system as the analyst meets it: the real workbench
// on a terminal designs three modules with a menu, a dictionary with a
// nested record, tries the menu out, writes the design reports, saves the
// project, and finds everything again after a restart.
namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;
using kovra::testing::ReadFileBytes;
using kovra::testing::WriteFileBytes;

// A new project whose analysis phases are done, so that the design menu
// opens: the one record of the project file.
std::string ProjectReadyForDesign() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = "Customer Orders";
  project.RecordNumber = 0;
  for (Phase phase : {Phase::Survey, Phase::Study, Phase::Define, Phase::Evaluate}) project.PhaseFlag(phase) = true;
  return std::string(reinterpret_cast<const char*>(&project), sizeof project);
}

ProjectRecord StoredProject(const fs::path& folder) {
  const std::string bytes = ReadFileBytes((folder / "KOVRAPRJ.DBF").string());
  ProjectRecord project{};
  EXPECT_EQ(bytes.size(), sizeof project);
  if (bytes.size() == sizeof project) std::memcpy(static_cast<void*>(&project), bytes.data(), sizeof project);
  return project;
}

class Design : public WorkbenchTest {
 protected:
  void Type(std::string_view text) {
    terminal.SendText(text);
    ASSERT_TRUE(Quiet());
  }
  void Keys(std::string_view notation) {
    terminal.SendKeys(notation);
    ASSERT_TRUE(Quiet());
  }
  std::string Text(int column, int row, int cells) { return terminal.TextAt(column, row, cells); }

  // Keys sent, then the text they bring up at (column, row), or anywhere
  // for column 0.
  struct Step {
    const char* Keys;
    int Column;
    int Row;
    const char* Shows;
  };
  void Walk(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      terminal.SendText(step.Keys);
      ASSERT_TRUE(step.Column == 0 ? See(step.Shows) : SeeAt(step.Column, step.Row, step.Shows)) << step.Shows;
    }
  }

  // The stored project loaded, then its design menu; the clock stands at
  // Friday 2 March 1990.
  void StartAtDesignMenu() {
    auto environment = FakedClockEnvironment("1990-03-02 09:05:03");
    environment.emplace_back("TZ", "UTC");
    StartAtLoadedProject(1, std::move(environment));
    if (HasFatalFailure()) return;
    OnToTheDesignMenu();
  }
  void OnToTheDesignMenu() {
    Walk({{"2", 26, 6, "KOVRA V1.2 PROJECT EDITING MENU"}, {"5", 26, 6, "KOVRA V1.2 PROJECT DESIGN MENU"}});
  }
  bool InDesignMenu() { return SeeAt(26, 6, "KOVRA V1.2 PROJECT DESIGN MENU"); }
  bool InExcelerator(int module) {
    const std::string number = module < 10 ? " " + std::to_string(module) : std::to_string(module);
    return SeeAt(26, 1, "KOVRA V1.2 MODULE EXCELERATOR") && SeeAt(31, 6, number);
  }
  bool InMenuBuilder() { return SeeAt(29, 1, "KOVRA V1.2 BUILD A MENU"); }
  bool InDictionaryEditor(int dictionary, int page) {
    return SeeAt(23, 3, " USRDATA (DICTIONARY) # " + std::to_string(dictionary) + "  PAGE #" + std::to_string(page));
  }

  // Leaves the design menu, the editing menu and project management with
  // the project saved, and the workbench itself.
  void SaveAndQuit(const char* designDone, const char* moduleReport) {
    Walk({{"Q", 20, 12, "Is the Design Phase Done (Y/N) ?"},
          {designDone, 20, 14, "Generate Module Documentation (Y/N) ?"},
          {moduleReport, 26, 6, "KOVRA V1.2 PROJECT EDITING MENU"},
          {"Q", 24, 6, "KOVRA V1.2 PROJECT MANAGEMENT MENU"},
          {"3", 0, 0, "PROJECT WAS SUCCESSFULLY SAVED."},
          {"x", 24, 6, "KOVRA V1.2 PROJECT MANAGEMENT MENU"},
          {"Q", 31, 6, "KOVRA V1.2 MAIN MENU"},
          {"E", 0, 0, "QUIT ??"}});
    terminal.SendText("y");
    const auto status = terminal.WaitExit();
    ASSERT_TRUE(status && status->exited);
  }
};

TEST_F(Design, ModulesMenuAndDictionaryThroughASaveAndARestart) {
  WriteFileBytes((folder.Path() / "KOVRAPRJ.DBF").string(), ProjectReadyForDesign());
  StartAtDesignMenu();

  // Three modules: the root menu calls an input module and a report.
  Type("2");
  ASSERT_TRUE(InExcelerator(1));
  Type("Emain\rMain_Menu\r2\r3\r" + std::string(8, '\r') + "The root\r\r\r");
  ASSERT_TRUE(SeeAt(31, 4, "MAIN"));
  EXPECT_EQ(Text(35, 9, 2), "2_");
  EXPECT_EQ(Text(35, 10, 2), "3_");
  Keys("<PgDn>");
  ASSERT_TRUE(InExcelerator(2));
  // A name typed shorter over a refused one, and a child that is no
  // number, show what they leave.
  Type("Ecustin\rAdd Customer Record\rAdd_Customer\rx\rab\r");
  EXPECT_EQ(Text(31, 5, 20), "Add_Customer" + std::string(8, '_'));
  EXPECT_EQ(Text(35, 9, 2), "0_");
  Type(std::string(9, '\r') + "2\r\r\r\r");
  ASSERT_TRUE(SeeAt(31, 8, "Input      "));
  Keys("<PgDn>");
  Type("Esales\rSales_Report\rxxxx\r3\rMonthly\r\r\r");
  ASSERT_TRUE(SeeAt(31, 8, "Report     "));
  EXPECT_EQ(Text(31, 11, 1), "3");

  // The root's menu, with three choices; tried out at once.
  Keys("<PgUp><PgUp>");
  ASSERT_TRUE(InExcelerator(1));
  Type("M");
  ASSERT_TRUE(InMenuBuilder());
  Type("EAdd Customers\rEnter new customers\rAdd_Customer\ra");
  ASSERT_TRUE(InMenuBuilder());
  Keys("<Down>");
  Type("ESales Report\rPrint the sales\rSales_Report\rs");
  Keys("<Down>");
  Type("EQuit\rBack to DOS\rDONE:=TRUE\rq");
  Type("MCUSTOMER ORDERS\rChoose one\r");
  EXPECT_EQ(Text(15, 11, 4), "Quit");
  Type("X");
  ASSERT_TRUE(SeeAt(30, 24, "Run a menu test (Y/N)?"));
  Type("y");
  ASSERT_TRUE(SeeAt(25, 2, "Press [RETURN] to Stop Process"));
  const auto title = terminal.Find("CUSTOMER ORDERS");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->row, 6);
  ASSERT_TRUE(See("S - Sales Report"));
  Keys("<Down><Down>");
  ASSERT_TRUE(See("Back to DOS"));
  Type("s");
  ASSERT_TRUE(InExcelerator(1));
  EXPECT_EQ(fs::file_size(folder.Path() / "MAIN.TKN"), 1666u);

  // A dictionary whose last field is a record of dictionary 2.
  Type("X");
  ASSERT_TRUE(InDesignMenu());
  Type("1");
  ASSERT_TRUE(SeeAt(25, 6, "KOVRA V1.2 BUILD DICTIONARY MENU"));
  Type("1");
  ASSERT_TRUE(InDictionaryEditor(1, 1));
  Type("Ecustomer\r\r30\rnone\r");
  ASSERT_TRUE(SeeAt(5, 6, "CUSTOMER"));
  Keys("<Down>");
  Type("Eaddress\rxxxx\r");
  ASSERT_TRUE(SeeAt(28, 7, "USR_DATA2"));
  Keys("<F2>");
  ASSERT_TRUE(InDictionaryEditor(2, 1));
  Keys("<Up>");
  Type("Estreet\r\r40\r\r");
  ASSERT_TRUE(SeeAt(5, 6, "STREET"));
  Type("X");
  ASSERT_TRUE(SeeAt(25, 6, "KOVRA V1.2 BUILD DICTIONARY MENU"));
  Type("2Q");
  ASSERT_TRUE(InDesignMenu());

  // The tree, into VTOC.REP.
  Type("3");
  ASSERT_TRUE(See("Send tree to (S)creen or (D)isk ?"));
  Type("d");
  ASSERT_TRUE(See("Please Press any key to Continue."));
  Type("x");
  ASSERT_TRUE(InDesignMenu());

  SaveAndQuit("y", "y");

  // The tree file holds the code page 437 branch characters.
  const std::string branch = "\xCC\xCD\xCD\xCD";
  EXPECT_EQ(
      ReadFileBytes((folder.Path() / "VTOC.REP").string()),
      branch + "[1]--Main_Menu\r\n     " + branch + "[2]--Add_Customer\r\n     " + branch + "[3]--Sales_Report\r\n");
  const std::string modules = ReadFileBytes((folder.Path() / "MODULE.REP").string());
  EXPECT_NE(modules.find("Module # 1 File Name:    MAIN.TKN\r\nModule Name:Main_Menu\r\nModule Type:Menu       \r\n"
                         "Uses Data Dictionary #1\r\nChild processes:\r\n     Add_Customer\r\n     Sales_Report\r\n"
                         "Module Notes:\r\n     The root\r\n"),
            std::string::npos);
  EXPECT_NE(modules.find("Module # 3 File Name:   SALES.TKN\r\nModule Name:Sales_Report\r\nModule Type:Report     \r\n"
                         "Uses Data Dictionary #3\r\n"),
            std::string::npos);
  const std::string dictionary = ReadFileBytes((folder.Path() / "DATADICT.REP").string());
  EXPECT_NE(dictionary.find("* Report date: Friday, 3/2/1990\r\n"), std::string::npos);
  EXPECT_NE(dictionary.find(" 1  CUSTOMER               STRING     30       0         NONE\r\n"
                            " 2  ADDRESS                USR_DATA2   1       0         \r\n"),
            std::string::npos);
  EXPECT_NE(dictionary.find("Structural Report of UsrData#2\r\n"), std::string::npos);
  EXPECT_NE(dictionary.find(" 1  STREET                 STRING     40       0         \r\n"), std::string::npos);

  // The saved project holds the design.
  const ProjectRecord saved = StoredProject(folder.Path());
  EXPECT_TRUE(saved.PhaseFlag(Phase::Design));
  EXPECT_EQ(saved.Design.ModuleTable.Module(2).ModuleName.str(), "Add_Customer");
  EXPECT_EQ(saved.Design.ModuleTable.Module(3).Type, ModuleReport);
  EXPECT_EQ(saved.Design.DataDictionary.Field(1, 2).Type, FieldRecordOfDictionary2);

  // After a restart everything is as it was left.
  const std::string token = ReadFileBytes((folder.Path() / "MAIN.TKN").string());
  RestartAtMainMenu();
  LoadProject(1);
  OnToTheDesignMenu();
  Type("2");
  ASSERT_TRUE(InExcelerator(1));
  EXPECT_EQ(Text(31, 4, 8), "MAIN____");
  EXPECT_EQ(Text(31, 5, 9), "Main_Menu");
  EXPECT_EQ(Text(31, 12, 8), "The root");
  Keys("<PgDn><PgDn>");
  ASSERT_TRUE(InExcelerator(3));
  EXPECT_EQ(Text(31, 4, 5), "SALES");
  EXPECT_EQ(Text(31, 8, 11), "Report     ");
  Keys("<PgDn>");
  ASSERT_TRUE(InExcelerator(4));
  Keys("<PgUp><PgUp><PgUp>");
  ASSERT_TRUE(InExcelerator(1));
  Type("M");
  ASSERT_TRUE(InMenuBuilder());
  EXPECT_EQ(Text(21, 4, 15), "CUSTOMER ORDERS");
  EXPECT_EQ(Text(21, 5, 10), "Choose one");
  EXPECT_EQ(Text(15, 9, 13), "Add Customers");
  EXPECT_EQ(Text(15, 10, 12), "Sales Report");
  EXPECT_EQ(Text(15, 11, 4), "Quit");
  Type("X");
  ASSERT_TRUE(SeeAt(30, 24, "Run a menu test (Y/N)?"));
  Type("n");
  ASSERT_TRUE(InExcelerator(1));
  EXPECT_EQ(ReadFileBytes((folder.Path() / "MAIN.TKN").string()), token);
  Type("X");
  ASSERT_TRUE(InDesignMenu());
  Type("11");
  ASSERT_TRUE(InDictionaryEditor(1, 1));
  EXPECT_EQ(Text(5, 6, 8), "CUSTOMER");
  EXPECT_EQ(Text(28, 7, 9), "USR_DATA2");
  Keys("<F2>");
  ASSERT_TRUE(InDictionaryEditor(2, 1));
  EXPECT_EQ(Text(5, 6, 6), "STREET");
  Type("XQ");
  ASSERT_TRUE(InDesignMenu());
  SaveAndQuit("n", "n");
  EXPECT_FALSE(StoredProject(folder.Path()).PhaseFlag(Phase::Design));
}

}  // namespace
}  // namespace kovra::e2e

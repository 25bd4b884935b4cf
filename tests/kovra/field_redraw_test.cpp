// Every screen that edits a field draws it again with what was kept as
// soon as the edit returns: a shorter value typed over a longer one leaves
// no tail of the old one, and a refused entry shows what stands in its
// place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/scripted_console.h"
#include "design/dictionary_editor.h"
#include "design/menu_builder.h"
#include "design/module_record_editor.h"
#include "design/module_screen.h"
#include "designers/menu_design.h"
#include "designers/report_designer.h"
#include "phases/define_phase.h"
#include "phases/requirement_screen.h"
#include "phases/requirement_table.h"
#include "phases/study_problem_editor.h"
#include "phases/survey_phase.h"
#include "project/project_record.h"
#include "reference/algorithm_pages_editor.h"
#include "reference/algorithm_screen.h"
#include "reference/product_screen.h"
#include "reference/vendor_screen.h"
#include "shell/config.h"
#include "shell/config_screens.h"
#include "tests/support/screen_at_key.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::InstallScreenAtKeyConsole;
using testing::TempFolder;

// The value as a field shows it, filled up with underscores: Kept("AB", 4) gives "AB__". The value
// must not be longer than the width, or the count of underscores would wrap.
std::string Kept(std::string value, int width) { return value + std::string(width - value.size(), '_'); }

// One edit on one screen. run sets up a record and enters the screen, and expected is read from
// column and row on.
struct FieldCase {
  const char* name;
  std::string keys;  // the screen is read when the key after these is asked for
  std::function<void()> run;
  int column;
  int row;
  std::string expected;
};

// Draws a module record with every field the cases edit already filled, and returns it for
// EditModuleRecord. The child number 5 is there so that a refused number has an old value to
// replace.
ModuleRecord ModuleOnScreen(const char* file) {
  ModuleRecord module{};
  module.Number = 2;
  module.FileName = file;
  module.ModuleName = "A_RATHER_LONG_PROCEDURE_NAME";
  module.Type = ModuleInput;
  module.Children[0] = 5;
  ShowModuleScreen();
  ShowModuleRecord(module);
  return module;
}

TEST(FieldRedraw, EveryEditingScreenShowsWhatWasKept) {
  // The records are declared ahead of the cases because each run captures them by reference and
  // fills them only when it is called.
  ProjectRecord project{};
  ProblemEntry problem{};
  VendorRecord vendor{};
  ProductRecord product{};
  AlgorithmRecord algorithm{};
  ModuleRecord module{};
  DataDictionary dictionary{};
  MenuDesign menu{};
  DesignBlock design{};

  const FieldCase cases[] = {
      {"survey contact", "EAB\r",
       [&] {
         project.Survey.ContactName = "ALEXANDER HAMILTON";
         SurveyPhase(project);
       },
       20, 8, Kept("AB", 24)},
      {"define requirement", "EAB\r",
       [&] {
         Requirement(project.Requirements, 1, 1) = "EVERY ORDER IS PRINTED TWICE";
         DefinePhase(project);
       },
       RequirementScreen::TextColumn, 7, Kept("AB", 30)},
      {"study problem", "AB\r",
       [&] {
         problem.Problem = "THE INVOICES ARE ALWAYS LATE";
         EditProblem(problem);
       },
       29, 5, Kept("AB", 30)},
      {"vendor name", "AB\r",
       [&] {
         vendor.VendorName = "GENERAL SUPPLY COMPANY";
         ShowVendorScreen();
         ShowVendorRecord(vendor);
         EnterVendorRecord(vendor);
       },
       35, 7, Kept("AB", 24)},
      {"product price as kept", "\r\r150\r",
       [&] {
         // The first two Enters pass over the fields ahead of the price. The typed 150 must come
         // back as "150.00", with underscores where the longer 1234.50 would leave its tail.
         product.Product = "WIDGET";
         Real48::FromDouble(1234.5, product.Retail);
         ShowProductScreen();
         ShowProductRecord(product);
         EnterProductRecord(product);
       },
       31, 8, "150.00___"},
      {"algorithm line", "EAB\r",
       [&] {
         algorithm.Line(1) = "SORT THE KEYS BY INSERTION";
         ShowAlgorithmScreen();
         EditAlgorithmPages(algorithm);
       },
       AlgorithmTextColumn, AlgorithmSlotRow(1), Kept("AB", 30)},
      {"module file name refused", "yy-\r",
       [&] {
         // The refused entry stays in the field, in capitals, so "YY-" is expected and not the old
         // MAIN.
         module = ModuleOnScreen("MAIN");
         EditModuleRecord(module, 2, ModuleTable{});
       },
       31, 4, Kept("YY-", 8)},
      {"module name", "\rAB\r",
       [&] {
         // The first Enter leaves the file name as it is, and the typing starts in the module
         // name.
         module = ModuleOnScreen("MAIN");
         EditModuleRecord(module, 2, ModuleTable{});
       },
       31, 5, Kept("AB", 30)},
      {"child number that is no number", "\r\r\rab\r",
       [&] {
         // Three Enters lead to the first child number. Letters are no number, so 0 must replace
         // both the typed "ab" and the old 5.
         module = ModuleOnScreen("MAIN");
         EditModuleRecord(module, 2, ModuleTable{});
       },
       ChildSlotColumn(1), ChildRow(1), "0_"},
      {"child number out of range", "\r\r\r40\r",
       [&] {
         // 40 is a number but out of range, and ends as 0 in the same way.
         module = ModuleOnScreen("MAIN");
         EditModuleRecord(module, 2, ModuleTable{});
       },
       ChildSlotColumn(1), ChildRow(1), "0_"},
      {"dictionary field name", "ab\r",
       [&] {
         dictionary.Field(1, 1).Name = "CUSTOMER_NUMBER";
         dictionary.Field(1, 1).Type = FieldString;
         ShowDictionaryScreen();
         ShowDictionaryPage(dictionary, 1, 1);
         EditDictionaryField(1, 1, 1, dictionary);
       },
       5, 6, Kept("AB", 20)},
      {"menu title", "MAB\r",
       [&] {
         menu.Menu.Title = "THE MAIN MENU OF THE ORDER SYSTEM";
         EditMenuDesign(menu, nullptr);
       },
       21, 4, Kept("AB", MenuTextLength)},
      {"report company name", "CTHE ORDER COMPANY OF TOWN\rCAB\r",
       [&] {
         // The report starts without a company name, so the keys type a long one first and then a
         // short one over it.
         ModuleRecord report{};
         report.FileName = "REPORT";
         report.Type = ModuleReport;
         ReportDesigner(report, design, 1);
       },
       25, 3, Kept("AB", 30)},
      {"set-up owner", "AB\r",
       [&] {
         // SystemSetup takes no record, so the long owner name has to be saved before the screen
         // opens.
         ConfigRecord config;
         DefaultConfig(config);
         config.Owner = "A LONG OWNER NAME";
         SaveConfig(config);
         SystemSetup();
       },
       35, 5, Kept("AB", 24)},
  };
  for (const FieldCase& c : cases) {
    TempFolder folder;
    // The screen is captured when the key after the last one is asked for. "EAB\r" is four keys,
    // so that is at the fifth. The count works because each character in these scripts is one key.
    testing::ScreenAtKeyBackend& script = InstallScreenAtKeyConsole(c.keys.size());
    script.Text(c.keys);
    try {
      // The screen goes on asking for keys after the edit, so running out of them is an expected
      // end and is swallowed.
      c.run();
    } catch (const ScriptExhausted&) {
    }
    // Without a captured screen the comparisons below would mean nothing, so the test ends here.
    ASSERT_TRUE(script.Taken()) << c.name;
    EXPECT_EQ(script.TextAt(c.column, c.row, static_cast<int>(c.expected.size())), c.expected) << c.name;
    // The mask removes the background. The first character belongs to the value and is yellow, 14.
    EXPECT_EQ(script.At(c.column, c.row).Attr & 0x0F, 14) << c.name;
    // Each expected text ends in an underscore, and this filler is white, 15. A field drawn in one
    // colour throughout would fail one of the two checks.
    EXPECT_EQ(script.At(c.column + static_cast<int>(c.expected.size()) - 1, c.row).Attr & 0x0F, 15) << c.name;
  }
}

}  // namespace
}  // namespace kovra

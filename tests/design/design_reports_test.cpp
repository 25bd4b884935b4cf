/*
 * Writes the module and dictionary reports from designs built in memory and compares the files
 * with golden bytes or literal text. The two builders start from the defaults of a new project and
 * fill in a few modules or fields, leaving gaps on purpose, so the reports have to pass over
 * unused slots. The reports go to fixed names in the current folder, which is why a test makes its
 * TempFolder before it writes.
 */
#include "design/design_reports.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/design/design_test_support.h"

namespace kovra {
namespace {

using testing::GoldenBytes;
using testing::NewDesign;
using testing::ReadFileBytes;
using testing::SetModule;
using testing::TempFolder;

// Three modules with children, notes and a child without a name; a fourth
// with a file name but no module name, which the report leaves out.
DesignBlock DesignedModules() {
  DesignBlock design = NewDesign();
  // The children fill slots 0 to 3 in this order, so a zero stands between used slots, and 9
  // points at a module this design does not fill in.
  SetModule(design, 1, "MAIN", "MainMenu", ModuleMenu, {2, 0, 3, 9});
  design.ModuleTable.Module(1).Comments[0] = "The root of the system";
  design.ModuleTable.Module(1).Comments[2] = "Third note, second empty";
  SetModule(design, 2, "CUSTIN", "Add_Customer", ModuleInput);
  design.ModuleTable.Module(2).Dictionary = 2;
  SetModule(design, 3, "A1234567", "Sales_Report", ModuleReport);
  design.ModuleTable.Module(3).Dictionary = 3;
  SetModule(design, 5, "NONAME", "", ModuleAlgorithm);
  SetModule(design, 40, "LAST", "Last_One", ModuleAlgorithm);
  return design;
}

// Fields of every type; a nested record in dictionary 1; an unnamed field
// between named ones.
DesignBlock DesignedDictionary() {
  DesignBlock design = NewDesign();
  DataDictionary& dictionary = design.DataDictionary;
  // Both d and j count from 1. Numbers not set here keep the new-project defaults, so dictionary 1
  // has gaps at field 3 and at fields 5 to 19.
  const auto set = [&](int d, int j, std::uint8_t type, std::string_view name, int size, int decimals,
                       std::string_view initial) {
    DictionaryField& field = dictionary.Field(d, j);
    field.Type = type;
    field.Name = name;
    field.Size = static_cast<std::uint8_t>(size);
    field.Decimals = static_cast<std::uint8_t>(decimals);
    field.InitialValue = initial;
  };
  set(1, 1, FieldString, "CUSTOMER_NAME", 30, 0, "NONE");
  set(1, 2, FieldInteger, "AGE", 3, 0, "");
  set(1, 4, FieldReal, "BALANCE", 10, 2, "0.00");
  set(1, 20, FieldRecordOfDictionary2, "ADDRESS", 1, 0, "");
  set(2, 1, FieldString, "STREET_NAME_OF_TWENT", 50, 0, "MAIN STREET");
  set(2, 2, FieldBoolean, "VERIFIED", 1, 0, "FALSE");
  set(3, 11, FieldRecordOfDictionary1, "OWNER", 1, 0, "");
  return design;
}

TEST(ModuleReport, OfANewProjectHoldsTheHeadingAlone) {
  TempFolder folder;
  WriteModuleReport(NewDesign().ModuleTable);
  EXPECT_EQ(ReadFileBytes("MODULE.REP"), std::string(28, ' ') + "Module Documentation Report\r\n\r\n");
}

TEST(FixedClockModuleReport, MatchesTheGoldenReport) {
  TempFolder folder;
  // An old report of 9000 bytes stands in the folder first, so the match also requires that none
  // of it is left behind the new text.
  testing::WriteFileBytes("MODULE.REP", std::string(9000, 'x'));
  WriteModuleReport(DesignedModules().ModuleTable);
  EXPECT_EQ(ReadFileBytes("MODULE.REP"), GoldenBytes("module_report.rep"));
}

TEST(FixedClockDictionaryReport, OfANewProjectHasThreeHeadersEachFollowedByAnEmptyLine) {
  TempFolder folder;
  WriteDictionaryReport(NewDesign().DataDictionary);
  EXPECT_EQ(ReadFileBytes("DATADICT.REP"), GoldenBytes("datadict_new.rep"));
}

TEST(FixedClockDictionaryReport, MatchesTheGoldenReport) {
  TempFolder folder;
  WriteDictionaryReport(DesignedDictionary().DataDictionary);
  EXPECT_EQ(ReadFileBytes("DATADICT.REP"), GoldenBytes("datadict.rep"));
}

// Emptying a field's name drops it from the report; its other values stay.
TEST(DictionaryReport, AFieldWithoutANameIsLeftOut) {
  TempFolder folder;
  DesignBlock design = DesignedDictionary();
  design.DataDictionary.Field(1, 2).Name = "";
  WriteDictionaryReport(design.DataDictionary);
  const std::string report = ReadFileBytes("DATADICT.REP");
  EXPECT_EQ(report.find(" 2  AGE"), std::string::npos);
  // Lines carry the field's own number and are not counted anew: with field 2 emptied and field 3
  // unnamed from the start, number 4 follows directly on number 1.
  EXPECT_NE(report.find(" 1  CUSTOMER_NAME          STRING     30       0         NONE\r\n 4  BALANCE"),
            std::string::npos);
}

}  // namespace
}  // namespace kovra

#include "design/dictionary_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/design/design_test_support.h"

namespace kovra {
namespace {

using testing::NewDesign;
using testing::ScreenText;

int MarkerRow() { return testing::ArrowRowIn(3, 6, 15); }

TEST(EditDictionaries, PagesDictionariesAndLines) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    const char* heading;
    int markerRow;
  };
  const Case cases[] = {
      {"it starts on dictionary 1, page 1, line 1", [](ScriptedBackend&) {}, " USRDATA (DICTIONARY) # 1  PAGE #1", 6},
      {"F2 goes round the three dictionaries",
       [](ScriptedBackend& s) {
         // Four presses from dictionary 1 pass 2, 3 and 1 and end on 2, which shows the step from
         // the last one back to the first.
         s.Extended(NextDictionaryKey)
             .Extended(NextDictionaryKey)
             .Extended(NextDictionaryKey)
             .Extended(NextDictionaryKey);
       },
       " USRDATA (DICTIONARY) # 2  PAGE #1", 6},
      {"PgDn turns to page 2 and PgUp back", [](ScriptedBackend& s) { s.Extended(ScanCode::PgDn); },
       " USRDATA (DICTIONARY) # 1  PAGE #2", 6},
      {"PgUp on page 1 turns to page 2", [](ScriptedBackend& s) { s.Extended(ScanCode::PgUp); },
       " USRDATA (DICTIONARY) # 1  PAGE #2", 6},
      {"Up on line 1 goes to line 10", [](ScriptedBackend& s) { s.Extended(ScanCode::Up); },
       " USRDATA (DICTIONARY) # 1  PAGE #1", 15},
      {"the line stays when the page and the dictionary change",
       [](ScriptedBackend& s) { s.Extended(ScanCode::Down).Extended(ScanCode::PgDn).Extended(NextDictionaryKey); },
       " USRDATA (DICTIONARY) # 2  PAGE #2", 7},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    DesignBlock design = NewDesign();
    EXPECT_THROW(EditDictionaries(design.DataDictionary), ScriptExhausted) << c.name;
    EXPECT_EQ(ScreenText(23, 3, 34), c.heading) << c.name;
    EXPECT_EQ(MarkerRow(), c.markerRow) << c.name;
  }
}

// E on line 3 of page 2 of dictionary 3 edits field 13 of dictionary 3,
// and the page shows it.
TEST(EditDictionaries, EEditsTheFieldUnderTheMarker) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Extended(NextDictionaryKey).Extended(NextDictionaryKey).Extended(ScanCode::PgDn);
  script.Extended(ScanCode::Down).Extended(ScanCode::Down);
  // The five x keys step the type from STRING over INTEGER, REAL, BOOLEAN and USR_DATA1 to
  // USR_DATA2. A record type asks nothing further, so the X after it already leaves the editor.
  script.Text("Eowner\rxxxxx\r").Text("X");  // a record of dictionary 2
  DesignBlock design = NewDesign();
  EditDictionaries(design.DataDictionary);
  const DictionaryField& field = design.DataDictionary.Field(3, 13);
  EXPECT_EQ(field.Name.str(), "OWNER");
  EXPECT_EQ(field.Type, FieldRecordOfDictionary2);
  EXPECT_EQ(ScreenText(5, 8, 32), "OWNER_______________   USR_DATA2");
  EXPECT_EQ(Crt().Foreground(), 15);
}

TEST(BuildDictionaryMenu, WritesTheReportAndLeavesOnQ) {
  testing::TempFolder folder;
  InstallScriptedConsole().Text("2Q");
  DesignBlock design = NewDesign();
  BuildDictionaryMenu(design.DataDictionary);
  // The 13 bytes are the form feed and the 12 characters after it, which keeps the rest of the
  // heading out of the comparison.
  EXPECT_EQ(testing::ReadFileBytes("DATADICT.REP").substr(0, 13), "\f* KOVRA V1.2");
  EXPECT_EQ(ScreenText(25, 6, 32), "KOVRA V1.2 BUILD DICTIONARY MENU");
}

}  // namespace
}  // namespace kovra

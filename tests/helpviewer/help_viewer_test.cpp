#include "helpviewer/help_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/helpviewer/help_page_cases.h"

namespace kovra {
namespace {

using testing::AllHelpPages;
using testing::HelpPageCase;
using testing::MenuTitleOnScreen;
using testing::ScreenText;

// Runs the viewer until the script runs out; true when it was still waiting
// for a key then, false when it had ended.
bool RunsOutOfKeys() {
  try {
    HelpViewer();
    return false;
  } catch (const ScriptExhausted&) {
    return true;
  }
}

TEST(HelpViewer, ReturnOrEscapeOnTheMainHelpMenuEndsIt) {
  for (std::uint8_t key : {std::uint8_t{'R'}, std::uint8_t{'r'}, std::uint8_t{27}}) {
    ScriptedBackend& keys = InstallScriptedConsole();
    keys.Key(key);
    EXPECT_FALSE(RunsOutOfKeys()) << int{key};
    EXPECT_EQ(keys.KeysLeft(), 0u);
    // The screen is left as it stands: the workbench redraws its own menu.
    EXPECT_EQ(MenuTitleOnScreen(), testing::kMainHelp);
  }
}

TEST(HelpViewer, RunsWithItsOwnFixedSwitches) {
  ScriptedBackend& keys = InstallScriptedConsole();
  keys.SetBreakCheck(true);
  Crt().SetDirectVideo(false);
  keys.Escape();
  HelpViewer();
  EXPECT_FALSE(keys.BreakCheck());
  EXPECT_TRUE(Crt().DirectVideo());
  EXPECT_TRUE(Crt().SnowCheck());
}

struct SubMenuCase {
  char Key;
  std::string_view Title;
  std::uint8_t Leave;
};

TEST(HelpViewer, EscapeOrReturnOnASubMenuGoesBackToTheMainHelpMenu) {
  for (SubMenuCase c : {SubMenuCase{'1', testing::kProjectHelp, 27}, SubMenuCase{'1', testing::kProjectHelp, 'R'},
                        SubMenuCase{'2', testing::kEditorHelp, 27}, SubMenuCase{'2', testing::kEditorHelp, 'r'}}) {
    SCOPED_TRACE(std::string(c.Title) + " left with " + std::to_string(c.Leave));
    InstallScriptedConsole().Key(static_cast<std::uint8_t>(c.Key));
    ASSERT_TRUE(RunsOutOfKeys());
    EXPECT_EQ(MenuTitleOnScreen(), c.Title);

    InstallScriptedConsole().Key(static_cast<std::uint8_t>(c.Key)).Key(c.Leave);
    ASSERT_TRUE(RunsOutOfKeys());
    EXPECT_EQ(MenuTitleOnScreen(), testing::kMainHelp);

    // The main help menu is a full pass again: one more Escape ends the viewer.
    InstallScriptedConsole().Key(static_cast<std::uint8_t>(c.Key)).Key(c.Leave).Escape();
    EXPECT_FALSE(RunsOutOfKeys());
  }
}

class EveryPageFromItsMenu : public ::testing::TestWithParam<HelpPageCase> {};

TEST_P(EveryPageFromItsMenu, ShowsThePageAndGoesBackAfterAnyKey) {
  const HelpPageCase& c = GetParam();
  const HelpPage& page = c.Page();

  InstallScriptedConsole().Text(c.Keys);
  ASSERT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenText(page.TitleColumn, page.TitleRow, page.Title.size()), page.Title);

  // Alt-M is the extended code 0, 50, and 50 is the character "2": a page
  // that read only the first code would hand "2" to the menu.
  ScriptedBackend& keys = InstallScriptedConsole();
  keys.Text(c.Keys).Extended(ScanCode::AltLetter('M'));
  ASSERT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(keys.KeysLeft(), 0u);
  EXPECT_EQ(MenuTitleOnScreen(), c.MenuTitle);

  InstallScriptedConsole().Text(c.Keys).Key('x');
  ASSERT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(MenuTitleOnScreen(), c.MenuTitle);
}

INSTANTIATE_TEST_SUITE_P(HelpPages, EveryPageFromItsMenu, ::testing::ValuesIn(AllHelpPages()), testing::PageCaseName);

}  // namespace
}  // namespace kovra

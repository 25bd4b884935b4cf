/*
 * Checks a yes/no question asked at a fixed place on the screen, running each key once with the
 * answer echoed and once silent.
 */
#include "shell/yes_no_prompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using testing::ScreenText;

TEST(YesNoPrompt, OnlyYAnswersYesAndTheKeyIsEchoedUpperCased) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> key;
    bool yes;
    char echoed;  // what stands after the question; a blank when nothing
  };
  const Case cases[] = {
      {"y", [](ScriptedBackend& s) { s.Text("y"); }, true, 'Y'},
      {"Y", [](ScriptedBackend& s) { s.Text("Y"); }, true, 'Y'},
      {"n", [](ScriptedBackend& s) { s.Text("n"); }, false, 'N'},
      {"an extended key with the code of Y", [](ScriptedBackend& s) { s.Extended('Y'); }, false, ' '},
      {"F1", [](ScriptedBackend& s) { s.Extended(ScanCode::F1); }, false, ' '},
  };
  for (const Case& c : cases) {
    for (AnswerEcho echo : {AnswerEcho::Echoed, AnswerEcho::Silent}) {
      ScriptedBackend& script = InstallScriptedConsole();
      c.key(script);
      EXPECT_EQ(YesNoPromptAt(20, 12, "Done (Y/N) ?", echo), c.yes) << c.name;
      // Thirteen columns take in the twelve characters of the question and the cell after it,
      // column 32, where the echo stands.
      EXPECT_EQ(ScreenText(20, 12, 13), std::string("Done (Y/N) ?") + (echo == AnswerEcho::Echoed ? c.echoed : ' '))
          << c.name;
    }
  }
}

}  // namespace
}  // namespace kovra

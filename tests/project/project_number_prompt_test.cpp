/*
 * Types an answer at the project number prompt and checks what comes back: the number without its
 * sign if it lies from 1 to the count, otherwise nothing.
 */
#include "project/project_number_prompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/scripted_console.h"

namespace kovra {
namespace {

std::optional<int> Answered(const std::string& typed, int count) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text(typed).Enter();
  return AskProjectNumber("*** LOADING A PROJECT ***", "LOAD WHAT NUMBER ? ", count);
}

TEST(AskProjectNumber, RulesOfTheLoadAndKillPrompts) {
  struct Case {
    const char* answer;
    std::optional<int> number;
  };
  const int stored = 5;
  // Blanks before the number are accepted and blanks after it are not. With five stored, 5 and 6
  // lie on either side of the limit.
  const Case cases[] = {
      {"2", 2},
      {"-2", 2},
      {"+2", 2},
      {"5", 5},
      {"-5", 5},
      {"00003", 3},
      {" 2", 2},
      {"  -4", 4},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"-0", std::nullopt},
      {"6", std::nullopt},
      {"-6", std::nullopt},
      {"99999", std::nullopt},
      {"2x", std::nullopt},
      {"abc", std::nullopt},
      {"2 ", std::nullopt},
      {"2.0", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Answered(c.answer, stored), c.number) << '"' << c.answer << '"';
}

TEST(AskProjectNumber, LargestFiveCharacterNumbersAndTheScreen) {
  EXPECT_EQ(Answered("99999", 99999), 99999);
  // The sign takes one of the five characters, which leaves four digits.
  EXPECT_EQ(Answered("-9999", 99999), 9999);
  EXPECT_EQ(Answered("32768", 40000), 32768);
  // The screen is that of the last call, with its count of 40000.
  EXPECT_EQ(Crt().RowText(2).substr(0, 51), "THE AVAILABLE PROJECT NUMBERS ARE FROM (0 - 40000).");
  EXPECT_EQ(Crt().RowText(4).substr(0, 24), "LOAD WHAT NUMBER ? 32768");
}

}  // namespace
}  // namespace kovra

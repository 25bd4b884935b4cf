#include <gtest/gtest.h>

#include <optional>

#include "project/project_number_prompt.h"

namespace kovra {
namespace {

TEST(ProjectNumberFromAnswer, RulesOfTheLoadAndKillPrompts) {
  struct Case {
    const char* answer;
    std::optional<int> number;
  };
  const int stored = 5;
  const Case cases[] = {
      {"2", 2},         {"-2", 2},         {"+2", 2},       {"5", 5},           {"-5", 5},
      {"00003", 3},     {"", std::nullopt}, {"0", std::nullopt}, {"-0", std::nullopt},
      {"6", std::nullopt}, {"-6", std::nullopt}, {"99999", std::nullopt}, {"-9999", std::nullopt},
      {"2x", std::nullopt}, {"x2", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt},
      {"--2", std::nullopt}, {"+-2", std::nullopt}, {" 2", std::nullopt}, {"2 ", std::nullopt},
      {"2.0", std::nullopt}, {"1e1", std::nullopt}, {"$1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ProjectNumberFromAnswer(c.answer, stored), c.number) << '"' << c.answer << '"';
}

TEST(ProjectNumberFromAnswer, LargestFiveCharacterNumbersDoNotOverflow) {
  EXPECT_EQ(ProjectNumberFromAnswer("99999", 99999), 99999);
  EXPECT_EQ(ProjectNumberFromAnswer("-9999", 99999), 9999);
  EXPECT_EQ(ProjectNumberFromAnswer("32768", 40000), 32768);
  EXPECT_EQ(ProjectNumberFromAnswer("65537", 40000), std::nullopt);
}

}  // namespace
}  // namespace kovra

/*
 * Checks record numbers in two steps: the parser alone on a table of texts, then the whole entry
 * on scripted keys. ReadRecordNumber works on a text the caller keeps, so one entry can start from
 * what the last one left, and gives the number separately.
 */
#include "shell/number_entry.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/scripted_console.h"

namespace kovra {
namespace {

// Folds the parser's result and its number into one value, so that a table row can expect either a
// number or a refusal.
std::optional<long> Parsed(const char* text) {
  long number = -1;
  if (!ParseRecordNumber(text, number)) return std::nullopt;
  return number;
}

TEST(RecordNumber, SignDroppedLeadingBlanksSkippedOnlyWholeNumbersValid) {
  struct Case {
    const char* text;
    std::optional<long> number;
  };
  const Case cases[] = {
      {"7", 7},
      {"-3", 3},
      {"+12", 12},
      {"00042", 42},
      {"0", 0},
      {"-0", 0},
      {"99999", 99999},
      {" 2", 2},
      {"   -2", 2},
      {"    5", 5},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"abc", std::nullopt},
      {"1a", std::nullopt},
      {"x2", std::nullopt},
      {"--2", std::nullopt},
      {"+-2", std::nullopt},
      {"- 2", std::nullopt},
      {"2 ", std::nullopt},
      {"1 2", std::nullopt},
      {"1.5", std::nullopt},
      {"1e1", std::nullopt},
      {"$1", std::nullopt},
      {"\t2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.text), c.number) << '"' << c.text << '"';
}

TEST(RecordNumber, ReadAtTheCursorInAFieldOfFive) {
  ScriptedBackend& script = InstallScriptedConsole();
  RecordNumberText text;
  long number = 0;
  script.Text(" -42\r");
  EXPECT_TRUE(ReadRecordNumber(text, number));
  EXPECT_EQ(number, 42);
  // Enter alone keeps what the field held.
  number = 0;
  // The number was set to 0 first, so 42 can only come from the kept text.
  script.Enter();
  EXPECT_TRUE(ReadRecordNumber(text, number));
  EXPECT_EQ(number, 42);
  // A sixth character ends the entry with the five before it.
  script.Text("123456");
  // Typing replaces the kept text instead of adding to it, and the 6 is used up although it is not
  // stored.
  EXPECT_TRUE(ReadRecordNumber(text, number));
  EXPECT_EQ(number, 12345);
  EXPECT_EQ(script.KeysLeft(), 0u);
}

}  // namespace
}  // namespace kovra

/*
 * Checks the parser that turns notation such as "<C-PgUp>" into key strokes, once on a mixed
 * string and once on malformed ones.
 */
#include "harness/key_notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kovra::e2e {
namespace {

TEST(KeyNotation, SplitsTextAndNamedKeys) {
  auto strokes = ParseKeyNotation("P<Enter>ab<lt>c<C-PgUp><F10>");
  ASSERT_EQ(strokes.size(), 5u);
  EXPECT_EQ(strokes[0].text, "P");
  EXPECT_EQ(strokes[1].key, Key::Enter);
  // "<lt>" stands for a literal '<' and joins the text around it, so "ab<lt>c" is one text stroke.
  EXPECT_EQ(strokes[2].text, "ab<c");
  EXPECT_EQ(strokes[3].key, Key::PageUp);
  EXPECT_EQ(strokes[3].modifiers, Modifier::Ctrl);
  EXPECT_EQ(strokes[4].kind, KeyStroke::Kind::Function);
  EXPECT_EQ(strokes[4].function, 10);
}

TEST(KeyNotation, RejectsWhatItCannotRead) {
  for (const char* bad : {"<Dwon>", "<F13>", "<F0>", "<x>", "a<Enter", "<C-Foo>"}) {
    EXPECT_THROW(ParseKeyNotation(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace kovra::e2e

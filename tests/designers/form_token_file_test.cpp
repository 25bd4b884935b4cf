/*
 * Checks that form tokens read from disk are made usable before the form editor draws or saves
 * them. MakeFormTokenSafe is tried first on single damaged tokens, then ReadFormTokenFile on a
 * file that is too long, and last a whole FormExcelerator run on random bytes. Tokens are compared
 * byte for byte through BytesOf, so a change in an unused byte counts too. Files go by bare names,
 * so a TempFolder has to exist before the first write.
 */
#include "designers/form_token_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/console.h"
#include "designers/form_drawing.h"
#include "designers/form_excelerator.h"
#include "tests/designers/designer_fixtures.h"

namespace kovra {
namespace {

using namespace kovra::testing;

// One stored token and what has to come of it: the exact repaired token, or nothing when it can't
// be repaired.
struct DamageCase {
  const char* name;
  FormToken stored;
  std::optional<FormToken> kept;  // nullopt: left out
};

// Writes the length byte behind the string's back, so the token can claim more text than it was
// given; the characters themselves stay as they are.
FormToken WithLength(FormToken token, std::uint8_t length) {
  token.Text.Bytes()[0] = length;
  return token;
}

FormToken WithHead(FormToken token, std::uint8_t dataField, std::uint8_t kind) {
  token.DataField = dataField;
  token.Kind = kind;
  return token;
}

TEST(FormTokenFile, DamagedTokensArePutRightOrLeftOut) {
  const FormToken colourAtAPlace = [] {
    FormToken token = ColourToken(FormTextColour, 14);
    token.X = 5;
    token.Y = 6;
    return token;
  }();
  // Places are moved to the nearest legal one, columns 1 to 80 and rows 1 to 23, while a token
  // with an unusable kind, field row or dictionary is refused. Box corners need both repairs: rows
  // 30 and 2 become 23 and 2, then change places to give 2 and 23.
  const DamageCase cases[] = {
      {"a sound text stays as it is", TextToken(5, 6, "HI"), TextToken(5, 6, "HI")},
      {"column 0 becomes 1", TextToken(0, 6, "HI"), TextToken(1, 6, "HI")},
      {"column 200 becomes 80", TextToken(200, 6, "HI"), TextToken(80, 6, "HI")},
      {"row 25 becomes 23", TextToken(5, 25, "HI"), TextToken(5, 23, "HI")},
      {"row 0 becomes 1", TextToken(5, 0, "HI"), TextToken(5, 1, "HI")},
      {"a length byte of 200 is cut to 80", WithLength(TextToken(5, 6, "HI"), 200),
       WithLength(TextToken(5, 6, "HI"), 80)},
      {"box corners put in order", BoxToken(30, 12, 10, 5), BoxToken(10, 5, 30, 12)},
      {"box corners kept on the form", BoxToken(0, 30, 90, 2, true), BoxToken(1, 2, 80, 23, true)},
      {"a field off the form comes back", FieldToken(81, 24, NameRow, "NAME"), FieldToken(80, 23, NameRow, "NAME")},
      {"a first byte of 7 is a data field", WithHead(FieldToken(3, 4, NameRow, "NAME"), 7, 9),
       FieldToken(3, 4, NameRow, "NAME")},
      {"a field of row 21 is left out", FieldToken(3, 4, 21, "X"), std::nullopt},
      {"a field of row 0 is left out", FieldToken(3, 4, 0, "X"), std::nullopt},
      {"a field of dictionary 4 is left out", FieldToken(3, 4, NameRow, "X", 4), std::nullopt},
      {"kind 0 is left out", WithHead(TextToken(3, 4, "X"), 0, 0), std::nullopt},
      {"kind 7 is left out", WithHead(TextToken(3, 4, "X"), 0, 7), std::nullopt},
      {"kind 255 is left out", WithHead(TextToken(3, 4, "X"), 0, 255), std::nullopt},
      {"a colour stands at no place", colourAtAPlace, ColourToken(FormTextColour, 14)},
  };
  for (const DamageCase& c : cases) {
    FormToken token = c.stored;
    const bool kept = MakeFormTokenSafe(token);
    // This has to stop the test on a mismatch, because the comparison below dereferences c.kept.
    ASSERT_EQ(kept, c.kept.has_value()) << c.name;
    if (kept) {
      EXPECT_EQ(BytesOf(std::vector{token}), BytesOf(std::vector{*c.kept})) << c.name;
    }
  }
}

TEST(FormTokenFile, ReadsAtMost200TokensAndNoPartialOne) {
  TempFolder folder;
  std::vector<FormToken> stored;
  for (int i = 0; i < 250; ++i) stored.push_back(TextToken(1 + i % 80, 1 + i % 23, "T"));
  stored[10] = WithHead(stored[10], 0, 99);  // left out
  WriteFileBytes("FORM.TKN", BytesOf(stored) + "partial");
  const std::vector<FormToken> read = ReadFormTokenFile("FORM.TKN");
  // The limit counts stored records, not kept ones: 200 are taken and number 10 is dropped, which
  // leaves 199. Counting kept tokens would give 200 and end on stored[200] with X 41 instead of
  // stored[199] with X 40.
  ASSERT_EQ(read.size(), 199u);
  EXPECT_EQ(read[9].X, stored[9].X);
  EXPECT_EQ(read[10].X, stored[11].X);
  EXPECT_EQ(read.back().X, stored[199].X);
}

// Whatever bytes a token file holds, the form is loaded, replayed and saved
// again without a write outside the screen or the token list (the sanitizer
// build watches), and what is saved is sound.
TEST(FormTokenFile, AFileOfRandomBytesIsReplayedAndSavedSound) {
  const DesignBlock design = FixtureDesign();
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    TempFolder folder;
    std::string bytes(static_cast<std::size_t>(random() % (260 * sizeof(FormToken))), '\0');
    // About one byte in eight is drawn from 0 to 9, so small values turn up more often than in
    // evenly spread bytes. The fixed seed makes each run see the same files.
    for (char& byte : bytes) byte = static_cast<char>(random() % 8 == 0 ? random() % 10 : random());
    WriteFileBytes("FORM.TKN", bytes);
    ScriptedBackend& script = InstallScriptedConsole();
    script.Extended(ScanCode::CtrlPgDn).Extended(ScanCode::F8).Extended(ScanCode::Up).Enter();
    script.Extended(ScanCode::CtrlPgUp).Extended(ScanCode::F7).Extended(ScanCode::F10);
    FormExcelerator(ModuleFile("FORM"), design, 1);
    const std::vector<FormToken> saved = RecordsOnDisk<FormToken>("FORM.TKN");
    EXPECT_LE(saved.size(), 200u);
    for (FormToken token : saved) {
      // MakeFormTokenSafe changes its argument, so a copy is kept. A sound token must pass through
      // it unchanged.
      const FormToken before = token;
      EXPECT_TRUE(MakeFormTokenSafe(token)) << "round " << round;
      EXPECT_EQ(BytesOf(std::vector{token}), BytesOf(std::vector{before})) << "round " << round;
    }
    // Tokens may stand on rows 1 to 23 only, so the co-ordinates line on row 24 has to survive
    // whatever they draw.
    EXPECT_TRUE(Crt().RowText(24).starts_with("Co-ords= (")) << "round " << round;
  }
}

}  // namespace
}  // namespace kovra

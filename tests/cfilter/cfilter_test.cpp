#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/cfilter/reference_filter.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

struct FilterCase {
  std::string Name;
  std::string Input;
  std::string Output;
};

void PrintTo(const FilterCase& filterCase, std::ostream* out) { *out << filterCase.Name; }

ProgramRun RunCfilter(const std::string& input, ProgramOptions options = {}) {
  TempFolder folder;
  WriteFileBytes("input", input);
  options.StdinPath = (folder.Path() / "input").string();
  return RunProgram(CFILTER_PROGRAM, {}, options);
}

// Input block size of the reader: the last cases put a pair and a keyword
// across the end of the first block.
constexpr std::size_t kBlock = 256 * 1024;

const std::vector<FilterCase> kCases = {
    // The character table, rule by rule.
    {"TabBecomesTwoBlanks", "\tx = 1;\n", "  x := 1;\r\n"},
    {"QuoteBecomesApostrophe", "\"hi\"", "'hi'"},
    {"BracesBecomeBeginEnd", "{ }", "BEGIN END;"},
    {"DoubleEqualsBecomesEquals", "if (a == b)\n", "if (a = b)\r\n"},
    {"EqualsBecomesAssignment", "i = i + 1;\n", "i := i + 1;\r\n"},
    {"ComparisonsPassUntouched", "x <= y and x >= y <> << >>\n", "x <= y and x >= y <> << >>\r\n"},
    {"NotEqualsBecomesAngles", "while (i != 10) {\n", "WHILE (i <> 10) BEGIN\r\n"},
    {"LoneBangStays", "!x", "!x"},
    {"AndAndCarriesTwoBlanks", "a && b || c\n", "a AND   b OR   c\r\n"},
    {"LoneAmpersandAndBarStay", "&x |y", "&x |y"},
    {"EmptyParenthesesVanish", "main()\n", "main\r\n"},
    {"ParametersStay", "f(x)", "f(x)"},
    {"CommentMarksBecomeBraces", "/* note */\n", "{ note }\r\n"},
    {"LoneSlashAndStarStay", "a / b * c", "a / b * c"},
    {"OtherBytesUnchanged", "a[1] + b-2; 5%3 'c' 0_9\n", "a[1] + b-2; 5%3 'c' 0_9\r\n"},
    // The byte looked at is written unchanged, through neither table.
    {"LookedAtTabStaysTab", "=\t<\t", ":=\t<\t"},
    {"LookedAtBraceStaysBrace", "<{(}!{", "<{(}!{"},
    {"LookedAtQuoteStaysQuote", "printf(\"x\")", "writeln(\"x')"},
    {"LookedAtLetterStartsNoIdentifier", "=printf (while", ":=printf (while"},
    {"LookedAtLineFeedStillGetsCarriageReturn", "=\n", ":=\r\n"},
    // Keywords: whole, case-sensitive identifiers of letters only.
    {"KeywordsTranslated", "while scanf printf", "WHILE readln writeln"},
    {"KeywordsMatchWholeIdentifiersOnly", "Printf, myprintf whilex", "Printf, myprintf whilex"},
    {"DigitAndUnderscoreEndAnIdentifier", "printf2 _while_", "writeln2 _WHILE_"},
    {"HighLettersArePartOfIdentifiers", "\xC1while while\xE1 \xA0while", "\xC1while while\xE1 \xA0WHILE"},
    {"RunLongerThanTheBufferIsNoKeyword", std::string(99, 'x') + "while", std::string(99, 'x') + "while"},
    {"IdentifierAtEndOfInput", "x = printf", "x := writeln"},
    // The DOS text streams.
    {"CrLfStaysCrLf", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"LoneCarriageReturnDropped", "a\rb", "ab"},
    {"CarriageReturnDroppedBeforeTranslation", "=\r=(\r)whi\rle", "=WHILE"},
    {"CtrlZEndsTheInput", "a = b\x1a; lost\n", "a := b"},
    {"CtrlZWhereNextByteIsNeeded", "(\x1a)", "("},
    {"EndAfterEquals", "x =", "x :="},
    {"EndAfterParenthesis", "f(", "f("},
    {"NulBytesPassThrough", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"EmptyInput", "", ""},
    {"PairAcrossBlocks", std::string(kBlock - 1, ' ') + "!= x", std::string(kBlock - 1, ' ') + "<> x"},
    {"KeywordAcrossBlocks", std::string(kBlock - 2, ' ') + "while", std::string(kBlock - 2, ' ') + "WHILE"},
    {"KeywordEndedByTheLastByteOfABlock", std::string(kBlock - 7, ' ') + "printf(x)",
     std::string(kBlock - 7, ' ') + "writeln(x)"},
    {"CarriageReturnsAcrossBlocks", std::string(kBlock - 1, ' ') + "=\r\r=\r\nprintf\r",
     std::string(kBlock - 1, ' ') + "=\r\nwriteln"},
};

class CfilterTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CfilterTable, RewritesInputAsTheTableSays) {
  const ProgramRun run = RunCfilter(GetParam().Input);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out, GetParam().Output);
}

INSTANTIATE_TEST_SUITE_P(Cases, CfilterTable, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.Name; });

// Where the program splits its work: it reads blocks of kBlock bytes and
// looks at kMask bytes at a time.
constexpr std::size_t kMask = 64;

const std::vector<FilterCase> kSplitCases = {
    {"KeywordEndsAtBlockEnd", std::string(kBlock - 5, ' ') + "while x", std::string(kBlock - 5, ' ') + "WHILE x"},
    {"IdentifierEndsAtBlockEnd", std::string(kBlock - 4, ' ') + "whilex", std::string(kBlock - 4, ' ') + "whilex"},
    {"CrLfSplitByBlockEnd", std::string(kBlock - 1, 'x') + "\r\nprintf", std::string(kBlock - 1, 'x') + "\r\nwriteln"},
    {"CtrlZInsideAnIdentifier", "x = whi\x1ale", "x := whi"},
    {"CtrlZRightAfterAKeyword", "scanf\x1a(x)", "readln"},
    {"RuleConsumesFirstByteOfNextMask", std::string(kMask - 1, ' ') + "=\n", std::string(kMask - 1, ' ') + ":=\r\n"},
    {"KeywordAcrossMasks", std::string(kMask - 3, ' ') + "printf(x)", std::string(kMask - 3, ' ') + "writeln(x)"},
    // The letter that a rule consumes starts no identifier, so a keyword may
    // follow it directly.
    {"KeywordAfterAConsumedLetter", "(xwhile", "(xWHILE"},
    {"ConsumedLetterAtMaskEndBeforeKeyword", std::string(kMask - 2, ' ') + "(xwhile",
     std::string(kMask - 2, ' ') + "(xWHILE"},
    // In a run of rules that look ahead every other one acts.
    {"RunsOfRulesTakeTurns", "((() (()", "(( (()"},
    {"RewrittenBytesInARow", "\n\t\t{}\"\"{", "\r\n    BEGINEND;''BEGIN"},
    {"LongRunWithoutEvents", std::string(300, 'x') + "=" + std::string(200, '0'),
     std::string(300, 'x') + ":=" + std::string(200, '0')},
};

INSTANTIATE_TEST_SUITE_P(Splits, CfilterTable, ::testing::ValuesIn(kSplitCases),
                         [](const auto& test) { return test.param.Name; });

// Text with each pattern placed to start at every distance, up to its
// length and a few more bytes, before the end of each stretch of period
// bytes. Distances count the bytes left once the carriage returns are
// dropped when dropped is true, the bytes as read otherwise.
std::string PatternsAcrossSplits(const std::vector<std::string>& patterns, std::size_t period, std::size_t extra,
                                 bool dropped) {
  std::string text;
  std::size_t counted = 0;
  for (const std::string& pattern : patterns) {
    for (std::size_t before = 0; before <= pattern.size() + extra; ++before) {
      const std::size_t start = (counted + before + period - 1) / period * period - before;
      text.append(start - counted, ' ');
      text += pattern;
      counted = start + pattern.size() - (dropped ? std::count(pattern.begin(), pattern.end(), '\r') : 0);
    }
  }
  return text;
}

void ExpectSameAsReference(const std::string& input) {
  const ProgramRun run = RunCfilter(input);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::string expected = ReferenceFilter(input);
  const auto [got, wanted] = std::mismatch(run.Out.begin(), run.Out.end(), expected.begin(), expected.end());
  EXPECT_TRUE(got == run.Out.end() && wanted == expected.end())
      << "first difference at output byte " << (got - run.Out.begin()) << " of " << run.Out.size() << " ("
      << expected.size() << " expected)";
}

const std::vector<std::string> kSplitPatterns = {
    "while",   "printf(x)", "(xwhile", "=printf", "((()",    "(((x",   "=\n",  "!=",  "&&",        "||",
    "/* c */", "\n\t\t\t",  "{{}}\"",  "=\r=",    "whi\rle", "a\r\nb", "x<=y", "(\t", "\xc1while", "=\r\n",
};

TEST(Cfilter, MatchesTheReferenceAcrossMasks) {
  ExpectSameAsReference(PatternsAcrossSplits(kSplitPatterns, kMask, 2, true));
}

TEST(Cfilter, MatchesTheReferenceAcrossReadBlocks) {
  // A block is handled up to a few bytes before its end, so that a keyword
  // and the byte after it are seen whole: the places reach past those.
  ExpectSameAsReference(PatternsAcrossSplits({"(xwhile", "=\r=", "\r\n", "((()"}, kBlock, 7, false));
}

TEST(Cfilter, MatchesTheReferenceOnDenseRandomText) {
  const std::string alphabet = "\t\n\r\"{}=<>!&|()/*; x1\xc1whilescanfprintf";
  std::mt19937 random(12);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string input;
  while (input.size() < 3 * kBlock) input += alphabet[pick(random)];
  ExpectSameAsReference(input);
}

TEST(Cfilter, FullDiskIsReported) {
  ProgramOptions options;
  options.StdoutPath = "/dev/full";
  const ProgramRun run = RunCfilter("x = 1;\n", options);
  EXPECT_NE(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "cfilter: not able to write standard output: No space left on device.\n");
}

TEST(Cfilter, UnreadableInputIsReported) {
  ProgramOptions options;
  options.StdinPath = std::filesystem::temp_directory_path().string();
  const ProgramRun run = RunProgram(CFILTER_PROGRAM, {}, options);
  EXPECT_NE(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "cfilter: not able to read standard input: Is a directory.\n");
}

TEST(Cfilter, ArgumentsAreRefusedWithUsage) {
  const ProgramRun run = RunProgram(CFILTER_PROGRAM, {"main.c"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "      Use:  cfilter <infile >outfile\n");
}

}  // namespace
}  // namespace kovra::testing

/*
 * Merges hand-changed and newly generated versions of one fixed base text and compares the result
 * byte for byte. The same table of cases is used twice: once against results written out here, and
 * once against what git merge-file makes of the same three texts. The first pins the wanted text,
 * the second shows that the expectations agree with an independent merge. A separate test covers
 * input that is refused because it is not text.
 */
#include "codegen/hand_merge.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

// CR LF lines.
std::string Lines(std::initializer_list<std::string_view> lines) {
  // Every line gets its CR LF, the last one too, so no case here covers a text whose last line is
  // unterminated.
  std::string text;
  for (const std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// A unit as the generator wrote it, with code page 437 bytes (a box corner,
// an accented letter) that must come through byte for byte.
const std::string Base =
    Lines({"PROCEDURE Calculate;", "Begin ", "     { * Add the prices * }", "     { * Sum \xC9\xCD\xBB * }",
           "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }", "End; "});

// The base is not part of a row: Yours and Generated are both read as changes to the shared Base,
// so a change to Base alters the meaning of every row.
struct MergeCase {
  const char* Name;
  std::string Yours;
  std::string Generated;
  std::string Expected;
  int Conflicts;
};

// Trailing spaces count. Base ends with "End; ", so in the case of two clashes "END;" and "End;"
// are both changes to that line and make the second conflict; with the space kept, the generated
// side would be unchanged there. In the first case four untouched lines lie between the changed
// comment and the added statement, which keeps the two changes apart. A hex escape takes in all
// hex digits after it, so the character that follows one must not be such a digit.
const MergeCase Cases[] = {
    {"HandCodeAndAChangedCommentLineBothKept",
     Lines({"PROCEDURE Calculate;", "Begin ", "     { * Add the prices * }", "     { * Sum \xC9\xCD\xBB * }",
            "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }",
            "     TOTAL := TOTAL + PRICE; { r\x82sum\x82 }", "End; "}),
     Lines({"PROCEDURE Calculate;", "Begin ", "     { * Add every price * }", "     { * Sum \xC9\xCD\xBB * }",
            "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }", "End; "}),
     Lines({"PROCEDURE Calculate;", "Begin ", "     { * Add every price * }", "     { * Sum \xC9\xCD\xBB * }",
            "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }",
            "     TOTAL := TOTAL + PRICE; { r\x82sum\x82 }", "End; "}),
     0},
    {"UntouchedTakesTheNewText", Base, Lines({"PROCEDURE Calculate;", "Begin ", "End; "}),
     Lines({"PROCEDURE Calculate;", "Begin ", "End; "}), 0},
    {"TheSameChangeOnBothSidesIsTakenOnce", Lines({"PROCEDURE Calculate;", "Begin ", "End; "}),
     Lines({"PROCEDURE Calculate;", "Begin ", "End; "}), Lines({"PROCEDURE Calculate;", "Begin ", "End; "}), 0},
    {"OneLineChangedOnBothSidesIsAConflict",
     Lines({"PROCEDURE Calculate;", "Begin ", "     TOTAL := 0;", "     { * Sum \xC9\xCD\xBB * }",
            "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }", "End; "}),
     Lines({"PROCEDURE Calculate;", "Begin ", "     { * Add every price * }", "     { * Sum \xC9\xCD\xBB * }",
            "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }", "End; "}),
     Lines({"PROCEDURE Calculate;", "Begin ", "<<<<<<< your changes", "     TOTAL := 0;",
            "=======", "     { * Add every price * }", ">>>>>>> generated", "     { * Sum \xC9\xCD\xBB * }",
            "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }", "End; "}),
     1},
    {"TwoClashesApartAreTwoConflicts",
     Lines({"PROCEDURE Calc;", "Begin ", "     { * Add the prices * }", "     { * Sum \xC9\xCD\xBB * }",
            "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }", "END;"}),
     Lines({"PROCEDURE Compute;", "Begin ", "     { * Add the prices * }", "     { * Sum \xC9\xCD\xBB * }",
            "     { * Round to cents * }", "     { * Print the total * }", "     { * Keep it * }", "End;"}),
     Lines({"<<<<<<< your changes", "PROCEDURE Calc;", "=======", "PROCEDURE Compute;", ">>>>>>> generated", "Begin ",
            "     { * Add the prices * }", "     { * Sum \xC9\xCD\xBB * }", "     { * Round to cents * }",
            "     { * Print the total * }", "     { * Keep it * }", "<<<<<<< your changes", "END;", "=======", "End;",
            ">>>>>>> generated"}),
     2},
};

// Adds nothing of its own; it lets both parameterised tests below run over the same rows.
class Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merge, KeepsTheHandChangesWithTheNewText) {
  const HandMerge merge = MergeHandChanges(Base, GetParam().Yours, GetParam().Generated);
  // Ends the test here when the merge was refused, since the text and the count mean nothing then.
  ASSERT_TRUE(merge.Merged);
  EXPECT_EQ(merge.Text, GetParam().Expected);
  EXPECT_EQ(merge.Conflicts, GetParam().Conflicts);
}

// git's own three-way merge of the same three files gives the same bytes,
// and its exit code is the number of conflicts.
TEST_P(Merge, IsWhatGitMergeFileGives) {
  // GIT_PROGRAM is set by the build. CMake's find_program leaves a value ending in -NOTFOUND when
  // it finds nothing, so both that and an empty value skip the test instead of failing it.
  const std::string git = GIT_PROGRAM;
  if (git.empty() || git.ends_with("-NOTFOUND")) GTEST_SKIP() << "git is not installed";
  TempFolder folder;
  WriteFileBytes("yours", GetParam().Yours);
  WriteFileBytes("base", Base);
  WriteFileBytes("generated", GetParam().Generated);
  // With -p the result goes to standard output and the file "yours" stays as it is. The labels are
  // given in the order of the files, and the first and third must match the words after the
  // markers in the expected texts, or every conflict case would differ.
  const ProgramRun run = RunProgram(
      git, {"merge-file", "-p", "-L", "your changes", "-L", "base", "-L", "generated", "yours", "base", "generated"});
  // git's error text is printed with a mismatch, because an exit code that is no conflict count
  // usually means that git could not do the merge at all.
  EXPECT_EQ(run.ExitCode, GetParam().Conflicts) << run.Err;
  EXPECT_EQ(MergeHandChanges(Base, GetParam().Yours, GetParam().Generated).Text, run.Out);
}

// The names go into the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Merge, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<MergeCase>& param) { return param.param.Name; });

// The parameterised tests are registered as Cases/Merge, so this plain test can use the name Merge
// without two fixture classes meeting in one suite.
TEST(Merge, TextWithANulByteIsNotMerged) {
  // The length is 7 + 1 + 6 = 14; without it the string would end before the zero byte and the
  // test would merge ordinary text. The generated side is good text, so the refusal comes from the
  // hand-changed side.
  const HandMerge merge = MergeHandChanges(Base, std::string("Begin\r\n\0End;\r\n", 14), Base + "{ new }\r\n");
  EXPECT_FALSE(merge.Merged);
  // A refused merge hands back no partial text.
  EXPECT_EQ(merge.Text, "");
}

}  // namespace
}  // namespace kovra::testing

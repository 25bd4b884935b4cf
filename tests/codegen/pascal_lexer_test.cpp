#include "tests/support/pascal_lexer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "codegen/generate_modules.h"
#include "codegen/types_unit.h"
#include "common/scripted_console.h"
#include "tests/codegen/corpus.h"
#include "tests/codegen/forty_modules.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

struct LexCase {
  const char* Source;
  std::vector<std::string> Strings;
  std::size_t Problems;
};

// The lexer that the fuzz targets judge generated sources with.
TEST(PascalLexer, SplitsStringsCommentsAndCodeAndFindsWhatIsBroken) {
  const LexCase cases[] = {
      {"Write ('it''s');\r\n", {"it's"}, 0},
      {"Write ('a'#13#10'b', #$1B);\r\n", {"a\r\nb", "\x1B"}, 0},
      {"{ a ' in a comment } (* and { here *) X;\r\n", {}, 0},
      {"Write ('open);\r\nX;\r\n", {"open);"}, 1},  // not closed on its line
      {"{ never closed\r\n", {}, 1},
      {"X; } Y;\r\n", {}, 1},                  // a closing brace in code
      {"X := \x82;\r\n", {}, 1},               // a code page 437 character in code
      {"Write ('a\x1A');\r\n", {"a\x1A"}, 1},  // Ctrl-Z, even in a string
      {"X;\n", {}, 1},                         // a bare line feed
  };
  for (const LexCase& c : cases) {
    const PascalLexing lexed = LexPascal(c.Source);
    EXPECT_EQ(lexed.Strings, c.Strings) << c.Source;
    EXPECT_EQ(lexed.Problems.size(), c.Problems) << c.Source << (lexed.Problems.empty() ? "" : lexed.Problems[0]);
  }
  EXPECT_TRUE(InOneString(LexPascal("Write ('x'#39'y');\r\n"), "x'y"));
  EXPECT_FALSE(InOneString(LexPascal("Write ('x'); Write ('y');\r\n"), "xy"));
}

void ExpectEveryGeneratedSourceWellFormed() {
  int sources = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() != ".PAS") continue;
    ++sources;
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(LexPascal(ReadFileBytes(name)).Problems, std::vector<std::string>{}) << name;
  }
  EXPECT_GT(sources, 10);
}

// Every generator writes sources the lexer takes as well-formed, the
// hostile texts of the corpus (apostrophes, braces, "*)", control
// characters) inside their strings and comments.
TEST(PascalLexer, TakesEveryGeneratedSourceOfTheCorpusAndOfFortyModules) {
  for (const auto build : {BuildCorpus, BuildFortyModules}) {
    TempFolder folder;
    InstallScriptedConsole();
    DesignFixture f;
    build(f);
    BuildTypesUnit(f.Design());
    GenerateModules(LoadDesignModel(f.Design()));
    ExpectEveryGeneratedSourceWellFormed();
  }
  TempFolder folder;
  InstallScriptedConsole();
  DesignFixture f;
  BuildCorpus(f);
  GenerateModules(LoadDesignModel(f.Design()));
  const PascalLexing form = LexPascal(ReadFileBytes("CUSTFORM.PAS"));
  EXPECT_TRUE(InOneString(form, "Customer's {form} *) 'x'"));
  EXPECT_TRUE(InOneString(form, std::string("bell\x07 esc\x1B end\x1A crlf\r\n")));
}

}  // namespace
}  // namespace kovra::testing

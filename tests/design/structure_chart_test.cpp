/*
 * Checks the chart of a module table as DOT text, as SVG laid out by Graphviz, and as a result of
 * CheckTree's disk answer. Most tests share one design whose box and arrow counts are known. The
 * DOT text is searched for exact pieces, while the SVG is read back as XML and its elements
 * counted by XPath.
 */
#include "design/structure_chart.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/program_search.h"
#include "design/module_tree.h"
#include "tests/design/design_test_support.h"

namespace kovra {
namespace {

using testing::NewDesign;
using testing::ReadFileBytes;
using testing::SetModule;
using testing::TempFolder;

// 1 -> {2, 3}; 2 and 3 both call 4; 4 -> 5 -> 6 -> ... -> 15 -> 4, a way
// back of 12 links that the circular-reference test does not count; 20 is
// filled in but called by nobody.
DesignBlock SharedChildAndLongCycle() {
  DesignBlock design = NewDesign();
  SetModule(design, 1, "MAIN", "MAINMENU", ModuleMenu, {2, 3});
  SetModule(design, 2, "ADDC", "ADDCUST", ModuleInput, {4});
  SetModule(design, 3, "LIST", "LISTCUST", ModuleOutput, {4, 4});
  for (int m = 4; m <= 15; ++m) {
    SetModule(design, m, "U" + std::to_string(m), "UNIT" + std::to_string(m), ModuleAlgorithm, {m == 15 ? 4 : m + 1});
  }
  SetModule(design, 20, "ORPHAN", "ORPHAN", ModuleReport);
  return design;
}

int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

TEST(StructureChartDot, OneBoxPerReachedModuleAndOneArrowPerParentAndChild) {
  const std::string dot = StructureChartDot(SharedChildAndLongCycle().ModuleTable);
  // rfind from position 0 can match only at the start, so this tests how the text begins.
  EXPECT_EQ(dot.rfind("digraph VTOC {\n", 0), 0u);
  EXPECT_EQ(Count(dot, "[label="), 15);  // modules 1..15; 20 is not reached
  EXPECT_EQ(Count(dot, "m20"), 0);
  // The \\n in these pieces is a backslash and an n, the line break of a DOT label, not a newline
  // byte.
  EXPECT_NE(dot.find("  m1 [label=\"MAINMENU\\nMAIN\\nMenu\"];\n"), std::string::npos);
  EXPECT_NE(dot.find("  m3 [label=\"LISTCUST\\nLIST\\nOutput\"];\n"), std::string::npos);
  // The shared child is one box with an arrow from each parent; 3 names it
  // twice and still has one arrow.
  EXPECT_EQ(Count(dot, " -> m4"), 3);  // from 2, from 3, and from 15 closing the cycle
  EXPECT_EQ(Count(dot, "  m3 -> m4"), 1);
  // Every arrow of the way 4 -> ... -> 15 -> 4 is marked, the others not.
  EXPECT_EQ(Count(dot, "[color=red"), 12);
  EXPECT_NE(dot.find("  m15 -> m4 [color=red"), std::string::npos);
  EXPECT_NE(dot.find("  m1 -> m2;\n"), std::string::npos);
  EXPECT_NE(dot.find("  m2 -> m4;\n"), std::string::npos);
}

TEST(StructureChartDot, CasesOfTheTable) {
  struct Case {
    const char* name;
    DesignBlock design;
    std::string expectedPiece;
  };
  const Case cases[] = {
      {"a new project is module 1 alone, with empty names", NewDesign(), "  m1 [label=\"\\n\\nMenu\"];\n}\n"},
      {"a module that calls itself has a marked arrow to itself",
       [] {
         DesignBlock design = NewDesign();
         SetModule(design, 1, "MAIN", "MAINMENU", ModuleMenu, {1});
         return design;
       }(),
       "  m1 -> m1 [color=red"},
      {"child numbers outside 1..40 name no module",
       [] {
         DesignBlock design = NewDesign();
         SetModule(design, 1, "MAIN", "MAINMENU", ModuleMenu, {41, 255, 2});
         return design;
       }(),
       "  m1 -> m2;\n}\n"},
      {"a quote, a backslash and control bytes of a name cannot leave the label",
       [] {
         DesignBlock design = NewDesign();
         // A bare quote would end the label early, and a bare backslash before an escaped quote
         // would undo the escape, so both get a backslash. The byte 0x1b becomes a glyph, three
         // bytes long in UTF-8.
         SetModule(design, 1, "A\"B", "X\\\"];\x1b[2J\\n", ModuleMenu);
         return design;
       }(),
       "  m1 [label=\"X\\\\\\\"];\xE2\x86\x90[2J\\\\n\\nA\\\"B\\nMenu\"];\n"},
      {"bytes above 127 are the screen's glyphs in UTF-8",
       [] {
         DesignBlock design = NewDesign();
         // Byte 0x90 is É in code page 437, which UTF-8 writes as the two bytes C3 89.
         SetModule(design, 1, "MAIN", "CAF\x90", ModuleMenu);
         return design;
       }(),
       "label=\"CAF\xC3\x89\\n"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(StructureChartDot(c.design.ModuleTable).find(c.expectedPiece), std::string::npos)
        << c.name << "\n"
        << StructureChartDot(c.design.ModuleTable);
  }
}

// The number of nodes matching an XPath expression of an SVG file, read
// as XML.
class SvgDocument {
 public:
  // xmlReadFile gives null for a file it cannot parse, which IsXml reports; XML_PARSE_NONET keeps
  // the parser from fetching a DTD named in the SVG over the network.
  explicit SvgDocument(const std::string& path) : document_(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET)) {}
  ~SvgDocument() {
    if (document_ != nullptr) xmlFreeDoc(document_);
  }
  bool IsXml() const { return document_ != nullptr; }
  // The result and the context are freed on each call, and the document stays for the next count.
  // -1 stands for an expression that fails or gives no node set, so it cannot be taken for a real
  // count.
  int Count(const char* expression) const {
    xmlXPathContextPtr context = xmlXPathNewContext(document_);
    // XPath 1.0 takes a name without a prefix as one in no namespace, so the SVG elements are
    // found only through a registered prefix.
    xmlXPathRegisterNs(context, BAD_CAST "svg", BAD_CAST "http://www.w3.org/2000/svg");
    xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST expression, context);
    const int count = result != nullptr && result->nodesetval != nullptr ? result->nodesetval->nodeNr : -1;
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    return count;
  }

 private:
  xmlDocPtr document_;
};

TEST(WriteStructureChart, DotLaysOutTheChartAsSvg) {
  if (FindProgramOnPath("dot").empty()) GTEST_SKIP() << "Graphviz's dot is not installed";
  TempFolder folder;
  WriteStructureChart(SharedChildAndLongCycle().ModuleTable);
  EXPECT_EQ(ReadFileBytes("VTOC.DOT"), StructureChartDot(SharedChildAndLongCycle().ModuleTable));
  const SvgDocument svg("VTOC.SVG");
  ASSERT_TRUE(svg.IsXml());
  EXPECT_EQ(svg.Count("//svg:g[@class='node']"), 15);
  EXPECT_EQ(svg.Count("//svg:g[@class='edge']"), 16);  // 1->2, 1->3, 2->4, 3->4 and the 12 of the cycle
  EXPECT_EQ(svg.Count("//svg:g[@class='edge']/svg:path[@stroke='red']"), 12);
  EXPECT_EQ(svg.Count("//svg:g[@class='node']/svg:text[.='LISTCUST']"), 1);
}

TEST(WriteStructureChart, WithoutDotOnlyTheDotFileIsWritten) {
  TempFolder folder;
  const char* path = std::getenv("PATH");
  // Copied before setenv, which may change the string getenv points to.
  const std::string saved = path != nullptr ? path : "";
  std::filesystem::create_directory("empty");
  // With an empty folder as the whole PATH no dot can be found, even where Graphviz is installed.
  // The earlier value is put back right after the call, before the checks.
  setenv("PATH", (folder.Path() / "empty").c_str(), 1);
  WriteStructureChart(SharedChildAndLongCycle().ModuleTable);
  setenv("PATH", saved.c_str(), 1);
  EXPECT_TRUE(std::filesystem::exists("VTOC.DOT"));
  EXPECT_FALSE(std::filesystem::exists("VTOC.SVG"));
}

TEST(CheckTree, TheDiskAnswerLeavesTheStructureChartBesideVtocRep) {
  TempFolder folder;
  // D answers the question and x the final prompt. The question is reached because the 12-link
  // ring is longer than the circular-reference test looks.
  InstallScriptedConsole().Text("Dx");
  CheckTree(SharedChildAndLongCycle().ModuleTable);
  EXPECT_TRUE(std::filesystem::exists("VTOC.REP"));
  EXPECT_EQ(ReadFileBytes("VTOC.DOT"), StructureChartDot(SharedChildAndLongCycle().ModuleTable));
  // Holds with or without Graphviz: the SVG is expected exactly when dot is on the PATH.
  EXPECT_EQ(std::filesystem::exists("VTOC.SVG"), !FindProgramOnPath("dot").empty());
}

TEST(CheckTree, TheScreenAnswerWritesNoChart) {
  TempFolder folder;
  InstallScriptedConsole().Text("Sx");
  CheckTree(SharedChildAndLongCycle().ModuleTable);
  EXPECT_FALSE(std::filesystem::exists("VTOC.DOT"));
  EXPECT_FALSE(std::filesystem::exists("VTOC.SVG"));
}

TEST(CheckTreeDeathTest, AVtocDotThatCannotBeWrittenEndsTheProgramAsVtocRepWould) {
  TempFolder folder;
  // Only VTOC.DOT is blocked, by a folder of that name, while VTOC.REP can still be created, so
  // the error comes from the chart.
  std::filesystem::create_directory("VTOC.DOT");
  EXPECT_EXIT(
      {
        InstallScriptedConsole().Text("Dx");
        CheckTree(SharedChildAndLongCycle().ModuleTable);
      },
      ::testing::ExitedWithCode(5), "Runtime error 5 at 0000:0000\\.");
}

}  // namespace
}  // namespace kovra

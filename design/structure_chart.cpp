#include "design/structure_chart.h"

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "common/cp437.h"
#include "common/filter_program.h"
#include "common/program_search.h"
#include "common/whole_file_writer.h"
#include "design/type_names.h"

namespace kovra {
namespace {

// How long dot may take to lay out the chart before it is given up.
constexpr std::chrono::milliseconds kLayoutTimeLimit{10000};

// dot's ranking and crossing reduction stopped early: a tree of 40 modules
// that share their children everywhere is laid out in half the time, and
// small trees come out the same.
const std::vector<std::string> kLayoutArguments = {"-Gnslimit=2", "-Gmclimit=0.3", "-Tsvg"};

using ModuleSet = std::array<bool, ModuleCount + 1>;

bool NamesModule(std::uint8_t child) { return child >= 1 && child <= ModuleCount; }

// The modules reached from m through child links, m itself not counted
// unless a way leads back to it.
ModuleSet ReachedFrom(const ModuleTable& table, int m) {
  ModuleSet reached{};
  std::array<int, ModuleCount> queue{};
  std::size_t head = 0, tail = 0;
  queue[tail++] = m;
  while (head < tail) {
    const int current = queue[head++];
    for (std::uint8_t child : table.Module(current).Children) {
      if (!NamesModule(child) || reached[child]) continue;
      reached[child] = true;
      if (tail < queue.size()) queue[tail++] = child;
    }
  }
  return reached;
}

// Code page 437 text for a DOT string literal: the screen's glyphs, with
// the quote and the backslash escaped, so that no escape of Graphviz's own
// (\n, \l, \N) and no end of the literal can come from a name.
std::string Escaped(std::string_view cp437) {
  std::string out;
  for (char c : Cp437TextToUtf8(cp437)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string Node(int m) { return "m" + std::to_string(m); }

// The box of a module: its name, module file and type on three lines.
std::string NodeLine(const ModuleRecord& module, int m) {
  return "  " + Node(m) + " [label=\"" + Escaped(module.ModuleName.str()) + "\\n" + Escaped(module.FileName.str()) +
         "\\n" + Trimmed(ModuleTypeName(module.Type)) + "\"];\n";
}

}  // namespace

std::string StructureChartDot(const ModuleTable& table) {
  ModuleSet shown = ReachedFrom(table, 1);
  shown[1] = true;
  std::array<ModuleSet, ModuleCount + 1> reaches{};
  for (int m = 1; m <= ModuleCount; ++m) {
    if (shown[m]) reaches[m] = ReachedFrom(table, m);
  }

  std::string dot =
      "digraph VTOC {\n"
      "  node [shape=box, fontname=\"Helvetica\"];\n"
      "  edge [fontname=\"Helvetica\"];\n";
  for (int m = 1; m <= ModuleCount; ++m) {
    if (shown[m]) dot += NodeLine(table.Module(m), m);
  }
  bool anyCircular = false;
  for (int m = 1; m <= ModuleCount; ++m) {
    if (!shown[m]) continue;
    ModuleSet drawn{};
    for (std::uint8_t child : table.Module(m).Children) {
      if (!NamesModule(child) || drawn[child]) continue;
      drawn[child] = true;
      // The arrow m -> child closes a cycle when the child leads back to m.
      const bool circular = child == m || reaches[child][m];
      dot += "  " + Node(m) + " -> " + Node(child);
      dot += circular ? " [color=red, penwidth=2];\n" : ";\n";
      anyCircular = anyCircular || circular;
    }
  }
  if (anyCircular) dot += "  label=\"Red arrows lead back up the tree: a circular reference.\";\n";
  dot += "}\n";
  return dot;
}

void WriteStructureChart(const ModuleTable& table) {
  WholeFileWriter dotFile(StructureChartDotFile);
  dotFile.Write(StructureChartDot(table));
  dotFile.Close();

  const std::string dot = FindProgramOnPath("dot");
  if (dot.empty()) return;
  const auto svg = RunFilterProgram(dot, kLayoutArguments, StructureChartDotFile, kLayoutTimeLimit);
  if (!svg) return;
  WholeFileWriter svgFile(StructureChartSvgFile);
  svgFile.Write(*svg);
  svgFile.Close();
}

}  // namespace kovra

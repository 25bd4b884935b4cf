#pragma once
#include <string>

#include "project/project_record.h"

namespace kovra {

// The structure chart of the module tree, written beside VTOC.REP: the
// tree in Graphviz's language, and the chart laid out from it where
// Graphviz's dot is installed.
inline constexpr const char* StructureChartDotFile = "VTOC.DOT";
inline constexpr const char* StructureChartSvgFile = "VTOC.SVG";

// The module tree as a DOT graph: one box per module reached from module 1
// (its name, module file and type), an arrow from each module to each of
// its children; a child of several modules is one box with an arrow from
// each of them; arrows on a way that leads back to where it started are
// drawn red and bold. Modules not reached from module 1 are left out, and
// so are child numbers outside 1..40. Names are written as the screen shows
// their code page 437 bytes, in UTF-8, quoted so that no name can change
// the graph.
std::string StructureChartDot(const ModuleTable& table);

// Writes VTOC.DOT, then VTOC.SVG laid out by dot from it when dot is on
// the PATH (without dot, or when dot fails, only VTOC.DOT is written).
// Failing to write either file follows the run-time error convention.
void WriteStructureChart(const ModuleTable& table);

}  // namespace kovra

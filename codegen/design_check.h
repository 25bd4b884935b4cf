#pragma once
#include <string>
#include <vector>

#include "codegen/design_model.h"
#include "project/project_record.h"

namespace kovra {

// What would keep the generated sources from compiling, or make them
// compile into a program that silently does something else, found before
// anything is generated. Each problem is one line naming the module (by
// number) or the field (by dictionary and name).

// The dictionaries and the module table: names that are no Pascal names,
// reserved words, names the generated code uses itself, a module name
// equal to a unit name, names given twice, initial values that are no
// constant of their type, dictionaries that hold each other, children that
// are no modules, dictionary numbers outside 1..3, a module 1 that cannot
// be the main program.
std::vector<std::string> DesignProblems(const DesignBlock& design);

// Whether a module can reach itself through its children (the cycle test
// run for every slot).
bool TreeHasCycle(const ModuleTable& table);

// Everything Construct Prototype finds wrong with a loaded design, each
// listed where the run reports it, found without opening a file.
struct DesignFindings {
  std::vector<std::string> DesignProblems;  // names and values: nothing is written from them
  bool TreeHasCycle = false;
  std::vector<std::string> TokenFileProblems;  // missing token files and what the others cannot give
};
DesignFindings CheckDesign(const DesignModel& model);

// Initial values a dictionary field's constant can have.
bool IsIntegerConstant(std::string_view text);
// A real number as Pascal writes one, of any size.
bool IsRealNumeral(std::string_view text);
// A real numeral within the range of the 6-byte real.
bool IsRealConstant(std::string_view text);
bool IsBooleanConstant(std::string_view text);

}  // namespace kovra

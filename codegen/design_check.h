#pragma once
#include <string>
#include <vector>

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

// The content of module m's token file, which exists: a size that is no
// whole number of records, an empty file where a unit must be made from
// it, positions outside the screen, fields that are not where their name
// path leads, menu choices that share a hot key or run characters the menu
// builder never lets in, an algorithm that is not in the algorithm file.
std::vector<std::string> TokenFileProblems(const DesignBlock& design, int m);

// Initial values a dictionary field's constant can have.
bool IsIntegerConstant(std::string_view text);
// A real number as Pascal writes one, of any size.
bool IsRealNumeral(std::string_view text);
// A real numeral within the range of the 6-byte real.
bool IsRealConstant(std::string_view text);
bool IsBooleanConstant(std::string_view text);

}  // namespace kovra

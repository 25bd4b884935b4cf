#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kovra {

// What a name of the design may not be in the generated Pascal. Pascal does
// not tell upper from lower case, so every test folds case first.

// The name in upper case, as Pascal compares names.
std::string PascalName(std::string_view name);

// A letter or "_" first, then letters, digits and "_".
bool IsPascalIdentifier(std::string_view name);

// A word the compiler reserves (BEGIN, FILE, STRING, ...).
bool IsReservedWord(std::string_view name);

// A unit a generated system is compiled with that the generators do not
// write: the companion units and the terminal unit (PROSOURC, GEN_MENU,
// CRT), PROTYPES, and every unit those use, down to System (DOS, BASEUNIX,
// UNIX, STRINGS, ...). A module file of that name would be compiled in its
// place.
bool IsLibraryUnitName(std::string_view name);

// A name the generated sources use themselves: routines, types and
// variables of CRT, DOS and System, of the types unit and the companion
// units, and the procedures and variables the generators declare. A module
// or field of that name would hide it (CLRSCR or EXIT as a procedure name
// compile, and then call themselves), or clash with it.
bool IsNameOfGeneratedCode(std::string_view name);

// The names of the two tests above that are read from the companion
// units' and the terminal unit's sources when the programs are built: the
// units (for module file names) and the routines of the companion units'
// interfaces (for module names).
std::vector<std::string_view> UnitNamesOfCompanionUnits();
std::vector<std::string_view> RoutineNamesOfCompanionUnits();

}  // namespace kovra

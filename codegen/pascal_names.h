#pragma once
#include <string>
#include <string_view>

namespace kovra {

// What a name of the design may not be in the generated Pascal. Pascal does
// not tell upper from lower case, so every test folds case first.

// The name in upper case, as Pascal compares names.
std::string PascalName(std::string_view name);

// A letter or "_" first, then letters, digits and "_".
bool IsPascalIdentifier(std::string_view name);

// A word the compiler reserves (BEGIN, FILE, STRING, ...).
bool IsReservedWord(std::string_view name);

// A unit the generated sources name in their USES lines without
// generating it: CRT, DOS, SYSTEM, PROTYPES, PROSOURC, GEN_MENU.
bool IsLibraryUnitName(std::string_view name);

// A name the generated sources use themselves: routines, types and
// variables of CRT, DOS and System, of the types unit and the companion
// units, and the procedures and variables the generators declare. A module
// or field of that name would hide it (CLRSCR or EXIT as a procedure name
// compile, and then call themselves), or clash with it.
bool IsNameOfGeneratedCode(std::string_view name);

}  // namespace kovra

/*
 * Decides which names a design may use in the generated Pascal, by checking their form and looking
 * them up in lists of names already taken. Two lists stand here, and the two for the companion
 * units come from an include file made by the build. Pascal ignores case, so lookups go through
 * PascalName, and the lists must hold upper-case words.
 */
#include "codegen/pascal_names.h"

#include <algorithm>
#include <iterator>

#include "common/up_case.h"

// CompanionUnitNames, CompanionRoutineNames
#include "companion_names.inc"

namespace kovra {
namespace {

// The underscore counts as a letter, so it may begin a name; accented letters do not count.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the name looked up is put in upper case, not the list: Begin finds BEGIN, but a list entry
// in lower case would never match. N is deduced, so lists of different lengths share this search.
template <std::size_t N>
bool Contains(const std::string_view (&words)[N], std::string_view name) {
  const std::string upper = PascalName(name);
  return std::find(std::begin(words), std::end(words), upper) != std::end(words);
}

// The words Free Pascal refuses as names in its Turbo Pascal mode, and those
// Turbo Pascal itself reserves.
constexpr std::string_view ReservedWords[] = {
    "AND",
    "ARRAY",
    "ASM",
    "BEGIN",
    "CASE",
    "CONST",
    "CONSTRUCTOR",
    "DESTRUCTOR",
    "DIV",
    "DO",
    "DOWNTO",
    "ELSE",
    "END",
    "EXPORTS",
    "FILE",
    "FOR",
    "FUNCTION",
    "GOTO",
    "IF",
    "IMPLEMENTATION",
    "IN",
    "INHERITED",
    "INLINE",
    "INTERFACE",
    "LABEL",
    "LIBRARY",
    "MOD",
    "NIL",
    "NOT",
    "OBJECT",
    "OF",
    "OR",
    "OTHERWISE",
    "PACKED",
    "PROCEDURE",
    "PROGRAM",
    "RECORD",
    "REPEAT",
    "RESOURCESTRING",
    "SET",
    "SHL",
    "SHR",
    "SPECIALIZE",
    "STRING",
    "THEN",
    "THREADVAR",
    "TO",
    "TYPE",
    "UNIT",
    "UNTIL",
    "USES",
    "VAR",
    "WHILE",
    "WITH",
    "XOR",
};

// The names the generated sources call in System, CRT and DOS, in the
// types unit, and those the generators declare. (The companion units'
// own names come from their sources, in companion_names.inc.)
constexpr std::string_view GeneratedCodeNames[] = {
    // System
    "ASSIGN",
    "RESET",
    "REWRITE",
    "SEEK",
    "FILESIZE",
    "READ",
    "WRITE",
    "CLOSE",
    "EOF",
    "EXIT",
    "INC",
    "UPCASE",
    "STR",
    "BYTE",
    "WORD",
    "BOOLEAN",
    "CHAR",
    "REAL",
    "INTEGER",
    "TRUE",
    "FALSE",
    "INPUT",
    "OUTPUT",
    // CRT and DOS
    "CLRSCR",
    "CLREOL",
    "GOTOXY",
    "TEXTCOLOR",
    "TEXTBACKGROUND",
    "CHECKBREAK",
    "GETDATE",
    "GETTIME",
    // the types unit
    "USR_DATA1",
    "USR_DATA2",
    "USR_DATA3",
    "USR_FILE1",
    "USR_FILE2",
    "USR_FILE3",
    "CLR_USR_DATA1",
    "CLR_USR_DATA2",
    "CLR_USR_DATA3",
    // what the generators declare
    "DISPLAY_HEADING",
    "DRIVER",
    "DATA",
    "DONE",
    "DATA_OK",
    "F_KEY",
    "CHOICE",
    "F",
    "NUMBER",
    "ERR_NUM",
    "INDEX",
    "J",
    "PAGE",
    "TOTALS",
    "MENU",
    "MM",
    "DD",
    "YY",
    "DOW",
    "HH",
    "SS",
    "HOS",
};

}  // namespace

// Gives the form in which two spellings of one Pascal name compare equal.
std::string PascalName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = UpCase(c);
  return upper;
}

// Tests the form alone: A1 and _X pass, while an empty name, 1A and MY-NAME fail. BEGIN passes as
// well, so reserved words need their own check with IsReservedWord.
bool IsPascalIdentifier(std::string_view name) {
  if (name.empty() || !IsLetter(name.front())) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return IsLetter(c) || IsDigit(c); });
}

bool IsReservedWord(std::string_view name) { return Contains(ReservedWords, name); }

bool IsLibraryUnitName(std::string_view name) { return Contains(CompanionUnitNames, name); }

// Includes the library unit names, so a name refused by IsLibraryUnitName is refused here too.
// Reserved words are not covered.
bool IsNameOfGeneratedCode(std::string_view name) {
  return Contains(GeneratedCodeNames, name) || Contains(CompanionRoutineNames, name) || IsLibraryUnitName(name);
}

// The views point into constant arrays that last as long as the program, so callers may keep them.
std::vector<std::string_view> UnitNamesOfCompanionUnits() {
  return {std::begin(CompanionUnitNames), std::end(CompanionUnitNames)};
}

std::vector<std::string_view> RoutineNamesOfCompanionUnits() {
  return {std::begin(CompanionRoutineNames), std::end(CompanionRoutineNames)};
}

}  // namespace kovra

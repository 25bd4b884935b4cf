// Writes the names the companion units and the terminal unit take for
// themselves, read from their sources when the programs are built, so that
// the design check refuses exactly those a design may not use and stays
// true when the units change:
//   - every unit they name in their USES clauses, with the units those in
//     turn use (read from the compiler's unit files with ppudump), System,
//     and the units themselves: a module file of that name would be
//     compiled in place of the unit;
//   - every routine the companion units declare in their interface, which
//     the generated sources call: a module of that name would call itself
//     there, or be called with arguments it does not take. (A type of
//     theirs is no such name: the compiler finds it where a type belongs.)
//
//   make_pascal_names OUTPUT PPUDUMP RTL_FOLDER --companion UNIT.PAS... --terminal UNIT.PAS...
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/pascal_lexer.h"

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The code of a source as words and single punctuation characters, upper
// case, its comments and string constants left out.
std::vector<std::string> Words(const std::string& source) {
  const std::string code = kovra::testing::LexPascal(source).Code;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < code.size();) {
    if (std::isspace(static_cast<unsigned char>(code[i]))) {
      ++i;
    } else if (IsWordCharacter(code[i])) {
      std::size_t end = i;
      while (end < code.size() && IsWordCharacter(code[end])) ++end;
      words.push_back(Upper(code.substr(i, end - i)));
      i = end;
    } else {
      words.push_back(std::string(1, code[i++]));
    }
  }
  return words;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "make_pascal_names: cannot read " << path << "\n";
    std::exit(1);
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool IsIdentifier(const std::string& word) {
  return !word.empty() && (std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_');
}

struct UnitNames {
  std::string Name;
  std::vector<std::string> Uses;
  std::vector<std::string> Routines;  // declared in the interface
};

UnitNames ReadUnit(const std::string& path) {
  const std::vector<std::string> words = Words(ReadWhole(path));
  UnitNames unit;
  bool inInterface = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "UNIT" && i + 1 < words.size()) unit.Name = words[i + 1];
    if (word == "INTERFACE") inInterface = true;
    if (word == "IMPLEMENTATION") inInterface = false;
    if (word == "USES") {
      for (++i; i < words.size() && words[i] != ";"; ++i) {
        if (IsIdentifier(words[i])) unit.Uses.push_back(words[i]);
      }
      continue;
    }
    if (inInterface && (word == "PROCEDURE" || word == "FUNCTION") && i + 1 < words.size()) {
      unit.Routines.push_back(words[i + 1]);
    }
  }
  return unit;
}

// The compiled unit of this name: in the run-time library's folder, or in
// another unit folder beside it (the compiler finds Sockets in rtl-extra,
// for one); the path in the run-time library's folder when there is none.
std::string CompiledUnitPath(const std::string& rtl, const std::string& lower) {
  const std::filesystem::path inRtl = std::filesystem::path(rtl) / (lower + ".ppu");
  if (std::filesystem::exists(inRtl)) return inRtl.string();
  std::error_code ignored;
  for (const auto& folder : std::filesystem::directory_iterator(std::filesystem::path(rtl).parent_path(), ignored)) {
    const std::filesystem::path candidate = folder.path() / (lower + ".ppu");
    if (folder.is_directory() && std::filesystem::exists(candidate)) return candidate.string();
  }
  return inRtl.string();
}

// The units a compiled unit uses, as ppudump lists them ("Uses unit: Name (...").
std::vector<std::string> UsesOfCompiledUnit(const std::string& ppudump, const std::string& rtl, std::string name) {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string command = "'" + ppudump + "' '" + CompiledUnitPath(rtl, lower) + "' 2>/dev/null";
  std::vector<std::string> uses;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    std::cerr << "make_pascal_names: cannot run " << ppudump << "\n";
    std::exit(1);
  }
  char line[1024];
  const std::string marker = "Uses unit: ";
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    const std::string text(line);
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) continue;
    std::size_t start = at + marker.size();
    std::size_t end = start;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    uses.push_back(Upper(text.substr(start, end - start)));
  }
  if (pclose(pipe) != 0) {
    std::cerr << "make_pascal_names: " << ppudump << " cannot read the unit " << name << " in " << rtl << "\n";
    std::exit(1);
  }
  return uses;
}

void WriteList(std::ofstream& out, const char* name, const std::set<std::string>& words) {
  out << "inline constexpr std::string_view " << name << "[] = {\n";
  for (const std::string& word : words) out << "    \"" << word << "\",\n";
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: make_pascal_names OUTPUT PPUDUMP RTL_FOLDER --companion UNIT.PAS... --terminal UNIT.PAS...\n";
    return 2;
  }
  const std::string ppudump = argv[2];
  const std::string rtl = argv[3];
  std::vector<std::string> companions, terminals;
  std::vector<std::string>* list = nullptr;
  for (int k = 4; k < argc; ++k) {
    const std::string argument = argv[k];
    if (argument == "--companion") {
      list = &companions;
    } else if (argument == "--terminal") {
      list = &terminals;
    } else if (list != nullptr) {
      list->push_back(argument);
    }
  }

  std::set<std::string> units, routines, ours;
  std::vector<std::string> pending;
  const auto read = [&](const std::string& path, bool companion) {
    const UnitNames unit = ReadUnit(path);
    ours.insert(unit.Name);
    units.insert(unit.Name);
    for (const std::string& used : unit.Uses) pending.push_back(used);
    if (companion) routines.insert(unit.Routines.begin(), unit.Routines.end());
  };
  for (const std::string& path : companions) read(path, true);
  for (const std::string& path : terminals) read(path, false);
  // Every program is compiled with System too.
  pending.push_back("SYSTEM");
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    if (!units.insert(name).second) continue;
    // The types unit is the system's own, generated with it.
    if (name == "PROTYPES") continue;
    for (const std::string& used : UsesOfCompiledUnit(ppudump, rtl, name)) {
      if (units.count(used) == 0) pending.push_back(used);
    }
  }

  std::ofstream out(argv[1], std::ios::binary);
  out << "// Made by the build (codegen/make_pascal_names.cpp) from the companion units.\n";
  WriteList(out, "CompanionUnitNames", units);
  WriteList(out, "CompanionRoutineNames", routines);
  out.close();
  if (!out) {
    std::cerr << "make_pascal_names: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}

#include "codegen/design_check.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "codegen/dictionary_fields.h"
#include "codegen/pascal_names.h"
#include "codegen/pascal_writer.h"
#include "codegen/token_file_check.h"
#include "design/module_cycle.h"
#include "designers/io_module_image.h"

namespace kovra {
namespace {

using Problems = std::vector<std::string>;

// Cuts blanks only, not tabs. Text without any other character must return early, since substr
// throws on a start of npos.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The test for empty text is needed because all_of is true of an empty range. It is what makes a
// lone sign, or the nothing after the dot in "1.", fail.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes off one sign at most: "--5" leaves "-5", which AllDigits then refuses. The result is a
// view into the caller's text, so that text must outlive it.
std::string_view WithoutSign(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return text;
}

// What is wrong with a name that the generated code declares, or empty.
std::string NameProblem(std::string_view name) {
  if (!IsPascalIdentifier(name)) return "IS NOT A PASCAL NAME";
  if (IsReservedWord(name)) return "IS A RESERVED WORD";
  if (IsNameOfGeneratedCode(name)) return "IS A NAME THE GENERATED CODE USES";
  return {};
}

std::string InitialValueProblem(const DictionaryField& field) {
  const std::string value = field.InitialValue.str();
  if (value.empty()) return {};
  switch (field.Type) {
    case FieldInteger:
      return IsIntegerConstant(value) ? "" : "INITIAL VALUE " + value + " IS NO INTEGER FROM -32768 TO 32767";
    case FieldReal:
      if (!IsRealNumeral(value)) return "INITIAL VALUE " + value + " IS NO REAL NUMBER";
      return IsRealConstant(value) ? "" : "INITIAL VALUE " + value + " IS OUT OF THE RANGE OF A REAL (1.7E38)";
    case FieldBoolean:
      return IsBooleanConstant(value) ? "" : "INITIAL VALUE " + value + " IS NEITHER TRUE NOR FALSE";
    default:
      return {};
  }
}

// Expects a row that has a name; CheckDictionaries skips the others. The tests are independent, so
// one field can add several lines.
void CheckField(Problems& problems, const DataDictionary& dictionary, int d, int row) {
  const DictionaryField& field = dictionary.Field(d, row);
  const std::string name = field.Name.str();
  const std::string where = "DICTIONARY " + Decimal(d) + ", FIELD " + name + ": ";
  if (const std::string problem = NameProblem(name); !problem.empty()) problems.push_back(where + problem);
  // Only earlier rows are searched, and the search ends at the first match, so a repeated name is
  // reported at the later field. With one name in rows 2, 5 and 9, rows 5 and 9 each point to row
  // 2, and row 2 itself gets no line.
  for (int earlier = 1; earlier < row; ++earlier) {
    if (PascalName(dictionary.Field(d, earlier).Name.View()) == PascalName(name)) {
      problems.push_back(where + "IS NAMED TWICE (ALSO FIELD " + Decimal(earlier) + ")");
      break;
    }
  }
  if (!IsSimpleFieldType(field.Type) && NestedDictionary(field.Type) == 0) {
    problems.push_back(where + "TYPE " + Decimal(field.Type) + " IS NO FIELD TYPE");
  }
  if (field.Type == FieldString && field.Size == 0) problems.push_back(where + "A STRING OF LENGTH 0");
  if (const std::string problem = InitialValueProblem(field); !problem.empty()) problems.push_back(where + problem);
}

void CheckDictionaries(Problems& problems, const DesignBlock& design) {
  const DataDictionary& dictionary = design.DataDictionary;
  for (int d = 1; d <= DictionaryCount; ++d) {
    for (int row = 1; row <= FieldsPerDictionary; ++row) {
      if (!dictionary.Field(d, row).Name.Empty()) CheckField(problems, dictionary, d, row);
    }
  }
  for (const std::vector<int>& group : DictionariesHoldingEachOther(dictionary)) {
    if (group.size() == 1) {
      problems.push_back("DICTIONARY " + Decimal(group[0]) + " HOLDS A RECORD OF ITSELF");
      continue;
    }
    std::string names;
    for (std::size_t k = 0; k < group.size(); ++k) {
      names += (k == 0 ? "" : k + 1 == group.size() ? " AND " : ", ") + Decimal(group[k]);
    }
    problems.push_back("DICTIONARIES " + names + " HOLD RECORDS OF EACH OTHER");
  }
}

// The file name alone decides whether a slot is used; a slot with a type or a module name but no
// file name counts as empty.
bool InUse(const ModuleTable& table, int m) { return !table.Module(m).FileName.Empty(); }

// The used module before m whose name (as got) equals name, or 0.
template <typename Name>
int EarlierModuleNamed(const ModuleTable& table, int m, std::string_view name, Name got) {
  // Stopping before m makes a clash show up at the later module only, not once at each of the two.
  // The names are compared through PascalName, so a difference in case does not hide a clash.
  for (int k = 1; k < m; ++k) {
    if (InUse(table, k) && PascalName(got(table.Module(k))) == PascalName(name)) return k;
  }
  return 0;
}

std::string_view FileNameOf(const ModuleRecord& module) { return module.FileName.View(); }
std::string_view ModuleNameOf(const ModuleRecord& module) { return module.ModuleName.View(); }

// Called for used modules only, so the file name is never empty here, while the module name may
// be.
void CheckNames(Problems& problems, const ModuleTable& table, int m) {
  const ModuleRecord& module = table.Module(m);
  const std::string where = "MODULE #" + Decimal(m) + ": ";
  const std::string file = module.FileName.str();
  const std::string name = module.ModuleName.str();
  if (const std::string problem = NameProblem(file); !problem.empty()) {
    problems.push_back(where + "FILE NAME " + file + " " + problem);
  }
  // Slots count from 1, so 0 can mean "none" and the number found serves as the condition.
  if (const int k = EarlierModuleNamed(table, m, file, FileNameOf)) {
    problems.push_back(where + "FILE NAME " + file + " IS ALSO THE FILE NAME OF MODULE #" + Decimal(k));
  }
  if (name.empty()) {
    problems.push_back(where + "HAS NO MODULE NAME");
    // The comparisons below need a name, so a missing one is reported once and ends the check.
    return;
  }
  if (const std::string problem = NameProblem(name); !problem.empty()) {
    problems.push_back(where + "MODULE NAME " + name + " " + problem);
  }
  // Unlike the searches for earlier modules, this one covers every slot, m included: a module name
  // must differ from all file names, its own module's too. A match in a later slot would otherwise
  // go unnoticed, since that slot's own check compares its file name with file names only.
  for (int k = 1; k <= ModuleCount; ++k) {
    if (InUse(table, k) && PascalName(table.Module(k).FileName.View()) == PascalName(name)) {
      problems.push_back(where + "MODULE NAME " + name + " IS THE FILE NAME OF MODULE #" + Decimal(k));
    }
  }
  if (const int k = EarlierModuleNamed(table, m, name, ModuleNameOf)) {
    problems.push_back(where + "MODULE NAME " + name + " IS ALSO THE MODULE NAME OF MODULE #" + Decimal(k));
  }
}

void CheckChildren(Problems& problems, const ModuleTable& table, int m) {
  const ModuleRecord& module = table.Module(m);
  const ModuleTypeTraits* traits = TraitsOfType(module.Type);
  if (traits == nullptr || !traits->HasChildren) return;
  const std::string where = "MODULE #" + Decimal(m) + ": CHILD ";
  std::set<int> seen;
  for (const std::uint8_t child : module.Children) {
    if (child == 0) continue;
    const std::string c = Decimal(child);
    if (child > ModuleCount) {
      problems.push_back(where + c + " IS NO MODULE NUMBER");
    } else if (child == 1) {
      problems.push_back(where + "1 IS THE MAIN PROGRAM");
    } else if (!InUse(table, child)) {
      problems.push_back(where + c + " HAS NO FILE NAME");
    } else if (TraitsOfType(table.Module(child).Type) == nullptr) {
      problems.push_back(where + c + " HAS NO MODULE TYPE");
    } else if (!seen.insert(child).second) {
      problems.push_back(where + c + " IS NAMED TWICE");
    }
  }
}

void CheckDictionaryNumber(Problems& problems, const ModuleTable& table, int m) {
  const ModuleRecord& module = table.Module(m);
  const ModuleTypeTraits* traits = TraitsOfType(module.Type);
  if (traits == nullptr || !traits->UsesDictionary) return;
  if (module.Dictionary < 1 || module.Dictionary > DictionaryCount) {
    problems.push_back("MODULE #" + Decimal(m) + ": USER DATA # " + Decimal(module.Dictionary) + " IS NOT 1, 2 OR 3");
  }
}

// An input or output shows its fields on its screen-form child's form.
void CheckScreenFormChild(Problems& problems, const ModuleTable& table, int m) {
  const ModuleTypeTraits* traits = TraitsOfType(table.Module(m).Type);
  if (traits == nullptr || traits->Format != TokenFormat::FieldTokens || ScreenFormChild(table, m) != 0) return;
  problems.push_back("MODULE #" + Decimal(m) + ": HAS NO SCREEN FORM CHILD TO SHOW ITS FIELDS ON");
}

void CheckMainProgram(Problems& problems, const DesignBlock& design) {
  const ModuleTable& table = design.ModuleTable;
  if (!InUse(table, 1)) problems.push_back("MODULE #1: HAS NO FILE NAME, AND THE MAIN PROGRAM IS MADE FROM IT");
  if (InUse(table, 1) && table.Module(1).Type != ModuleMenu) {
    problems.push_back("MODULE #1: IS NOT A MENU, AND THE MAIN PROGRAM IS MADE FROM IT");
  }
}

// --- the rules, in the order their problems are listed -------------------
//
// A new problem of the design is a new rule in one of these tables.

using ModuleRule = void (*)(Problems&, const ModuleTable&, int m);

// Run on every used module in slot order, all of one module's before the
// next module's.
constexpr ModuleRule ModuleRules[] = {CheckNames, CheckChildren, CheckDictionaryNumber, CheckScreenFormChild};

void CheckEveryModule(Problems& problems, const DesignBlock& design) {
  for (int m = 1; m <= ModuleCount; ++m) {
    if (!InUse(design.ModuleTable, m)) continue;
    for (const ModuleRule rule : ModuleRules) rule(problems, design.ModuleTable, m);
  }
}

using DesignRule = void (*)(Problems&, const DesignBlock&);

constexpr DesignRule DesignRules[] = {CheckDictionaries, CheckMainProgram, CheckEveryModule};

}  // namespace

// Accepts blanks around the number and one sign directly before the digits, so " -5 " passes and
// "- 5" does not.
bool IsIntegerConstant(std::string_view text) {
  const std::string value = Trimmed(text);
  const std::string_view digits = WithoutSign(value);
  // The limit of six digits comes before the conversion so that the number fits a long. Leading
  // zeros count towards it: "000123" passes and "0000123" is refused.
  if (!AllDigits(digits) || digits.size() > 6) return false;
  const long number = std::strtol(value.c_str(), nullptr, 10);
  return number >= -32768 && number <= 32767;
}

bool IsRealNumeral(std::string_view text) {
  const std::string value = Trimmed(text);
  std::string_view rest = WithoutSign(value);
  const std::size_t exponent = rest.find_first_of("Ee");
  const std::string_view mantissa = rest.substr(0, exponent);
  const std::size_t dot = mantissa.find('.');
  if (!AllDigits(mantissa.substr(0, dot))) return false;
  if (dot != std::string_view::npos && !AllDigits(mantissa.substr(dot + 1))) return false;
  return exponent == std::string_view::npos || AllDigits(WithoutSign(rest.substr(exponent + 1)));
}

bool IsRealConstant(std::string_view text) {
  if (!IsRealNumeral(text)) return false;
  // The range of the six-byte real the sources are written for.
  const double number = std::strtod(Trimmed(text).c_str(), nullptr);
  return number <= 1.7e38 && number >= -1.7e38;
}

// PascalName folds the case, so "true" and "True" pass as well.
bool IsBooleanConstant(std::string_view text) {
  const std::string value = PascalName(Trimmed(text));
  return value == "TRUE" || value == "FALSE";
}

std::vector<std::string> DesignProblems(const DesignBlock& design) {
  Problems problems;
  for (const DesignRule rule : DesignRules) rule(problems, design);
  return problems;
}

// Every cycle, however long: a unit that reaches itself through its
// children's USES lines never compiles. (The design menu's tree check
// reports only the short ones.)
bool TreeHasCycle(const ModuleTable& table) {
  for (int m = 1; m <= ModuleCount; ++m) {
    if (ModuleOnAnyCycle(table, m)) return true;
  }
  return false;
}

DesignFindings CheckDesign(const DesignModel& model) {
  return {DesignProblems(model.Design), TreeHasCycle(model.Table()), TokenFileCheck(model)};
}

}  // namespace kovra

#include "codegen/design_check.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "codegen/dictionary_fields.h"
#include "codegen/io_unit.h"
#include "codegen/pascal_names.h"
#include "codegen/pascal_writer.h"
#include "common/file_exists.h"
#include "common/record_file.h"
#include "design/entry_rules.h"
#include "designers/algorithm_token_file.h"
#include "designers/form_token.h"
#include "designers/menu_design.h"
#include "designers/report_token.h"
#include "designers/token_file.h"
#include "designers/token_file_name.h"
#include "reference/algorithm_record.h"

namespace kovra {
namespace {

using Problems = std::vector<std::string>;

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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

void CheckField(Problems& problems, const DataDictionary& dictionary, int d, int row) {
  const DictionaryField& field = dictionary.Field(d, row);
  const std::string name = field.Name.str();
  const std::string where = "DICTIONARY " + Decimal(d) + ", FIELD " + name + ": ";
  if (const std::string problem = NameProblem(name); !problem.empty()) problems.push_back(where + problem);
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

void CheckDictionaries(Problems& problems, const DataDictionary& dictionary) {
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

bool InUse(const ModuleTable& table, int m) { return !table.Module(m).FileName.Empty(); }

// The used module before m whose name (as got) equals name, or 0.
template <typename Name>
int EarlierModuleNamed(const ModuleTable& table, int m, std::string_view name, Name got) {
  for (int k = 1; k < m; ++k) {
    if (InUse(table, k) && PascalName(got(table.Module(k))) == PascalName(name)) return k;
  }
  return 0;
}

std::string_view FileNameOf(const ModuleRecord& module) { return module.FileName.View(); }
std::string_view ModuleNameOf(const ModuleRecord& module) { return module.ModuleName.View(); }

void CheckNames(Problems& problems, const ModuleTable& table, int m) {
  const ModuleRecord& module = table.Module(m);
  const std::string where = "MODULE #" + Decimal(m) + ": ";
  const std::string file = module.FileName.str();
  const std::string name = module.ModuleName.str();
  if (const std::string problem = NameProblem(file); !problem.empty()) {
    problems.push_back(where + "FILE NAME " + file + " " + problem);
  }
  if (const int k = EarlierModuleNamed(table, m, file, FileNameOf)) {
    problems.push_back(where + "FILE NAME " + file + " IS ALSO THE FILE NAME OF MODULE #" + Decimal(k));
  }
  if (name.empty()) {
    problems.push_back(where + "HAS NO MODULE NAME");
    return;
  }
  if (const std::string problem = NameProblem(name); !problem.empty()) {
    problems.push_back(where + "MODULE NAME " + name + " " + problem);
  }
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

void CheckModule(Problems& problems, const ModuleTable& table, int m) {
  const ModuleRecord& module = table.Module(m);
  const std::string where = "MODULE #" + Decimal(m) + ": ";
  CheckNames(problems, table, m);
  // A code no type has is not generated: nothing of it reaches the sources.
  const ModuleTypeTraits* traits = TraitsOfType(module.Type);
  if (traits == nullptr) return;
  if (traits->HasChildren) CheckChildren(problems, table, m);
  if (traits->UsesDictionary && (module.Dictionary < 1 || module.Dictionary > DictionaryCount)) {
    problems.push_back(where + "USER DATA # " + Decimal(module.Dictionary) + " IS NOT 1, 2 OR 3");
  }
  if (traits->Format == TokenFormat::FieldTokens && ScreenFormChild(table, m) == 0) {
    problems.push_back(where + "HAS NO SCREEN FORM CHILD TO SHOW ITS FIELDS ON");
  }
}

// --- token files ---------------------------------------------------------

bool OnScreen(int x, int y) { return x >= 1 && x <= 80 && y >= 1 && y <= 25; }

std::string Place(int x, int y) { return "(" + Decimal(x) + "," + Decimal(y) + ")"; }

// True when the file is a whole number of records; a problem otherwise.
template <typename Record>
bool WholeRecords(Problems& problems, const std::string& where, const TokenFileRecords<Record>& file) {
  if (!file.EndsInAPartialRecord()) return true;
  problems.push_back(where + "SIZE " + Decimal(static_cast<long>(file.Size)) + " IS NO WHOLE NUMBER OF " +
                     Decimal(sizeof(Record)) + "-BYTE RECORDS");
  return false;
}

// A field named by its path from dictionary start, which must lead to the
// simple field at (dictionary, row).
void CheckFieldPath(Problems& problems, const std::string& where, const DataDictionary& dictionary, int start,
                    std::string_view path, int fieldDictionary, int row) {
  const DictionaryField* field = FieldAt(dictionary, fieldDictionary, row);
  const std::optional<PathEnd> end = FollowNamePath(dictionary, start, path);
  const bool found = end && end->Dictionary == fieldDictionary && end->Row == row;
  if (field == nullptr || field->Name.Empty() || !found) {
    problems.push_back(where + "FIELD " + std::string(path) + " IS NOT IN DICTIONARY " + Decimal(start) +
                       " WHERE THE DESIGN PUT IT");
  } else if (!IsSimpleFieldType(field->Type)) {
    problems.push_back(where + "FIELD " + std::string(path) + " IS A RECORD, NOT A FIELD TO SHOW");
  }
}

void CheckFormTokens(Problems& problems, const std::string& where, const std::string& tokenFile) {
  const TokenFileRecords<FormToken> file = ReadTokenFile<FormToken>(tokenFile, MaxFormTokens);
  if (!WholeRecords(problems, where, file)) return;
  for (const FormToken& token : file.Records) {
    if (token.DataField != 0) continue;
    if (token.Kind == FormText && !OnScreen(token.X, token.Y)) {
      problems.push_back(where + "TEXT AT " + Place(token.X, token.Y) + " IS OFF THE SCREEN");
    }
    const bool boxInOrder = token.X <= token.Right() && token.Y <= token.Bottom();
    if (token.Kind == FormBox &&
        (!OnScreen(token.X, token.Y) || !OnScreen(token.Right(), token.Bottom()) || !boxInOrder)) {
      problems.push_back(where + "BOX FROM " + Place(token.X, token.Y) + " TO " + Place(token.Right(), token.Bottom()) +
                         " IS NO BOX ON THE SCREEN");
    }
  }
}

void CheckFieldTokens(Problems& problems, const std::string& where, const std::string& tokenFile,
                      const DesignBlock& design, const ModuleRecord& module) {
  const TokenFileRecords<FormToken> file = ReadTokenFile<FormToken>(tokenFile, MaxFormTokens);
  if (!WholeRecords(problems, where, file)) return;
  const std::vector<FormToken>& tokens = file.Records;
  if (tokens.empty()) problems.push_back(where + "HOLDS NO DATA FIELD (MAKE ITS MODULE IMAGE AGAIN)");
  for (const FormToken& token : tokens) {
    if (token.DataField == 0) {
      problems.push_back(where + "HOLDS A TEXT OR BOX WHERE ONLY DATA FIELDS BELONG");
      continue;
    }
    if (!OnScreen(token.X, token.Y)) {
      problems.push_back(where + "FIELD " + token.Text.str() + " AT " + Place(token.X, token.Y) + " IS OFF THE SCREEN");
    }
    CheckFieldPath(problems, where, design.DataDictionary, module.Dictionary, token.Text.View(),
                   token.FieldDictionary(), token.FieldRow());
  }
}

void CheckReportToken(Problems& problems, const std::string& where, const std::string& tokenFile,
                      const DesignBlock& design, const ModuleRecord& module) {
  const TokenFileRecords<ReportToken> file = ReadTokenFile<ReportToken>(tokenFile, 1);
  if (!WholeRecords(problems, where, file)) return;
  if (file.Records.empty()) return;  // a new design: default names, no column
  const ReportToken* report = &file.Records.front();
  for (int k = 1; k <= ReportColumnCount; ++k) {
    const ReportColumn& column = report->Columns[k - 1];
    if (column.Heading.Empty()) continue;
    const std::string at = where + "COLUMN " + Decimal(k) + ": ";
    if (column.X < 1 || column.X > 80) problems.push_back(at + "STARTS AT " + Decimal(column.X) + ", OFF THE SCREEN");
    CheckFieldPath(problems, at, design.DataDictionary, module.Dictionary, column.NamePath.View(), column.Dictionary,
                   column.FieldRow);
  }
}

void CheckMenuDesign(Problems& problems, const std::string& where, const std::string& tokenFile) {
  const TokenFileRecords<MenuDesign> file = ReadTokenFile<MenuDesign>(tokenFile, 1);
  if (!WholeRecords(problems, where, file)) return;
  if (file.Records.empty()) {
    problems.push_back(where + "HOLDS NO MENU");
    return;
  }
  const MenuDesign* design = &file.Records.front();
  std::set<char> hotKeys;
  int choices = 0;
  for (int i = 1; i <= MenuChoiceCount; ++i) {
    if (design->Menu.Items[i - 1].Empty()) continue;
    ++choices;
    const char key = design->Menu.HotKeys[i - 1];
    if (!hotKeys.insert(key).second) {
      problems.push_back(where + "HOT KEY " + std::string(1, key) + " OF CHOICE " + Decimal(i) +
                         " IS ALSO THE HOT KEY OF AN EARLIER CHOICE");
    }
    const std::string_view execute = design->ExecuteData[i - 1].View();
    if (!std::all_of(execute.begin(), execute.end(), IsExecuteCharacter)) {
      problems.push_back(where + "WHAT CHOICE " + Decimal(i) + " EXECUTES HOLDS CHARACTERS A MENU CANNOT RUN");
    }
  }
  if (choices == 0) problems.push_back(where + "HOLDS A MENU WITHOUT CHOICES");
}

void CheckAlgorithmChoice(Problems& problems, const std::string& where, const std::string& tokenFile) {
  const std::optional<long> number = ReadAlgorithmChoice(tokenFile);
  if (!number) {
    problems.push_back(where + "HOLDS NO ALGORITHM NUMBER");
    return;
  }
  long count = 0;
  if (FileExists(AlgorithmFileName)) {
    count = RecordFile<AlgorithmRecord>(AlgorithmFileName, RecordFile<AlgorithmRecord>::Mode::ReadOnly).Count();
  }
  if (*number > count) {
    problems.push_back(where + "ALGORITHM " + Decimal(*number) + " IS NOT IN " + AlgorithmFileName);
  }
}

}  // namespace

bool IsIntegerConstant(std::string_view text) {
  const std::string value = Trimmed(text);
  const std::string_view digits = WithoutSign(value);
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

bool IsBooleanConstant(std::string_view text) {
  const std::string value = PascalName(Trimmed(text));
  return value == "TRUE" || value == "FALSE";
}

std::vector<std::string> DesignProblems(const DesignBlock& design) {
  Problems problems;
  CheckDictionaries(problems, design.DataDictionary);
  const ModuleTable& table = design.ModuleTable;
  if (!InUse(table, 1)) problems.push_back("MODULE #1: HAS NO FILE NAME, AND THE MAIN PROGRAM IS MADE FROM IT");
  if (InUse(table, 1) && table.Module(1).Type != ModuleMenu) {
    problems.push_back("MODULE #1: IS NOT A MENU, AND THE MAIN PROGRAM IS MADE FROM IT");
  }
  for (int m = 1; m <= ModuleCount; ++m) {
    if (InUse(table, m)) CheckModule(problems, table, m);
  }
  return problems;
}

std::vector<std::string> TokenFileProblems(const DesignBlock& design, int m) {
  Problems problems;
  const ModuleRecord& module = design.ModuleTable.Module(m);
  const std::string where = "TOKEN FILE OF MODULE #" + Decimal(m) + ": ";
  const std::string tokenFile = TokenFileName(module);
  const ModuleTypeTraits* traits = TraitsOfType(module.Type);
  if (traits == nullptr) return problems;
  switch (traits->Format) {
    case TokenFormat::MenuDesign:
      CheckMenuDesign(problems, where, tokenFile);
      break;
    case TokenFormat::FieldTokens:
      CheckFieldTokens(problems, where, tokenFile, design, module);
      break;
    case TokenFormat::FormTokens:
      CheckFormTokens(problems, where, tokenFile);
      break;
    case TokenFormat::ReportLayout:
      CheckReportToken(problems, where, tokenFile, design, module);
      break;
    case TokenFormat::AlgorithmChoice:
      CheckAlgorithmChoice(problems, where, tokenFile);
      break;
  }
  return problems;
}

}  // namespace kovra

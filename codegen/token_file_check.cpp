#include "codegen/token_file_check.h"

#include <algorithm>
#include <set>

#include "codegen/dictionary_fields.h"
#include "codegen/pascal_writer.h"
#include "design/entry_rules.h"
#include "designers/report_design.h"

namespace kovra {
namespace {

using Problems = std::vector<std::string>;

bool OnScreen(int x, int y) { return x >= 1 && x <= 80 && y >= 1 && y <= 25; }

std::string Place(int x, int y) { return "(" + Decimal(x) + "," + Decimal(y) + ")"; }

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

// --- the rules, one per thing a token file can get wrong -------------------
//
// Each rule sees a token file of whole records (a partial one is refused
// before any rule runs) and adds what it finds to the problems.

struct RuleInput {
  const std::string& Where;  // "TOKEN FILE OF MODULE #m: "
  const DesignModel& Model;
  int M;
  const ModuleRecord& Module() const { return Model.Module(M); }
  const ModuleTokens& Tokens() const { return Model.TokensOf(M); }
};

void FormOnTheScreen(Problems& problems, const RuleInput& in) {
  for (const FormToken& token : in.Tokens().Form.Records) {
    if (token.DataField != 0) continue;
    if (token.Kind == FormText && !OnScreen(token.X, token.Y)) {
      problems.push_back(in.Where + "TEXT AT " + Place(token.X, token.Y) + " IS OFF THE SCREEN");
    }
    const bool boxInOrder = token.X <= token.Right() && token.Y <= token.Bottom();
    if (token.Kind == FormBox &&
        (!OnScreen(token.X, token.Y) || !OnScreen(token.Right(), token.Bottom()) || !boxInOrder)) {
      problems.push_back(in.Where + "BOX FROM " + Place(token.X, token.Y) + " TO " +
                         Place(token.Right(), token.Bottom()) + " IS NO BOX ON THE SCREEN");
    }
  }
}

void FieldsWhereTheDesignPutThem(Problems& problems, const RuleInput& in) {
  const std::vector<FormToken>& tokens = in.Tokens().Form.Records;
  if (tokens.empty()) problems.push_back(in.Where + "HOLDS NO DATA FIELD (MAKE ITS MODULE IMAGE AGAIN)");
  for (const FormToken& token : tokens) {
    if (token.DataField == 0) {
      problems.push_back(in.Where + "HOLDS A TEXT OR BOX WHERE ONLY DATA FIELDS BELONG");
      continue;
    }
    if (!OnScreen(token.X, token.Y)) {
      problems.push_back(in.Where + "FIELD " + token.Text.str() + " AT " + Place(token.X, token.Y) +
                         " IS OFF THE SCREEN");
    }
    CheckFieldPath(problems, in.Where, in.Model.Dictionary(), in.Module().Dictionary, token.Text.View(),
                   token.FieldDictionary(), token.FieldRow());
  }
}

// An empty report file is a new design: default names, no column.
void ReportColumnsOnTheScreen(Problems& problems, const RuleInput& in) {
  if (in.Tokens().Report.Records.empty()) return;
  const ReportToken& report = in.Tokens().Report.Records.front();
  for (int k = 1; k <= ReportColumnCount; ++k) {
    const ReportColumn& column = report.Columns[k - 1];
    if (column.Heading.Empty()) continue;
    const std::string at = in.Where + "COLUMN " + Decimal(k) + ": ";
    if (column.X < 1 || column.X > 80) problems.push_back(at + "STARTS AT " + Decimal(column.X) + ", OFF THE SCREEN");
    CheckFieldPath(problems, at, in.Model.Dictionary(), in.Module().Dictionary, column.NamePath.View(),
                   column.Dictionary, column.FieldRow);
  }
}

// A column placed when its field was narrower, or a damaged file, can run
// past the page: the report would overwrite its neighbour or wrap over the
// rules. The designer keeps the last screen column free, and so does this.
void ReportColumnsWithinThePage(Problems& problems, const RuleInput& in) {
  if (in.Tokens().Report.Records.empty()) return;
  const ReportToken& report = in.Tokens().Report.Records.front();
  for (int k = 1; k <= ReportColumnCount; ++k) {
    const ReportColumn& column = report.Columns[k - 1];
    const DictionaryField* field = FieldAt(in.Model.Dictionary(), column.Dictionary, column.FieldRow);
    if (column.Heading.Empty() || column.X < 1 || column.X > 80 || field == nullptr) continue;
    const int width = std::max<int>(field->Size, static_cast<int>(column.Heading.Length()));
    if (column.X + width > LastReportColumn) {
      problems.push_back(in.Where + "COLUMN " + Decimal(k) + ": RUNS TO COLUMN " + Decimal(column.X + width - 1) +
                         ", PAST THE PAGE");
    }
  }
}

void MenuChoicesThatRun(Problems& problems, const RuleInput& in) {
  if (in.Tokens().Menu.Records.empty()) {
    problems.push_back(in.Where + "HOLDS NO MENU");
    return;
  }
  const MenuDesign& design = in.Tokens().Menu.Records.front();
  std::set<char> hotKeys;
  int choices = 0;
  for (int i = 1; i <= MenuChoiceCount; ++i) {
    if (design.Menu.Items[i - 1].Empty()) continue;
    ++choices;
    const char key = design.Menu.HotKeys[i - 1];
    if (!hotKeys.insert(key).second) {
      problems.push_back(in.Where + "HOT KEY " + std::string(1, key) + " OF CHOICE " + Decimal(i) +
                         " IS ALSO THE HOT KEY OF AN EARLIER CHOICE");
    }
    const std::string_view execute = design.ExecuteData[i - 1].View();
    if (!std::all_of(execute.begin(), execute.end(), IsExecuteCharacter)) {
      problems.push_back(in.Where + "WHAT CHOICE " + Decimal(i) + " EXECUTES HOLDS CHARACTERS A MENU CANNOT RUN");
    }
  }
  if (choices == 0) problems.push_back(in.Where + "HOLDS A MENU WITHOUT CHOICES");
}

void AlgorithmInTheFile(Problems& problems, const RuleInput& in) {
  const ModuleTokens& tokens = in.Tokens();
  if (!tokens.AlgorithmNumber) {
    problems.push_back(in.Where + "HOLDS NO ALGORITHM NUMBER");
  } else if (!tokens.Algorithm) {
    problems.push_back(in.Where + "ALGORITHM " + Decimal(*tokens.AlgorithmNumber) + " IS NOT IN " + AlgorithmFileName);
  }
}

using TokenFileRule = void (*)(Problems&, const RuleInput&);

struct FormatRule {
  TokenFormat Format;
  TokenFileRule Check;
};

// Every rule of a token format runs, in this order; a new problem of a
// token file is a new row here.
constexpr FormatRule TokenFileRules[] = {
    {TokenFormat::MenuDesign, MenuChoicesThatRun},
    {TokenFormat::FieldTokens, FieldsWhereTheDesignPutThem},
    {TokenFormat::FormTokens, FormOnTheScreen},
    {TokenFormat::ReportLayout, ReportColumnsOnTheScreen},
    {TokenFormat::ReportLayout, ReportColumnsWithinThePage},
    {TokenFormat::AlgorithmChoice, AlgorithmInTheFile},
};

// The size of a file of fixed-size records that ends in a partial record:
// nothing else of it is judged.
template <typename Record>
bool PartialRecordProblem(Problems& problems, const std::string& where, const TokenFileRecords<Record>& file) {
  if (!file.EndsInAPartialRecord()) return false;
  problems.push_back(where + "SIZE " + Decimal(static_cast<long>(file.Size)) + " IS NO WHOLE NUMBER OF " +
                     Decimal(sizeof(Record)) + "-BYTE RECORDS");
  return true;
}

bool PartialRecordProblem(Problems& problems, const std::string& where, TokenFormat format,
                          const ModuleTokens& tokens) {
  switch (format) {
    case TokenFormat::MenuDesign:
      return PartialRecordProblem(problems, where, tokens.Menu);
    case TokenFormat::FormTokens:
    case TokenFormat::FieldTokens:
      return PartialRecordProblem(problems, where, tokens.Form);
    case TokenFormat::ReportLayout:
      return PartialRecordProblem(problems, where, tokens.Report);
    case TokenFormat::AlgorithmChoice:
      return false;  // a line of text
  }
  return false;
}

}  // namespace

std::vector<std::string> TokenFileProblems(const DesignModel& model, int m) {
  Problems problems;
  const ModuleTypeTraits* traits = TraitsOfType(model.Module(m).Type);
  if (traits == nullptr) return problems;  // a code no type has: nothing is generated from it
  const std::string where = "TOKEN FILE OF MODULE #" + Decimal(m) + ": ";
  if (PartialRecordProblem(problems, where, traits->Format, model.TokensOf(m))) return problems;
  const RuleInput in{where, model, m};
  for (const FormatRule& rule : TokenFileRules) {
    if (rule.Format == traits->Format) rule.Check(problems, in);
  }
  return problems;
}

std::vector<std::string> TokenFileCheck(const DesignModel& model) {
  Problems problems;
  for (int m = 1; m <= ModuleCount; ++m) {
    if (model.Module(m).FileName.Empty()) continue;
    if (!model.TokensOf(m).Found) {
      problems.push_back("TOKEN FILE MISSING FOR MODULE #" + Decimal(m));
      continue;
    }
    for (std::string& problem : TokenFileProblems(model, m)) problems.push_back(std::move(problem));
  }
  return problems;
}

}  // namespace kovra

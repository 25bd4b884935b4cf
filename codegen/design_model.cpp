/*
 * Gathers what a design's token files hold into one model in memory. LoadDesignModel walks the
 * slots in order, skips those without a file name and lets the token format of the module's type
 * choose the reader. The algorithm records come last, because which ones are wanted is known only
 * when every slot has been read.
 */
#include "codegen/design_model.h"

#include "common/file_exists.h"
#include "common/record_file.h"
#include "designers/algorithm_token_file.h"
#include "designers/token_file_name.h"

namespace kovra {
namespace {

void ReadTokens(ModuleTokens& tokens, TokenFormat format, const std::string& name) {
  switch (format) {
    case TokenFormat::MenuDesign:
      tokens.Menu = ReadTokenFile<MenuDesign>(name, 1);
      break;
    case TokenFormat::FormTokens:
    // Both formats fill Form, so only the module's type tells a form from a list of data fields.
    case TokenFormat::FieldTokens:
      tokens.Form = ReadTokenFile<FormToken>(name, MaxFormTokens);
      break;
    case TokenFormat::ReportLayout:
      tokens.Report = ReadTokenFile<ReportToken>(name, 1);
      break;
    case TokenFormat::AlgorithmChoice:
      tokens.AlgorithmNumber = ReadAlgorithmChoice(name);
      break;
  }
}

// The algorithm file is opened once for all algorithm modules, and only
// when one of them has a number to look up.
void ReadPickedAlgorithms(DesignModel& model) {
  bool wanted = false;
  for (const ModuleTokens& tokens : model.Tokens) wanted = wanted || tokens.AlgorithmNumber.has_value();
  if (!wanted || !FileExists(AlgorithmFileName)) return;
  RecordFile<AlgorithmRecord> algorithms(AlgorithmFileName, RecordFile<AlgorithmRecord>::Mode::ReadOnly);
  const long count = algorithms.Count();
  for (ModuleTokens& tokens : model.Tokens) {
    // Picked numbers count from 1 and records from 0: number 3 reads record 2. With two records on
    // file it is passed over, and Algorithm stays empty while AlgorithmNumber stays set.
    if (!tokens.AlgorithmNumber || *tokens.AlgorithmNumber > count) continue;
    AlgorithmRecord algorithm;
    algorithms.Read(*tokens.AlgorithmNumber - 1, algorithm);
    tokens.Algorithm = algorithm;
  }
  algorithms.Close();
}

}  // namespace

DesignModel LoadDesignModel(const DesignBlock& design) {
  DesignModel model{design, {}};
  for (int m = 1; m <= ModuleCount; ++m) {
    const ModuleRecord& module = design.ModuleTable.Module(m);
    if (module.FileName.Empty()) continue;
    ModuleTokens& tokens = model.Tokens[static_cast<std::size_t>(m - 1)];
    const std::string name = TokenFileName(module);
    tokens.Found = FileExists(name);
    const ModuleTypeTraits* traits = TraitsOfType(module.Type);
    // A type code without traits leaves the token members empty although Found is true.
    if (tokens.Found && traits != nullptr) ReadTokens(tokens, traits->Format, name);
  }
  ReadPickedAlgorithms(model);
  return model;
}

}  // namespace kovra

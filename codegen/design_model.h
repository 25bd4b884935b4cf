#pragma once
#include <array>
#include <optional>

#include "designers/form_token.h"
#include "designers/menu_design.h"
#include "designers/report_token.h"
#include "designers/token_file.h"
#include "project/project_record.h"
#include "reference/algorithm_record.h"

namespace kovra {

// The design Construct Prototype works from, read from the disk once: the
// dictionaries and the module table as the project holds them, and of each
// used module what its token file held. The check and the generators work
// on this alone and open no file.

// What a used module's token file held; only the member of the module
// type's token format is filled in.
struct ModuleTokens {
  bool Found = false;                        // the token file exists
  TokenFileRecords<MenuDesign> Menu;         // a menu design
  TokenFileRecords<FormToken> Form;          // a form, or the data fields of an input or output
  TokenFileRecords<ReportToken> Report;      // a report layout
  std::optional<long> AlgorithmNumber;       // the picked algorithm, when the line holds a number
  std::optional<AlgorithmRecord> Algorithm;  // that record, when the algorithm file holds it
};

struct DesignModel {
  const DesignBlock& Design;
  std::array<ModuleTokens, ModuleCount> Tokens;  // module m at m - 1; nothing read for an unused slot

  const ModuleTable& Table() const { return Design.ModuleTable; }
  const DataDictionary& Dictionary() const { return Design.DataDictionary; }
  const ModuleRecord& Module(int m) const { return Design.ModuleTable.Module(m); }
  const ModuleTokens& TokensOf(int m) const { return Tokens[static_cast<std::size_t>(m - 1)]; }
};

// Reads the token file of every used module of a known type once, through
// the token-file readers of the designers, and the records the algorithm
// modules picked from the algorithm file. The design stays the caller's and
// must outlive the model. Failures follow the run-time error convention.
DesignModel LoadDesignModel(const DesignBlock& design);

}  // namespace kovra

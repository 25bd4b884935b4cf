/*
 * Drives the building of a Pascal system from a design as one console dialogue in a fixed order.
 * ImplementSystem goes through the requirements warning, the compiler options and three checks
 * (design, module tree, token files), and returns at the first check that finds a problem. The
 * checks come before GenerateModules, so no module source is made from a design they refuse. The
 * helpers either collect problems as lines for ListProblems to show or reduce a question to a
 * bool.
 */
#include "codegen/implement_system.h"

#include <string_view>
#include <vector>

#include "codegen/companion_units.h"
#include "codegen/compiler_options.h"
#include "codegen/design_check.h"
#include "codegen/generate_modules.h"
#include "codegen/pascal_writer.h"
#include "codegen/types_unit.h"
#include "common/console.h"
#include "common/file_exists.h"
#include "common/report_file.h"
#include "design/module_cycle.h"
#include "designers/token_file_name.h"
#include "shell/keys.h"

namespace kovra {
namespace {

// Problems are listed a screenful at a time.
constexpr int ProblemsPerScreen = 20;

void WriteLines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) Crt().WriteLn(line);
}

// One line per problem, the first where the cursor stands; true when
// there was any, after the user has read them.
bool ListProblems(const std::vector<std::string>& problems) {
  // The pause falls before problem 21, 41 and so on, never after the last one. With 45 problems
  // the user presses a key at k = 20, at k = 40 and once more after the loop; with exactly 20 only
  // the closing key is asked for.
  for (std::size_t k = 0; k < problems.size(); ++k) {
    if (k > 0 && k % ProblemsPerScreen == 0) {
      PressAnyKey();
      Crt().WriteLn();
    }
    Crt().WriteLn(problems[k]);
  }
  if (problems.empty()) return false;
  PressAnyKey();
  return true;
}

bool GoOnDespiteRequirements() {
  Console& crt = Crt();
  crt.WriteLn("WARNING: I believe that User Requirements were specified, but not ");
  crt.Write("         fulfilled.  Continue (Y/N) ?");
  bool extended = false;
  const char key = ReadUpcasedKey(extended);
  crt.Write(key);
  crt.WriteLn();
  // Anything but a plain Y means no; a key flagged as extended is refused even if its code equals
  // 'Y'.
  if (key != 'Y' || extended) return false;
  WriteLines({"Very well. The life time of the system just decreased 30%.", "", "About to set compiler options.", ""});
  PressAnyKey();
  return true;
}

bool TreeHasNoCycle(const ModuleTable& table) {
  bool correct = true;
  // Each module serves as a starting point in turn, so a loop that module 1 does not lead to is
  // tested as well. ok starts afresh for each module, while correct stays false once any start has
  // failed.
  for (int m = 1; m <= ModuleCount; ++m) {
    bool ok = true;
    const auto module = static_cast<std::uint8_t>(m);
    CheckModuleCycle(module, table, module, 1, ok);
    if (!ok) correct = false;
  }
  return correct;
}

std::vector<std::string> TokenFileCheck(const DesignBlock& design) {
  std::vector<std::string> problems;
  for (int m = 1; m <= ModuleCount; ++m) {
    const ModuleRecord& module = design.ModuleTable.Module(m);
    // A table slot without a file name has no token file to look for.
    if (module.FileName.Empty()) continue;
    if (!FileExists(TokenFileName(module))) {
      problems.push_back("TOKEN FILE MISSING FOR MODULE #" + Decimal(m));
      continue;
    }
    // Reached only for a file that exists; a missing one has already given its single line above.
    for (std::string& problem : TokenFileProblems(design, m)) problems.push_back(std::move(problem));
  }
  return problems;
}

void WriteMakepro(const ModuleTable& table) {
  ReportFile batch("MAKEPRO.BAT");
  batch.WriteLine(MakeproLine(table));
  batch.Close();
}

}  // namespace

std::string MakeproLine(const ModuleTable& table) {
  // Only the main program, module 1, is named, because /B makes TPC build the units it uses too.
  // /$V- lets strings of any declared length be passed to VAR string parameters.
  return "TPC /B /$V- < COMPILER.OPT " + table.Module(1).FileName.str();
}

void ImplementSystem(DesignBlock& design, const RequirementsBlock& requirements, Bool8& implemented,
                     const RequirementsCheck& requirementsFulfilled) {
  Console& crt = Crt();
  crt.ClrScr();
  // The question is put only when the requirements test fails; a Y then lets the run go on.
  if (!requirementsFulfilled(requirements) && !GoOnDespiteRequirements()) return;
  SetCompilerOptions();

  // Names and values that cannot compile stop the run before anything is
  // generated from them.
  const std::vector<std::string> designProblems = DesignProblems(design);
  if (!designProblems.empty()) {
    crt.WriteLn("Checking Names and Values of the Design....");
    ListProblems(designProblems);
    return;
  }
  // This comes before the last two checks, so a run they stop has already been through it.
  BuildTypesUnit(design);

  crt.WriteLn();
  crt.Write("Checking Inter-Relational Dependencies.....");
  if (!TreeHasNoCycle(design.ModuleTable)) {
    crt.WriteLn("Error.");
    PressAnyKey();
    return;
  }
  crt.WriteLn("Structure is Correct.");
  crt.WriteLn();
  crt.Write("Checking integrity of Token Files....");
  if (ListProblems(TokenFileCheck(design))) return;

  WriteLines({"Token Files APPEAR To Be Intact.", "", "Building Source Code from Token Files."});
  GenerateModules(design.ModuleTable, design);
  CopyCompanionUnits();
  WriteLines({"", "Source code has been generated.", "SOME modification may be required.", ""});
  WriteMakepro(design.ModuleTable);
  WriteLines({"A DOS batch file (MAKEPRO.BAT) has been generated.  If ",
              "TPC is in your current PATH, just type MAKEPRO at the DOS",
              "prompt.  TPC will take over from there and generate executable", "coding and a menu database file.",
              ""});
  PressAnyKey();
  // Every early return leaves the caller's flag as it was.
  implemented = true;
}

}  // namespace kovra

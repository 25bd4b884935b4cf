#include "codegen/implement_system.h"

#include <string_view>
#include <vector>

#include "codegen/build_contract.h"
#include "codegen/companion_units.h"
#include "codegen/compiler_options.h"
#include "codegen/design_check.h"
#include "codegen/design_model.h"
#include "codegen/generate_modules.h"
#include "codegen/generated_source.h"
#include "codegen/types_unit.h"
#include "codegen/write_generated.h"
#include "common/console.h"
#include "common/report_file.h"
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

void WriteMakepro(const ModuleTable& table) {
  ReportFile batch("MAKEPRO.BAT");
  batch.WriteLine(MakeproLine(table.Module(1).FileName.str()));
  batch.Close();
}

}  // namespace

void ImplementSystem(DesignBlock& design, const RequirementsBlock& requirements, Bool8& implemented) {
  Console& crt = Crt();
  crt.ClrScr();
  if (!RequirementsFulfilled(requirements) && !GoOnDespiteRequirements()) return;
  SetCompilerOptions();

  // The design is read once and checked whole before anything is written;
  // what is wrong is reported where the run has always reported it.
  const DesignModel model = LoadDesignModel(design);
  const DesignFindings findings = CheckDesign(model);
  // Names and values that cannot compile stop the run before anything is
  // generated from them.
  if (!findings.DesignProblems.empty()) {
    crt.WriteLn("Checking Names and Values of the Design....");
    ListProblems(findings.DesignProblems);
    return;
  }
  HandChangedSources handChanged = WriteGeneratedUnit(TypesUnit(design));

  crt.WriteLn();
  crt.Write("Checking Inter-Relational Dependencies.....");
  if (findings.TreeHasCycle) {
    crt.WriteLn("Error.");
    PressAnyKey();
    return;
  }
  crt.WriteLn("Structure is Correct.");
  crt.WriteLn();
  crt.Write("Checking integrity of Token Files....");
  if (ListProblems(findings.TokenFileProblems)) return;

  WriteLines({"Token Files APPEAR To Be Intact.", "", "Building Source Code from Token Files."});
  handChanged += WriteGeneratedModules(EmitModuleUnits(model));
  handChanged += CopyCompanionUnits();
  WriteLines({"", "Source code has been generated.", "SOME modification may be required.", ""});
  WriteMakepro(design.ModuleTable);
  WriteLines({"A DOS batch file (MAKEPRO.BAT) has been generated.  If ",
              "TPC is in your current PATH, just type MAKEPRO at the DOS",
              "prompt.  TPC will take over from there and generate executable", "coding and a menu database file.",
              ""});
  // The last line before the key, so that a long run cannot scroll it away.
  if (handChanged.Total() > 0) WriteLines({handChanged.ClosingLine(), ""});
  PressAnyKey();
  implemented = true;
}

}  // namespace kovra

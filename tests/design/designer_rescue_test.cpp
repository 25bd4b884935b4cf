#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/dos_keys.h"
#include "common/file_faults.h"
#include "common/scripted_console.h"
#include "common/terminal_rescue.h"
#include "design/menu_builder.h"
#include "designers/design_rescue.h"
#include "designers/form_excelerator.h"
#include "designers/form_token.h"
#include "designers/report_designer.h"
#include "project/project_record.h"
#include "tests/support/child_run.h"
#include "tests/support/screen_at_delay.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using namespace kovra::testing;

struct OpenDesigner {
  // The word the rescue's closing message uses for the design, so it has to match that text
  // exactly.
  const char* What;
  const char* TokenFile;
  std::function<void(ScriptedBackend&)> Keys;  // a change, then leaving
  std::function<void(const ModuleRecord&, const DesignBlock&)> Run;
};

ModuleRecord Module(const char* fileName, std::uint8_t type) {
  ModuleRecord module{};
  module.FileName = fileName;
  module.Type = type;
  module.Dictionary = 1;
  return module;
}

// The three designers that write a token file, each with a change and
// then leaving.
std::vector<OpenDesigner> Designers() {
  return {
      {"form", "CUSTFORM.TKN",
       [](ScriptedBackend& keys) { keys.Extended(ScanCode::F3).Text("Customers\r").Extended(ScanCode::F10); },
       [](const ModuleRecord& module, const DesignBlock& design) { FormExcelerator(module, design, 1); }},
      {"report", "SALES.TKN", [](ScriptedBackend& keys) { keys.Text("RSales by month\rX"); },
       [](const ModuleRecord& module, const DesignBlock& design) { ReportDesigner(module, design, 1); }},
      {"menu", "MAIN.TKN", [](ScriptedBackend& keys) { keys.Text("MMain Menu\rChoose\rX"); },
       [](const ModuleRecord& module, const DesignBlock&) { BuildMenuModule(module); }},
  };
}

// A designer left with a change while the disk is full: writing its token
// file fails and ends the program with the run-time error, and the rescue
// then writes the design as leaving meant to, which the report names.
TEST(DesignerRescue, ADesignTheDesignerCouldNotWriteIsWrittenByTheRescue) {
  const std::vector<OpenDesigner> designers = Designers();
  const auto design = std::make_unique<DesignBlock>();
  for (const OpenDesigner& designer : designers) {
    const std::string name(designer.TokenFile);
    const ModuleRecord module = Module(name.substr(0, name.find('.')).c_str(), ModuleScreenForm);
    std::string leaving;
    {
      TempFolder clean;
      designer.Keys(InstallScriptedConsole());
      designer.Run(module, *design);
      leaving = ReadFileBytes(name);
    }
    TempFolder folder;
    WriteFileBytes(name, "");  // a design read whole: no copy of it is kept
    const ProgramRun run = RunInChild([&] {
      InstallDesignRescue();
      designer.Keys(InstallScriptedConsole());
      InjectFileFault(1, FileFaultKind::ShortWrite);  // reading goes on; writing fails
      designer.Run(module, *design);
    });
    EXPECT_EQ(run.ExitCode, 101) << designer.What << ": " << run.Err;
    EXPECT_TRUE(run.Err.starts_with("Runtime error 101 at 0000:0000.\n")) << run.Err;
    EXPECT_TRUE(run.Err.ends_with("The " + std::string(designer.What) + " being designed was saved in " + name + ".\n"))
        << run.Err;
    EXPECT_EQ(ReadFileBytes(name), leaving) << designer.What;
    EXPECT_EQ(FolderContents(), std::vector<std::string>{name}) << designer.What;
  }
}

// A token file a designer cannot read whole (cut short; for the form, more
// tokens than a form holds too) is kept byte for byte beside it before the
// designer writes anything, never over an earlier copy, and row 25 names
// the copy. A sound one is copied nowhere.
TEST(DamagedTokenFile, IsKeptBesideItBeforeTheDesignerWritesAndNamed) {
  const auto design = std::make_unique<DesignBlock>();
  for (const OpenDesigner& designer : Designers()) {
    const std::string name(designer.TokenFile);
    const ModuleRecord module = Module(name.substr(0, name.find('.')).c_str(), ModuleScreenForm);
    std::vector<std::string> damaged = {std::string(100, 'd')};
    if (std::string(designer.What) == "form") damaged.push_back(std::string(201 * sizeof(FormToken), '\0'));
    for (const std::string& bytes : damaged) {
      TempFolder folder;
      WriteFileBytes(name, bytes);
      WriteFileBytes(name + ".damaged", "an earlier copy");
      auto& keys = InstallScreenAtDelayConsole();
      designer.Keys(keys);
      designer.Run(module, *design);
      EXPECT_EQ(ReadFileBytes(name + ".damaged"), "an earlier copy") << designer.What;
      EXPECT_TRUE(ReadFileBytes(name + ".damaged1") == bytes) << designer.What;
      const std::string said = name + " could not be read whole: kept as it was in " + name + ".damaged1";
      bool shown = false;
      for (const auto& snapshot : keys.Snapshots()) shown = shown || snapshot.RowText(25).starts_with(said);
      EXPECT_TRUE(shown) << designer.What;
    }
    TempFolder folder;
    designer.Keys(InstallScriptedConsole());
    designer.Run(module, *design);  // a sound file, as leaving writes it
    designer.Keys(InstallScriptedConsole());
    designer.Run(module, *design);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{name}) << designer.What;
  }
}

}  // namespace
}  // namespace kovra

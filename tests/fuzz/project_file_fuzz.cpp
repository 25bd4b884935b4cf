// The project file as the project management menu reads it: listed,
// killed (and spared), loaded, with the status line under the menu; the
// loaded project walked through the editing menu, every phase's screens,
// the design menu and the project utilities (status, Gantt chart, pie
// chart), as a damaged record meets them.
#include <cstddef>
#include <cstdint>

#include "charts/project_utilities.h"
#include "common/dos_keys.h"
#include "phases/project_editing_menu.h"
#include "project/project_file.h"
#include "project/project_management.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  fuzz::PutFile(std::string(ProjectFileName), fuzz::InputFiles(data, size, 1)[0]);
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        keys.Text("5");  // list, every page
        for (int k = 0; k < 12; ++k) keys.Text(" ");
        keys.Text("4").Text("2").Enter().Text("N ");  // kill project 2: spared
        keys.Text("4").Text("1").Enter().Text("Y ");  // kill project 1
        keys.Text("1").Text("-2").Enter().Text(" ");  // load project 2
        // The utilities: the status report, the Gantt chart moved about, the pie chart.
        keys.Text("61 x2").Extended(ScanCode::Down).Extended(ScanCode::Right).Text("+x3 ");
        keys.Extended(ScanCode::PgDn).Text("Q");
        // Each phase in turn, left without a report: whichever the flags
        // let in shows the record's fields.
        keys.Text("2");
        keys.Text("1").Text("Xnnn");
        keys.Text("21 \r3").Extended(ScanCode::Down).Extended(ScanCode::Right).Escape().Text("4X").Text("Qnn");
        keys.Text("3").Extended(ScanCode::PgDn).Text("Xnn");
        keys.Text("41X2XQnnn");
        keys.Text("511XQ2").Extended(ScanCode::PgDn).Text("XQnn");
        keys.Text("Q");
        keys.Text("3 ");  // and saved
        keys.Text("Q").Enter();
      },
      [] {
        ProjectManagementMenu({.EditProject = [](ProjectRecord& project) { ProjectEditingMenu(project); },
                               .ProjectUtilities = [](ProjectRecord& project) { ProjectUtilities(project); }});
      });
  return 0;
}

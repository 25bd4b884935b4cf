#include "kovra/work_rescue.h"

#include <gtest/gtest.h>

#include <string>

#include "common/terminal_rescue.h"
#include "designers/design_rescue.h"
#include "project/project_rescue.h"
#include "tests/project/stored_projects.h"
#include "tests/support/home_folder.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using namespace kovra::testing;

// The workbench's rescue writes the changed project and the open design,
// each by its own step, and reports them in that order.
TEST(WorkRescue, TheProjectAndTheDesignTogether) {
  TempFolder folder;
  TempHomeFolder home;
  InstallWorkRescue();
  ProjectRecord project = StoredProject("Inventory Control", 0);
  ProjectRescue rescue(project);
  rescue.Created();
  DesignRescue design("MAIN.TKN", "menu");
  design.Keep("menu bytes");
  const char* said = RunFatalSignalSteps(0);
  EXPECT_EQ(said ? std::string(said) : "",
            "The project in memory was saved in KOVRARSC.DBF, a project file of one project.\n"
            "The menu being designed was saved in MAIN.TKN.\n");
  EXPECT_EQ(ReadFileBytes("KOVRARSC.DBF"), RecordBytes(project));
  EXPECT_EQ(ReadFileBytes("MAIN.TKN"), "menu bytes");
  RemoveFatalSignalStep(RescueProject);  // the tests after this one run without a rescue
  RemoveFatalSignalStep(RescueDesign);
}

}  // namespace
}  // namespace kovra

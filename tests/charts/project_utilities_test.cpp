/*
 * Runs the project utilities menu from its first key to its exit, with the keys for the menu and
 * for the screens it opens queued in one row. KeysLeft at 0 afterwards shows that each screen took
 * its own keys and handed the rest back to the menu. Some tests also check the record, the picture
 * shown or the text on the screen.
 */
#include "charts/project_utilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "charts/graphics_screen.h"
#include "charts/pie_chart.h"
#include "common/console.h"
#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "project/project_record.h"
#include "tests/charts/new_project.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using testing::NewProject;
using testing::RowHas;
using testing::TrimmedRow;

TEST(ProjectUtilities, TheMenuAndQuit) {
  ScriptedBackend& keys = InstallScriptedConsole();
  keys.Text("q");
  ProjectRecord project = NewProject();
  const ProjectRecord before = project;
  ProjectUtilities(project);
  EXPECT_TRUE(RowHas(6, "KOVRA V1.2 PROJECT UTILITIES MENU"));
  EXPECT_TRUE(RowHas(9, "1 \x1A View Project Status"));
  EXPECT_TRUE(RowHas(13, "Q - Quit to Previous"));
  EXPECT_TRUE(RowHas(15, "Display Project Status Report"));
  EXPECT_TRUE(RowHas(24, "bytes free remaining"));
  // Compares the whole record byte by byte, so a change to any field would show.
  EXPECT_EQ(std::memcmp(&before, &project, sizeof project), 0);

  ScriptedBackend& escape = InstallScriptedConsole();
  escape.Escape();
  ProjectUtilities(project);
  EXPECT_EQ(escape.KeysLeft(), 0u);
}

TEST(ProjectUtilities, TheGanttChartChangesTheRecord) {
  ScriptedBackend& keys = InstallScriptedConsole();
  // 2 opens the Gantt chart and Down marks the second phase, {1, 1}. Two + make its start 3, M
  // makes its length 2, x leaves the chart and Q leaves the menu.
  keys.Text("2").Extended(ScanCode::Down).Text("++M").Text("xQ");
  ProjectRecord project = NewProject();
  ProjectUtilities(project);
  EXPECT_EQ(project.GanttBars[1].Start, 3);
  EXPECT_EQ(project.GanttBars[1].Length, 2);
  EXPECT_EQ(project.GanttBars[0].Start, 0);
}

TEST(ProjectUtilities, ThePieChartIsShownUntilAKeyThenTheMenuIsBack) {
  ScriptedBackend& keys = InstallScriptedConsole();
  // The scan code of PgDn equals the character code of Q. If the picture took only the leading 0,
  // the menu would read the scan code as Q and quit, leaving the real Q unread.
  keys.Text("3").Extended(ScanCode::PgDn).Text("Q");  // an extended key returns whole
  ProjectRecord project = NewProject();
  ProjectUtilities(project);
  EXPECT_EQ(keys.KeysLeft(), 0u);
  EXPECT_EQ(keys.PicturesShown(), 1);
  EXPECT_FALSE(keys.PictureShowing());
  EXPECT_TRUE(RowHas(6, "KOVRA V1.2 PROJECT UTILITIES MENU"));

  // Draws the same record a second time, on a separate screen, as the picture to expect.
  GraphicsScreen screen;
  DrawPieChart(screen, project);
  const Picture expected = screen.ToPicture();
  EXPECT_EQ(keys.LastPicture().Width, 320);
  EXPECT_EQ(keys.LastPicture().Height, 200);
  EXPECT_EQ(keys.LastPicture().Pixels, expected.Pixels);
  // One project line, and a name and a percentage for each of the six phases.
  ASSERT_EQ(keys.LastPicture().Labels.size(), 13u);
  EXPECT_EQ(keys.LastPicture().Labels[0].Text, "Project: Inventory Control");
}

TEST(ProjectUtilities, WithoutAnyWayToShowAPictureThePieChartReturnsAtOnce) {
  ScriptedBackend& keys = InstallScriptedConsole();
  // Must come before the menu runs, so that the refusal is in force when 3 asks for the picture.
  keys.RefusePictures();
  keys.Text("3Q");  // Q is read by the menu, not as the picture's key
  ProjectRecord project = NewProject();
  ProjectUtilities(project);
  // Had the picture taken the Q, the menu would have had no key left to quit with.
  EXPECT_EQ(keys.KeysLeft(), 0u);
  EXPECT_EQ(keys.PicturesShown(), 0);
  EXPECT_EQ(TrimmedRow(25), "");
}

TEST(ProjectUtilities, TheStatusReportReturnsToTheMenu) {
  ScriptedBackend& keys = InstallScriptedConsole();
  // 1 opens the report, and the Q at the end has to reach the menu for the call to return.
  keys.Text("1  Q");
  ProjectRecord project = NewProject();
  ProjectUtilities(project);
  EXPECT_EQ(keys.KeysLeft(), 0u);
  EXPECT_TRUE(RowHas(6, "KOVRA V1.2 PROJECT UTILITIES MENU"));
}

}  // namespace
}  // namespace kovra

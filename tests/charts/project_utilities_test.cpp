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

namespace kovra {
namespace {

std::string Row(int row) {
  std::string text = Crt().RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

ProjectRecord NewProject() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = "Inventory Control";
  return project;
}

TEST(ProjectUtilities, TheMenuAndQuit) {
  ScriptedBackend& keys = InstallScriptedConsole();
  keys.Text("q");
  ProjectRecord project = NewProject();
  const ProjectRecord before = project;
  ProjectUtilities(project);
  EXPECT_NE(Row(6).find("KOVRA V1.2 PROJECT UTILITIES MENU"), std::string::npos);
  EXPECT_NE(Row(9).find("1 \x1A View Project Status"), std::string::npos);
  EXPECT_NE(Row(13).find("Q - Quit to Previous"), std::string::npos);
  EXPECT_NE(Row(15).find("Display Project Status Report"), std::string::npos);
  EXPECT_NE(Row(24).find("bytes free remaining"), std::string::npos);
  EXPECT_EQ(std::memcmp(&before, &project, sizeof project), 0);

  ScriptedBackend& escape = InstallScriptedConsole();
  escape.Escape();
  ProjectUtilities(project);
  EXPECT_EQ(escape.KeysLeft(), 0u);
}

TEST(ProjectUtilities, TheGanttChartChangesTheRecord) {
  ScriptedBackend& keys = InstallScriptedConsole();
  keys.Text("2").Extended(ScanCode::Down).Text("++M").Text("xQ");
  ProjectRecord project = NewProject();
  ProjectUtilities(project);
  EXPECT_EQ(project.GanttBars[1].Start, 3);
  EXPECT_EQ(project.GanttBars[1].Length, 2);
  EXPECT_EQ(project.GanttBars[0].Start, 0);
}

TEST(ProjectUtilities, ThePieChartIsShownUntilAKeyThenTheMenuIsBack) {
  ScriptedBackend& keys = InstallScriptedConsole();
  keys.Text("3").Extended(ScanCode::PgDn).Text("Q");  // an extended key returns whole
  ProjectRecord project = NewProject();
  ProjectUtilities(project);
  EXPECT_EQ(keys.KeysLeft(), 0u);
  EXPECT_EQ(keys.PicturesShown(), 1);
  EXPECT_FALSE(keys.PictureShowing());
  EXPECT_NE(Row(6).find("KOVRA V1.2 PROJECT UTILITIES MENU"), std::string::npos);

  GraphicsScreen screen;
  DrawPieChart(screen, project);
  const Picture expected = screen.ToPicture();
  EXPECT_EQ(keys.LastPicture().Width, 320);
  EXPECT_EQ(keys.LastPicture().Height, 200);
  EXPECT_EQ(keys.LastPicture().Pixels, expected.Pixels);
  ASSERT_EQ(keys.LastPicture().Labels.size(), 13u);
  EXPECT_EQ(keys.LastPicture().Labels[0].Text, "Project: Inventory Control");
}

TEST(ProjectUtilities, WithoutAnyWayToShowAPictureThePieChartReturnsAtOnce) {
  ScriptedBackend& keys = InstallScriptedConsole();
  keys.RefusePictures();
  keys.Text("3Q");  // Q is read by the menu, not as the picture's key
  ProjectRecord project = NewProject();
  ProjectUtilities(project);
  EXPECT_EQ(keys.KeysLeft(), 0u);
  EXPECT_EQ(keys.PicturesShown(), 0);
  EXPECT_EQ(Row(25), "");
}

TEST(ProjectUtilities, TheStatusReportReturnsToTheMenu) {
  ScriptedBackend& keys = InstallScriptedConsole();
  keys.Text("1  Q");
  ProjectRecord project = NewProject();
  ProjectUtilities(project);
  EXPECT_EQ(keys.KeysLeft(), 0u);
  EXPECT_NE(Row(6).find("KOVRA V1.2 PROJECT UTILITIES MENU"), std::string::npos);
}

}  // namespace
}  // namespace kovra

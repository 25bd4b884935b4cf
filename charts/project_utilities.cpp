/*
 * Binds keys 1 to 4 of the project utilities menu to their actions; the lambdas hold the project
 * by reference, so Gantt edits reach the caller's record and the next pie chart.
 */
#include "charts/project_utilities.h"

#include "charts/gantt_chart.h"
#include "charts/pie_chart.h"
#include "charts/status_report.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {

void ProjectUtilities(ProjectRecord& project) {
  RunMenuLoop(ProjectUtilitiesMenuTable(),
              {{'1', [&] { ProjectStatusReport(project); }},
               {'2', [&] { EditGanttChart(project.GanttBars, project.ProjectName, project.Study.Deadline); }},
               {'3', [&] { ShowPieChart(project); }},
               {'4', RunHelpViewer}});
}

}  // namespace kovra

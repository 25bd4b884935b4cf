#include "charts/project_utilities.h"

#include "charts/gantt_chart.h"
#include "charts/pie_chart.h"
#include "charts/status_report.h"
#include "shell/menu_window.h"
#include "shell/title_and_children.h"
#include "shell/workbench_menus.h"

namespace kovra {

void ProjectUtilities(ProjectRecord& project) {
  for (;;) {
    switch (MenuPass(ProjectUtilitiesMenuTable())) {
      case '1':
        ProjectStatusReport(project);
        break;
      case '2':
        EditGanttChart(project.GanttBars, project.ProjectName, project.Study.Deadline);
        break;
      case '3':
        ShowPieChart(project);
        break;
      case '4':
        RunHelpViewer();
        break;
      case 'Q':
        return;
      default:
        break;
    }
  }
}

}  // namespace kovra

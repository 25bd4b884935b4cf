#include "project/project_management.h"

#include <string_view>

#include "common/console.h"
#include "project/project_operations.h"
#include "project/project_record.h"
#include "project/project_status.h"
#include "shell/boxes.h"
#include "shell/menu_window.h"
#include "shell/title_and_children.h"
#include "shell/workbench_menus.h"

namespace kovra {
namespace {

struct Refusal {
  int Column;
  std::string_view Text;
};

constexpr Refusal ProjectAlreadyLoaded{3, "Project currently loaded. Quit back to Main to re-load another project."};
constexpr Refusal NothingToSave{18, "Cannot save a project that is not in Memory"};
constexpr Refusal NoKillWhileLoaded{10, "Projects cannot be killed when another project is in memory."};
constexpr Refusal NoListWhileLoaded{12, "Projects may only be listed prior to loading into memory."};
constexpr Refusal UtilitiesNeedAProject{15, "Utilities are only available for loaded projects."};

// Light red on the bottom row for a second and a half; the menu is redrawn
// afterwards.
void Refuse(const Refusal& refusal) {
  Console& crt = Crt();
  crt.TextColor(12);
  crt.WriteAt(refusal.Column, 25, refusal.Text);
  crt.Delay(1500);
}

// The project in memory and what has happened to it since the menu opened.
struct ProjectSession {
  ProjectRecord Project{};
  bool Loaded = false;
  bool Saved = false;
  bool Changed = false;

  void MarkChanged() {
    Changed = true;
    Saved = false;
  }
  bool HasUnsavedChanges() const { return Loaded && Changed && !Saved; }
};

// Q leaves at once, unless the project has changes that were not saved:
// then the warning asks, and only Enter leaves.
bool ConfirmLeaving(const ProjectSession& session) {
  if (!session.HasUnsavedChanges()) return true;
  char key = 0;
  WarningBox(key);
  return key == '\r';
}

}  // namespace

void ProjectManagementMenu(const ProjectMenuActions& actions) {
  ProjectSession s;
  for (;;) {
    const char choice = MenuPass(ProjectManagementMenuTable(), [&] { ShowProjectStatus(s.Loaded, s.Saved, s.Changed); });
    switch (choice) {
      case '1':
        if (s.Loaded) {
          Refuse(ProjectAlreadyLoaded);
        } else {
          LoadProject(s.Project, s.Loaded);
        }
        break;
      case '2':
        if (!s.Loaded) CreateProject(s.Project, s.Loaded);
        if (s.Loaded && actions.EditProject) actions.EditProject(s.Project);
        s.MarkChanged();
        break;
      case '3':
        if (s.Loaded) {
          SaveProject(s.Project);
          s.Saved = true;
          s.Changed = false;
        } else {
          Refuse(NothingToSave);
        }
        break;
      case '4':
        if (s.Loaded) {
          Refuse(NoKillWhileLoaded);
        } else {
          KillProject(s.Project);
        }
        break;
      case '5':
        if (s.Loaded) {
          Refuse(NoListWhileLoaded);
        } else {
          ListProjects();
        }
        break;
      case '6':
        if (!s.Loaded) {
          Refuse(UtilitiesNeedAProject);
        } else if (actions.ProjectUtilities) {
          // Until the utilities are wired in, a loaded project stays as it is.
          actions.ProjectUtilities(s.Project);
          s.MarkChanged();
        }
        break;
      case '7':
        RunHelpViewer();
        break;
      case 'Q':
        if (ConfirmLeaving(s)) return;
        break;
      default:
        break;
    }
  }
}

}  // namespace kovra

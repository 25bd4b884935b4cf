#include "project/project_management.h"

#include "common/console.h"
#include "common/record_lock.h"
#include "project/project_operations.h"
#include "project/project_record.h"
#include "project/project_rescue.h"
#include "project/project_status.h"
#include "shell/boxes.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {
namespace {

// The refusals stand on the bottom row for a second and a half.
constexpr MenuRefusal ProjectAlreadyLoaded{3, 25,
                                           "Project currently loaded. Quit back to Main to re-load another project."};
constexpr MenuRefusal NothingToSave{18, 25, "Cannot save a project that is not in Memory"};
constexpr MenuRefusal NoKillWhileLoaded{10, 25, "Projects cannot be killed when another project is in memory."};
constexpr MenuRefusal NoListWhileLoaded{12, 25, "Projects may only be listed prior to loading into memory."};
constexpr MenuRefusal UtilitiesNeedAProject{15, 25, "Utilities are only available for loaded projects."};

// The project in memory and what has happened to it since the menu opened.
struct ProjectSession {
  ProjectRecord Project{};
  RecordLock Lock;                // on the loaded project's record, while the menu is open
  ProjectRescue Rescue{Project};  // written to a rescue file when the program fails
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
  const auto loaded = [&] { return s.Loaded; };
  const auto notLoaded = [&] { return !s.Loaded; };
  RunMenuLoop(ProjectManagementMenuTable(),
              {{'1',
                [&] {
                  LoadProject(s.Project, s.Loaded, &s.Lock);
                  if (s.Loaded) s.Rescue.Stored();
                },
                loaded, ProjectAlreadyLoaded},
               {'2',
                [&] {
                  if (!s.Loaded) {
                    CreateProject(s.Project, s.Loaded);
                    if (s.Loaded) s.Rescue.Created();
                  }
                  if (s.Loaded && actions.EditProject) actions.EditProject(s.Project);
                  s.MarkChanged();
                }},
               {'3',
                [&] {
                  if (!SaveProject(s.Project, &s.Lock)) return;
                  s.Rescue.Stored();
                  s.Saved = true;
                  s.Changed = false;
                },
                notLoaded, NothingToSave},
               {'4', [&] { KillProject(s.Project); }, loaded, NoKillWhileLoaded},
               {'5', ListProjects, loaded, NoListWhileLoaded},
               {'6',
                [&] {
                  if (!actions.ProjectUtilities) return;  // none wired in: the project stays as it is
                  actions.ProjectUtilities(s.Project);
                  s.MarkChanged();
                },
                notLoaded, UtilitiesNeedAProject},
               {'7', RunHelpViewer}},
              {.ExtraLine = [&] { ShowProjectStatus(s.Loaded, s.Saved, s.Changed); },
               .Leaving = [&] { return ConfirmLeaving(s); }});
}

}  // namespace kovra

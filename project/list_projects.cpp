#include <optional>
#include <string>

#include "common/console.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "shell/keys.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

// Two per project; a page is full when it passes this.
constexpr int PageLines = 18;

}  // namespace

void ListProjects() {
  std::optional<ProjectFile> file = OpenStoredProjects();
  if (!file) return;
  Console& crt = Crt();
  const long count = file->Count();
  ProjectRecord scratch{};
  int lines = 0;
  for (long position = 0; position < count; ++position) {
    file->Read(position, scratch);
    // The number shown is the one that loads or kills this project: its
    // position, which a damaged record's own RecordNumber may contradict.
    crt.WriteLn("PROJECT NAME    :" + RightAligned(scratch.ProjectName.View(), 30) +
                "  RECORD #:" + std::to_string(position + 1));
    lines += 2;
    if (lines > PageLines) {
      crt.WriteLn();
      // Escape leaves the listing at any page: a large file is not read
      // to its end to get out.
      if (PressAnyKeyOrEscape()) {
        file->Close();
        return;
      }
      crt.WriteLn();
      lines = 0;
    }
  }
  crt.WriteLn();
  if (lines != 0) PressAnyKey();
  file->Close();
}

}  // namespace kovra

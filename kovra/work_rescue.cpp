/*
 * Sets up both rescues, the project's ahead of the open design's.
 */
#include "kovra/work_rescue.h"

#include "designers/design_rescue.h"
#include "project/project_rescue.h"

namespace kovra {

void InstallWorkRescue() {
  InstallProjectRescue();
  InstallDesignRescue();
}

}  // namespace kovra

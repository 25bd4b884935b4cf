#pragma once

namespace kovra {

// The rescue of the work in memory when the workbench ends without being
// asked to (a run-time error, a fatal signal, the terminal lost,
// Ctrl-Break): the project management menu's changed project
// (project/project_rescue.h), then the design open in a designer
// (designers/design_rescue.h), each written by its own step and reported
// in that order. Called once at start-up, before the terminal is taken.
void InstallWorkRescue();

}  // namespace kovra

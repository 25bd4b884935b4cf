#pragma once

#include "project/project_record.h"

namespace kovra {

// The screen-form child of a module: the last of its ten children, in
// child order, whose type is Screen Form; 0 when it has none.
int ScreenFormChild(const ModuleTable& table, int module);

// The module image of an Input or Output module (number `module`): the
// data fields of its screen-form child's form, in the form's order, each
// with the size its dictionary field has now in place of its kind. Nothing
// is written when the module has no screen-form child or the child has no
// form token file yet.
void MakeIOModuleImage(const ModuleTable& table, int module, const DesignBlock& design);

}  // namespace kovra

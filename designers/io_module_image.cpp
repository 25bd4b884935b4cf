/*
 * Derives an input or output module's token file from the form of its screen-form child. It finds
 * the child, reads its form through the repairing reader, keeps the data fields and replaces each
 * Kind with the field's current size. The result is a snapshot, so it must be made again when the
 * form or the dictionary changes.
 */
#include "designers/io_module_image.h"

#include <string>
#include <vector>

#include "common/file_exists.h"
#include "designers/field_placeholder.h"
#include "designers/form_token_file.h"
#include "designers/token_file_name.h"

namespace kovra {

int ScreenFormChild(const ModuleTable& table, int module) {
  if (module < 1 || module > ModuleCount) return 0;
  int found = 0;
  for (const std::uint8_t child : table.Module(module).Children) {
    // Numbers outside the module range are skipped before they are used for a lookup.
    if (child >= 1 && child <= ModuleCount && table.Module(child).Type == ModuleScreenForm) found = child;
  }
  return found;
}

void MakeIOModuleImage(const ModuleTable& table, int module, const DesignBlock& design) {
  const int child = ScreenFormChild(table, module);
  if (child == 0) return;
  const std::string formFile = TokenFileName(table.Module(child));
  if (formFile.empty() || !FileExists(formFile)) return;
  std::vector<FormToken> fields;
  for (FormToken token : ReadFormTokenFile(formFile)) {
    if (token.DataField == 0) continue;
    token.Kind = static_cast<std::uint8_t>(
        FieldSizeOf(DictionaryFieldAt(design.DataDictionary, token.FieldDictionary(), token.FieldRow())));
    fields.push_back(token);
  }
  // Also reached when the form has no data fields, in which case the list written is empty.
  WriteFormTokenFile(TokenFileName(table.Module(module)), fields);
}

}  // namespace kovra

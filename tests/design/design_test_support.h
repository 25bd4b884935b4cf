#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/scripted_console.h"
#include "project/project_record.h"
#include "tests/support/screen_at_delay.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_folder.h"

// What the tests of the design subsystem share.
namespace kovra::testing {

// The design block of a new project.
inline DesignBlock NewDesign() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  return project.Design;
}

// Module m of `design` filled in.
inline void SetModule(DesignBlock& design, int m, std::string_view file, std::string_view name, std::uint8_t type,
                      std::initializer_list<int> children = {}) {
  ModuleRecord& module = design.ModuleTable.Module(m);
  module.FileName = file;
  module.ModuleName = name;
  module.Type = type;
  int slot = 0;
  for (int child : children) module.Children[slot++] = static_cast<std::uint8_t>(child);
}

// A golden file of this folder, as bytes.
inline std::string GoldenBytes(const std::string& name) {
  return ReadFileBytes((std::filesystem::path(__FILE__).parent_path() / "golden" / name).string());
}

// What a scripted edit left: the record, the bells rung, the time waited
// and the keys not read.
template <typename Record>
struct ScriptedEdit {
  Record Edited;
  int Bells;
  int DelayedMs;
  std::size_t KeysLeft;
};

// Runs edit on a copy of record with the keys given on a fresh scripted
// console.
template <typename Record, typename Edit>
ScriptedEdit<Record> EditWithKeys(Record record, std::string_view keys, Edit edit) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text(keys);
  edit(record);
  return {record, script.Bells(), script.DelayedMs(), script.KeysLeft()};
}

// An extended key as the keyboard sends it: a zero, then the scan code.
inline std::string ExtendedKey(std::uint8_t scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// The one message that stood in light red at (column, row) while the one
// delay ran, for that many milliseconds.
inline void ExpectRedMessageDuringTheDelay(const ScreenAtDelayBackend& script, int column, int row,
                                           std::string_view text, int milliseconds) {
  ASSERT_EQ(script.Snapshots().size(), 1u);
  const auto& shown = script.Snapshots()[0];
  EXPECT_EQ(shown.Milliseconds, milliseconds);
  EXPECT_EQ(shown.RowText(row).substr(static_cast<std::size_t>(column - 1), text.size()), text);
  EXPECT_EQ(shown.At(column, row).Attr & 0x0F, 12);
}

// The byte image of a record, for comparing records whole.
template <typename Record>
std::string BytesOf(const Record& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace kovra::testing

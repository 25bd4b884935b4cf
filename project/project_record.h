#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "common/byte_image.h"
#include "common/le_int.h"
#include "common/pstring.h"
#include "common/real48.h"
#include "project/data_dictionary.h"

namespace kovra {

// Everything the workbench keeps about one project: one 10522-byte record
// of the project file, a byte image with no padding. The record is handed
// on by reference, whole or block by block; every size and offset below is
// pinned, because files and the blocks handed between the screens rely on
// them. Arrays are 0-based here; the screens count from 1.

// The Gantt chart bar of one phase: the first time unit (from 0) and the
// number of time units (at least 1); start + length never exceeds 57.
struct GanttBar {
  std::uint8_t Start = 0;
  std::uint8_t Length = 0;
};

// One business problem of the current system; it counts when Problem is
// not empty.
struct ProblemEntry {
  PString<30> Problem;
  PString<30> Cause;
  PString<30> Effect;
};

// Module types of a module record.
enum ModuleType : std::uint8_t {
  ModuleMenu = 0,
  ModuleInput = 1,
  ModuleOutput = 2,
  ModuleScreenForm = 3,
  ModuleReport = 4,
  ModuleAlgorithm = 5,
};

// What a module's token file holds.
enum class TokenFormat : std::uint8_t {
  MenuDesign,       // one menu design record
  FormTokens,       // the form's tokens: colours, clears, texts, boxes, data fields
  FieldTokens,      // the data-field tokens copied from the screen-form child
  ReportLayout,     // one report token record
  AlgorithmChoice,  // one text line: the number of the picked algorithm
};

// The designer [M] of the module excelerator starts on a module.
enum class ImageDesigner : std::uint8_t {
  MenuBuilder,
  ScreenFormCopy,  // copies the screen form of the module's screen-form child
  FormExcelerator,
  ReportDesigner,
  AlgorithmPick,
};

// Everything the workbench knows about one module type. The editor, the
// design check, the generators and the designers' dispatch all ask here.
struct ModuleTypeTraits {
  std::string_view Name;  // padded to 11 characters, as the screens and MODULE.REP show it
  bool HasChildren;       // the editor asks for its children, and the design check checks them
  bool UsesDictionary;    // the editor asks for its User Data #, and the design check checks it
  TokenFormat Format;
  ImageDesigner Designer;
};

// Indexed by the type code.
inline constexpr ModuleTypeTraits ModuleTypes[] = {
    {"Menu       ", true, false, TokenFormat::MenuDesign, ImageDesigner::MenuBuilder},
    {"Input      ", true, true, TokenFormat::FieldTokens, ImageDesigner::ScreenFormCopy},
    {"Output     ", true, true, TokenFormat::FieldTokens, ImageDesigner::ScreenFormCopy},
    {"Screen Form", false, true, TokenFormat::FormTokens, ImageDesigner::FormExcelerator},
    {"Report     ", false, true, TokenFormat::ReportLayout, ImageDesigner::ReportDesigner},
    {"Algorithm  ", true, true, TokenFormat::AlgorithmChoice, ImageDesigner::AlgorithmPick},
};
inline constexpr int ModuleTypeCount = static_cast<int>(std::size(ModuleTypes));
static_assert(ModuleTypeCount == ModuleAlgorithm + 1, "one row per module type");

// The traits of a stored type code; null for a code no type has (a damaged
// project file), which each caller treats as it must.
constexpr const ModuleTypeTraits* TraitsOfType(std::uint8_t type) {
  return type < ModuleTypeCount ? &ModuleTypes[type] : nullptr;
}

// One slot of the module table; the slot is in use when FileName is not
// empty. The token file and the generated unit are named after FileName.
struct ModuleRecord {
  PString<8> FileName;             // without extension
  PString<30> ModuleName;          // the procedure name
  std::uint8_t Number = 0;         // the slot's module number, 1..40
  std::uint8_t Type = 0;           // a ModuleType
  std::uint8_t Children[10] = {};  // module numbers 1..40, 0 = none
  std::uint8_t Dictionary = 0;     // the data dictionary it works on, 1..3
  PString<30> Comments[3];
};

inline constexpr int ModuleCount = 40;

// The designed system: module m (1..40) in slot m; module 1 is the root menu.
struct ModuleTable {
  ModuleRecord Modules[ModuleCount];

  ModuleRecord& Module(int number) { return Modules[number - 1]; }
  const ModuleRecord& Module(int number) const { return Modules[number - 1]; }
};

// The contiguous blocks of the record that are handed on alone.

struct SurveyBlock {
  std::uint8_t ScopeComplexity = 0;  // 1..8, an index into the scope words
  PString<30> Request;
  Real48 EstimatedCost;  // dollars
  PString<24> ContactName;
  PString<24> ContactCompany;
  PString<24> ContactAddress;
  PString<20> ContactCity;
  PString<2> ContactState;
  PString<9> ContactZip;
  PString<12> ContactPhone;
  Bool8 Feasible;
};

struct StudyBlock {
  PString<8> Deadline;
  ProblemEntry Problems[10];
  // Performance, Information, Economy, Control, Efficiency, Services: 1..100.
  std::uint8_t PiecesPercent[6] = {};
  PString<30> Mission;
};

inline constexpr int RequirementLines = 10;
inline constexpr int RequirementCategories = 3;  // Operational, Reporting, Inquiry

// Indexed [line][category]: every category of line j, then line j + 1.
struct RequirementsBlock {
  PString<30> UserRequirements[RequirementLines][RequirementCategories];
  Bool8 FulfilMarks[RequirementLines][RequirementCategories];
};

struct TechnicalArea {
  PString<30> TechRequirements[10];
  // Operationally, technically, economically feasible; purchases required.
  Bool8 Assessment[4];
};

struct DesignBlock {
  kovra::DataDictionary DataDictionary;
  kovra::ModuleTable ModuleTable;
};

inline constexpr int PhaseCount = 6;

// The phases in their order; each has its flag in PhaseDone and its bar in
// GanttBars.
enum class Phase : std::uint8_t { Survey, Study, Define, Evaluate, Design, Implement };

struct ProjectRecord {
  PString<30> ProjectName;
  LE16 RecordNumber;  // 0-based position in the project file; -1 until first saved
  Bool8 PhaseDone[PhaseCount];
  GanttBar GanttBars[PhaseCount];
  SurveyBlock Survey;
  StudyBlock Study;
  RequirementsBlock Requirements;
  TechnicalArea Technical;
  DesignBlock Design;

  // The flag a phase rewrites when it is left through its closing question.
  Bool8& PhaseFlag(Phase phase) { return PhaseDone[static_cast<int>(phase)]; }
  const Bool8& PhaseFlag(Phase phase) const { return PhaseDone[static_cast<int>(phase)]; }
};

// Sets every field to the default of a new project. Only length bytes and
// the listed bytes are written: the characters after a string's length keep
// what the record held.
void NewProjectDefaults(ProjectRecord& project);

// True when every written user requirement is marked fulfilled; a mark on
// a line left empty counts for nothing.
bool RequirementsFulfilled(const RequirementsBlock& requirements);

// The layout, pinned.

static_assert(IsByteImage<GanttBar> && sizeof(GanttBar) == 2);
static_assert(offsetof(GanttBar, Length) == 1);

static_assert(IsByteImage<ProblemEntry> && sizeof(ProblemEntry) == 93);
static_assert(offsetof(ProblemEntry, Cause) == 31);
static_assert(offsetof(ProblemEntry, Effect) == 62);

static_assert(IsByteImage<ModuleRecord> && sizeof(ModuleRecord) == 146);
static_assert(offsetof(ModuleRecord, ModuleName) == 9);
static_assert(offsetof(ModuleRecord, Number) == 40);
static_assert(offsetof(ModuleRecord, Type) == 41);
static_assert(offsetof(ModuleRecord, Children) == 42);
static_assert(offsetof(ModuleRecord, Dictionary) == 52);
static_assert(offsetof(ModuleRecord, Comments) == 53);
static_assert(IsByteImage<ModuleTable> && sizeof(ModuleTable) == 5840);

static_assert(IsByteImage<SurveyBlock> && sizeof(SurveyBlock) == 161);
static_assert(IsByteImage<StudyBlock> && sizeof(StudyBlock) == 976);
static_assert(IsByteImage<RequirementsBlock> && sizeof(RequirementsBlock) == 960);
static_assert(IsByteImage<TechnicalArea> && sizeof(TechnicalArea) == 314);
static_assert(IsByteImage<DesignBlock> && sizeof(DesignBlock) == 8060);

static_assert(IsByteImage<ProjectRecord> && sizeof(ProjectRecord) == 10522);
static_assert(offsetof(ProjectRecord, ProjectName) == 0);
static_assert(offsetof(ProjectRecord, RecordNumber) == 31);
static_assert(offsetof(ProjectRecord, PhaseDone) == 33);
static_assert(offsetof(ProjectRecord, GanttBars) == 39);
static_assert(offsetof(ProjectRecord, Survey) == 51);
static_assert(offsetof(ProjectRecord, Survey.ScopeComplexity) == 51);
static_assert(offsetof(ProjectRecord, Survey.Request) == 52);
static_assert(offsetof(ProjectRecord, Survey.EstimatedCost) == 83);
static_assert(offsetof(ProjectRecord, Survey.ContactName) == 89);
static_assert(offsetof(ProjectRecord, Survey.ContactCompany) == 114);
static_assert(offsetof(ProjectRecord, Survey.ContactAddress) == 139);
static_assert(offsetof(ProjectRecord, Survey.ContactCity) == 164);
static_assert(offsetof(ProjectRecord, Survey.ContactState) == 185);
static_assert(offsetof(ProjectRecord, Survey.ContactZip) == 188);
static_assert(offsetof(ProjectRecord, Survey.ContactPhone) == 198);
static_assert(offsetof(ProjectRecord, Survey.Feasible) == 211);
static_assert(offsetof(ProjectRecord, Study) == 212);
static_assert(offsetof(ProjectRecord, Study.Deadline) == 212);
static_assert(offsetof(ProjectRecord, Study.Problems) == 221);
static_assert(offsetof(ProjectRecord, Study.PiecesPercent) == 1151);
static_assert(offsetof(ProjectRecord, Study.Mission) == 1157);
static_assert(offsetof(ProjectRecord, Requirements) == 1188);
static_assert(offsetof(ProjectRecord, Requirements.UserRequirements) == 1188);
static_assert(offsetof(ProjectRecord, Requirements.FulfilMarks) == 2118);
static_assert(offsetof(ProjectRecord, Technical) == 2148);
static_assert(offsetof(ProjectRecord, Technical.TechRequirements) == 2148);
static_assert(offsetof(ProjectRecord, Technical.Assessment) == 2458);
static_assert(offsetof(ProjectRecord, Design) == 2462);
static_assert(offsetof(ProjectRecord, Design.DataDictionary) == 2462);
static_assert(offsetof(ProjectRecord, Design.ModuleTable) == 4682);

}  // namespace kovra

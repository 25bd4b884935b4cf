/*
 * Supplies the algorithm file's texts, screens and record rules to the shared RecordEditor, which
 * reaches them through the overrides. Each entry point builds its own editor object, which lasts
 * for that one call.
 */
#include "reference/algorithm_editor.h"

#include "common/console.h"
#include "reference/algorithm_pages_editor.h"
#include "reference/algorithm_record.h"
#include "reference/algorithm_screen.h"
#include "reference/record_editor.h"

namespace kovra {
namespace {

// Lives at namespace scope, so the texts outlast the short-lived editors that are built from them.
constexpr RecordEditorTexts AlgorithmTexts{
    .FileName = AlgorithmFileName,
    .StatusLine = {25, 5},
    .ContinuePrompt = "CONTINUE DESIGNING ALGORITHMS  (Y/N) ?",
    .ContinueAt = {21, 21},
    .ContinueColour = 14,
    .JumpPrompt = " JUMP TO WHAT RECORD # (0-",
    .JumpAt = {15, 25},
    .BellOnExtendedViewKey = true,
    .MissingOnDelete = "SORRY, YOU CANNOT DELETE AN ALGORITHM FROM A FILE THAT DOES NOT EXIST.",
    .DeleteTitle = "*** DELETE AN ALGORITHM ***",
    .DeleteQuestion = "DELETE WHAT ALGORITHM RECORD NUMBER (0-",
    .DeleteConfirmAt = {21, 21},
};

class AlgorithmEditor final : public RecordEditor<AlgorithmRecord> {
 public:
  AlgorithmEditor() : RecordEditor(AlgorithmTexts) {}

 private:
  void ShowWorkArea() override { ShowAlgorithmScreen(); }
  // Only the first page is shown; the editor reaches the others.
  void ShowRecord(const AlgorithmRecord& rec) override { ShowAlgorithmPage(0, rec); }
  // Colour 14 is set for the whole legend and not put back here.
  void ShowViewLegend() override {
    Console& crt = Crt();
    crt.TextColor(14);
    crt.WriteAt(3, 21, "[R] = REWIND FILE");
    crt.WriteAt(55, 21, "[J] = JUMP RECORDS");
    crt.WriteAt(55, 22, "[E] = EDIT CURRENT AREA");
    crt.WriteAt(55, 23, "[X] = EXIT, SAVE WORK.");
  }
  void EnterRecord(AlgorithmRecord& rec) override { EditAlgorithmPages(rec); }
  void ClearRecord(AlgorithmRecord& rec) override { ClearAlgorithmRecord(rec); }
  bool HasKey(const AlgorithmRecord& rec) const override { return !rec.Line(1).Empty(); }
  void MarkDeleted(AlgorithmRecord& rec) override {
    // Clearing comes first so that the mark, written last into the key line, is what remains.
    ClearAlgorithmRecord(rec);
    rec.Line(1) = DeletedKey;
  }
};

}  // namespace

void AddAlgorithms() { AlgorithmEditor().AddRecords(); }
void ViewAlgorithms() { AlgorithmEditor().ViewRecords(); }
void DeleteAlgorithm() { AlgorithmEditor().DeleteRecord(); }

}  // namespace kovra

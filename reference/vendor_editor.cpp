/*
 * Adapts the shared record editor to the vendor file. The base class drives adding, viewing and
 * deleting and calls back into VendorEditor for the screen, entry, clearing and key test.
 * VendorTexts supplies the wording and positions.
 */
#include "reference/vendor_editor.h"

#include "reference/record_editor.h"
#include "reference/vendor_record.h"
#include "reference/vendor_screen.h"

namespace kovra {
namespace {

constexpr RecordEditorTexts VendorTexts{
    .FileName = VendorFileName,
    .StatusLine = {27, 5},
    .ContinuePrompt = "CONTINUE ENTERING NEW VENDORS    (Y/N) ?",
    .ContinueAt = {21, 24},
    .ContinueColour = 15,
    .JumpPrompt = "JUMP TO WHAT RECORD # (0-",
    .JumpAt = {21, 24},
    .BellOnExtendedViewKey = false,
    .MissingOnDelete = "SORRY, YOU CANNOT DELETE A VENDOR IF THE FILE DOES NOT EXIST.",
    .DeleteTitle = "*** DELETING A VENDOR ***",
    .DeleteQuestion = "DELETE WHAT VENDOR RECORD NUMBER (0-",
    .DeleteConfirmAt = {21, 20},
};

class VendorEditor final : public RecordEditor<VendorRecord> {
 public:
  VendorEditor() : RecordEditor(VendorTexts) {}

 private:
  void ShowWorkArea() override { ShowVendorScreen(); }
  void ShowRecord(const VendorRecord& rec) override { ShowVendorRecord(rec); }
  void EnterRecord(VendorRecord& rec) override { EnterVendorRecord(rec); }
  void ClearRecord(VendorRecord& rec) override { ClearVendorRecord(rec); }
  // With an empty vendor name AddRecords appends nothing.
  bool HasKey(const VendorRecord& rec) const override { return !rec.VendorName.Empty(); }
  // DeleteRecord writes this result over the old record, so the vendor numbers stored in product
  // links keep their places; a link to this vendor then shows "Deleted Record" as its name.
  void MarkDeleted(VendorRecord& rec) override {
    ClearVendorRecord(rec);
    rec.VendorName = DeletedKey;
  }
};

}  // namespace

void AddVendors() { VendorEditor().AddRecords(); }
void ViewVendors() { VendorEditor().ViewRecords(); }
void DeleteVendor() { VendorEditor().DeleteRecord(); }

}  // namespace kovra

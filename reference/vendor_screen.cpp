/*
 * Draws the vendor work area and shows or edits one record in it. Showing and editing both take
 * their positions from ForEachVendorField, so the two cannot drift apart. Neither draws the
 * labels, so ShowVendorScreen has to come first.
 */
#include "reference/vendor_screen.h"

#include <string>

#include "common/console.h"
#include "shell/boxes.h"
#include "shell/edit_line.h"
#include "shell/work_screen.h"
#include "shell/yes_no_prompt.h"

namespace kovra {
namespace {

// Calls visit(field, column, row) for each field in entry order, at the
// column and row where its value stands.
template <typename Rec, typename Visit>
void ForEachVendorField(Rec& rec, Visit visit) {
  // Column 35 is the label column 23 plus the 12 characters of each label; a label of another
  // length would need new columns here.
  visit(rec.VendorName, 35, 7);
  visit(rec.Contact, 35, 8);
  visit(rec.Address, 35, 9);
  visit(rec.City, 35, 10);
  visit(rec.State, 35, 11);
  // Zip shares the State row: 35 plus 2 guide columns, 5 blanks and the 4 characters of its label
  // gives 46.
  visit(rec.Zip, 46, 11);
  visit(rec.Phone, 35, 12);
  visit(rec.AccountNo, 35, 13);
}

std::string Guide(int width) { return std::string(static_cast<std::size_t>(width), '_'); }

}  // namespace

void ShowVendorScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(27, 3, "KOVRA V1.2 VENDOR WORK AREA");
  crt.WriteAt(23, 7, "Vendor Name:" + Guide(24));
  crt.WriteAt(23, 8, "Contact    :" + Guide(24));
  crt.WriteAt(23, 9, "Address    :" + Guide(24));
  crt.WriteAt(23, 10, "City       :" + Guide(20));
  crt.WriteAt(23, 11, "State      :" + Guide(2) + "     Zip:" + Guide(9));
  crt.WriteAt(23, 12, "Phone #    :" + Guide(12));
  crt.WriteAt(23, 13, "Account No.:" + Guide(12));
  DrawDoubleBox(20, 1, 61, 15);
}

void ShowVendorRecord(const VendorRecord& rec) {
  Console& crt = Crt();
  crt.TextColor(14);
  ForEachVendorField(rec, [&](const auto& field, int column, int row) { crt.WriteAt(column, row, field.View()); });
  crt.TextColor(15);
}

void EnterVendorRecord(VendorRecord& rec) {
  Console& crt = Crt();
  crt.TextColor(14);
  // Answering no edits the same record again, so corrections already made stay and Enter alone
  // passes over a good field.
  do {
    ForEachVendorField(
        rec, [](auto& field, int column, int row) { EditField(column, row, field, static_cast<int>(field.Capacity)); });
  } while (!YesNoPromptAt(21, 24, "IS THE ABOVE VENDOR DATA CORRECT (Y/N) ?", AnswerEcho::Silent));
  crt.TextColor(15);
}

}  // namespace kovra

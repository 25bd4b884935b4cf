#include "reference/product_screen.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/console.h"
#include "reference/editor_prompts.h"
#include "reference/vendor_names.h"
#include "shell/amount_text.h"
#include "shell/boxes.h"
#include "shell/edit_line.h"
#include "shell/number_entry.h"
#include "shell/work_screen.h"
#include "shell/yes_no_prompt.h"

namespace kovra {
namespace {

constexpr int FieldColumn = 31;
constexpr int NumberColumn = 19;
constexpr int NameColumn = 24;
constexpr int CostColumn = 51;
constexpr int RetailGuideWidth = 9;

int LinkRow(int index) { return 12 + index; }  // index 0..2
constexpr int BoxRight = 63;
// A vendor line runs from the number to the inside of the box's right side.
constexpr int LinkLineWidth = BoxRight - NumberColumn;

std::string Guide(int width) { return std::string(static_cast<std::size_t>(width), '_'); }

// Edits an amount in the shared entry text, written first at (column, row)
// so that the user sees what Enter alone keeps.
Real48 EnterAmount(int column, int row, PString<AmountEntryLength>& amountText) {
  Console& crt = Crt();
  crt.WriteAt(column, row, amountText.View());
  EditLineAt(column, row, amountText, AmountEntryLength);
  const Real48 amount = AmountFromText(amountText.View());
  ShowField(column, row, MoneyText(amount), AmountEntryLength, ' ');
  return amount;
}

// Reads up to three vendor links into rec; returns how many were entered.
int EnterVendorLinks(ProductRecord& rec, const VendorNames& vendors, PString<AmountEntryLength>& amountText) {
  Console& crt = Crt();
  // A link holds a 16-bit vendor number, whatever the file's length.
  const long usable = std::min<long>(vendors.Count(), std::numeric_limits<std::uint16_t>::max());
  // The links are entered anew from the first: the lines of the links shown
  // before go, so that the screen holds only the links of this pass.
  for (int i = 0; i < MaxVendorLinks; ++i) crt.WriteAt(NumberColumn, LinkRow(i), std::string(LinkLineWidth, ' '));
  int entered = 0;
  while (entered < MaxVendorLinks) {
    crt.WriteAt(
        2, 24, "ENTER A VENDOR NUMBER THAT CARRIES THIS PRODUCT (1-" + std::to_string(vendors.Count()) + ",0 Exits). ");
    const int row = LinkRow(entered);
    crt.GotoXY(NumberColumn, row);
    RecordNumberText numberText;
    long number = 0;
    const bool valid = ReadRecordNumber(numberText, number);
    crt.GotoXY(1, 24);
    crt.ClrEol();
    // The line shows the vendor number kept, and nothing for the entry
    // that ends the links.
    if (!valid || number < 1 || number > usable) {
      ShowField(NumberColumn, row, "", RecordNumberDigits, ' ');
      break;
    }
    VendorLink& link = rec.Links[entered++];
    link.VendorNumber = static_cast<std::uint16_t>(number);
    ShowField(NumberColumn, row, std::to_string(number), RecordNumberDigits, ' ');
    crt.WriteAt(NameColumn, row, vendors.NameOf(number));
    link.Cost = EnterAmount(CostColumn, row, amountText);
  }
  return entered;
}

}  // namespace

void ShowProductScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(26, 3, "KOVRA V1.2 PRODUCT WORK AREA");
  crt.WriteAt(19, 6, "PRODUCT    :" + Guide(30));
  crt.WriteAt(19, 7, "DESCRIPTION:" + Guide(30));
  crt.WriteAt(19, 8, "RETAIL     $" + Guide(RetailGuideWidth));
  crt.WriteAt(19, 9, "COMMENT    :" + Guide(30));
  crt.WriteAt(19, 11, "###  VENDOR NAME                COST");
  DrawDoubleBox(17, 1, BoxRight, 15);
}

void ShowProductRecord(const ProductRecord& rec) {
  Console& crt = Crt();
  crt.TextColor(14);
  crt.WriteAt(FieldColumn, 6, rec.Product.View());
  crt.WriteAt(FieldColumn, 7, rec.Description.View());
  crt.WriteAt(FieldColumn, 8, MoneyText(rec.Retail));
  crt.WriteAt(FieldColumn, 9, rec.Comment.View());
  const VendorNames vendors;
  if (vendors.Count() > 0) {
    for (int i = 0; i < LinksInUse(rec); ++i) {
      const VendorLink& link = rec.Links[i];
      crt.WriteAt(NumberColumn, LinkRow(i), std::to_string(link.VendorNumber));
      crt.WriteAt(NameColumn, LinkRow(i), vendors.NameOf(link.VendorNumber));
      crt.WriteAt(CostColumn, LinkRow(i), MoneyText(link.Cost));
    }
  }
  crt.TextColor(15);
}

void EnterProductRecord(ProductRecord& rec) {
  Console& crt = Crt();
  crt.TextColor(14);
  // The price and the costs share one entry text: each cost starts from the
  // amount typed just before it.
  PString<AmountEntryLength> amountText;
  for (;;) {
    EditField(FieldColumn, 6, rec.Product, 30);
    EditField(FieldColumn, 7, rec.Description, 30);
    amountText = AmountEntryText(rec.Retail);
    EditLineAt(FieldColumn, 8, amountText, AmountEntryLength);
    rec.Retail = AmountFromText(amountText.View());
    ShowField(FieldColumn, 8, MoneyText(rec.Retail), RetailGuideWidth);
    EditField(FieldColumn, 9, rec.Comment, 30);

    const VendorNames vendors;
    if (rec.Product.Empty() || vendors.Count() == 0) break;
    rec.LinkCount = static_cast<std::uint8_t>(EnterVendorLinks(rec, vendors, amountText));
    if (YesNoPromptAt(21, 24, "IS THE ABOVE DATA CORRECT (Y/N) ?", AnswerEcho::Silent)) break;
  }
  crt.TextColor(15);
}

}  // namespace kovra

/*
 * Adapts the shared record editor to the product file. ProductTexts gives the wording and
 * positions, ProductEditor the screen, entry and key steps, and the base class runs the add, view
 * and delete operations that call them. Each menu choice builds a fresh editor, so nothing passes
 * between operations except through the file.
 */
#include "reference/product_editor.h"

#include "reference/product_record.h"
#include "reference/product_screen.h"
#include "reference/record_editor.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {
namespace {

constexpr RecordEditorTexts ProductTexts{
    .FileName = ProductFileName,
    .StatusLine = {26, 4},
    .ContinuePrompt = "CONTINUE ENTERING NEW PRODUCTS     (Y/N) ?",
    .ContinueAt = {21, 24},
    .ContinueColour = 15,
    .JumpPrompt = "JUMP TO WHAT RECORD # (0-",
    .JumpAt = {21, 24},
    .BellOnExtendedViewKey = false,
    .MissingOnDelete = "SORRY, YOU CANNOT DELETE A PRODUCT FROM A FILE THAT DOES NOT EXIST.",
    .DeleteTitle = "*** DELETING A PRODUCT ***",
    .DeleteQuestion = "DELETE WHAT PRODUCT RECORD NUMBER (0-",
    .DeleteConfirmAt = {21, 24},
};

class ProductEditor final : public RecordEditor<ProductRecord> {
 public:
  // The base keeps a reference to the texts, which stays valid because ProductTexts has static
  // storage.
  ProductEditor() : RecordEditor(ProductTexts) {}

 private:
  void ShowWorkArea() override { ShowProductScreen(); }
  void ShowRecord(const ProductRecord& rec) override { ShowProductRecord(rec); }
  void EnterRecord(ProductRecord& rec) override { EnterProductRecord(rec); }
  void ClearRecord(ProductRecord& rec) override { ClearProductRecord(rec); }
  // AddRecords appends only when this is true, so leaving the product name empty adds no record.
  bool HasKey(const ProductRecord& rec) const override { return !rec.Product.Empty(); }
  void MarkDeleted(ProductRecord& rec) override {
    ClearProductRecord(rec);
    // Set after the clearing, which would otherwise empty the key again.
    rec.Product = DeletedKey;
  }
};

}  // namespace

void AddProducts() { ProductEditor().AddRecords(); }
void ViewProducts() { ProductEditor().ViewRecords(); }
void DeleteProduct() { ProductEditor().DeleteRecord(); }

void ProductMenu() {
  RunMenuLoop(ProductMenuTable(),
              {{'1', AddProducts}, {'2', ViewProducts}, {'3', DeleteProduct}, {'4', RunHelpViewer}});
}

}  // namespace kovra

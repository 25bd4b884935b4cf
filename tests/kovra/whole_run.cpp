/*
 * Supplies what a test of the whole run needs: the starting files as bytes in memory, the keys
 * step by step, and the folder's contents read back. FilesBeforeTheWholeRun only returns names and
 * bytes and leaves writing them to the caller. WholeRunSteps is one continuous session cut into
 * pieces, so each step relies on the screen the step before it left. ScriptTheWholeRun turns those
 * pieces into keys on the scripted console.
 */
#include "tests/kovra/whole_run.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "common/dos_keys.h"
#include "common/real48.h"
#include "project/project_record.h"
#include "reference/product_record.h"
#include "reference/vendor_record.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

// Appends the records as they lie in memory, back to back with nothing between them, so two
// vendors give twice the size of one. Record must hold its data in itself, since a pointer would
// be written as a mere address.
template <typename Record>
std::string BytesOfRecords(std::initializer_list<Record> records) {
  std::string bytes;
  for (const Record& record : records) bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  return bytes;
}

VendorRecord Vendor(const char* name, const char* contact, const char* city) {
  VendorRecord vendor{};
  vendor.VendorName = name;
  vendor.Contact = contact;
  vendor.Address = "1 Main St";
  vendor.City = city;
  vendor.State = "NJ";
  vendor.Zip = "08608";
  return vendor;
}

// FromDouble fills its second argument, and this wrapper makes the result usable in an assignment.
Real48 Amount(double value) {
  Real48 amount;
  Real48::FromDouble(value, amount);
  return amount;
}

// Builds a product with a single vendor link, so LinkCount is 1 and only Links[0] is filled. The
// disk drive sells at 150 and costs 100 from vendor 2.
ProductRecord Product(const char* name, double retail, int vendor, double cost) {
  ProductRecord product{};
  product.Product = name;
  product.Retail = Amount(retail);
  product.Links[0].VendorNumber = static_cast<std::uint16_t>(vendor);
  product.Links[0].Cost = Amount(cost);
  product.LinkCount = 1;
  return product;
}

// The defaults go in first, so they cannot overwrite the name and the record number set after
// them.
ProjectRecord StoredProject(const char* name) {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = name;
  project.RecordNumber = 0;
  return project;
}

}  // namespace

FolderFiles FilesBeforeTheWholeRun() {
  FolderFiles files;
  files["KOVRAVDR.DBF"] =
      BytesOfRecords({Vendor("VENDOR ONE", "Al One", "Camden"), Vendor("VENDOR TWO", "Bo Two", "Trenton")});
  files["KOVRAPRD.DBF"] = BytesOfRecords({Product("DISK DRIVE", 150, 2, 100), Product("PRINTER", 300, 2, 250)});
  files["KOVRAPRJ.DBF"] = BytesOfRecords({StoredProject("Payroll System 1990")});
  for (const char* report : {"SURVEY.REP", "STUDY.REP", "DEFINE.REP", "EVALUATE.REP", "PROPOSAL.REP", "PURCHASE.REP",
                             "VTOC.REP", "MODULE.REP", "DATADICT.REP"}) {
    // Each old report holds a line naming itself, so text left over from before the run can be
    // told from what the run wrote.
    files[report] = std::string("an older ") + report + "\r\n";
  }
  return files;
}

// The order matters and no step can be left out from the middle. "\r" is Enter, and since "<"
// opens the name of a key it cannot stand for itself here.
std::vector<WholeRunStep> WholeRunSteps() {
  return {
      {"1", "project management"},
      {"2 Order Processing\r", "a new project, into the editing menu"},
      {"1BBBCA new order entry system\rD1234.5\rEJane Doe\rAcme Widgets\r12 Main Street\rTrenton\r\r08608\r\r",
       "the survey"},
      {"Xyyy", "its questions, and its report"},
      {"21", "the study: the deadline"},
      {"6/30/90\r", "the deadline typed"},
      {"4EOrders are lost\rPaper forms\rUnhappy customers\rX", "a business problem"},
      {"Qyy", "the study's questions, and its report"},
      {"3EEnter customer orders\rX", "the define phase: one requirement"},
      {"yy", "its questions, and its report"},
      {"41EPC with 640K\rX", "the evaluation: a technical requirement"},
      {"2ADX", "operationally feasible, purchases required"},
      {"3mm", "a request for a proposal of both products"},
      {"Qyyy", "the questions, the evaluation report and the purchaser's summary"},
      {"5", "the design menu"},
      {"11Ecustomer\r\r30\rnone\rX", "dictionary 1: one field"},
      {"2Q", "the dictionary report, back in the design menu"},
      {"2Emain\rMain_Menu\r2\r3\r\r\r\r\r\r\r\r\rThe root\r\r\r", "module 1, the root menu"},
      {"MEDraw the form\rShow the form\rDraw_Form\rf", "its menu: a first choice"},
      {"<Down>ESales report\rPrint it\rSales_Report\rsXn", "a second choice; no menu test"},
      {"<PgDn>Ecustform\rDraw_Form\rxxx\r\r\r\r\r", "module 2, a screen form"},
      {"M<F3>Customer form\r<F10>", "its form: a text"},
      {"<PgDn>Esales\rSales_Report\rxxxx\r\r\r\r\r", "module 3, a report"},
      {"MRMonthly sales\rX", "its report: a name"},
      {"X", "back in the design menu"},
      {"3d ", "the tree into VTOC.REP"},
      {"Qyy", "design done, and the module documentation"},
      {"Q", "back in project management"},
      {"3x", "saved"},
      {"Q", "back in the main menu"},
      {"Ey", "quit"},
  };
}

void ScriptTheWholeRun(ScriptedBackend& keys, std::size_t steps) {
  static const std::map<std::string, std::uint8_t> named = {
      {"Down", ScanCode::Down}, {"PgDn", ScanCode::PgDn}, {"F3", ScanCode::F3}, {"F10", ScanCode::F10}};
  // Kept in a local because rest below is only a view into its strings.
  const std::vector<WholeRunStep> all = WholeRunSteps();
  // The limit also covers the default for steps, the largest possible value, which comes down to
  // the full list.
  for (std::size_t k = 0; k < std::min(steps, all.size()); ++k) {
    std::string_view rest = all[k].Keys;
    while (!rest.empty()) {
      const std::size_t open = rest.find('<');
      // Types the plain text ahead of the next named key. For "<PgDn>Esales\r" that is nothing at
      // first. On the second pass no "<" is left, so the whole rest is typed and the loop ends.
      keys.Text(rest.substr(0, open));
      if (open == std::string_view::npos) break;
      const std::size_t close = rest.find('>', open);
      // at() throws on a name that is not in the table, so a misspelt key stops the test instead
      // of being skipped.
      keys.Extended(named.at(std::string(rest.substr(open + 1, close - open - 1))));
      rest.remove_prefix(close + 1);
    }
  }
}

FolderFiles CurrentFolderFiles() {
  FolderFiles files;
  // The iterator gives no fixed order, but the map sorts by name, so two folders can be compared
  // directly.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    files[name] = ReadFileBytes(name);
  }
  return files;
}

}  // namespace kovra::testing

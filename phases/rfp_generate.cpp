#include "common/console.h"
#include "common/file_exists.h"
#include "common/record_file.h"
#include "common/report_file.h"
#include "phases/rfp.h"
#include "phases/rfp_letter.h"
#include "phases/rfp_selection.h"
#include "reference/editor_prompts.h"
#include "reference/product_record.h"
#include "reference/vendor_record.h"
#include "shell/status_lines.h"

namespace kovra {

void GenerateRfps(const ProjectRecord& project) {
  if (!FileExists(ProductFileName)) return;
  // Letters go to the vendors of the vendor file; without it there is no
  // one to write to, so say so before products are marked in vain, and
  // leave any earlier PROPOSAL.REP as it is.
  if (!FileExists(VendorFileName)) {
    ShowMissingFileMessage("SORRY, YOU CANNOT GENERATE RFPS WHEN THE VENDOR FILE DOES NOT EXIST.");
    return;
  }
  ProductSelection selection;
  SelectProducts(selection);

  RecordFile<VendorRecord> vendors(VendorFileName, RecordFile<VendorRecord>::Mode::ReadOnly);
  ReportFile report("PROPOSAL.REP");
  const std::string date = TodayText();
  const long count = vendors.Count();
  for (long number = 1; number <= count; ++number) {
    if (!selection.Carries(number)) continue;
    VendorRecord vendor{};
    vendors.Read(number - 1, vendor);
    WriteRfpLetter(report, project, vendor, number, selection, date);
  }
  report.Close();
  vendors.Close();
}

}  // namespace kovra

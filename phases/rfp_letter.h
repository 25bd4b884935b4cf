#pragma once
#include <string_view>

#include "phases/rfp_selection.h"
#include "project/project_record.h"
#include "reference/vendor_record.h"

namespace kovra {
class ReportFile;

// One request-for-proposal letter to vendor `vendorNumber`: its address,
// the marked products it carries with the expected price range (its costs
// to the retail prices), the project background and the close. The letter
// begins with a form feed, so each starts a printed page. `date` is the
// day as the reports write it.
void WriteRfpLetter(ReportFile& report, const ProjectRecord& project, const VendorRecord& vendor, long vendorNumber,
                    const ProductSelection& selection, std::string_view date);

}  // namespace kovra

/*
 * Builds one request-for-proposal letter from a vendor record, the marked products and the
 * project. The address comes from the vendor record, while the product list is found by comparing
 * the vendor number with the links of each product. Background from the survey, study and
 * technical blocks follows, then the shared signature lines. The report stays open, so that
 * letters can follow one another in it.
 */
#include "phases/rfp_letter.h"

#include <string>

#include "common/report_file.h"
#include "phases/report_lines.h"
#include "phases/tech_requirement_lines.h"
#include "shell/amount_text.h"

namespace kovra {
namespace {

void WriteAddress(ReportFile& report, const VendorRecord& vendor) {
  report.WriteLine(vendor.VendorName.View());
  report.WriteLine(vendor.Contact.View());
  report.WriteLine(vendor.Address.View());
  report.WriteLine(vendor.City.str() + ", " + vendor.State.str() + " " + vendor.Zip.str());
}

// Lists every marked product linked to the vendor, once per such link, and
// writes the price range: the vendor's costs to the retail prices.
void WriteProducts(ReportFile& report, long vendorNumber, const ProductSelection& selection) {
  // Each matching link adds its cost to low and the product's retail price to high. A product at
  // 60 linked twice to the vendor, at 40 and 45, is listed as 1) and 2) and gives a range of 85 to
  // 120.
  double low = 0;
  double high = 0;
  int number = 0;
  // Only the first Count entries hold marked products; the rest of the array must not be read as
  // such.
  for (int p = 0; p < selection.Count; ++p) {
    const ProductRecord& product = selection.Products[p];
    // The same bound is used by ProductSelection::Carries, so a vendor it accepts gets at least
    // one product line here.
    for (int i = 0; i < LinksInUse(product); ++i) {
      const VendorLink& link = product.Links[i];
      if (link.VendorNumber != vendorNumber) continue;
      report.WriteLine("     " + std::to_string(++number) + ") - " + product.Product.str());
      low += link.Cost.ToDouble();
      high += product.Retail.ToDouble();
    }
  }
  report.WriteLine();
  report.WriteLine("    I would expect that total price of this merchandise to be");
  report.WriteLine("in the range of $" + MoneyText(low) + " to $" + MoneyText(high) + ".");
}

void WriteBackground(ReportFile& report, const ProjectRecord& project) {
  report.WriteLine("    I would also like to include for you some of the background");
  report.WriteLine("information on this project so that you may offer some suggestions");
  report.WriteLine("that would aid in increasing the overall performance of this system.");
  report.WriteLine();
  report.WriteLine("PROJECT REQUEST :" + project.Survey.Request.str());
  report.WriteLine("BUSINESS MISSION:" + project.Study.Mission.str());
  report.WriteLine("DEADLINE        :" + project.Study.Deadline.str());
  report.WriteLine();
  report.WriteLine("TECHNICAL REQUIREMENTS:");
  WriteNumberedTechRequirements(report, project.Technical, "     ");
}

}  // namespace

// The number must belong to the record passed as vendor, since one selects the products and the
// other supplies the address.
void WriteRfpLetter(ReportFile& report, const ProjectRecord& project, const VendorRecord& vendor, long vendorNumber,
                    const ProductSelection& selection, std::string_view date) {
  report.WriteLine("\fDATE:" + std::string(date));
  report.WriteLine();
  WriteAddress(report, vendor);
  report.WriteLine();
  report.WriteLine();
  report.WriteLine("Please forward To :" + vendor.Contact.str());
  report.WriteLine();
  report.WriteLine();
  report.WriteLine("    I am requesting a proposal from you on the following product(s):");
  report.WriteLine();
  WriteProducts(report, vendorNumber, selection);
  report.WriteLine();
  WriteBackground(report, project);
  report.WriteLine();
  report.WriteLine("    I hope that we will be able to negotiate an agreement from");
  report.WriteLine("which the above specified products may be obtained.");
  report.WriteLine();
  report.WriteLine("    Thank you for your time and concern.");
  report.WriteLine();
  WriteSignatureLines(report);
}

}  // namespace kovra

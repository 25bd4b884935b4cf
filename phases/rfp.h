#pragma once

namespace kovra {
struct ProjectRecord;

// Selects products and writes PROPOSAL.REP, one letter per vendor.
void GenerateRfps(const ProjectRecord& project);
// PURCHASE.REP, the purchaser evaluation summary.
void WritePurchaseReport(const ProjectRecord& project);

}  // namespace kovra

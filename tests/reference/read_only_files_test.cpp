// The reference files as a user whom permission bits stop meets them when
// they may not be written. The tests run as root, who writes every file
// whatever its mode, so each case runs in a child that gives up root first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/scripted_console.h"
#include "reference/algorithm_editor.h"
#include "reference/algorithm_record.h"
#include "reference/product_editor.h"
#include "reference/product_record.h"
#include "reference/vendor_editor.h"
#include "reference/vendor_record.h"
#include "tests/reference/reference_fixtures.h"
#include "tests/support/child_run.h"

namespace kovra {
namespace {

using testing::Product;
using testing::ReadFileBytes;
using testing::RunInChild;
using testing::TempFolder;
using testing::Vendors;
using testing::WriteRecords;

namespace fs = std::filesystem;

bool RowHas(int row, std::string_view text) { return Crt().RowText(row).find(text) != std::string::npos; }

// Three read-only reference files in a folder that may not be written.
class ReadOnlyReferenceFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteRecords(VendorFileName, Vendors(2));
    WriteRecords(ProductFileName, std::vector<ProductRecord>{Product("WIDGET", 12.5, {{2, 100}})});
    WriteRecords(AlgorithmFileName, std::vector<AlgorithmRecord>{testing::Algorithm("BINARY SEARCH")});
    for (const char* name : {VendorFileName, ProductFileName, AlgorithmFileName}) {
      fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      before_.push_back(ReadFileBytes(name));
    }
  }
  void ExpectFilesUnchanged() {
    EXPECT_EQ(ReadFileBytes(VendorFileName), before_[0]);
    EXPECT_EQ(ReadFileBytes(ProductFileName), before_[1]);
    EXPECT_EQ(ReadFileBytes(AlgorithmFileName), before_[2]);
  }

  TempFolder folder_;
  std::vector<std::string> before_;
};

TEST_F(ReadOnlyReferenceFiles, AreViewedAndLookedAtForDeleting) {
  const auto run = RunInChild(
      [] {
        InstallScriptedConsole().Text(" X");
        ViewVendors();
        EXPECT_TRUE(RowHas(7, "VENDOR 2"));

        // The product's vendor link shows the vendor's name.
        InstallScriptedConsole().Text("X");
        ViewProducts();
        EXPECT_TRUE(RowHas(12, "2    VENDOR 2"));

        InstallScriptedConsole().Text("X");
        ViewAlgorithms();

        InstallScriptedConsole().Text("1\rN");
        DeleteVendor();
        EXPECT_TRUE(RowHas(7, "VENDOR 1"));
      },
      testing::ChildUser::Unprivileged);
  EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
  ExpectFilesUnchanged();
}

// Only a write fails, as the run-time error convention says: editing a
// record fails at E, before anything is typed; deleting fails once
// confirmed.
TEST_F(ReadOnlyReferenceFiles, OnlyAWriteFails) {
  const auto edit = RunInChild(
      [] {
        InstallScriptedConsole().Text("E");
        ViewVendors();
      },
      testing::ChildUser::Unprivileged);
  EXPECT_EQ(edit.ExitCode, 5);
  EXPECT_EQ(edit.Err, "Runtime error 5 at 0000:0000.\nWhile opening KOVRAVDR.DBF: Permission denied\n");

  const auto remove = RunInChild(
      [] {
        InstallScriptedConsole().Text("1\rY");
        DeleteProduct();
      },
      testing::ChildUser::Unprivileged);
  EXPECT_EQ(remove.ExitCode, 5);
  EXPECT_EQ(remove.Err, "Runtime error 5 at 0000:0000.\nWhile opening KOVRAPRD.DBF: Permission denied\n");
  ExpectFilesUnchanged();
}

}  // namespace
}  // namespace kovra

/*
 * Drives RequirementsFulfilled with a table of requirement blocks, each arranged by a callback on
 * a new project. The verdict is true as long as no written requirement lacks its mark, so a block
 * with nothing written counts as fulfilled. Lines and categories are numbered from 1 in these
 * calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "phases/define_phase.h"
#include "phases/requirement_table.h"
#include "tests/phases/define_evaluate_test_support.h"

namespace kovra {
namespace {

constexpr int Inquiry = static_cast<int>(RequirementCategory::Inquiry);

void FillAndMarkAll(RequirementsBlock& requirements) {
  for (int category = 1; category <= RequirementCategories; ++category) {
    for (int line = 1; line <= RequirementLines; ++line) {
      Requirement(requirements, line, category) = "needed";
      FulfilMark(requirements, line, category) = true;
    }
  }
}

struct FulfilledCase {
  const char* name;
  std::function<void(RequirementsBlock&)> arrange;
  bool fulfilled;
};

TEST(RequirementsFulfilled, IsTrueWhenEveryWrittenRequirementIsMarked) {
  const FulfilledCase cases[] = {
      {"no requirements at all", [](RequirementsBlock&) {}, true},
      {"one unmarked inquiry requirement", [](RequirementsBlock& r) { Requirement(r, 5, Inquiry) = "Look up orders"; },
       false},
      {"the same requirement marked",
       [](RequirementsBlock& r) {
         Requirement(r, 5, Inquiry) = "Look up orders";
         FulfilMark(r, 5, Inquiry) = true;
       },
       true},
      {"a mark on an empty line alone", [](RequirementsBlock& r) { FulfilMark(r, 2, 1) = true; }, true},
      {"a marked requirement erased afterwards",
       [](RequirementsBlock& r) {
         // The mark is set before the text is erased, so the case ends with a marked line that
         // holds nothing; with no text there is nothing left to fulfil.
         FulfilMark(r, 4, 2) = true;
         Requirement(r, 4, 2) = "";
       },
       true},
      {"every requirement written and marked", FillAndMarkAll, true},
      {"all marked but the last line of the last category",
       [](RequirementsBlock& r) {
         FillAndMarkAll(r);
         // Together with the next case this clears opposite corners of the table, so a scan that
         // starts one late or stops one short misses one of them.
         FulfilMark(r, 10, Inquiry) = false;
       },
       false},
      {"all marked but the first line of the first category",
       [](RequirementsBlock& r) {
         FillAndMarkAll(r);
         FulfilMark(r, 1, 1) = false;
       },
       false},
  };
  for (const FulfilledCase& c : cases) {
    // A new project for each case keeps the marks of one arrangement out of the next.
    ProjectRecord project = testing::ProjectWithContact();
    c.arrange(project.Requirements);
    EXPECT_EQ(RequirementsFulfilled(project.Requirements), c.fulfilled) << c.name;
  }
}

}  // namespace
}  // namespace kovra

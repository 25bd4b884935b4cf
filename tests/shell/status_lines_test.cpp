/*
 * Checks the date and time line on row 1 and the bytes-free line on row 24, both drawn in swapped
 * colours. The expected date and time hold only under the fixed clock.
 */
#include "shell/status_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/scripted_console.h"

namespace kovra {
namespace {

// Run under a fixed clock of 7 March 1989, 09:05:03 (see CMakeLists.txt).
TEST(FixedClock, DateAndTimeLine) {
  InstallScriptedConsole();
  Crt().TextColor(15);
  Crt().TextBackground(1);
  ShowDateTimeLine();
  const std::string row = Crt().RowText(1);
  EXPECT_EQ(row.substr(1, 23), "DATE: Tuesday, 3/7/1989");
  EXPECT_EQ(row.substr(65, 14), "TIME: 09:05:03");
  // The swap of 15 on 1 puts 1 in the low half and 7 in the high half, which is 15 without its top
  // bit.
  EXPECT_EQ(Crt().CellAt(1, 1).Attr, 0x71);  // blue on light grey
  EXPECT_EQ(Crt().CellAt(80, 1).Attr, 0x71);
  EXPECT_EQ(Crt().TextAttr(), 0x1F);  // colours put back
  EXPECT_EQ(TodayText(), "Tuesday, 3/7/1989");
}

TEST(BytesFree, LineIsCentredInSwappedColours) {
  InstallScriptedConsole();
  Crt().TextColor(15);
  Crt().TextBackground(1);
  ShowBytesFree();
  const std::string row = Crt().RowText(24);
  const auto start = row.find_first_not_of(' ');
  const auto end = row.find_last_not_of(' ');
  ASSERT_NE(start, std::string::npos);
  const std::string line = row.substr(start, end - start + 1);
  EXPECT_NE(line.find(" bytes free remaining on current drive of "), std::string::npos);
  // A line of 64 characters starts at column 40 - 32 = 8.
  EXPECT_EQ(static_cast<int>(start) + 1, 40 - static_cast<int>(line.size()) / 2);
  EXPECT_EQ(Crt().CellAt(1, 24).Attr, 0x71);
}

TEST(BytesFree, CountsAboveFourGigabytesDoNotWrap) {
  // Held in 32 bits, 5000000000 would come out as 705032704.
  EXPECT_EQ(BytesFreeText(5000000000ULL, 250000000000ULL),
            "5000000000 bytes free remaining on current drive of 250000000000");
}

}  // namespace
}  // namespace kovra

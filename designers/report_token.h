#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_image.h"
#include "common/le_int.h"
#include "common/pstring.h"

namespace kovra {

inline constexpr int ReportColumnCount = 10;

// One column of a designed report, bound to one dictionary field; in use
// when its heading is not empty.
struct ReportColumn {
  std::uint8_t X = 0;           // screen column where it starts, 1..80
  std::uint8_t FieldRow = 0;    // row of the field in its dictionary, 1..20
  std::uint8_t Dictionary = 0;  // 1..3
  PString<30> Heading;
  PString<80> NamePath;  // the field picker's names joined by "."
  Bool8 Total;           // keep a running total
};

// The design of a report module, the one record of its token file.
struct ReportToken {
  PString<30> ReportName;
  PString<30> CompanyName;
  ReportColumn Columns[ReportColumnCount];
};
static_assert(IsByteImage<ReportColumn> && sizeof(ReportColumn) == 116);
static_assert(offsetof(ReportColumn, FieldRow) == 1);
static_assert(offsetof(ReportColumn, Dictionary) == 2);
static_assert(offsetof(ReportColumn, Heading) == 3);
static_assert(offsetof(ReportColumn, NamePath) == 34);
static_assert(offsetof(ReportColumn, Total) == 115);
static_assert(IsByteImage<ReportToken> && sizeof(ReportToken) == 1222);
static_assert(offsetof(ReportToken, CompanyName) == 31);
static_assert(offsetof(ReportToken, Columns) == 62);

}  // namespace kovra

#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/le_int.h"
#include "common/pstring.h"
#include "common/real48.h"

namespace kovra {

inline constexpr const char* ProductFileName = "KOVRAPRD.DBF";

// A vendor who carries a product: the vendor's record number (from 1) in
// the vendor file and the vendor's cost in dollars.
struct VendorLink {
  LEU16 VendorNumber;
  Real48 Cost;
};

inline constexpr int MaxVendorLinks = 3;

// One product, one record of the product file.
struct ProductRecord {
  PString<30> Product;  // the key field
  PString<30> Description;
  Real48 Retail;  // retail price in dollars
  PString<30> Comment;
  std::uint8_t LinkCount;  // vendor links in use, 0..3
  VendorLink Links[MaxVendorLinks];
};

static_assert(sizeof(VendorLink) == 8 && alignof(VendorLink) == 1);
static_assert(offsetof(VendorLink, Cost) == 2);
static_assert(sizeof(ProductRecord) == 124 && alignof(ProductRecord) == 1);
static_assert(offsetof(ProductRecord, Description) == 31);
static_assert(offsetof(ProductRecord, Retail) == 62);
static_assert(offsetof(ProductRecord, Comment) == 68);
static_assert(offsetof(ProductRecord, LinkCount) == 99);
static_assert(offsetof(ProductRecord, Links) == 100);

// The number of links that count: a damaged file may say more than three.
inline int LinksInUse(const ProductRecord& rec) { return std::min<int>(rec.LinkCount, MaxVendorLinks); }

// Empties the texts and sets the price, the link count and all three links
// to zero.
void ClearProductRecord(ProductRecord& rec);

}  // namespace kovra

#pragma once
#include <cstddef>

#include "common/pstring.h"

namespace kovra {

inline constexpr const char* VendorFileName = "KOVRAVDR.DBF";

// One supplier, one record of the vendor file. Its record number (from 1)
// is the vendor number that product links and request letters use.
struct VendorRecord {
  PString<24> VendorName;  // the key field
  PString<24> Contact;
  PString<24> Address;
  PString<20> City;
  PString<2> State;
  PString<9> Zip;
  PString<12> Phone;
  PString<12> AccountNo;
};

static_assert(sizeof(VendorRecord) == 135 && alignof(VendorRecord) == 1);
static_assert(offsetof(VendorRecord, Contact) == 25);
static_assert(offsetof(VendorRecord, Address) == 50);
static_assert(offsetof(VendorRecord, City) == 75);
static_assert(offsetof(VendorRecord, State) == 96);
static_assert(offsetof(VendorRecord, Zip) == 99);
static_assert(offsetof(VendorRecord, Phone) == 109);
static_assert(offsetof(VendorRecord, AccountNo) == 122);

// Sets every field to the empty text.
void ClearVendorRecord(VendorRecord& rec);

}  // namespace kovra

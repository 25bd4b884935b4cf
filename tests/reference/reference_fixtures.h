/*
 * Builds zero-filled vendor, product and algorithm records, sets a few chosen fields, and moves
 * whole arrays of records to and from files as raw bytes. The write and read templates share
 * sizeof(Record) as their stride, so both suit plain record types whose memory layout is the file
 * layout.
 */
#pragma once
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/real48.h"
#include "reference/algorithm_record.h"
#include "reference/product_record.h"
#include "reference/vendor_record.h"
#include "tests/support/temp_folder.h"

// Reference-file records for tests, written and read as the byte images
// the files hold.
namespace kovra::testing {

template <typename Record>
void WriteRecords(const std::string& fileName, const std::vector<Record>& records, std::string_view trailing = {}) {
  // The block has no header: record n starts at (n - 1) * sizeof(Record).
  std::string bytes(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
  bytes += trailing;
  WriteFileBytes(fileName, bytes);
}

template <typename Record>
std::vector<Record> ReadRecords(const std::string& fileName) {
  const std::string bytes = ReadFileBytes(fileName);
  // The division rounds down, so a partial record at the end is dropped: two and a half records
  // give two.
  std::vector<Record> records(bytes.size() / sizeof(Record));
  std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
  return records;
}

inline Real48 Dollars(double amount) {
  Real48 value;
  Real48::FromDouble(amount, value);
  return value;
}

inline VendorRecord Vendor(std::string_view name, std::string_view contact = "") {
  VendorRecord vendor{};
  vendor.VendorName = name;
  vendor.Contact = contact;
  return vendor;
}

// Vendors "VENDOR 1" .. "VENDOR n".
inline std::vector<VendorRecord> Vendors(int count) {
  std::vector<VendorRecord> vendors;
  for (int i = 1; i <= count; ++i) vendors.push_back(Vendor("VENDOR " + std::to_string(i)));
  return vendors;
}

struct LinkValues {
  unsigned vendor;
  double cost;
};

inline ProductRecord Product(std::string_view name, double retail, std::initializer_list<LinkValues> links = {}) {
  ProductRecord product{};
  product.Product = name;
  product.Retail = Dollars(retail);
  for (const LinkValues& link : links) {
    // LinkCount is the next free index as well as the count, so links keep their list order and
    // must fit in Links.
    VendorLink& stored = product.Links[product.LinkCount++];
    stored.VendorNumber = static_cast<std::uint16_t>(link.vendor);
    stored.Cost = Dollars(link.cost);
  }
  return product;
}

inline AlgorithmRecord Algorithm(std::string_view name) {
  AlgorithmRecord algorithm{};
  algorithm.Line(1) = name;
  return algorithm;
}

}  // namespace kovra::testing

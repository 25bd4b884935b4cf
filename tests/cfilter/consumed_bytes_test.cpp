#include "cfilter/consumed_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace kovra::testing {
namespace {

// Masks of rule bytes, sparse to dense, in a row: the bits of the consumed
// bytes are those the plain walk over the bytes finds.
TEST(ConsumedBytes, AgreesWithAWalkOverTheBytes) {
  std::mt19937_64 random(7);
  for (int stream = 0; stream < 2000; ++stream) {
    ConsumedBytes consumed;
    bool nextConsumed = false;
    const double density = static_cast<double>(stream % 10) / 9.0;
    std::bernoulli_distribution isRule(density);
    for (int mask = 0; mask < 4; ++mask) {
      std::uint64_t looksAhead = 0;
      for (int bit = 0; bit < 64; ++bit) looksAhead |= std::uint64_t{isRule(random)} << bit;
      std::uint64_t expected = 0;
      for (int bit = 0; bit < 64; ++bit) {
        if (nextConsumed) {
          expected |= std::uint64_t{1} << bit;
          nextConsumed = false;
        } else {
          nextConsumed = (looksAhead >> bit) & 1;
        }
      }
      ASSERT_EQ(consumed.Next(looksAhead), expected) << "stream " << stream << ", mask " << mask;
      ASSERT_EQ(consumed.FirstConsumed(), nextConsumed);
    }
  }
}

}  // namespace
}  // namespace kovra::testing

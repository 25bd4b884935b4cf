#pragma once
#include <cstdint>

namespace kovra {

// Finds, 64 bytes at a time, the bytes that the byte before them consumes.
// A rule that looks ahead consumes the byte after it, whatever that byte
// is, so in a run of such bytes the first, third, fifth ... act, each
// consuming the byte after it, and a consumed byte acts on nothing. This is
// the pattern of escape characters, and the same bit arithmetic finds it
// for runs of any length and across masks, without a loop over the bytes.
class ConsumedBytes {
 public:
  // Given the bits of the bytes that consume the byte after them unless
  // they are consumed themselves, for the mask that follows the last one
  // given, returns the bits of the consumed bytes.
  std::uint64_t Next(std::uint64_t looksAhead) {
    // A run starts acting at its first byte unless that byte is consumed.
    const std::uint64_t runsActing = looksAhead & ~firstConsumed_;
    // Adding the odd bits to the shifted runs and taking the runs away
    // carries through each run, so that, once the odd bits are taken out
    // again, the bits left are those of the acting bytes and of the byte
    // after each run of odd length.
    const std::uint64_t actingAndAfter = (((runsActing << 1) | kOddBits) - runsActing) ^ kOddBits;
    const std::uint64_t consumed = actingAndAfter ^ (looksAhead | firstConsumed_);
    firstConsumed_ = (actingAndAfter & looksAhead) >> 63;
    return consumed;
  }

  // The first byte of the mask after the last one given is consumed.
  bool FirstConsumed() const { return firstConsumed_ != 0; }

 private:
  static constexpr std::uint64_t kOddBits = 0xAAAAAAAAAAAAAAAA;
  std::uint64_t firstConsumed_ = 0;
};

}  // namespace kovra

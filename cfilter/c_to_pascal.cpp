#include "cfilter/c_to_pascal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "cfilter/consumed_bytes.h"
#include "cfilter/event_mask.h"
#include "cfilter/keywords.h"
#include "cfilter/letters.h"
#include "cfilter/rewrite.h"
#include "cfilter/rule_forms.h"

namespace kovra {

namespace {

// Bytes of the input that an event reads after its own: the byte a rule
// looks at, or the rest of a keyword and the byte after it.
constexpr std::size_t kEventReadsAfter = kLongestKeyword;
// The most bytes copied unchanged in one go: those between two events of
// one mask, or those of a mask after its last event.
constexpr std::size_t kLongestGap = kMaskBytes;
// Bytes that a short copy moves, also when it needs fewer.
constexpr std::size_t kShortCopy = 16;

static_assert(DosTextWindow::kPadding >= kMaskBytes + kMaskReadsAfter + kLongestGap + kEventReadsAfter,
              "the masks, look-ups and fixed-size copies of the last bytes read stay within the window");
static_assert(DosTextWindow::kMostKept >= kEventReadsAfter + 2,
              "the bytes that an event may need are kept, with the one before them");
static_assert(OutputBytes::kSlack >= (kMaskBytes + kEventReadsAfter) * kMostWrittenPerByte + kLongestGap,
              "the output of one mask and its fixed-size stores fit past the limit");

// Bits from position skip of a mask on.
std::uint64_t BitsFrom(std::size_t skip) { return skip >= kMaskBytes ? 0 : ~std::uint64_t{0} << skip; }

// Bits before position count of a mask.
std::uint64_t BitsBefore(std::size_t count) {
  return count >= kMaskBytes ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Copies count bytes, at most kLongestGap, with fixed-size moves: bytes
// after them are copied too, to be overwritten by what comes next.
unsigned char* CopyGap(unsigned char* out, const unsigned char* in, std::size_t count) {
  std::memcpy(out, in, kShortCopy);
  if (count > kShortCopy) [[unlikely]]
    std::memcpy(out + kShortCopy, in + kShortCopy, kLongestGap - kShortCopy);
  return out + count;
}

// One pass over the input, 64 bytes at a time. The bytes between events
// are copied as they are; an event is a byte with a rule or a letter that
// may start a keyword. A rule that looks ahead consumes the next byte, so
// that byte is no event and belongs to no identifier.
class CToPascalFilter {
 public:
  CToPascalFilter(DosTextWindow& input, OutputBytes& output) : input_(input), output_(output) {}

  void Run() {
    const unsigned char* in = input_.End();
    while (!output_.Failed()) {
      in = input_.Refill(in - 1) + 1;
      const bool last = input_.Ended();
      const auto unread = static_cast<std::size_t>(input_.End() - in);
      // Before the end of the input, an event is handled only when all that
      // it reads is in the window.
      const std::size_t handled = last ? unread : unread - std::min(unread, kEventReadsAfter);
      if (handled > 0) in = FilterSpan(in, in + handled);
      if (last) {
        // A rule on the last byte looked at the zero after it and passed it
        // on: only the rule's own text belongs to the output.
        if (in > input_.End()) output_.MoveCursor(output_.Cursor() - 1);
        break;
      }
    }
    output_.Flush();
  }

 private:
  // An event of a mask and what it becomes.
  struct Step {
    const Rewrite* What;
    unsigned Offset;
  };

  // Handles the bytes from in to end, and those that events there consume;
  // returns the first byte not handled.
  const unsigned char* FilterSpan(const unsigned char* in, const unsigned char* const end) {
    unsigned char* out = output_.Cursor();
    // The first byte is never consumed: a rule is handled with its next byte.
    ConsumedBytes consumed;
    std::uint64_t consumedBits = 0;
    std::uint64_t consumedBefore = afterConsumed_;
    const unsigned char* mask = in;
    for (; mask < end; mask += kMaskBytes) {
      if (out > output_.Limit()) {
        output_.MoveCursor(out);
        output_.Flush();
        out = output_.Cursor();
      }
      const auto covered = std::min(kMaskBytes, static_cast<std::size_t>(end - mask));
      const EventBits bits = EventMask(mask);
      consumedBits = consumed.Next(TakesNextBits(bits, mask));
      // Bit i: the byte before byte i was consumed.
      const std::uint64_t afterConsumed = consumedBits << 1 | consumedBefore;
      consumedBefore = consumedBits >> 63;
      // An event at the end of the mask before may have used the first
      // bytes of this one.
      std::uint64_t events =
          bits.Events & ~consumedBits & BitsBefore(covered) & BitsFrom(static_cast<std::size_t>(in - mask));

      // First what each event becomes, from the input alone; then the
      // output, whose place depends on all that comes before. Kept apart,
      // the processor works on many events at once.
      std::array<Step, kMaskBytes> steps;
      std::size_t count = 0;
      while (events != 0) {
        const auto offset = static_cast<unsigned>(std::countr_zero(events));
        events &= events - 1;
        const unsigned char* const event = mask + offset;
        const Rewrite* rewrite = &kRuleForms[kRuleFormRow[event[0]]][event[1]];
        if ((bits.KeywordStarts >> offset) & 1) [[unlikely]] {
          rewrite = KeywordRewrite(event, (afterConsumed >> offset) & 1);
          if (!rewrite) continue;
          events &= BitsFrom(offset + rewrite->Used);
        }
        steps[count++] = {rewrite, offset};
      }
      for (std::size_t step = 0; step < count; ++step) {
        const unsigned char* const event = mask + steps[step].Offset;
        const Rewrite& rewrite = *steps[step].What;
        out = CopyGap(out, in, static_cast<std::size_t>(event - in));
        std::memcpy(out, rewrite.Text.data(), rewrite.Text.size());
        out += rewrite.Length;
        in = event + rewrite.Used;
      }
      const unsigned char* const maskEnd = mask + covered;
      if (in < maskEnd) {
        out = CopyGap(out, in, static_cast<std::size_t>(maskEnd - in));
        in = maskEnd;
      }
    }
    output_.MoveCursor(out);
    // Whether the byte before in was consumed, for the next span: in is at
    // most a keyword's length past the last mask.
    const auto before = static_cast<std::size_t>(in - 1 - (mask - kMaskBytes));
    afterConsumed_ =
        before < kMaskBytes ? (consumedBits >> before) & 1 : before == kMaskBytes && consumed.FirstConsumed();
    return in;
  }

  // What a possible keyword at text becomes: its Pascal spelling when it is
  // a whole identifier (no letter follows it, and the byte before it is no
  // letter or was consumed by a rule); null otherwise, and then its letters
  // are copied with the bytes after them.
  static const Rewrite* KeywordRewrite(const unsigned char* text, bool afterConsumed) {
    const Keyword* const keyword = KeywordAt(text);
    if (!keyword || (kIsLetter[text[-1]] && !afterConsumed)) return nullptr;
    return &keyword->Pascal;
  }

  DosTextWindow& input_;
  OutputBytes& output_;
  // The byte before the first one not handled was consumed by a rule.
  bool afterConsumed_ = false;
};

}  // namespace

void FilterCToPascal(DosTextWindow& input, OutputBytes& output) { CToPascalFilter(input, output).Run(); }

}  // namespace kovra

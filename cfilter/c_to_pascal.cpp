#include "cfilter/c_to_pascal.h"

#include <cstring>

#include "cfilter/byte_rules.h"
#include "cfilter/keywords.h"

namespace kovra {

namespace {

unsigned char* Put(unsigned char* out, const ShortText& text) {
  std::memcpy(out, text.Bytes.data(), text.Bytes.size());
  return out + text.Length;
}

// A byte passed on unchanged; a line feed gets its carriage return.
unsigned char* PutUnchanged(unsigned char* out, unsigned char byte) {
  const int lineFeed = byte == '\n';
  out[0] = kCarriageReturn;
  out[lineFeed] = byte;
  return out + 1 + lineFeed;
}

// A rule that looks ahead, given the next byte (or the end of the input).
// The byte looked at is consumed: when it does not complete the pair it is
// written unchanged, without starting an identifier or a rule of its own.
unsigned char* PutLookAhead(unsigned char* out, const ByteRule& rule, int next) {
  if (next == rule.Partner) return Put(out, rule.Paired);
  out = Put(out, rule.Alone);
  return next == TextModeReader::kEnd ? out : PutUnchanged(out, static_cast<unsigned char>(next));
}

// One pass over the input. Letters are copied as they come; when a byte
// ends an identifier that spelled a keyword, the keyword's letters, still at
// the end of the output, are replaced by its Pascal spelling.
class CToPascalFilter {
 public:
  CToPascalFilter(TextModeReader& input, OutputBytes& output) : input_(input), output_(output) {}

  void Run() {
    while (!output_.Failed()) {
      CopyBlock();
      const int byte = input_.Next();
      if (byte == TextModeReader::kEnd) break;
      Step(static_cast<unsigned char>(byte));
    }
    EndIdentifier();
    output_.Flush();
  }

 private:
  // Writes the Pascal spelling over a keyword that the identifier ending
  // here spelled; the output cursor is in output_. The keyword is then
  // behind a byte that starts no identifier, so it is not rewritten twice.
  void EndIdentifier() {
    const Keyword* keyword = recent_.EndingKeyword();
    if (!keyword) return;
    output_.MoveCursor(Put(output_.Cursor() - keyword->C.size(), keyword->Pascal));
    recent_.Push(0);
  }

  // The fast path: handles the bytes of the block in hand, up to a byte
  // that needs the text stream's own reading: a rule whose next byte is
  // beyond the block or is a stream control, and Ctrl-Z.
  void CopyBlock() {
    const unsigned char* in = input_.BlockBegin();
    const unsigned char* const end = input_.BlockEnd();
    unsigned char* out = output_.Cursor();
    unsigned char* limit = output_.Limit();
    // Kept in a local: the output is written through a character pointer,
    // which would make the compiler reload a member after every byte.
    RecentBytes recent = recent_;
    while (in != end) {
      const unsigned char byte = *in;
      const ByteRule& rule = kByteRules[byte];
      if ((out >= limit) | recent.MayEndKeyword()) [[unlikely]] {
        output_.MoveCursor(out);
        recent_ = recent;
        if (out >= limit) output_.MakeRoom();
        if (rule.EndsIdentifier) EndIdentifier();
        recent = recent_;
        out = output_.Cursor();
        limit = output_.Limit();
      }
      if (rule.LooksAhead) {
        if (in + 1 == end || kByteRules[in[1]].StreamControl) break;
        out = PutLookAhead(out, rule, in[1]);
        recent.PushRule(byte, true);
        in += 2;
        continue;
      }
      if (rule.StreamControl) [[unlikely]] {
        if (byte == kCtrlZ) break;
        ++in;
        continue;
      }
      out = Put(out, rule.Alone);
      recent.Push(byte);
      ++in;
    }
    input_.SkipTo(in);
    output_.MoveCursor(out);
    recent_ = recent;
  }

  // The general path, for one byte taken from the text stream.
  void Step(unsigned char byte) {
    if (output_.Cursor() >= output_.Limit()) output_.MakeRoom();
    const ByteRule& rule = kByteRules[byte];
    if (rule.EndsIdentifier) EndIdentifier();
    if (rule.LooksAhead) {
      output_.MoveCursor(PutLookAhead(output_.Cursor(), rule, input_.Next()));
    } else {
      output_.MoveCursor(Put(output_.Cursor(), rule.Alone));
    }
    recent_.PushRule(byte, rule.LooksAhead);
  }

  TextModeReader& input_;
  OutputBytes& output_;
  RecentBytes recent_;
};

}  // namespace

void FilterCToPascal(TextModeReader& input, OutputBytes& output) { CToPascalFilter(input, output).Run(); }

}  // namespace kovra

// Builds the 8 x 8 code page 437 font table from a console font of the
// system: a PSF file (version 1 or 2, gzip-compressed or not) with a Unicode
// table, as Debian's console fonts are. Each code page 437 byte takes the
// glyph the font gives to the byte's Unicode character; for the few
// characters a font lacks, a look-alike the font has is taken, and failing
// that the font's replacement glyph.
//
//   make_font_table FONT.psf.gz OUTPUT.cpp
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/cp437.h"

namespace {

struct ConsoleFont {
  int Width = 0;
  int Height = 0;
  std::vector<std::vector<std::uint8_t>> Glyphs;  // one byte per row (width 8)
  std::map<char32_t, std::size_t> GlyphOf;        // first glyph given to a character
};

std::vector<std::uint8_t> ReadWhole(const char* path) {
  gzFile file = gzopen(path, "rb");  // reads plain files too
  if (!file) throw std::runtime_error(std::string("cannot open ") + path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  int got = 0;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  const bool failed = got < 0;
  gzclose(file);
  if (failed) throw std::runtime_error(std::string("cannot read ") + path);
  return bytes;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  if (at + 4 > b.size()) throw std::runtime_error("the font file ends early");
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  if (at + 2 > b.size()) throw std::runtime_error("the font file ends early");
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

void ReadGlyphs(ConsoleFont& font, const std::vector<std::uint8_t>& b, std::size_t at, std::size_t count,
                std::size_t bytesPerGlyph) {
  if (at + count * bytesPerGlyph > b.size()) throw std::runtime_error("the font file ends early");
  for (std::size_t i = 0; i < count; ++i) {
    const auto first = b.begin() + static_cast<std::ptrdiff_t>(at + i * bytesPerGlyph);
    font.Glyphs.emplace_back(first, first + static_cast<std::ptrdiff_t>(bytesPerGlyph));
  }
}

// Version 1: 16-bit code points per glyph, 0xFFFE starts a sequence (not
// used here), 0xFFFF ends the glyph's entry.
void ReadPsf1(ConsoleFont& font, const std::vector<std::uint8_t>& b) {
  const int mode = b.at(2);
  font.Width = 8;
  font.Height = b.at(3);
  const std::size_t count = (mode & 1) ? 512 : 256;
  ReadGlyphs(font, b, 4, count, static_cast<std::size_t>(font.Height));
  if (!(mode & 2)) throw std::runtime_error("the font has no Unicode table");
  std::size_t at = 4 + count * static_cast<std::size_t>(font.Height);
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    bool inSequence = false;
    for (;;) {
      const std::uint16_t code = Le16(b, at);
      at += 2;
      if (code == 0xFFFF) break;
      if (code == 0xFFFE) inSequence = true;
      if (!inSequence) font.GlyphOf.emplace(code, glyph);
    }
  }
}

// Version 2: UTF-8 per glyph, 0xFE starts a sequence, 0xFF ends the entry.
void ReadPsf2(ConsoleFont& font, const std::vector<std::uint8_t>& b) {
  const std::uint32_t headerSize = Le32(b, 8);
  const std::uint32_t flags = Le32(b, 12);
  const std::uint32_t count = Le32(b, 16);
  const std::uint32_t bytesPerGlyph = Le32(b, 20);
  font.Height = static_cast<int>(Le32(b, 24));
  font.Width = static_cast<int>(Le32(b, 28));
  ReadGlyphs(font, b, headerSize, count, bytesPerGlyph);
  if (!(flags & 1)) throw std::runtime_error("the font has no Unicode table");
  std::size_t at = headerSize + static_cast<std::size_t>(count) * bytesPerGlyph;
  for (std::uint32_t glyph = 0; glyph < count; ++glyph) {
    bool inSequence = false;
    while (at < b.size() && b[at] != 0xFF) {
      if (b[at] == 0xFE) {
        inSequence = true;
        ++at;
        continue;
      }
      const std::uint8_t lead = b[at];
      const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
      char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
      for (int k = 1; k <= extra && at + static_cast<std::size_t>(k) < b.size(); ++k) {
        code = (code << 6) | (b[at + static_cast<std::size_t>(k)] & 0x3F);
      }
      at += static_cast<std::size_t>(extra) + 1;
      if (!inSequence) font.GlyphOf.emplace(code, glyph);
    }
    ++at;
  }
}

ConsoleFont ReadFont(const char* path) {
  const std::vector<std::uint8_t> bytes = ReadWhole(path);
  ConsoleFont font;
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    ReadPsf1(font, bytes);
  } else if (bytes.size() >= 32 && Le32(bytes, 0) == 0x864AB572u) {
    ReadPsf2(font, bytes);
  } else {
    throw std::runtime_error(std::string(path) + " is no PSF console font");
  }
  if (font.Width != 8 || font.Height != 8) {
    throw std::runtime_error(std::string(path) + " is not an 8 x 8 font (it is " + std::to_string(font.Width) + " x " +
                             std::to_string(font.Height) + ")");
  }
  return font;
}

// Characters of the code page that console fonts often lack, each with
// look-alikes to try in turn.
const std::map<char32_t, std::vector<char32_t>> kLookAlikes = {
    {U'\u25BA', {U'\u25B6', U'\u25B8'}},  // right-pointing pointer
    {U'\u25C4', {U'\u25C0', U'\u25C2'}},  // left-pointing pointer
    {U'\u2310', {U'\u00AC'}},             // reversed not sign: the not sign
    {U'\u2261', {U'\u2630'}},             // identical to
    {U'\u2229', {U'\u22C2'}},             // intersection
    {U'\u221E', {U'\u267E'}},             // infinity
    {U'\u00A0', {U' '}},                  // no-break space
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_font_table FONT.psf[.gz] OUTPUT.cpp\n", stderr);
    return 2;
  }
  try {
    const ConsoleFont font = ReadFont(argv[1]);
    const auto replacement = font.GlyphOf.find(U'\uFFFD');
    std::string table;
    std::string substitutes;
    for (int byte = 0; byte < 256; ++byte) {
      const char32_t wanted = kovra::Cp437ToUnicode(static_cast<std::uint8_t>(byte));
      auto found = font.GlyphOf.find(wanted);
      if (found == font.GlyphOf.end()) {
        char32_t shownAs = U'\uFFFD';
        if (auto alike = kLookAlikes.find(wanted); alike != kLookAlikes.end()) {
          for (char32_t other : alike->second) {
            found = font.GlyphOf.find(other);
            if (found != font.GlyphOf.end()) {
              shownAs = other;
              break;
            }
          }
        }
        if (found == font.GlyphOf.end()) found = replacement;
        if (found == font.GlyphOf.end()) throw std::runtime_error("the font lacks U+FFFD for missing characters");
        char note[64];
        std::snprintf(note, sizeof note, " %d (U+%04X as U+%04X)", byte, static_cast<unsigned>(wanted),
                      static_cast<unsigned>(shownAs));
        substitutes += note;
      }
      const std::vector<std::uint8_t>& glyph = font.Glyphs[found->second];
      table += "    {{";
      for (std::size_t row = 0; row < 8; ++row) {
        char cell[8];
        std::snprintf(cell, sizeof cell, "0x%02X%s", glyph[row], row < 7 ? ", " : "");
        table += cell;
      }
      table += "}},\n";
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "// Made by make_font_table from " << argv[1] << "; do not edit.\n"
        << "// Bytes the font lacks, shown by a look-alike or the replacement glyph:"
        << (substitutes.empty() ? " none" : substitutes)
        << "\n#include \"charts/bitmap_font.h\"\n\nnamespace kovra {\n\n"
        << "const std::array<Glyph8x8, 256>& Cp437Font() {\n"
        << "  static constexpr std::array<Glyph8x8, 256> kTable = {{\n"
        << table << "  }};\n  return kTable;\n}\n\n"
        << "std::string_view Cp437FontSource() { return \"" << argv[1] << "\"; }\n\n}  // namespace kovra\n";
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_font_table: %s\n", error.what());
    return 1;
  }
  return 0;
}

#include "common/terminal_picture.h"

#include <chafa.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/cp437.h"

extern char** environ;

namespace kovra {

struct TerminalPictures::Chafa {
  ChafaTermInfo* TermInfo = nullptr;
  ChafaCanvasMode CanvasMode = CHAFA_CANVAS_MODE_FGBG;
  ChafaPixelMode PixelMode = CHAFA_PIXEL_MODE_SYMBOLS;

  ~Chafa() {
    if (TermInfo) chafa_term_info_unref(TermInfo);
  }

  bool Has(ChafaTermSeq seq) const { return chafa_term_info_have_seq(TermInfo, seq); }
  bool HasAll(std::initializer_list<ChafaTermSeq> seqs) const {
    return std::all_of(seqs.begin(), seqs.end(), [&](ChafaTermSeq seq) { return Has(seq); });
  }
  // A sequence without arguments as this terminal spells it; empty when
  // the terminal has none.
  std::string Emit(gchar* (*emit)(const ChafaTermInfo*, gchar*)) const {
    gchar buffer[CHAFA_TERM_SEQ_LENGTH_MAX + 1];
    const gchar* end = emit(TermInfo, buffer);
    return std::string(buffer, static_cast<std::size_t>(end - buffer));
  }
};

CellSize TerminalCellSize() {
  CellSize cell;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 && size.ws_xpixel > 0 &&
      size.ws_ypixel > 0) {
    cell.Width = std::max(1, size.ws_xpixel / size.ws_col);
    cell.Height = std::max(1, size.ws_ypixel / size.ws_row);
  }
  return cell;
}

TerminalPictures::TerminalPictures() : chafa_(std::make_unique<Chafa>()) {
  Chafa& c = *chafa_;
  c.TermInfo = chafa_term_db_detect(chafa_term_db_get_default(), environ);
  if (c.Has(CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
    mode_ = PictureMode::Kitty;
    c.PixelMode = CHAFA_PIXEL_MODE_KITTY;
    c.CanvasMode = CHAFA_CANVAS_MODE_TRUECOLOR;
  } else if (c.HasAll({CHAFA_TERM_SEQ_BEGIN_SIXELS, CHAFA_TERM_SEQ_END_SIXELS})) {
    mode_ = PictureMode::Sixels;
    c.PixelMode = CHAFA_PIXEL_MODE_SIXELS;
    c.CanvasMode = CHAFA_CANVAS_MODE_TRUECOLOR;
  } else {
    mode_ = PictureMode::Symbols;
    c.PixelMode = CHAFA_PIXEL_MODE_SYMBOLS;
    if (c.HasAll({CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT, CHAFA_TERM_SEQ_SET_COLOR_FG_DIRECT,
                  CHAFA_TERM_SEQ_SET_COLOR_BG_DIRECT})) {
      c.CanvasMode = CHAFA_CANVAS_MODE_TRUECOLOR;
    } else if (c.HasAll({CHAFA_TERM_SEQ_SET_COLOR_FGBG_256, CHAFA_TERM_SEQ_SET_COLOR_FG_256,
                         CHAFA_TERM_SEQ_SET_COLOR_BG_256})) {
      c.CanvasMode = CHAFA_CANVAS_MODE_INDEXED_240;
    } else if (c.HasAll({CHAFA_TERM_SEQ_SET_COLOR_FGBG_16, CHAFA_TERM_SEQ_SET_COLOR_FG_16,
                         CHAFA_TERM_SEQ_SET_COLOR_BG_16})) {
      c.CanvasMode = CHAFA_CANVAS_MODE_INDEXED_16;
    } else if (c.HasAll(
                   {CHAFA_TERM_SEQ_SET_COLOR_FGBG_8, CHAFA_TERM_SEQ_SET_COLOR_FG_8, CHAFA_TERM_SEQ_SET_COLOR_BG_8})) {
      c.CanvasMode = CHAFA_CANVAS_MODE_INDEXED_8;
    } else if (c.HasAll({CHAFA_TERM_SEQ_INVERT_COLORS, CHAFA_TERM_SEQ_RESET_ATTRIBUTES})) {
      c.CanvasMode = CHAFA_CANVAS_MODE_FGBG_BGFG;
    } else {
      c.CanvasMode = CHAFA_CANVAS_MODE_FGBG;
    }
  }
}

TerminalPictures::~TerminalPictures() = default;

namespace {

struct CanvasDeleter {
  void operator()(ChafaCanvas* canvas) const { chafa_canvas_unref(canvas); }
};
struct ConfigDeleter {
  void operator()(ChafaCanvasConfig* config) const { chafa_canvas_config_unref(config); }
};
struct SymbolMapDeleter {
  void operator()(ChafaSymbolMap* map) const { chafa_symbol_map_unref(map); }
};

std::string CursorTo(int column, int row) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H"; }

// The picture without its labels' pixels: the symbol modes write the
// labels as characters over it instead.
std::vector<std::uint32_t> WithoutLabels(const Picture& picture) {
  std::vector<std::uint32_t> pixels = picture.Pixels;
  for (const PictureLabel& label : picture.Labels) {
    for (int y = std::max(label.Y, 0); y < std::min(label.Y + label.Height, picture.Height); ++y) {
      for (int x = std::max(label.X, 0); x < std::min(label.X + label.Width, picture.Width); ++x) {
        pixels[static_cast<std::size_t>(y * picture.Width + x)] = picture.BackgroundRgb;
      }
    }
  }
  return pixels;
}

// RGBA bytes of the pixels at width x height, each target pixel taking
// the nearest source pixel: the picture's few colours stay exact instead
// of being blended at every edge.
std::vector<guint8> RgbaBytes(const std::vector<std::uint32_t>& pixels, int sourceWidth, int sourceHeight, int width,
                              int height) {
  std::vector<guint8> bytes;
  bytes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    const int sy = y * sourceHeight / height;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = pixels[static_cast<std::size_t>(sy * sourceWidth + x * sourceWidth / width)];
      bytes.push_back(static_cast<guint8>(rgb >> 16));
      bytes.push_back(static_cast<guint8>(rgb >> 8));
      bytes.push_back(static_cast<guint8>(rgb));
      bytes.push_back(0xFF);
    }
  }
  return bytes;
}

// Each label as characters in the cell row through its middle, from the
// cell of its left edge, one character a cell, so that the text reads even
// where the cells are too coarse for the font's pixels.
void WriteLabels(ChafaCanvas* canvas, const Picture& picture) {
  for (const PictureLabel& label : picture.Labels) {
    const int row = (label.Y + label.Height / 2) * ScreenRows / picture.Height;
    if (row < 0 || row >= ScreenRows) continue;
    int column = label.X * ScreenColumns / picture.Width;
    for (char ch : label.Text) {
      if (column >= 0 && column < ScreenColumns) {
        chafa_canvas_set_char_at(canvas, column, row, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
        chafa_canvas_set_colors_at(canvas, column, row, static_cast<gint>(label.Rgb),
                                   static_cast<gint>(picture.BackgroundRgb));
      }
      ++column;
    }
  }
}

}  // namespace

std::string TerminalPictures::Render(const Picture& picture, int cellWidth, int cellHeight) const {
  const Chafa& c = *chafa_;
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  std::unique_ptr<ChafaCanvasConfig, ConfigDeleter> config(chafa_canvas_config_new());
  chafa_canvas_config_set_geometry(config.get(), ScreenColumns, ScreenRows);
  chafa_canvas_config_set_canvas_mode(config.get(), c.CanvasMode);
  chafa_canvas_config_set_pixel_mode(config.get(), c.PixelMode);
  if (mode_ == PictureMode::Sixels) {
    chafa_canvas_config_set_cell_geometry(config.get(), std::max(cellWidth, 1), std::max(cellHeight, 1));
  } else {
    // One cell of the picture's own pixels.
    chafa_canvas_config_set_cell_geometry(config.get(), std::max(1, picture.Width / ScreenColumns),
                                          std::max(1, picture.Height / ScreenRows));
  }
  chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_work_factor(config.get(), 1.0f);
  std::unique_ptr<ChafaSymbolMap, SymbolMapDeleter> symbols(chafa_symbol_map_new());
  chafa_symbol_map_add_by_tags(symbols.get(),
                               static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE));
  chafa_canvas_config_set_symbol_map(config.get(), symbols.get());

  std::unique_ptr<ChafaCanvas, CanvasDeleter> canvas(chafa_canvas_new(config.get()));
  if (!canvas) return {};
  const bool symbolMode = mode_ == PictureMode::Symbols;
  // Sixels are drawn pixel for pixel, so they get the picture at the size
  // of the 80 x 25 cells. Kitty scales an image to the cells it is given,
  // and libchafa picks each cell's symbol and colours from the picture's
  // own pixels: those get the picture as it is.
  const bool atCellSize = mode_ == PictureMode::Sixels;
  const int width = atCellSize ? ScreenColumns * std::max(cellWidth, 1) : picture.Width;
  const int height = atCellSize ? ScreenRows * std::max(cellHeight, 1) : picture.Height;
  const std::vector<guint8> rgba =
      RgbaBytes(symbolMode ? WithoutLabels(picture) : picture.Pixels, picture.Width, picture.Height, width, height);
  chafa_canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), width, height, width * 4);
  if (symbolMode) WriteLabels(canvas.get(), picture);
  GString* printed = chafa_canvas_print(canvas.get(), c.TermInfo);
  if (!printed) return {};
  const std::string_view body(printed->str, printed->len);

  std::string out =
      c.Emit(chafa_term_info_emit_reset_attributes) + c.Emit(chafa_term_info_emit_disable_cursor) + "\x1b[H\x1b[2J";
  if (symbolMode) {
    // Row by row at its own place: the terminal may be larger than the
    // picture, and line ends are not turned into carriage returns here.
    int row = 1;
    std::size_t start = 0;
    while (start <= body.size() && row <= ScreenRows) {
      std::size_t end = body.find('\n', start);
      if (end == std::string_view::npos) end = body.size();
      out += CursorTo(1, row) + std::string(body.substr(start, end - start));
      start = end + 1;
      ++row;
    }
  } else {
    out += CursorTo(1, 1);
    if (mode_ == PictureMode::Sixels) out += c.Emit(chafa_term_info_emit_disable_sixel_scrolling);
    out += body;
    if (mode_ == PictureMode::Sixels) out += c.Emit(chafa_term_info_emit_enable_sixel_scrolling);
  }
  out += c.Emit(chafa_term_info_emit_reset_attributes);
  g_string_free(printed, TRUE);
  return out;
}

std::string TerminalPictures::Leave() const {
  std::string out;
  // Kitty keeps an image over the text until it is deleted; sixels and
  // symbols go with the clearing of the screen.
  if (mode_ == PictureMode::Kitty) out += "\x1b_Ga=d\x1b\\";
  out += chafa_->Emit(chafa_term_info_emit_reset_attributes) + "\x1b[H\x1b[2J" +
         chafa_->Emit(chafa_term_info_emit_enable_cursor);
  return out;
}

namespace {

void WriteToTerminal(const std::string& bytes) {
  std::fflush(stdout);
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + sent, bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

bool TerminalPictureScreen::Render() {
  cell_ = TerminalCellSize();
  bytes_ = pictures_.Render(*picture_, cell_.Width, cell_.Height);
  return !bytes_.empty();
}

bool TerminalPictureScreen::Start(const Picture& picture) {
  picture_ = &picture;
  if (Render()) return true;
  picture_ = nullptr;
  return false;
}

void TerminalPictureScreen::Paint() {
  if (!picture_) return;
  if (TerminalCellSize() != cell_) Render();
  WriteToTerminal(bytes_);
}

void TerminalPictureScreen::Stop(bool takeAway) {
  if (!picture_) return;
  picture_ = nullptr;
  bytes_.clear();
  if (takeAway) WriteToTerminal(pictures_.Leave());
}

}  // namespace kovra

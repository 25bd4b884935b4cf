#include "common/terminal_picture.h"

#include <chafa.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/cp437.h"
#include "common/fatal_signals.h"
#include "common/terminal_description.h"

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

PictureTerminal DescribePictureTerminal(int colours, std::optional<GraphicsAnswers> answers) {
  PictureTerminal terminal;
  terminal.Colours = colours > 0 && !NoColourAsked() ? colours : 0;
  const char* colourTerm = std::getenv("COLORTERM");
  terminal.TrueColour =
      colourTerm != nullptr && (std::string_view(colourTerm) == "truecolor" || std::string_view(colourTerm) == "24bit");
  const char* term = std::getenv("TERM");
  terminal.BrightBackgrounds = term == nullptr || std::string_view(term).substr(0, 5) != "linux";
  terminal.Answers = answers;
  return terminal;
}

SymbolColours ChooseSymbolColours(const PictureTerminal& terminal) {
  if (terminal.Colours < 8) return SymbolColours::None;
  if (terminal.TrueColour) return SymbolColours::TrueColour;
  if (!terminal.BrightBackgrounds) return SymbolColours::SixteenOnEight;
  return terminal.Colours >= 16 ? SymbolColours::Sixteen : SymbolColours::Eight;
}

PictureArea FourByThreeArea(CellSize cell) {
  const int width = std::max(cell.Width, 1);
  const int height = std::max(cell.Height, 1);
  PictureArea area;
  // 4:3 in pixels: columns * width / (rows * height) = 4 / 3.
  const int columns = (ScreenRows * height * 4 + 3 * width / 2) / (3 * width);
  if (columns <= ScreenColumns) {
    area.Columns = std::max(columns, 1);
  } else {
    area.Rows = std::clamp((ScreenColumns * width * 3 + 2 * height) / (4 * height), 1, ScreenRows);
  }
  area.Column = 1 + (ScreenColumns - area.Columns) / 2;
  area.Row = 1 + (ScreenRows - area.Rows) / 2;
  return area;
}

namespace {

ChafaCanvasMode CanvasModeOf(SymbolColours colours) {
  switch (colours) {
    case SymbolColours::None:
      return CHAFA_CANVAS_MODE_FGBG;
    case SymbolColours::Eight:
      return CHAFA_CANVAS_MODE_INDEXED_8;
    case SymbolColours::SixteenOnEight:
      return CHAFA_CANVAS_MODE_INDEXED_16_8;
    case SymbolColours::Sixteen:
      return CHAFA_CANVAS_MODE_INDEXED_16;
    case SymbolColours::TrueColour:
      return CHAFA_CANVAS_MODE_TRUECOLOR;
  }
  return CHAFA_CANVAS_MODE_FGBG;
}

}  // namespace

TerminalPictures::TerminalPictures(const PictureTerminal& terminal) : chafa_(std::make_unique<Chafa>()) {
  Chafa& c = *chafa_;
  ChafaTermDb* db = chafa_term_db_get_default();
  c.TermInfo = chafa_term_db_detect(db, environ);
  // What the terminal answered holds over what its environment suggests;
  // a terminal that was not asked, or did not answer, is taken at its
  // environment's word.
  const bool answered = terminal.Answers.has_value() && terminal.Answers->Answered;
  const bool kitty = answered ? terminal.Answers->Kitty : c.Has(CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
  const bool sixels =
      answered ? terminal.Answers->Sixels : c.HasAll({CHAFA_TERM_SEQ_BEGIN_SIXELS, CHAFA_TERM_SEQ_END_SIXELS});
  if (kitty) {
    mode_ = PictureMode::Kitty;
    c.PixelMode = CHAFA_PIXEL_MODE_KITTY;
    c.CanvasMode = CHAFA_CANVAS_MODE_TRUECOLOR;
    colours_ = SymbolColours::TrueColour;
  } else if (sixels) {
    mode_ = PictureMode::Sixels;
    c.PixelMode = CHAFA_PIXEL_MODE_SIXELS;
    c.CanvasMode = CHAFA_CANVAS_MODE_TRUECOLOR;
    colours_ = SymbolColours::TrueColour;
  } else {
    mode_ = PictureMode::Symbols;
    c.PixelMode = CHAFA_PIXEL_MODE_SYMBOLS;
    colours_ = ChooseSymbolColours(terminal);
    c.CanvasMode = CanvasModeOf(colours_);
  }
  // The sequences of the mode chosen that the terminal's entry in
  // libchafa's list lacks (a terminal that said it has sixels, the colours
  // its description gives) are taken from libchafa's fallback entry, which
  // holds every sequence it knows.
  ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
  chafa_term_info_supplement(c.TermInfo, fallback);
  chafa_term_info_unref(fallback);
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

// libchafa draws with threads of its own, started at the first picture,
// which take the signal mask of the thread that starts them. While it
// draws, every signal sent to the process is held back, so that its
// threads start with all of them blocked and a signal (a new window size,
// Ctrl-Z, SIGTERM) always reaches the thread that reads the keys and
// rescues the work; held back for the moment of a drawing, it arrives right
// after. Signals of a fault in the code itself stay open: blocked, they
// would end the program without its rescue.
class SignalsKeptFromPictureThreads {
 public:
  SignalsKeptFromPictureThreads() {
    sigset_t held;
    sigfillset(&held);
    for (int signal : FatalSignals()) {
      if (IsOwnFault(signal)) sigdelset(&held, signal);
    }
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsKeptFromPictureThreads() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SignalsKeptFromPictureThreads(const SignalsKeptFromPictureThreads&) = delete;
  SignalsKeptFromPictureThreads& operator=(const SignalsKeptFromPictureThreads&) = delete;

 private:
  sigset_t before_;
};

// The cells a picture is drawn over: from the terminal's top-left corner to
// the 80 x 25 screen's bottom-right one, wherever the screen stands.
struct CanvasCells {
  int Columns;
  int Rows;
};

// The whole canvas as RGBA bytes of width x height pixels: the picture in
// its area, each target pixel taking the nearest source pixel (the
// picture's few colours stay exact instead of being blended at every
// edge), black around it.
std::vector<guint8> CanvasRgba(const std::vector<std::uint32_t>& pixels, const Picture& picture,
                               const PictureArea& area, CanvasCells cells, int width, int height) {
  const int left = (area.Column - 1) * width / cells.Columns;
  const int right = (area.Column - 1 + area.Columns) * width / cells.Columns;
  const int top = (area.Row - 1) * height / cells.Rows;
  const int bottom = (area.Row - 1 + area.Rows) * height / cells.Rows;
  std::vector<guint8> bytes;
  bytes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t rgb = 0;
      if (x >= left && x < right && y >= top && y < bottom) {
        const int sx = (x - left) * picture.Width / (right - left);
        const int sy = (y - top) * picture.Height / (bottom - top);
        rgb = pixels[static_cast<std::size_t>(sy * picture.Width + sx)];
      }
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
void WriteLabels(ChafaCanvas* canvas, const Picture& picture, const PictureArea& area, CanvasCells cells,
                 bool coloured) {
  for (const PictureLabel& label : picture.Labels) {
    const int row = area.Row - 1 + (label.Y + label.Height / 2) * area.Rows / picture.Height;
    if (row < 0 || row >= cells.Rows) continue;
    int column = area.Column - 1 + label.X * area.Columns / picture.Width;
    for (char ch : label.Text) {
      if (column >= 0 && column < cells.Columns) {
        chafa_canvas_set_char_at(canvas, column, row, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
        if (coloured) {
          chafa_canvas_set_colors_at(canvas, column, row, static_cast<gint>(label.Rgb),
                                     static_cast<gint>(picture.BackgroundRgb));
        }
      }
      ++column;
    }
  }
}

// The pixels the whole canvas is drawn at. Sixels are drawn pixel for
// pixel, at the size of the terminal's cells, cut to whole bands of six
// pixel rows so that the image never reaches below the screen's last row. Kitty
// scales an image to the cells it is given, and symbols are picked from a
// cell's pixels: those get the fewest whole pixels a cell that keep every
// pixel of the picture in its area (no line of it is lost), and no more,
// for the time of a frame.
struct ScreenPixels {
  int Width;
  int Height;
};
ScreenPixels ScreenPixelsFor(PictureMode mode, CellSize cell, const Picture& picture, const PictureArea& area,
                             CanvasCells cells) {
  if (mode == PictureMode::Sixels) {
    return {cells.Columns * std::max(cell.Width, 1), cells.Rows * std::max(cell.Height, 1) / 6 * 6};
  }
  const int perColumn = (picture.Width + area.Columns - 1) / area.Columns;
  const int perRow = (picture.Height + area.Rows - 1) / area.Rows;
  return {cells.Columns * perColumn, cells.Rows * perRow};
}

}  // namespace

std::string TerminalPictures::Render(const Picture& picture, int cellWidth, int cellHeight, int left, int top) const {
  const SignalsKeptFromPictureThreads keptFromThreads;
  const Chafa& c = *chafa_;
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  const CellSize cell{std::max(cellWidth, 1), std::max(cellHeight, 1)};
  // The picture is drawn from the terminal's top-left corner, where every
  // kind of picture can start (a terminal that does not scroll sixels puts
  // them there), over to where the screen ends; its area moves with the
  // screen.
  const CanvasCells cells{std::max(left, 0) + ScreenColumns, std::max(top, 0) + ScreenRows};
  PictureArea area = FourByThreeArea(cell);
  area.Column += std::max(left, 0);
  area.Row += std::max(top, 0);
  const ScreenPixels pixels = ScreenPixelsFor(mode_, cell, picture, area, cells);
  std::unique_ptr<ChafaCanvasConfig, ConfigDeleter> config(chafa_canvas_config_new());
  chafa_canvas_config_set_geometry(config.get(), cells.Columns, cells.Rows);
  chafa_canvas_config_set_canvas_mode(config.get(), c.CanvasMode);
  chafa_canvas_config_set_pixel_mode(config.get(), c.PixelMode);
  chafa_canvas_config_set_cell_geometry(config.get(), pixels.Width / cells.Columns,
                                        mode_ == PictureMode::Sixels ? cell.Height : pixels.Height / cells.Rows);
  chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_work_factor(config.get(), 1.0f);
  std::unique_ptr<ChafaSymbolMap, SymbolMapDeleter> symbols(chafa_symbol_map_new());
  chafa_symbol_map_add_by_tags(symbols.get(),
                               static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE));
  chafa_canvas_config_set_symbol_map(config.get(), symbols.get());

  std::unique_ptr<ChafaCanvas, CanvasDeleter> canvas(chafa_canvas_new(config.get()));
  if (!canvas) return {};
  const bool symbolMode = mode_ == PictureMode::Symbols;
  const std::vector<guint8> rgba = CanvasRgba(symbolMode ? WithoutLabels(picture) : picture.Pixels, picture, area,
                                              cells, pixels.Width, pixels.Height);
  chafa_canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), pixels.Width, pixels.Height,
                               pixels.Width * 4);
  const bool coloured = colours_ != SymbolColours::None;
  if (symbolMode) WriteLabels(canvas.get(), picture, area, cells, coloured);
  GString* printed = chafa_canvas_print(canvas.get(), c.TermInfo);
  if (!printed) return {};
  const std::string_view body(printed->str, printed->len);

  // The terminal's own background could show around the picture: the
  // screen is cleared to black first (a terminal without colours keeps
  // its own).
  std::string out = c.Emit(chafa_term_info_emit_reset_attributes) + c.Emit(chafa_term_info_emit_disable_cursor) +
                    (coloured ? "\x1b[40m" : "") + "\x1b[H\x1b[2J";
  if (symbolMode) {
    // Row by row at its own place: the terminal may be larger than the
    // picture, and line ends are not turned into carriage returns here.
    int row = 1;
    std::size_t start = 0;
    while (start <= body.size() && row <= cells.Rows) {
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
  bytes_ = pictures_->Render(*picture_, cell_.Width, cell_.Height, left_, top_);
  return !bytes_.empty();
}

bool TerminalPictureScreen::Start(const Picture& picture) {
  if (!pictures_) return false;
  picture_ = &picture;
  if (Render()) return true;
  picture_ = nullptr;
  return false;
}

void TerminalPictureScreen::Paint(int left, int top) {
  if (!picture_) return;
  if (TerminalCellSize() != cell_ || left != left_ || top != top_) {
    left_ = left;
    top_ = top;
    Render();
  }
  WriteToTerminal(bytes_);
}

void TerminalPictureScreen::Stop(bool takeAway) {
  if (!picture_) return;
  picture_ = nullptr;
  bytes_.clear();
  if (takeAway && pictures_) WriteToTerminal(pictures_->Leave());
}

}  // namespace kovra

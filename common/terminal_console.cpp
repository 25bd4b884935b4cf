#include "common/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#include "common/cp437.h"
#include "common/dos_keys.h"
#include "common/terminal_locale.h"

namespace kovra {
namespace {

// Written from signal handlers, so kept as plain data prepared beforehand.
struct TerminalRescue {
  volatile sig_atomic_t active = 0;
  termios saved{};
  bool haveSaved = false;
  char leaveSequence[128] = {};
  std::size_t leaveLength = 0;
};
TerminalRescue g_rescue;

void RescueTerminal() {
  if (!g_rescue.active) return;
  g_rescue.active = 0;
  if (g_rescue.leaveLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_rescue.leaveSequence, g_rescue.leaveLength);
    (void)ignored;
  }
  if (g_rescue.haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &g_rescue.saved);
}

void OnFatalSignal(int signal) {
  RescueTerminal();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

// The terminal's number for a text-mode colour: the text mode counts blue,
// green, cyan, red; the terminal counts red, green, yellow, blue.
constexpr std::array<short, 8> kTerminalColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// ANSI SGR numbers of the same colours, for the lines left on the normal screen.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Utf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

class TerminalBackend : public ConsoleBackend {
 public:
  TerminalBackend() { Start(); }
  ~TerminalBackend() override { Restore(); }

  void Present(const ScreenBuffer& cells, int column, int row) override {
    shown_ = cells;
    cursorColumn_ = column;
    cursorRow_ = row;
    Paint();
  }

  std::uint8_t NextKeyCode() override {
    while (pending_.empty()) ReadTerminalKey();
    std::uint8_t code = pending_.front();
    pending_.pop_front();
    return code;
  }

  void Bell() override {
    if (active_) beep();
  }

  void Delay(int milliseconds) override {
    if (active_) {
      refresh();
      napms(milliseconds);
    }
  }

  void Suspend() override {
    if (!active_) return;
    def_prog_mode();
    endwin();
    g_rescue.active = 0;
    std::fflush(stdout);
  }

  void Resume() override {
    reset_prog_mode();
    g_rescue.active = 1;
    InvalidateTerminal();
    Paint();
  }

  void SetBreakCheck(bool on) override { breakCheck_ = on; }

  void PrintRows(const ScreenBuffer& cells, int lastRow) override {
    std::string out = "\x1b[H\x1b[2J";
    for (int row = 1; row <= lastRow; ++row) {
      int attr = -1;
      for (int column = 1; column <= ScreenColumns; ++column) {
        const ScreenCell& cell = cells[static_cast<std::size_t>((row - 1) * ScreenColumns + column - 1)];
        if (cell.Attr != attr) {
          attr = cell.Attr;
          out += "\x1b[0;" + std::to_string(((attr & 8) ? 90 : 30) + kAnsiColour[attr & 7]) + ";" +
                 std::to_string(40 + kAnsiColour[(attr >> 4) & 7]) + "m";
        }
        out += Utf8(Cp437ToUnicode(cell.Char));
      }
      out += "\x1b[0m\r\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
  }

  void Restore() override {
    if (!active_) return;
    active_ = false;
    endwin();
    g_rescue.active = 0;
    std::fflush(stdout);
  }

 private:
  void Start() {
    UseTerminalLocale();
    if (tcgetattr(STDIN_FILENO, &g_rescue.saved) == 0) g_rescue.haveSaved = true;
    set_escdelay(25);
    if (!initscr()) {
      std::fputs("kovra: cannot use this terminal\n", stderr);
      std::exit(1);
    }
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    PrepareColours();
    AcceptBothCursorKeyForms();
    PrepareRescue();
    active_ = true;
    g_rescue.active = 1;
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) signal(sig, OnFatalSignal);
    signal(SIGINT, SIG_IGN);
    std::atexit(RescueTerminal);
  }

  // Terminals send the cursor and editing keys in either of two forms
  // (CSI or SS3, and several spellings of Home and End), whatever their
  // description says; both are taken, so that a key is never read as
  // Escape followed by letters.
  static void AcceptBothCursorKeyForms() {
    static const struct {
      const char* sequence;
      int key;
    } forms[] = {
        {"\x1b[A", KEY_UP},     {"\x1bOA", KEY_UP},     {"\x1b[B", KEY_DOWN},   {"\x1bOB", KEY_DOWN},
        {"\x1b[C", KEY_RIGHT},  {"\x1bOC", KEY_RIGHT},  {"\x1b[D", KEY_LEFT},   {"\x1bOD", KEY_LEFT},
        {"\x1b[H", KEY_HOME},   {"\x1bOH", KEY_HOME},   {"\x1b[1~", KEY_HOME},  {"\x1b[7~", KEY_HOME},
        {"\x1b[F", KEY_END},    {"\x1bOF", KEY_END},    {"\x1b[4~", KEY_END},   {"\x1b[8~", KEY_END},
        {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE}, {"\x1b[2~", KEY_IC},    {"\x1b[3~", KEY_DC},
        {"\x1bOP", KEY_F(1)},   {"\x1bOQ", KEY_F(2)},   {"\x1bOR", KEY_F(3)},   {"\x1bOS", KEY_F(4)},
        {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)}, {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)},
        {"\x1b[15~", KEY_F(5)}, {"\x1b[17~", KEY_F(6)}, {"\x1b[18~", KEY_F(7)}, {"\x1b[19~", KEY_F(8)},
        {"\x1b[20~", KEY_F(9)}, {"\x1b[21~", KEY_F(10)}, {"\x1b[Z", KEY_BTAB},
    };
    for (const auto& form : forms) {
      const int known = key_defined(form.sequence);
      if (known <= 0) define_key(form.sequence, form.key);
    }
  }

  void PrepareColours() {
    start_color();
    // The terminal's own colours stand for "no colour", so that leaving an
    // update costs the shortest reset.
    use_default_colors();
    sixteen_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < (sixteen_ ? 16 : 8); ++fg) {
        short colour = static_cast<short>(kTerminalColour[fg & 7] + ((fg & 8) ? 8 : 0));
        init_pair(PairOf(fg, bg), colour, kTerminalColour[static_cast<std::size_t>(bg)]);
      }
    }
  }

  short PairOf(int fg, int bg) const {
    return static_cast<short>(sixteen_ ? bg * 16 + fg + 1 : bg * 8 + (fg & 7) + 1);
  }

  void PrepareRescue() {
    std::string leave;
    for (const char* cap : {"rmkx", "rmcup", "sgr0", "cnorm"}) {
      const char* seq = tigetstr(const_cast<char*>(cap));
      if (seq && seq != reinterpret_cast<const char*>(-1)) leave += seq;
    }
    leave += "\r\n";
    std::size_t n = std::min(leave.size(), sizeof g_rescue.leaveSequence);
    std::memcpy(g_rescue.leaveSequence, leave.data(), n);
    g_rescue.leaveLength = n;
  }

  bool LargeEnough() const { return LINES >= ScreenRows && COLS >= ScreenColumns; }

  void InvalidateTerminal() {
    repaintAll_ = true;
    clearok(curscr, TRUE);
  }

  void Paint() {
    if (!active_) return;
    if (!LargeEnough()) {
      ShowEnlargeRequest();
      return;
    }
    cchar_t cc;
    for (int row = 0; row < ScreenRows; ++row) {
      for (int column = 0; column < ScreenColumns; ++column) {
        auto i = static_cast<std::size_t>(row * ScreenColumns + column);
        if (!repaintAll_ && shown_[i] == onTerminal_[i]) continue;
        onTerminal_[i] = shown_[i];
        int attr = shown_[i].Attr;
        int fg = attr & 0x0F;
        attr_t extra = (attr & 0x80) ? A_BLINK : A_NORMAL;
        if (!sixteen_ && (fg & 8)) extra |= A_BOLD;
        wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(shown_[i].Char)), L'\0'};
        setcchar(&cc, glyph, extra, PairOf(fg, (attr >> 4) & 7), nullptr);
        mvadd_wch(row, column, &cc);
      }
    }
    repaintAll_ = false;
    move(cursorRow_ - 1, cursorColumn_ - 1);
    refresh();
  }

  void ShowEnlargeRequest() {
    attrset(A_NORMAL);
    erase();
    std::string text = "Please enlarge the terminal to at least 80 x 25 (it is " + std::to_string(COLS) +
                       " x " + std::to_string(LINES) + ").";
    mvaddnstr(0, 0, text.c_str(), COLS);
    refresh();
    InvalidateTerminal();
  }

  void Push(std::uint8_t code) { pending_.push_back(code); }
  void PushExtended(std::uint8_t scan) {
    Push(0);
    Push(scan);
  }

  void ReadTerminalKey() {
    wint_t ch = 0;
    int kind = get_wch(&ch);
    if (kind == ERR) {
      // The terminal is gone (a closed pseudo-terminal, a killed tmux pane):
      // end instead of spinning on a read that can never succeed.
      Restore();
      std::_Exit(1);
    }
    if (kind == KEY_CODE_YES) {
      DecodeFunctionKey(static_cast<int>(ch));
      return;
    }
    if (!LargeEnough()) return;  // nothing can be seen; wait for the resize
    if (ch == 27) {
      DecodeEscape();
      return;
    }
    if (ch == 3) {
      if (breakCheck_) {
        Restore();
        std::_Exit(255);
      }
      return;
    }
    if (ch == 127) {
      Push(8);
      return;
    }
    if (ch < 0x80) {
      Push(static_cast<std::uint8_t>(ch));
      return;
    }
    int byte = UnicodeToCp437(static_cast<char32_t>(ch));
    if (byte > 0) Push(static_cast<std::uint8_t>(byte));
  }

  // ESC alone is Escape; ESC and a letter or digit within a moment is Alt.
  void DecodeEscape() {
    timeout(25);
    wint_t next = 0;
    int kind = get_wch(&next);
    timeout(-1);
    if (kind == OK && next < 0x80) {
      char c = static_cast<char>(next);
      if (std::uint8_t scan = ScanCode::AltLetter(c)) {
        PushExtended(scan);
        return;
      }
      if (c >= '1' && c <= '9') {
        PushExtended(static_cast<std::uint8_t>(ScanCode::Alt1 + (c - '1')));
        return;
      }
      if (c == '0') {
        PushExtended(ScanCode::Alt1 + 9);
        return;
      }
    }
    Push(27);
    if (kind == KEY_CODE_YES) {
      DecodeFunctionKey(static_cast<int>(next));
    } else if (kind == OK) {
      unget_wch(static_cast<wchar_t>(next));
    }
  }

  void DecodeFunctionKey(int key) {
    if (key == KEY_RESIZE) {
      InvalidateTerminal();
      erase();
      Paint();
      return;
    }
    if (!LargeEnough()) return;
    if (key >= KEY_F(1) && key <= KEY_F(10)) return PushExtended(static_cast<std::uint8_t>(ScanCode::F1 + key - KEY_F(1)));
    if (key == KEY_F(11)) return PushExtended(ScanCode::F11);
    if (key == KEY_F(12)) return PushExtended(ScanCode::F12);
    if (key >= KEY_F(13) && key <= KEY_F(22))
      return PushExtended(static_cast<std::uint8_t>(ScanCode::ShiftF1 + key - KEY_F(13)));
    if (key >= KEY_F(25) && key <= KEY_F(34))
      return PushExtended(static_cast<std::uint8_t>(ScanCode::CtrlF1 + key - KEY_F(25)));
    if (key >= KEY_F(49) && key <= KEY_F(58))
      return PushExtended(static_cast<std::uint8_t>(ScanCode::AltF1 + key - KEY_F(49)));
    switch (key) {
      case KEY_UP: return PushExtended(ScanCode::Up);
      case KEY_DOWN: return PushExtended(ScanCode::Down);
      case KEY_LEFT: return PushExtended(ScanCode::Left);
      case KEY_RIGHT: return PushExtended(ScanCode::Right);
      case KEY_HOME: case KEY_A1: return PushExtended(ScanCode::Home);
      case KEY_END: case KEY_C1: return PushExtended(ScanCode::End);
      case KEY_PPAGE: case KEY_A3: return PushExtended(ScanCode::PgUp);
      case KEY_NPAGE: case KEY_C3: return PushExtended(ScanCode::PgDn);
      case KEY_IC: return PushExtended(ScanCode::Insert);
      case KEY_DC: return PushExtended(ScanCode::Delete);
      case KEY_BTAB: return PushExtended(ScanCode::ShiftTab);
      case KEY_BACKSPACE: return Push(8);
      case KEY_ENTER: return Push(13);
      default: break;
    }
    // Modified keys have numbers that differ between terminal descriptions;
    // their names do not.
    const char* name = keyname(key);
    if (!name) return;
    std::string_view n(name);
    if (n == "kPRV5") return PushExtended(ScanCode::CtrlPgUp);
    if (n == "kNXT5") return PushExtended(ScanCode::CtrlPgDn);
    if (n == "kLFT5") return PushExtended(ScanCode::CtrlLeft);
    if (n == "kRIT5") return PushExtended(ScanCode::CtrlRight);
    if (n == "kHOM5") return PushExtended(ScanCode::CtrlHome);
    if (n == "kEND5") return PushExtended(ScanCode::CtrlEnd);
  }

  ScreenBuffer shown_{};
  ScreenBuffer onTerminal_{};
  bool repaintAll_ = true;  // the terminal's screen is unknown: send every cell
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  std::deque<std::uint8_t> pending_;
  bool active_ = false;
  bool sixteen_ = true;
  bool breakCheck_ = false;
};

}  // namespace

std::unique_ptr<ConsoleBackend> MakeTerminalBackend() {
  auto backend = std::make_unique<TerminalBackend>();
  return backend;
}

}  // namespace kovra

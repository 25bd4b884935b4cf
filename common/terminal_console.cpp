#include "common/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <errno.h>
#include <ncursesw/curses.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/key_wait_announcer.h"
#include "common/terminal_description.h"
#include "common/terminal_graphics_query.h"
#include "common/terminal_key_decoder.h"
#include "common/terminal_locale.h"
#include "common/terminal_painter.h"
#include "common/terminal_rescue.h"

namespace kovra {
namespace {

// How long the rest of an escape sequence may take to arrive; a lone Esc
// is known when nothing follows within it.
constexpr int kEscapeWaitMs = 25;

// How long a terminal may take to say what pictures it can show; one that
// says nothing costs no more than this, once.
constexpr std::chrono::milliseconds kGraphicsQueryTimeLimit{200};

// The terminal modes the workbench runs in, switched on with the full
// screen and given back with it:
// - xterm sends Alt with a key as Esc and the key (its own default, an
//   eight-bit character, cannot be told from a typed letter such as "ã");
//   the mode as it was is saved and restored;
// - a paste comes bracketed, so that it is not taken for typed keys;
// - the mouse's clicks and wheel are reported (in the SGR form), unless
//   KOVRA_NO_MOUSE is set: then the terminal keeps its own text selection.
constexpr std::string_view kAltModeOn = "\x1b[?1036s\x1b[?1036h";
constexpr std::string_view kAltModeOff = "\x1b[?1036r";
constexpr std::string_view kPasteModeOn = "\x1b[?2004h";
constexpr std::string_view kPasteModeOff = "\x1b[?2004l";
constexpr std::string_view kMouseModeOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseModeOff = "\x1b[?1006l\x1b[?1000l";

bool MouseWanted() {
  const char* noMouse = std::getenv("KOVRA_NO_MOUSE");
  return noMouse == nullptr || noMouse[0] == '\0';
}

std::string ModesOn() {
  return std::string(kAltModeOn) + std::string(kPasteModeOn) + (MouseWanted() ? std::string(kMouseModeOn) : "");
}

std::string ModesOff() {
  return (MouseWanted() ? std::string(kMouseModeOff) : "") + std::string(kPasteModeOff) + std::string(kAltModeOff);
}

void WriteOut(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

std::string Capabilities(std::initializer_list<const char*> names) {
  std::string sequence;
  for (const char* name : names) {
    const char* seq = tigetstr(const_cast<char*>(name));
    if (seq && seq != reinterpret_cast<const char*>(-1)) sequence += seq;
  }
  return sequence;
}

class TerminalBackend : public ConsoleBackend {
 public:
  TerminalBackend() { Start(); }
  ~TerminalBackend() override { Restore(); }

  void Present(const ScreenBuffer& cells, int column, int row) override {
    if (active_) painter_.Paint(cells, column, row);
  }

  ConsoleEvent NextEvent() override {
    while (pending_.empty()) ReadTerminalKey();
    ConsoleEvent event = std::move(pending_.front());
    pending_.pop_front();
    return event;
  }

  void Bell() override {
    if (active_) beep();
  }

  void Delay(int milliseconds) override {
    if (active_) {
      refresh();
      AnnounceKeyWait(kPausing, MonotonicNanoseconds());
      napms(milliseconds);
    }
  }

  void Suspend() override {
    if (!active_) return;
    AnnounceKeyWait(kTerminalHandedToChild, MonotonicNanoseconds());
    def_prog_mode();
    WriteOut(ModesOff());
    endwin();
    SetFullScreenUp(false);
    std::fflush(stdout);
  }

  void Resume() override {
    reset_prog_mode();
    WriteOut(ModesOn());
    SetFullScreenUp(true);
    painter_.Repaint();
  }

  void SetBreakCheck(bool on) override { breakCheck_ = on; }

  bool ShowPicture(const Picture& picture) override {
    if (!active_) return false;
    if (!picture_.Prepared()) picture_.Prepare(AskTerminalForPictures());
    if (!picture_.Start(picture)) return false;
    painter_.SetPicture(&picture_);
    return true;
  }

  void HidePicture() override {
    if (!picture_.Showing()) return;
    picture_.Stop(painter_.LargeEnough());
    painter_.SetPicture(nullptr);
  }

  void PrintRows(const ScreenBuffer& cells, int lastRow) override {
    const std::string out = NormalScreenRows(cells, lastRow, !NoColourAsked());
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
  }

  void Restore() override {
    if (!active_) return;
    active_ = false;
    WriteOut(ModesOff());
    endwin();
    SetFullScreenUp(false);
    std::fflush(stdout);
  }

 private:
  void Start() {
    // Nothing is sent to a terminal that cannot show a screen.
    if (!TerminalCanPlaceCursor()) {
      const char* term = std::getenv("TERM");
      std::fprintf(stderr,
                   "%s: the terminal \"%s\" cannot place the cursor; run it in a full-screen terminal "
                   "(xterm, GNOME Terminal, tmux, the Linux console)\n",
                   program_invocation_short_name, term != nullptr ? term : "");
      std::exit(1);
    }
    UseTerminalLocale();
    RememberTerminalSettings();
    set_escdelay(kEscapeWaitMs);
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
    painter_.PrepareColours(!NoColourAsked());
    LeaveSequencesToTheDecoder();
    PrepareFullScreenExit(ModesOff() + Capabilities({"rmkx", "rmcup", "sgr0", "cnorm"}) + "\r\n");
    PrepareFullScreenEntry(Capabilities({"smcup", "smkx"}) + ModesOn());
    WriteOut(ModesOn());
    // Terminals start at 80 x 24: the terminal is asked once to grow to
    // 25 rows and 80 columns (it keeps more of either); one that does not
    // take the request ignores it, and the enlarge request stays.
    if (!painter_.LargeEnough()) {
      WriteOut("\x1b[8;" + std::to_string(std::max(LINES, ScreenRows)) + ";" +
               std::to_string(std::max(COLS, ScreenColumns)) + "t");
    }
    active_ = true;
    SetFullScreenUp(true);
    CatchFatalSignals();
    // In a test run the harness hears that the keys go to another reader
    // (the shell) while the program is stopped.
    SetBeforeStopStep([] { AnnounceKeyWait(kTerminalHandedToChild, MonotonicNanoseconds()); });
    CatchStopSignal();
  }

  // Sequences whose meaning the decoder knows better than descriptions
  // say reach it as characters (see SequencesDecodedByForm), and so do the
  // function keys above F12.
  static void LeaveSequencesToTheDecoder() {
    for (std::string_view sequence : SequencesDecodedByForm()) define_key(std::string(sequence).c_str(), 0);
    // The mouse's reports, too: the library would read them for a mouse of its own.
    const std::string mouse = Capabilities({"kmous"});
    if (!mouse.empty()) define_key(mouse.c_str(), 0);
    for (int number = 13; number <= 63; ++number) {
      const std::string capability = "kf" + std::to_string(number);
      const char* sequence = tigetstr(const_cast<char*>(capability.c_str()));
      if (sequence && sequence != reinterpret_cast<const char*>(-1)) define_key(sequence, 0);
    }
  }

  // Asks the terminal what pictures it can show, at the first picture. Its
  // answers are read here and never reach the keyboard; keys typed
  // meanwhile are handed back to the terminal library, to be read in turn.
  static PictureTerminal AskTerminalForPictures() {
    refresh();
    std::fflush(stdout);
    std::string typeahead;
    const GraphicsAnswers answers =
        AskTerminalForGraphics(STDIN_FILENO, STDOUT_FILENO, kGraphicsQueryTimeLimit, typeahead);
    for (auto byte = typeahead.rbegin(); byte != typeahead.rend(); ++byte) ungetch(static_cast<unsigned char>(*byte));
    return DescribePictureTerminal(tigetnum(const_cast<char*>("colors")), answers);
  }

  void ReadTerminalKey() {
    wint_t ch = 0;
    int kind = OK;
    if (decoder_.Waiting()) {
      timeout(kEscapeWaitMs);
      kind = get_wch(&ch);
      timeout(-1);
      if (kind == ERR) {
        decoder_.Pause();
        return TakeDecoded();
      }
    } else {
      kind = WaitForKey(&ch);
      // The terminal is gone (a closed pseudo-terminal, a killed tmux pane):
      // end instead of spinning on a read that can never succeed.
      if (kind == ERR) EndOnFailure(1);
    }
    if (kind == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) return painter_.Repaint();
      NamedKey(static_cast<int>(ch));
    } else if (decoder_.Pasting()) {
      decoder_.Character(static_cast<char32_t>(ch));  // Ctrl-C and Ctrl-Z in a paste are text
    } else if (ch == 3) {
      return CtrlC();
    } else if (ch == 26) {
      // Ctrl-Z: the terminal is given back and the program stops as a job
      // until the shell's fg; then the whole screen is drawn again.
      StopAsAJob();
      return painter_.Repaint();
    } else {
      decoder_.Character(static_cast<char32_t>(ch));
    }
    TakeDecoded();
  }

  // Blocks for the next key. In test runs (key_wait_announcer.h) the wait is
  // announced first, once no key is left to read: what was sent before the
  // look has been taken and its screen drawn. The wait is then the
  // backend's own and looks again now and then: a new size signalled just
  // before it (or taken by another thread of the process, the picture
  // library's) would be missed by the terminal library's read until the
  // next key, and the look takes it up.
  static int WaitForKey(wint_t* ch) {
    if (!KeyWaitsAnnounced()) return get_wch(ch);
    bool announce = true;
    for (;;) {
      const std::int64_t lookedAt = MonotonicNanoseconds();
      timeout(0);
      const int kind = get_wch(ch);
      timeout(-1);
      if (kind != ERR) return kind;
      if (announce) AnnounceKeyWait(kWaitingForKey, lookedAt);
      constexpr int kLookAgainMs = 50;
      pollfd input{fileno(stdin), POLLIN, 0};
      const int ready = poll(&input, 1, kLookAgainMs);
      if (ready > 0 && (input.revents & POLLIN) == 0) return get_wch(ch);  // the terminal is gone: the read says so
      // A wake by a signal (a continue after a stop) may have drawn the
      // screen anew: that wait is announced again.
      announce = ready != 0;
    }
  }

  void NamedKey(int code) {
    const char* name = keyname(code);
    char* sequence = keybound(code, 0);
    decoder_.NamedKey(name ? name : "", sequence ? sequence : "");
    std::free(sequence);
  }

  void CtrlC() {
    // On the enlarge request Ctrl-C is the way out, whatever the Ctrl-Break
    // switch says: the program ends as the keyboard's interrupt ends a
    // program, with what is in memory rescued first.
    if (!painter_.LargeEnough()) EndAsBySignal(SIGINT);
    if (breakCheck_) EndOnFailure(255);
  }

  // Ends the program at once, as it did not choose to: what is in memory
  // is rescued first (terminal_rescue.h), and what the rescue wrote is said
  // once the terminal is back.
  [[noreturn]] void EndOnFailure(int exitCode) {
    const char* rescued = TakeFatalSignalSteps();
    Restore();
    if (rescued != nullptr) std::fputs(rescued, stderr);
    std::_Exit(exitCode);
  }

  void TakeDecoded() {
    std::vector<ConsoleEvent> events = decoder_.TakeEvents();
    const int refused = decoder_.TakeRefusedCharacters();
    // Nothing can be seen on a terminal that is too small: keys are dropped
    // until it is resized.
    if (!painter_.LargeEnough()) return;
    // A typed character that the screen cannot hold beeps, as a full field does.
    if (refused > 0) Bell();
    for (ConsoleEvent& event : events) {
      // A click counts on the screen's own cells only.
      if (event.kind == ConsoleEvent::Kind::Click &&
          !painter_.ScreenCellAt(event.column, event.row, event.column, event.row)) {
        continue;
      }
      pending_.push_back(std::move(event));
    }
  }

  TerminalPictureScreen picture_;  // shown in place of the cells while set
  TerminalPainter painter_;
  TerminalKeyDecoder decoder_;
  std::deque<ConsoleEvent> pending_;
  bool active_ = false;
  bool breakCheck_ = false;
};

}  // namespace

std::unique_ptr<ConsoleBackend> MakeTerminalBackend() { return std::make_unique<TerminalBackend>(); }

}  // namespace kovra

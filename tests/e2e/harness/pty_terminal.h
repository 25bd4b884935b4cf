#pragma once
#include <sys/types.h>
#include <vterm.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/dos_colours.h"
#include "harness/keys.h"

namespace kovra::e2e {

using Milliseconds = std::chrono::milliseconds;

// How long a wait may take before it gives up. A generous limit for slow or
// loaded machines, never a measure of speed: waits end as soon as their
// condition holds.
inline constexpr Milliseconds kDefaultTimeout{8000};

struct StartOptions {
  std::vector<std::string> argv;  // the program (looked up in PATH) and its arguments
  // Added to the child's environment, replacing entries of the same name.
  std::vector<std::pair<std::string, std::string>> environment;
  std::filesystem::path workingDirectory;  // empty: the current folder
  std::vector<std::string> wrapper;        // put before argv, e.g. FaketimeWrapper(...)
  int rows = 25;
  int columns = 80;
  // Non-empty: the terminal's answer to the device attributes query (CSI c)
  // instead of the emulator's own, so that a test can play a terminal that
  // has sixels ("\x1b[?62;4c") or one that says nothing at all ("none").
  std::string deviceAttributes;
};

struct ExitStatus {
  bool exited = false;  // true: ended with `code`; false: killed by `signal`
  int code = 0;
  int signal = 0;
  long peakResidentKb = 0;  // the child's peak resident memory over its life
};

struct Position {
  int column = 0;  // 1-based
  int row = 0;     // 1-based
  friend bool operator==(const Position&, const Position&) = default;
};

// A program run on a pseudo-terminal whose screen is kept by a real terminal
// emulator: what the program writes is interpreted as an xterm would, the
// emulator's answers go back to the program, and keys are sent as the
// emulator encodes them in the modes the program has switched on.
//
// Nothing is read from the program unless a Pump, Wait or Send call runs, so
// read the screen after waiting for what should be on it. Keys that a
// program tells apart by timing (Esc followed by a letter reads as Alt-letter)
// should be sent with a wait for the screen between them.
//
// The program is handed a socket on which the workbench's programs say when
// they wait for a key or pause (common/key_wait_announcer.h);
// WaitUntilSettled waits for that, so a screen is read once it is drawn,
// without guessing from a lull in the output.
class PtyTerminal {
 public:
  PtyTerminal() = default;
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Starts the program with TERM=xterm-256color, LANG=C.UTF-8 and
  // DONT_FAKE_MONOTONIC=1 (LC_ALL, LINES and COLUMNS removed), then the
  // entries of options.environment. Throws std::runtime_error when the
  // terminal cannot be made or the program cannot be started.
  void Start(const StartOptions& options);
  pid_t ChildPid() const { return pid_; }
  // Ends the program as the destructor does (a hang-up, then a kill) and
  // forgets its screen and output, so that Start can run a program again
  // on a fresh terminal.
  void Reset();

  // --- Keys --------------------------------------------------------------
  void Send(std::string_view bytes);  // raw bytes, as they are
  void SendText(std::string_view utf8);
  void SendKey(Key key, Modifier modifiers = Modifier::None);
  void SendFunctionKey(int number, Modifier modifiers = Modifier::None);  // 1..12
  void SendChord(char32_t character, Modifier modifiers);                 // Ctrl-C, Alt-X
  void SendCtrlC() { SendChord(U'c', Modifier::Ctrl); }
  void SendStroke(const KeyStroke& stroke);
  void SendKeys(std::string_view notation);  // see ParseKeyNotation

  // --- Reading the program's output ----------------------------------------
  // Reads for `duration` (less when the program ends).
  void Pump(Milliseconds duration);
  // Reads until nothing came for `quiet`; false when `limit` passed first.
  bool PumpUntilQuiet(Milliseconds quiet, Milliseconds limit = kDefaultTimeout);
  // Reads until the program has drawn its screen and waits, as it
  // announces: for a key, with everything sent to it taken, or in a timed
  // pause (a message shown for a while). A key reader that announces nothing (a shell, a probe, a program before its
  // first key read or a child it hands the terminal to) is taken to wait once its output has been quiet for `quiet`.
  // False when the timeout passed first; true when the program has ended.
  bool WaitUntilSettled(Milliseconds quiet = Milliseconds(100), Milliseconds timeout = kDefaultTimeout);
  // The program announced a key wait or a pause, and nothing was sent to it
  // since.
  bool Settled() const { return settled_ && pending_.empty(); }
  // Reads until `condition` holds; false when the timeout passed or the
  // program ended without it holding.
  bool WaitFor(const std::function<bool()>& condition, Milliseconds timeout = kDefaultTimeout);
  bool WaitForText(std::string_view utf8, Milliseconds timeout = kDefaultTimeout);
  bool WaitForTextAt(int column, int row, std::string_view utf8, Milliseconds timeout = kDefaultTimeout);

  // Gives the terminal a new size, as dragging a terminal window does: the
  // program gets SIGWINCH and the emulator's screen takes the new size.
  void Resize(int rows, int columns);

  // --- The screen (columns and rows 1-based) -------------------------------
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  std::string RowText(int row) const;  // UTF-8, every column, trailing blanks kept
  // The row as code page 437 bytes; a character the code page lacks is 0.
  std::string RowCp437(int row) const;
  std::string TextAt(int column, int row, int cells) const;  // UTF-8
  char32_t CharAt(int column, int row) const;                // a blank cell is U' '
  int Cp437At(int column, int row) const;                    // -1: not a code page 437 glyph
  CellColours ColoursAt(int column, int row) const;
  int Foreground(int column, int row) const { return ColoursAt(column, row).foreground; }
  int Background(int column, int row) const { return ColoursAt(column, row).background; }
  bool ScreenContains(std::string_view utf8) const { return Find(utf8).has_value(); }
  std::optional<Position> Find(std::string_view utf8) const;  // first, row by row
  Position Cursor() const;
  bool CursorVisible() const { return cursorVisible_; }
  bool InAlternateScreen() const { return alternateScreen_; }
  bool AlternateScreenUsed() const { return alternateScreenUsed_; }
  int BellCount() const { return bells_; }
  // The whole screen as text with row numbers, cursor and modes, for
  // failure messages.
  std::string Dump() const;

  // --- Output accounting -------------------------------------------------
  void MarkOutput() { sinceMark_.clear(); }
  std::size_t BytesSinceMark() const { return sinceMark_.size(); }
  const std::string& OutputSinceMark() const { return sinceMark_; }
  std::size_t TotalBytesReceived() const { return totalReceived_; }

  // --- The child ------------------------------------------------------------
  void SendSignal(int signal);
  // Reads until the program has ended; its status, or nothing on timeout.
  std::optional<ExitStatus> WaitExit(Milliseconds timeout = kDefaultTimeout);
  const std::optional<ExitStatus>& Exit() const { return exit_; }
  // A "kB" figure of /proc/<pid>/status ("VmHWM", "VmRSS"), while the
  // program runs; nothing once it has ended.
  std::optional<long> ChildStatusKb(std::string_view field) const;

 private:
  static void OnOutput(const char* bytes, std::size_t length, void* self);
  static int OnTermProp(VTermProp property, VTermValue* value, void* self);
  static int OnBell(void* self);

  void CreateEmulator();
  void SpawnChild(const StartOptions& options);
  // Waits up to `wait` for the program's output, writes what is pending for
  // it, and feeds what it wrote to the emulator; returns the bytes read.
  std::size_t Service(Milliseconds wait);
  void WritePending();
  // Notes that the program was given something to act on (keys, a signal,
  // a new size) from `startedNs` on: a wait it announced as begun before
  // then is over.
  void Poke(std::int64_t startedNs);
  void ReadKeyWaits();
  void DeliverPending();
  void Feed(const char* bytes, std::size_t length);
  void DrainAvailable();
  bool ReapIfEnded();
  // True once nothing more can come: the terminal closed, or the program
  // ended and its last output has been read.
  bool OutputOver();
  void Stop();

  VTermScreenCell CellAt(int column, int row) const;
  void CheckPosition(int column, int row) const;

  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int rows_ = 0;
  int columns_ = 0;
  int master_ = -1;
  int keyWaits_ = -1;               // the harness's end of the announcing socket
  std::int64_t pokeStartedNs_ = 0;  // CLOCK_MONOTONIC, as the program's records
  bool readerAnnounces_ = false;    // the last key reader heard from announces its waits
  bool settled_ = false;            // it announced a wait, and nothing was sent since
  pid_t pid_ = -1;
  bool masterClosed_ = false;
  std::optional<ExitStatus> exit_;
  std::string pending_;           // bytes for the program not yet written
  std::string deviceAttributes_;  // StartOptions::deviceAttributes
  std::string sinceMark_;
  std::size_t totalReceived_ = 0;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  bool alternateScreenUsed_ = false;
  int bells_ = 0;
};

}  // namespace kovra::e2e

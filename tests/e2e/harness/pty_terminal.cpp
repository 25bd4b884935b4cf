/*
 * Runs a program in a pseudo-terminal with a libvterm emulator behind it, so that a test can press
 * keys, wait and read the screen. Start creates the emulator and then the child. Key presses are
 * encoded by the emulator into pending_, which DeliverPending writes out, and Service moves
 * output, key wait records and the emulator's answers. The waiting methods call Service in short
 * slices until their condition, a deadline or the end of the program. Stop ends the child and
 * closes the descriptors, while the emulator stays until Reset or destruction, so the last screen
 * remains readable.
 */
#include "harness/pty_terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "common/key_wait_announcer.h"
#include "harness/cp437_glyphs.h"
#include "harness/faked_clock.h"
#include "harness/key_notation.h"
#include "harness/utf8.h"

extern char** environ;

namespace kovra::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// How long one read waits at most, so that a program that ended while
// something else still holds the terminal open is noticed soon.
constexpr Milliseconds kReadSlice{50};
// Time the program gets to end after its terminal is closed.
constexpr Milliseconds kHangupGrace{1000};

// Entries of the test's own environment that must not reach the program: a
// locale override and a size that would beat the terminal's own.
constexpr std::array<std::string_view, 3> kDroppedVariables = {"LC_ALL", "LINES", "COLUMNS"};

// Clamped at zero because poll takes a negative timeout as a wait without limit, which a deadline
// already passed would otherwise cause.
Milliseconds Remaining(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
  return std::max(left, Milliseconds{0});
}

// ReadKeyWaits compares these times with checkedAtNs from the program's records, which makes sense
// only if both sides read the same clock.
std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// An entry without '=' is taken whole as the name, since substr accepts npos as a length.
std::string VariableName(std::string_view entry) { return std::string(entry.substr(0, entry.find('='))); }

// Copies the test's environment without the dropped and replaced names, then appends the wanted
// entries in order. A later entry beats an earlier one of the same name: TERM=vt100 in extra
// erases the default TERM and takes its place. The dropped names are filtered from the inherited
// entries alone, so extra can still set LINES or COLUMNS.
std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::string>>& extra) {
  std::vector<std::pair<std::string, std::string>> wanted = {
      {"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"DONT_FAKE_MONOTONIC", "1"}};
  wanted.insert(wanted.end(), extra.begin(), extra.end());
  auto replaced = [&](const std::string& name) {
    return std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == name; }) ||
           std::find(kDroppedVariables.begin(), kDroppedVariables.end(), name) != kDroppedVariables.end();
  };
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!replaced(VariableName(*entry))) entries.emplace_back(*entry);
  }
  for (const auto& [name, value] : wanted) {
    auto same =
        std::find_if(entries.begin(), entries.end(), [&](const std::string& e) { return VariableName(e) == name; });
    if (same != entries.end()) entries.erase(same);
    entries.push_back(name + "=" + value);
  }
  return entries;
}

// The pointers lead into the strings, so the vector must outlive the list and stay unchanged. exec
// finds the end of the list by the null pointer.
std::vector<char*> PointerList(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// What the child reports through the close-on-exec pipe when it cannot
// become the program.
struct LaunchFailure {
  int step = 0;  // kStepChdir or kStepExec
  int error = 0;
};
constexpr int kStepChdir = 1;
constexpr int kStepExec = 2;

// Goes on after a short or interrupted write and gives up silently on other failures, as the child
// has nowhere else to report them. It calls nothing but write, which is allowed between fork and
// exec.
void WriteAll(int fd, const void* data, std::size_t length) {
  const char* bytes = static_cast<const char*>(data);
  while (length > 0) {
    ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// An exit with code 3 gives exited, code 3 and signal 0; a death by SIGKILL gives not exited, code
// 0 and signal 9. Linux counts ru_maxrss in kilobytes, so it is taken over unchanged.
ExitStatus StatusFrom(int waitStatus, const rusage& usage) {
  ExitStatus status;
  status.exited = WIFEXITED(waitStatus);
  status.code = status.exited ? WEXITSTATUS(waitStatus) : 0;
  status.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
  status.peakResidentKb = usage.ru_maxrss;
  return status;
}

VTermKey VTermKeyOf(Key key) {
  switch (key) {
    case Key::Enter:
      return VTERM_KEY_ENTER;
    case Key::Tab:
      return VTERM_KEY_TAB;
    case Key::Backspace:
      return VTERM_KEY_BACKSPACE;
    case Key::Escape:
      return VTERM_KEY_ESCAPE;
    case Key::Up:
      return VTERM_KEY_UP;
    case Key::Down:
      return VTERM_KEY_DOWN;
    case Key::Left:
      return VTERM_KEY_LEFT;
    case Key::Right:
      return VTERM_KEY_RIGHT;
    case Key::Insert:
      return VTERM_KEY_INS;
    case Key::Delete:
      return VTERM_KEY_DEL;
    case Key::Home:
      return VTERM_KEY_HOME;
    case Key::End:
      return VTERM_KEY_END;
    case Key::PageUp:
      return VTERM_KEY_PAGEUP;
    case Key::PageDown:
      return VTERM_KEY_PAGEDOWN;
  }
  // Reached only by a value outside the enumeration; without a default case the compiler can warn
  // when a new key is not handled above.
  return VTERM_KEY_NONE;
}

VTermModifier VTermModifierOf(Modifier modifiers) {
  unsigned bits = 0;
  if (HasModifier(modifiers, Modifier::Shift)) bits |= VTERM_MOD_SHIFT;
  if (HasModifier(modifiers, Modifier::Alt)) bits |= VTERM_MOD_ALT;
  if (HasModifier(modifiers, Modifier::Ctrl)) bits |= VTERM_MOD_CTRL;
  return static_cast<VTermModifier>(bits);
}

// What a cell shows, as UTF-8: a blank for an empty cell, nothing for the
// right half of a wide character.
std::string CellText(const VTermScreenCell& cell) {
  if (cell.chars[0] == 0) return " ";
  if (cell.chars[0] == static_cast<uint32_t>(-1)) return "";
  std::string text;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    text += EncodeUtf8(static_cast<char32_t>(cell.chars[i]));
  }
  return text;
}

// Gives one code point per cell, so that text searches can count in columns. Combining characters
// are left out, and the right half of a wide character stays 0xFFFFFFFF instead of vanishing as it
// does in CellText.
char32_t CellChar(const VTermScreenCell& cell) {
  return cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
}

}  // namespace

PtyTerminal::~PtyTerminal() {
  Stop();
  if (vterm_ != nullptr) vterm_free(vterm_);
}

void PtyTerminal::Start(const StartOptions& options) {
  // A second Start throws even after the program has ended, because pid_ and vterm_ are kept for
  // reading the results; Reset clears them.
  if (pid_ > 0 || vterm_ != nullptr) throw std::logic_error("PtyTerminal started twice");
  if (options.argv.empty()) throw std::invalid_argument("PtyTerminal::Start without a program");
  rows_ = options.rows;
  columns_ = options.columns;
  deviceAttributes_ = options.deviceAttributes;
  // The emulator has to exist before the child: a failed launch already runs WaitExit, which may
  // feed output to it.
  CreateEmulator();
  SpawnChild(options);
}

void PtyTerminal::Reset() {
  Stop();
  if (vterm_ != nullptr) vterm_free(vterm_);
  vterm_ = nullptr;
  screen_ = nullptr;
  pid_ = -1;
  masterClosed_ = false;
  // An exit status left over here would make ReapIfEnded report the next child as ended at once.
  exit_.reset();
  pending_.clear();
  sinceMark_.clear();
  totalReceived_ = 0;
  cursorVisible_ = true;
  alternateScreen_ = false;
  alternateScreenUsed_ = false;
  bells_ = 0;
  readerAnnounces_ = false;
  settled_ = false;
}

void PtyTerminal::CreateEmulator() {
  vterm_ = vterm_new(rows_, columns_);
  if (vterm_ == nullptr) throw std::runtime_error("cannot create the terminal emulator");
  vterm_set_utf8(vterm_, 1);
  // The emulator keeps this pointer for its callbacks, so the object must stay at the same address
  // as long as vterm_ exists.
  vterm_output_set_callback(vterm_, &PtyTerminal::OnOutput, this);
  screen_ = vterm_obtain_screen(vterm_);
  // Keeps the normal screen apart while the program uses the alternate one,
  // so that what it leaves on the normal screen can be read after it ends.
  vterm_screen_enable_altscreen(screen_, 1);
  // libvterm stores the address of this table and does not copy it, so the table has to outlive
  // the call.
  static const VTermScreenCallbacks callbacks = {
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = nullptr,
      .settermprop = &PtyTerminal::OnTermProp,
      .bell = &PtyTerminal::OnBell,
      .resize = nullptr,
      .sb_pushline = nullptr,
      .sb_popline = nullptr,
  };
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_reset(screen_, 1);
}

// Prepares strings, pointers and descriptors before the fork, because an allocation in the child
// could hang on a lock that another thread held at that moment. The child reports a failed chdir
// or exec through a close-on-exec pipe. A successful exec closes the last write end, so the parent
// reads end of file and returns; a report makes it throw.
void PtyTerminal::SpawnChild(const StartOptions& options) {
  std::vector<std::string> argv = options.wrapper;
  argv.insert(argv.end(), options.argv.begin(), options.argv.end());
  // A program named by a relative path is the caller's, not one in the
  // child's working folder.
  std::string& program = argv[options.wrapper.size()];
  // The index skips the wrapper: behind {"faketime", "<time>"} the program is argv[2]. A name
  // without a slash is left alone, so that execvpe looks it up in PATH.
  if (program.find('/') != std::string::npos) program = std::filesystem::absolute(program).string();
  // The socket the program announces its key waits on; its end for the
  // program is named in the environment by descriptor and inode.
  int announcing[2];
  // Datagrams keep their boundaries, so one recv in ReadKeyWaits yields one whole record. Both
  // ends start as close-on-exec; the child clears the flag on its own end.
  if (socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, announcing) != 0) {
    throw std::runtime_error("socketpair: " + std::string(strerror(errno)));
  }
  keyWaits_ = announcing[0];
  fcntl(keyWaits_, F_SETFL, fcntl(keyWaits_, F_GETFL) | O_NONBLOCK);
  struct stat socketStatus {};
  fstat(announcing[1], &socketStatus);
  auto extra = options.environment;
  // Inserted in front, so an entry of the same name in options.environment would win in
  // ChildEnvironment. Descriptor 7 with inode 4242 is written as "7:4242".
  extra.insert(extra.begin(),
               {kKeyWaitSocketVariable, std::to_string(announcing[1]) + ":" + std::to_string(socketStatus.st_ino)});
  std::vector<std::string> environment = ChildEnvironment(extra);
  std::vector<char*> argvPointers = PointerList(argv);
  std::vector<char*> environmentPointers = PointerList(environment);
  std::string workingDirectory = options.workingDirectory.string();

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(strerror(errno)));
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  // Taken before the fork, so that the first check for keys in the new program is later than this
  // and can settle the terminal.
  pokeStartedNs_ = MonotonicNs();
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) {
    // close may overwrite errno, so it is saved first. keyWaits_ stays open until Stop closes it.
    int error = errno;
    close(report[0]);
    close(report[1]);
    close(announcing[1]);
    throw std::runtime_error("forkpty: " + std::string(strerror(error)));
  }
  if (pid_ == 0) {
    // The child: only async-signal-safe calls from here on.
    close(report[0]);
    fcntl(announcing[1], F_SETFD, 0);  // kept open across exec
    // The signal mask survives exec, so signals blocked in the test would stay blocked in the
    // program.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // The program keeps this process id: a fake clock killed earlier under
    // the same id must not keep its own from starting.
    RemoveFakedClockLeftovers(getpid());
    LaunchFailure failure;
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) {
      failure = {kStepChdir, errno};
    } else {
      execvpe(argvPointers[0], argvPointers.data(), environmentPointers.data());
      failure = {kStepExec, errno};
    }
    WriteAll(report[1], &failure, sizeof failure);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would run
    // and flush a second time.
    _exit(127);
  }
  // The parent must give up its write end, or the read below would not see end of file after a
  // successful exec.
  close(report[1]);
  close(announcing[1]);
  // Keeps the master out of programs started later, which would hold it open and so keep the
  // hangup from this child. Without blocking, reads and writes return at once when nothing can
  // move.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

  LaunchFailure failure;
  ssize_t got;
  do {
    got = read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  // A write this small to a pipe is atomic, so the read gets the whole report or, after a
  // successful exec, nothing. WaitExit collects the failed child before the exception leaves.
  if (got == static_cast<ssize_t>(sizeof failure)) {
    WaitExit(kDefaultTimeout);
    std::string what = failure.step == kStepChdir ? "cannot enter " + workingDirectory : "cannot start " + argv.front();
    throw std::runtime_error(what + ": " + strerror(failure.error));
  }
}

// --- Keys --------------------------------------------------------------------

void PtyTerminal::OnOutput(const char* bytes, std::size_t length, void* self) {
  // Called from inside the emulator (key encoding, answers to queries), so
  // it only queues; the bytes are written when the emulator has returned.
  auto& terminal = *static_cast<PtyTerminal*>(self);
  const std::string_view out(bytes, length);
  // Matches replies to a device attributes query, such as ESC [ ? 1 ; 2 c. An empty
  // deviceAttributes_ lets the emulator's own reply through, "none" drops it, and other text is
  // sent in its place.
  const bool attributes = out.size() > 3 && out.substr(0, 3) == "\x1b[?" && out.back() == 'c';
  if (attributes && !terminal.deviceAttributes_.empty()) {
    if (terminal.deviceAttributes_ != "none") terminal.pending_.append(terminal.deviceAttributes_);
    return;
  }
  terminal.pending_.append(out);
}

void PtyTerminal::Send(std::string_view bytes) {
  // Raw bytes bypass the emulator's key encoding and go out exactly as given.
  pending_.append(bytes);
  DeliverPending();
}

void PtyTerminal::SendText(std::string_view utf8) {
  for (char32_t ch : DecodeUtf8(utf8)) vterm_keyboard_unichar(vterm_, ch, VTERM_MOD_NONE);
  DeliverPending();
}

void PtyTerminal::SendKey(Key key, Modifier modifiers) {
  // The emulator picks the bytes by the modes the program has set: Up is ESC [ A normally and ESC
  // O A in application cursor mode.
  vterm_keyboard_key(vterm_, VTermKeyOf(key), VTermModifierOf(modifiers));
  DeliverPending();
}

void PtyTerminal::SendFunctionKey(int number, Modifier modifiers) {
  // VTERM_KEY_FUNCTION adds the number to a base code, so an unchecked one could run into the
  // codes of other keys.
  if (number < 1 || number > 12) throw std::invalid_argument("no function key F" + std::to_string(number));
  vterm_keyboard_key(vterm_, static_cast<VTermKey>(VTERM_KEY_FUNCTION(number)), VTermModifierOf(modifiers));
  DeliverPending();
}

void PtyTerminal::SendChord(char32_t character, Modifier modifiers) {
  vterm_keyboard_unichar(vterm_, character, VTermModifierOf(modifiers));
  DeliverPending();
}

void PtyTerminal::SendStroke(const KeyStroke& stroke) {
  switch (stroke.kind) {
    case KeyStroke::Kind::Text:
      SendText(stroke.text);
      break;
    case KeyStroke::Kind::Special:
      SendKey(stroke.key, stroke.modifiers);
      break;
    case KeyStroke::Kind::Function:
      SendFunctionKey(stroke.function, stroke.modifiers);
      break;
    case KeyStroke::Kind::Character:
      SendChord(stroke.character, stroke.modifiers);
      break;
  }
}

void PtyTerminal::SendKeys(std::string_view notation) {
  // The whole notation is parsed before the first stroke goes out, so a mistake in it throws with
  // nothing typed.
  for (const KeyStroke& stroke : ParseKeyNotation(notation)) SendStroke(stroke);
}

// Writes what the terminal accepts now. If it takes 3 of 10 bytes, those 3 are removed and the
// rest is tried again; on EAGAIN the remainder waits in pending_ until Service sees POLLOUT.
void PtyTerminal::WritePending() {
  while (!pending_.empty() && !masterClosed_) {
    // Read before the write, because the program may handle the key and announce its next wait
    // before write returns. A time read afterwards could be later than that announcement and make
    // it look outdated.
    const std::int64_t writing = MonotonicNs();
    ssize_t written = write(master_, pending_.data(), pending_.size());
    if (written > 0) {
      pending_.erase(0, static_cast<std::size_t>(written));
      Poke(writing);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && errno == EAGAIN) {
      return;
    } else {
      pending_.clear();  // the program is gone; nobody will read it
      return;
    }
  }
}

// Called for whatever may wake the program: input, a resize or a signal. Announcements whose check
// is not later than startedNs no longer count, so settled_ stays false until a newer one arrives.
void PtyTerminal::Poke(std::int64_t startedNs) {
  pokeStartedNs_ = startedNs;
  settled_ = false;
}

void PtyTerminal::DeliverPending() {
  // While the program's input is full, keep reading its output so that a
  // program that writes before it reads cannot block both sides.
  auto deadline = Clock::now() + kDefaultTimeout;
  // The first attempt usually sends everything. After the deadline the method returns without an
  // error, and the unsent bytes stay queued for later calls of Service.
  WritePending();
  while (!pending_.empty() && !OutputOver() && Clock::now() < deadline) {
    Service(std::min(Remaining(deadline), kReadSlice));
  }
}

// --- Reading the program's output ----------------------------------------------

void PtyTerminal::Feed(const char* bytes, std::size_t length) {
  totalReceived_ += length;
  sinceMark_.append(bytes, length);
  // Answers to queries reach pending_ through OnOutput during this call, which is why Service
  // calls WritePending right after Feed.
  vterm_input_write(vterm_, bytes, length);
}

// Takes the waiting records in the order they were sent, so a later one overrides an earlier one.
// With the last key sent at 500, a wait checked at 480 leaves settled_ unchanged and one checked
// at 520 sets it.
void PtyTerminal::ReadKeyWaits() {
  KeyWaitRecord record;
  while (recv(keyWaits_, &record, sizeof record, MSG_DONTWAIT) == static_cast<ssize_t>(sizeof record)) {
    if (record.kind == kTerminalHandedToChild) {
      // The child that now reads the terminal may announce nothing, so WaitUntilSettled goes back
      // to judging by silence until a wait is announced again.
      readerAnnounces_ = false;
      settled_ = false;
    } else if (record.kind == kWaitingForKey || record.kind == kPausing) {
      readerAnnounces_ = true;
      // A program that looked for keys before the last ones started on
      // their way waits no more: they woke it, and it announces again when
      // it is done with them.
      if (record.checkedAtNs > pokeStartedNs_) settled_ = true;
    }
  }
}

// Does one round of poll and returns the number of output bytes read. The result is 0 on a
// timeout, on a closed terminal and in a round that brought only records or room for input, so
// callers can take a positive result as a sign of new output.
std::size_t PtyTerminal::Service(Milliseconds wait) {
  if (master_ < 0 || masterClosed_) return 0;
  // POLLOUT is requested only while bytes are pending, since a terminal with room for input would
  // otherwise end each poll at once.
  std::array<pollfd, 2> watch = {pollfd{master_, static_cast<short>(POLLIN | (pending_.empty() ? 0 : POLLOUT)), 0},
                                 pollfd{keyWaits_, POLLIN, 0}};
  int ready = poll(watch.data(), keyWaits_ >= 0 ? 2 : 1, static_cast<int>(wait.count()));
  if (ready <= 0) return 0;
  // A record may be read here ahead of output the program wrote before it, so WaitUntilSettled
  // drains the terminal once more before it returns.
  if (watch[1].revents & POLLIN) ReadKeyWaits();
  if (watch[0].revents & POLLOUT) WritePending();
  if (!(watch[0].revents & (POLLIN | POLLHUP | POLLERR))) return 0;
  std::array<char, 8192> buffer;
  ssize_t got = read(master_, buffer.data(), buffer.size());
  if (got > 0) {
    Feed(buffer.data(), static_cast<std::size_t>(got));
    WritePending();  // answers the emulator gave to what it just read
    return static_cast<std::size_t>(got);
  }
  if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
    masterClosed_ = true;  // EIO: every holder of the terminal has closed it
  }
  return 0;
}

void PtyTerminal::DrainAvailable() {
  while (Service(Milliseconds{0}) > 0) {
  }
}

// Collects the child once and keeps the result in exit_. From then on the system may give the
// process id to another process, so wait4 is not called again, and SendSignal and ChildStatusKb
// test exit_ before they use the id.
bool PtyTerminal::ReapIfEnded() {
  if (exit_) return true;
  if (pid_ <= 0) return false;
  int waitStatus = 0;
  rusage usage{};
  pid_t reaped = wait4(pid_, &waitStatus, WNOHANG, &usage);
  if (reaped != pid_) return false;
  exit_ = StatusFrom(waitStatus, usage);
  return true;
}

// An ended program may have left output in the terminal. It is drained before true is returned, so
// that a check made afterwards sees the final screen.
bool PtyTerminal::OutputOver() {
  if (masterClosed_ || master_ < 0) return true;
  if (!ReapIfEnded()) return false;
  DrainAvailable();
  return true;
}

// Keeps output and answers moving for the whole duration, where a plain sleep could leave the
// program stuck on a full terminal or an unanswered query.
void PtyTerminal::Pump(Milliseconds duration) {
  auto deadline = Clock::now() + duration;
  while (Clock::now() < deadline && !OutputOver()) {
    Service(std::min(Remaining(deadline), kReadSlice));
  }
}

// New output restarts the quiet span: with quiet 100 and limit 1000, output at 0, 60 and 120 ms
// gives true at about 220 ms. False means that the limit came before a full quiet span; the end of
// the program counts as quiet.
bool PtyTerminal::PumpUntilQuiet(Milliseconds quiet, Milliseconds limit) {
  auto deadline = Clock::now() + limit;
  auto lastOutput = Clock::now();
  while (!OutputOver()) {
    auto now = Clock::now();
    if (now - lastOutput >= quiet) return true;
    if (now >= deadline) return false;
    auto untilQuiet = std::chrono::duration_cast<Milliseconds>(lastOutput + quiet - now);
    if (Service(std::min({untilQuiet, Remaining(deadline), kReadSlice})) > 0) lastOutput = Clock::now();
  }
  return true;
}

// Once the program announces its waits, only an announcement newer than the last poke counts,
// because silence may just mean that it is busy. Without announcements, output that pauses for the
// quiet span is enough. False means the timeout came first.
bool PtyTerminal::WaitUntilSettled(Milliseconds quiet, Milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  auto lastOutput = Clock::now();
  while (!OutputOver()) {
    if (Settled()) {
      // What it drew before it announced is in the terminal by now.
      DrainAvailable();
      return true;
    }
    auto now = Clock::now();
    if (!readerAnnounces_ && now - lastOutput >= quiet) return true;
    if (now >= deadline) return false;
    Milliseconds slice = std::min(Remaining(deadline), kReadSlice);
    // Left out for an announcing program, whose quiet span may be long over: the difference would
    // be negative, and poll would then wait without limit.
    if (!readerAnnounces_) slice = std::min(slice, std::chrono::duration_cast<Milliseconds>(lastOutput + quiet - now));
    if (Service(slice) > 0) lastOutput = Clock::now();
  }
  return true;
}

// Tests the condition before the first read, so one that already holds succeeds even with a
// timeout of 0.
bool PtyTerminal::WaitFor(const std::function<bool()>& condition, Milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (!condition()) {
    // OutputOver may have drained the last output since the test above, so the condition gets one
    // more chance.
    if (OutputOver()) return condition();
    if (Clock::now() >= deadline) return false;
    Service(std::min(Remaining(deadline), kReadSlice));
  }
  return true;
}

bool PtyTerminal::WaitForText(std::string_view utf8, Milliseconds timeout) {
  return WaitFor([&] { return ScreenContains(utf8); }, timeout);
}

bool PtyTerminal::WaitForTextAt(int column, int row, std::string_view utf8, Milliseconds timeout) {
  CheckPosition(column, row);
  std::u32string wanted = DecodeUtf8(utf8);
  // Keeps CharAt inside the row: with 80 columns, five characters wanted at column 78 give 3
  // cells. The shown text is then shorter than the wanted one, so the wait ends in false and not
  // in an exception.
  int cells = std::min(static_cast<int>(wanted.size()), columns_ - column + 1);
  return WaitFor(
      [&] {
        std::u32string shown;
        for (int c = column; c < column + cells; ++c) shown += CharAt(c, row);
        return shown == wanted;
      },
      timeout);
}

void PtyTerminal::Resize(int rows, int columns) {
  if (vterm_ == nullptr) throw std::logic_error("PtyTerminal not started");
  rows_ = rows;
  columns_ = columns;
  // Comes before the ioctl, whose SIGWINCH may make the program redraw and announce a wait before
  // the call returns.
  Poke(MonotonicNs());
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (master_ >= 0) ioctl(master_, TIOCSWINSZ, &size);
}

// --- The screen ---------------------------------------------------------------

void PtyTerminal::CheckPosition(int column, int row) const {
  if (vterm_ == nullptr) throw std::logic_error("PtyTerminal not started");
  if (column < 1 || column > columns_ || row < 1 || row > rows_) {
    throw std::out_of_range("no cell at column " + std::to_string(column) + ", row " + std::to_string(row));
  }
}

VTermScreenCell PtyTerminal::CellAt(int column, int row) const {
  CheckPosition(column, row);
  VTermScreenCell cell{};
  // Cells count from 1 here and from 0 in libvterm, which also takes the row first: column 5, row
  // 2 becomes {1, 4}.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return cell;
}

// The length is in cells, not characters: a wide character covers two cells and adds its text
// once. A range that leaves the row throws from CheckPosition.
std::string PtyTerminal::TextAt(int column, int row, int cells) const {
  std::string text;
  for (int c = column; c < column + cells; ++c) text += CellText(CellAt(c, row));
  return text;
}

std::string PtyTerminal::RowText(int row) const { return TextAt(1, row, columns_); }

std::string PtyTerminal::RowCp437(int row) const {
  std::string bytes;
  for (int c = 1; c <= columns_; ++c) {
    int byte = Cp437At(c, row);
    // A character without a byte becomes 0 and keeps its place, so the byte for column c is at
    // offset c - 1.
    bytes += static_cast<char>(byte < 0 ? 0 : byte);
  }
  return bytes;
}

char32_t PtyTerminal::CharAt(int column, int row) const { return CellChar(CellAt(column, row)); }

int PtyTerminal::Cp437At(int column, int row) const { return Cp437ByteOf(CharAt(column, row)); }

CellColours PtyTerminal::ColoursAt(int column, int row) const {
  VTermScreenCell cell = CellAt(column, row);
  return TextModeColours(cell.fg, cell.bg, cell.attrs.bold != 0, cell.attrs.reverse != 0);
}

// Searches row by row from the top, so text that wraps onto the next row is not found. As each
// cell adds one code point, a match at offset 4 means column 5. Empty text or a terminal not yet
// started gives no position.
std::optional<Position> PtyTerminal::Find(std::string_view utf8) const {
  std::u32string wanted = DecodeUtf8(utf8);
  if (wanted.empty() || vterm_ == nullptr) return std::nullopt;
  for (int row = 1; row <= rows_; ++row) {
    std::u32string shown;
    for (int c = 1; c <= columns_; ++c) shown += CharAt(c, row);
    std::size_t at = shown.find(wanted);
    if (at != std::u32string::npos) return Position{static_cast<int>(at) + 1, row};
  }
  return std::nullopt;
}

// Needs a started terminal; Find and Dump test vterm_ themselves.
Position PtyTerminal::Cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return {position.col + 1, position.row + 1};
}

// alternateScreenUsed_ stays set after the program goes back to the normal screen, so its use can
// be checked once the program has ended. The result 1 accepts the change; on 0 libvterm would not
// take on the new value.
int PtyTerminal::OnTermProp(VTermProp property, VTermValue* value, void* self) {
  auto* terminal = static_cast<PtyTerminal*>(self);
  if (property == VTERM_PROP_ALTSCREEN) {
    terminal->alternateScreen_ = value->boolean != 0;
    if (terminal->alternateScreen_) terminal->alternateScreenUsed_ = true;
  } else if (property == VTERM_PROP_CURSORVISIBLE) {
    terminal->cursorVisible_ = value->boolean != 0;
  }
  return 1;
}

int PtyTerminal::OnBell(void* self) {
  ++static_cast<PtyTerminal*>(self)->bells_;
  return 1;
}

std::string PtyTerminal::Dump() const {
  std::ostringstream out;
  if (vterm_ == nullptr) return "(terminal not started)\n";
  Position cursor = Cursor();
  out << "screen " << columns_ << "x" << rows_ << ", cursor at column " << cursor.column << " row " << cursor.row
      << (cursorVisible_ ? " (shown)" : " (hidden)") << (alternateScreen_ ? ", alternate screen" : ", normal screen")
      << "\n";
  for (int row = 1; row <= rows_; ++row) {
    std::string text = RowText(row);
    // In a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    out << (row < 10 ? " " : "") << row << "|" << text << "\n";
  }
  return out.str();
}

// --- The child -----------------------------------------------------------------

void PtyTerminal::SendSignal(int signal) {
  if (pid_ > 0 && !exit_) {
    // Read before kill for the same reason as in WritePending: the program may react before the
    // call returns.
    const std::int64_t sending = MonotonicNs();
    kill(pid_, signal);
    Poke(sending);
  }
}

// Goes on reading while it waits, because a program blocked on a full terminal could not end.
// Without an open terminal there is nothing to poll, so it sleeps up to 5 ms between checks. An
// empty result means the timeout passed and the child was not collected.
std::optional<ExitStatus> PtyTerminal::WaitExit(Milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (!ReapIfEnded() && Clock::now() < deadline) {
    if (masterClosed_ || master_ < 0) {
      std::this_thread::sleep_for(std::min(Remaining(deadline), Milliseconds{5}));
    } else {
      Service(std::min(Remaining(deadline), kReadSlice));
    }
  }
  if (exit_) DrainAvailable();
  return exit_;
}

// Finds a line such as "VmRSS:   5120 kB" and returns 5120. The colon in the prefix keeps longer
// names with the same start from matching. The result is empty for an ended child, a missing field
// or a value that is not a number.
std::optional<long> PtyTerminal::ChildStatusKb(std::string_view field) const {
  if (pid_ <= 0 || exit_) return std::nullopt;
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::istringstream value(line.substr(prefix.size()));
    long kilobytes = 0;
    if (value >> kilobytes) return kilobytes;
  }
  return std::nullopt;
}

void PtyTerminal::Stop() {
  if (pid_ > 0 && !ReapIfEnded()) {
    // Closing the terminal hangs it up, as closing a terminal window does;
    // what is still running after a grace period is killed.
    close(master_);
    // With master_ at -1, WaitExit just sleeps between checks, so output written during the grace
    // period is not read.
    master_ = -1;
    if (!WaitExit(kHangupGrace)) {
      // forkpty made the child the leader of its own process group, so the negative id also
      // reaches the processes it started that stayed in that group.
      kill(-pid_, SIGKILL);
      kill(pid_, SIGKILL);
      // This status is dropped, so exit_ stays empty for a program that had to be killed here.
      int ignored = 0;
      waitpid(pid_, &ignored, 0);
    }
  }
  // Comes after the child has been collected, so that a running program does not lose the
  // semaphore and clock block it uses.
  if (pid_ > 0) RemoveFakedClockLeftovers(pid_);
  if (master_ >= 0) close(master_);
  master_ = -1;
  if (keyWaits_ >= 0) close(keyWaits_);
  keyWaits_ = -1;
}

}  // namespace kovra::e2e

// Measures what a full-screen program costs on a terminal: the time to its
// first full frame, the bytes it writes for one key on a given screen and for
// a full redraw, and its peak resident memory. The program runs on the
// end-to-end harness (a pseudo-terminal read back through a real terminal
// emulator); the keys and texts that lead through it are parameters.
//
//   shell_bench --ready "LAST LINE TEXT" [--to-screen KEYS --screen TEXT]
//               [--step KEYS [--after-step KEYS]] [--redraw KEYS] [--quit KEYS]
//               -- program [args]
//
// KEYS are written as for the harness: plain characters, and <Down>,
// <Enter>, <Esc>, <F1>, <C-c>, ... for the other keys.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/faked_clock.h"
#include "harness/pty_terminal.h"
#include "tests/support/temp_folder.h"

namespace {

using kovra::e2e::Milliseconds;
using kovra::e2e::PtyTerminal;

// Printed on stdout by --help and appended to the failure for an unknown option or a missing
// program. The defaults quoted here are plain text, so they have to be changed together with the
// initializers in BenchOptions.
constexpr const char* kUsage =
    "usage: shell_bench [options] -- program [arguments]\n"
    "  --ready TEXT      text whose appearance marks the first full frame (required);\n"
    "                    pick one drawn last, on the bottom rows\n"
    "  --to-screen KEYS  keys from the first frame to the screen measured\n"
    "  --screen TEXT     text that shows the screen measured is up\n"
    "  --step KEYS       the key measured on that screen (default <Down>)\n"
    "  --after-step KEYS keys sent after each measured step, not measured (to go back)\n"
    "  --repeat N        how many times the step key is measured (default 5)\n"
    "  --redraw KEYS     keys after which the program redraws the whole screen\n"
    "  --quit KEYS       keys that end the program (default: SIGTERM)\n"
    "  --quiet-ms N      silence that ends the output of one key (default 300)\n"
    "  --timeout-ms N    longest wait for any text (default 8000)\n"
    "  --faketime TS     run under a clock set to TS (\"1989-03-07 09:05:03\")\n"
    "  --cwd DIR         folder to run in (default: a fresh empty one)\n"
    "  --env NAME=VALUE  added to the program's environment (repeatable)\n"
    "  --device-attributes TEXT  the terminal's answer to CSI c (\\e as Esc; \"none\": no answer)\n";

// An empty toScreen, afterStep, redraw, quit, faketime or workingDirectory means that the option
// was not given, and Run then skips that stage or takes its default.
struct BenchOptions {
  std::vector<std::string> program;
  std::string ready;
  std::string toScreen;
  std::string screen;
  std::string step = "<Down>";
  std::string afterStep;
  int repeat = 5;
  std::string redraw;
  std::string quit;
  // Has to stay well below timeout, which runs from the sending of the keys. With 300 and 8000 ms,
  // the last byte of an answer must come within about 7.7 s for the silence after it to be seen in
  // time.
  Milliseconds quiet{300};
  Milliseconds timeout{8000};
  std::string faketime;
  std::string workingDirectory;
  std::vector<std::pair<std::string, std::string>> environment;
  std::string deviceAttributes;
};

// Thrown to end the run; unwinding ends the program under test and removes
// the fresh folder.
struct BenchFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn, it can end a function that returns a value, as in PositiveNumber.
[[noreturn]] void Fail(const std::string& message) { throw BenchFailure(message); }

// stoi stops at the first character that is no digit, so the length it used is compared with the
// whole text: "5ms" uses 1 of 3 characters and is refused. Text without a number, or one too large
// for int, makes stoi throw and reaches the same message.
int PositiveNumber(const std::string& option, const std::string& text) {
  try {
    std::size_t used = 0;
    int value = std::stoi(text, &used);
    if (used == text.size() && value > 0) return value;
  } catch (const std::exception&) {
  }
  // Stays outside the try block, whose handler would swallow BenchFailure as well.
  Fail(option + " needs a positive number, not \"" + text + "\"");
}

// A repeated option overwrites its earlier value, except --env, which adds an entry each time.
// What must be present is checked after the loop, so options may come in any order before "--".
BenchOptions ParseArguments(int argc, char** argv) {
  BenchOptions options;
  int at = 1;
  // Moves the shared index on to the value, and the loop's own increment then steps past it. The
  // value is taken as it is, even if it begins with dashes.
  auto value = [&](const std::string& option) -> std::string {
    if (at + 1 >= argc) Fail(option + " needs a value");
    return argv[++at];
  };
  for (; at < argc; ++at) {
    std::string option = argv[at];
    // All that follows belongs to the program, including words that look like options of the
    // benchmark.
    if (option == "--") {
      options.program.assign(argv + at + 1, argv + argc);
      break;
    }
    if (option == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (option == "--ready") {
      options.ready = value(option);
    } else if (option == "--to-screen") {
      options.toScreen = value(option);
    } else if (option == "--screen") {
      options.screen = value(option);
    } else if (option == "--step") {
      options.step = value(option);
    } else if (option == "--after-step") {
      options.afterStep = value(option);
    } else if (option == "--repeat") {
      options.repeat = PositiveNumber(option, value(option));
    } else if (option == "--redraw") {
      options.redraw = value(option);
    } else if (option == "--quit") {
      options.quit = value(option);
    } else if (option == "--quiet-ms") {
      options.quiet = Milliseconds{PositiveNumber(option, value(option))};
    } else if (option == "--timeout-ms") {
      options.timeout = Milliseconds{PositiveNumber(option, value(option))};
    } else if (option == "--faketime") {
      options.faketime = value(option);
    } else if (option == "--device-attributes") {
      options.deviceAttributes = value(option);
      // Turns every two-character \e into the single Esc byte, so \e[?1;2c becomes Esc followed by
      // [?1;2c. The loop ends because each replacement shortens the text and puts in no backslash.
      for (std::size_t escape; (escape = options.deviceAttributes.find("\\e")) != std::string::npos;) {
        options.deviceAttributes.replace(escape, 2, "\x1b");
      }
    } else if (option == "--cwd") {
      options.workingDirectory = value(option);
    } else if (option == "--env") {
      std::string entry = value(option);
      std::size_t equals = entry.find('=');
      // The split is at the first equals sign, so A=b=c sets A to "b=c". An empty value is
      // accepted, an empty name is not.
      if (equals == std::string::npos || equals == 0) Fail("--env needs NAME=VALUE");
      options.environment.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    } else {
      Fail("unknown option " + option + "\n" + kUsage);
    }
  }
  if (options.program.empty()) Fail(std::string("no program given\n") + kUsage);
  if (options.ready.empty()) Fail("--ready is required");
  // Without a text to wait for, nothing would tell when the keys have led to the screen to be
  // measured.
  if (!options.toScreen.empty() && options.screen.empty()) Fail("--to-screen needs --screen");
  return options;
}

void WaitOrFail(PtyTerminal& terminal, const std::string& text, Milliseconds timeout, const std::string& what) {
  if (!terminal.WaitForText(text, timeout)) {
    Fail(what + ": \"" + text + "\" did not appear. The screen:\n" + terminal.Dump());
  }
}

// The closing silence that ends a measurement is not part of the time.
struct Answer {
  std::size_t Bytes = 0;
  double MsToLastByte = 0;  // from sending the keys to the last byte of the answer
};

// What the program writes in answer to `keys`, until it falls silent.
Answer AnswerToKeys(PtyTerminal& terminal, const std::string& keys, const BenchOptions& options) {
  using Clock = std::chrono::steady_clock;
  // The mark comes before the keys, so that only their answer is counted. Output still on its way
  // from earlier would be counted too, which is why Run waits for silence before the first step.
  terminal.MarkOutput();
  const auto sent = Clock::now();
  terminal.SendKeys(keys);
  auto lastByte = sent;
  std::size_t seen = 0;
  for (;;) {
    terminal.Pump(Milliseconds(1));
    const auto now = Clock::now();
    if (terminal.BytesSinceMark() != seen) {
      seen = terminal.BytesSinceMark();
      lastByte = now;
    } else if (seen > 0 && now - lastByte >= options.quiet) {
      break;
    }
    // Reached both by keys that draw nothing and by a program that keeps writing at intervals
    // shorter than the quiet time.
    if (now - sent > options.timeout) Fail("the program did not fall silent after " + keys);
  }
  return {seen, std::chrono::duration<double, std::milli>(lastByte - sent).count()};
}

std::size_t BytesForKeys(PtyTerminal& terminal, const std::string& keys, const BenchOptions& options) {
  return AnswerToKeys(terminal, keys, options).Bytes;
}

// The column is as wide as "peak resident (rusage)", 22 characters; a longer name, as a long step
// key gives, is printed whole and pushes its value to the right.
void Report(const char* name, const std::string& value) { std::printf("%-22s %s\n", name, value.c_str()); }

// Steps of 120 and 118 bytes give "120 118 (min 118, max 120)". The list must not be empty, since
// both iterators are dereferenced; --repeat being at least 1 sees to that.
std::string StepFigures(const std::vector<std::size_t>& bytes) {
  std::string text;
  for (std::size_t b : bytes) text += std::to_string(b) + " ";
  auto [least, most] = std::minmax_element(bytes.begin(), bytes.end());
  return text + "(min " + std::to_string(*least) + ", max " + std::to_string(*most) + ")";
}

std::string TimeFigures(const std::vector<double>& ms) {
  std::string text;
  // Reused for each figure and for the summary. At the default timeout the longest summary, "(min
  // 8000.0, max 8000.0) ms", takes 27 characters.
  char figure[32];
  for (double m : ms) {
    std::snprintf(figure, sizeof figure, "%.1f ", m);
    text += figure;
  }
  auto [least, most] = std::minmax_element(ms.begin(), ms.end());
  std::snprintf(figure, sizeof figure, "(min %.1f, max %.1f) ms", *least, *most);
  return text + figure;
}

int Run(const BenchOptions& options) {
  kovra::e2e::StartOptions start;
  start.argv = options.program;
  start.environment = options.environment;
  start.deviceAttributes = options.deviceAttributes;
  // Paths given relative to where the benchmark was started, resolved
  // before a fresh folder becomes the current one.
  if (start.argv.front().find('/') != std::string::npos) {
    // A bare name without a slash is left as it was given.
    start.argv.front() = std::filesystem::absolute(start.argv.front()).string();
  }
  std::optional<kovra::testing::TempFolder> freshFolder;
  if (options.workingDirectory.empty()) {
    freshFolder.emplace();
    start.workingDirectory = freshFolder->Path();
  } else {
    start.workingDirectory = std::filesystem::absolute(options.workingDirectory);
  }
  if (!options.faketime.empty()) {
    auto clock = kovra::e2e::FakedClockEnvironment(options.faketime);
    start.environment.insert(start.environment.begin(), clock.begin(), clock.end());
  }

  // Declared after freshFolder and so destroyed before it: the terminal is gone by the time the
  // folder is removed.
  PtyTerminal terminal;
  // Taken before Start, so that launching the program is part of the first-frame time.
  auto started = std::chrono::steady_clock::now();
  terminal.Start(start);
  WaitOrFail(terminal, options.ready, options.timeout, "first frame");
  std::chrono::duration<double, std::milli> firstFrame = std::chrono::steady_clock::now() - started;
  // Read before the wait for silence, like the time above: both figures stop when the ready text
  // is seen, and whatever is drawn later is in neither.
  std::size_t firstFrameBytes = terminal.TotalBytesReceived();
  // Takes in the rest of the first frame, which would otherwise be counted with the next keys.
  terminal.PumpUntilQuiet(options.quiet, options.timeout);

  if (!options.toScreen.empty()) {
    terminal.SendKeys(options.toScreen);
    WaitOrFail(terminal, options.screen, options.timeout, "screen to measure");
    terminal.PumpUntilQuiet(options.quiet, options.timeout);
  }
  std::vector<std::size_t> stepBytes;
  std::vector<double> stepMs;
  for (int i = 0; i < options.repeat; ++i) {
    const Answer answer = AnswerToKeys(terminal, options.step, options);
    stepBytes.push_back(answer.Bytes);
    stepMs.push_back(answer.MsToLastByte);
    // The count is dropped, but waiting for the answer keeps its bytes out of the next step. These
    // keys too must make the program write something, or the run fails at the timeout.
    if (!options.afterStep.empty()) BytesForKeys(terminal, options.afterStep, options);
  }
  std::optional<std::size_t> redrawBytes;
  if (!options.redraw.empty()) redrawBytes = BytesForKeys(terminal, options.redraw, options);
  // Read while the program still runs, because Linux no longer gives this field for a process that
  // has ended, and after the steps and the redraw, so that the peak includes them.
  std::optional<long> peakKb = terminal.ChildStatusKb("VmHWM");

  if (options.quit.empty()) {
    terminal.SendSignal(SIGTERM);
  } else {
    terminal.SendKeys(options.quit);
  }
  auto exit = terminal.WaitExit(options.timeout);

  char milliseconds[32];
  std::snprintf(milliseconds, sizeof milliseconds, "%.1f ms", firstFrame.count());
  Report("program", options.program.front());
  Report("first frame", std::string(milliseconds) + ", " + std::to_string(firstFrameBytes) + " bytes");
  Report(("bytes for " + options.step).c_str(), StepFigures(stepBytes));
  Report("key to last byte", TimeFigures(stepMs));
  Report("bytes for redraw", redrawBytes ? std::to_string(*redrawBytes) : "(no --redraw given)");
  Report("peak resident (VmHWM)", peakKb ? std::to_string(*peakKb) + " kB" : "(not readable)");
  // Without an exit status there is no rusage figure either, so the report ends here with code 1.
  if (!exit) {
    Report("exit", "still running after the quit keys; killed");
    return 1;
  }
  Report("exit", exit->exited ? "code " + std::to_string(exit->code) : "signal " + std::to_string(exit->signal));
  Report("peak resident (rusage)", std::to_string(exit->peakResidentKb) + " kB");
  return 0;
}

}  // namespace

// Returns 0 after a full report, 1 when the program outlived the quit keys or signal, and 2 for
// wrong arguments or a failed measurement. Catching here also guarantees the unwinding that cleans
// up, since an exception without a handler may end the process with no destructor run.
int main(int argc, char** argv) {
  try {
    return Run(ParseArguments(argc, argv));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "shell_bench: %s\n", error.what());
    return 2;
  }
}

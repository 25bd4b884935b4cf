#pragma once
#include <sys/types.h>

#include <string_view>

#include "common/temporary_paths.h"

namespace kovra {

// The way back to the terminal as the program found it, prepared before
// anything can go wrong and safe to take from a signal handler: the
// terminal's settings at start and the bytes that leave the full screen.

// Remembers the terminal's settings as they are now: called before the
// program changes them.
void RememberTerminalSettings();
// Remembers the bytes that leave the full screen (keypad, alternate screen,
// attributes, cursor).
void PrepareFullScreenExit(std::string_view leaveFullScreen);
// Remembers the bytes that take the full screen again after the program
// was stopped as a job (alternate screen, keypad, the terminal's modes).
void PrepareFullScreenEntry(std::string_view enterFullScreen);
// Whether the full screen is up; the rescue leaves it only then. Called
// with true once the terminal is in the program's own settings, which are
// remembered for the return from a stop.
void SetFullScreenUp(bool up);
// Puts the terminal back: leaves the full screen when it is up and restores
// the settings found at start. Safe in a signal handler; it also runs when
// the program exits.
void RescueTerminal();

// Every signal whose default action ends the program puts the terminal back
// first and then ends the program as that signal does, so that the exit
// status still names it. SIGXFSZ is ignored instead: a write beyond the
// file-size limit then fails with EFBIG and is reported as the write error
// it is. SIGINT stays ignored: Ctrl-C is a key here, and the Ctrl-Break
// switch decides what it does.
void CatchFatalSignals();

// Ctrl-Z and SIGTSTP stop the program as a job, as they stop a shell's
// other full-screen programs: the terminal is given back first (normal
// screen, the settings found at start) and the whole process group stops;
// on SIGCONT the program's settings and the full screen are taken again
// and SIGWINCH is raised, so that the screen is drawn again as after a
// resize. While a child program has the terminal the program stops with
// it and leaves the terminal alone. Caught once the full screen is up.
void CatchStopSignal();
// What Ctrl-Z does: SIGTSTP to the program itself.
void StopAsAJob();
// A step taken just before the terminal is given back at a stop, inside
// the signal handler (so async-signal-safe calls only); none unless set.
using StopStep = void (*)();
void SetBeforeStopStep(StopStep step);

// Ends the program as `signal` would (SIGINT for Ctrl-C, say), with the
// rescue of a fatal signal first: the steps, the temporary files, the
// terminal, and the exit status naming the signal.
[[noreturn]] void EndAsBySignal(int signal);

// The steps that every way out the program did not choose takes first: a
// fatal signal (inside its handler, before the terminal is restored), a
// run-time error, the terminal lost, Ctrl-Break. Each writes what its part
// of the program holds in memory to a rescue file, say. Since a step may
// run inside a signal handler, it may use only async-signal-safe calls. It
// returns what it did, lines for standard error that are written once the
// terminal is back, or nullptr. `signal` is 0 when no signal ends the
// program. There are none unless callers add them.
using FatalSignalStep = const char* (*)(int signal);
// Adds a step, taken after those added before it; one that is there
// already stays where it is. There is room for MaxFatalSignalSteps.
inline constexpr int MaxFatalSignalSteps = 4;
void AddFatalSignalStep(FatalSignalStep step);
// Takes a step out again.
void RemoveFatalSignalStep(FatalSignalStep step);
// Takes every step in order and joins what they said, in a fixed buffer;
// nullptr when none said anything. Safe in a signal handler. Tests call it
// directly.
const char* RunFatalSignalSteps(int signal);
// Takes the steps outside a signal handler, at most once in the program's
// life (a signal that comes later does not take them again), with every
// signal held back from then on: the program is ending. Returns what they
// said.
const char* TakeFatalSignalSteps();

// Temporary files and folders in the making are registered in
// temporary_paths.h; a fatal signal removes them after the child program
// and before the terminal.

// The child program that has the terminal, or 0 when there is none. While
// it runs, a signal that ends the program is passed on to the child and the
// child is waited for before the terminal is restored, and SIGQUIT (the
// keyboard's quit, meant for the child) is left to the child alone.
void SetChildWithTerminal(pid_t child);
// Makes the program's process group the terminal's foreground again: a
// child with job control of its own (an interactive shell) that ended by a
// signal has left the terminal to its own group. Safe in a signal handler;
// SIGTTOU must be blocked.
void TakeTerminalBack();

}  // namespace kovra

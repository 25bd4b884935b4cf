#pragma once
#include <sys/types.h>

#include <string_view>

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
// Whether the full screen is up; the rescue leaves it only then.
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

// The one step that every way out the program did not choose runs first:
// a fatal signal (inside its handler, before the terminal is restored), a
// run-time error, the terminal lost, Ctrl-Break. It writes what is in
// memory to a rescue file, say. Since it may run inside a signal handler,
// it may use only async-signal-safe calls. It returns what it did, a text
// for standard error that is written once the terminal is back, or
// nullptr. `signal` is 0 when no signal ends the program. None is set
// unless a caller sets one.
using FatalSignalStep = const char* (*)(int signal);
void SetFatalSignalStep(FatalSignalStep step);
// Runs the step outside a signal handler, at most once in the program's
// life (a signal that comes later does not run it again), with every
// signal held back from then on: the program is ending. Returns the text
// it returned.
const char* TakeFatalSignalStep();

// Temporary files and folders that a fatal signal removes as well, after
// the child program and before the terminal (the latest first, so a folder
// after the files in it). A few are kept at most; false when there is no
// room left.
bool RemoveAtFatalSignal(std::string_view path);
// The path is removed otherwise, or kept: a fatal signal leaves it alone.
void ForgetAtFatalSignal(std::string_view path);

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

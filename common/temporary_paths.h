#pragma once
#include <string_view>

namespace kovra {

// Temporary files and folders in the making that must not outlive the
// program: a fatal signal removes them (terminal_rescue.h), and so does the
// end of the program by exit(), the latest first, so that a folder goes
// after the files in it. Kept as plain data, safe to read in a signal
// handler. A few are kept at most.

// False when there is no room left or the path does not fit.
bool RemoveAtFatalSignal(std::string_view path);
// The path is removed otherwise, or kept: neither a signal nor the end of
// the program touches it.
void ForgetAtFatalSignal(std::string_view path);
// Removes every registered path now and forgets them. Safe in a signal
// handler.
void RemoveTemporaryPaths();

// Holds back every signal while it lives, so that a file created in its
// scope is registered before a signal can end the program.
class SignalsHeldBack {
 public:
  SignalsHeldBack();
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  unsigned char saved_[128];  // the signal mask before, a sigset_t
};

}  // namespace kovra

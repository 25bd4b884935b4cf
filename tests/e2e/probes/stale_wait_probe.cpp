// A program for the end-to-end tests that announces a key wait as if it had
// looked for keys before the harness started it, shows "ASKED" once the
// harness asks it to look again, announces anew and ends on any key.
#include <unistd.h>

#include <cstdio>

#include "common/key_wait_announcer.h"

int main() {
  using namespace kovra;
  std::fputs("STARTED\r\n", stdout);
  std::fflush(stdout);
  AnnounceKeyWait(kWaitingForKey, 0);
  if (!AwaitKeyOrQuestion(STDIN_FILENO, nullptr)) return 1;
  std::fputs("ASKED\r\n", stdout);
  std::fflush(stdout);
  AnnounceKeyWait(kWaitingForKey, MonotonicNanoseconds());
  char key = 0;
  return read(STDIN_FILENO, &key, 1) == 1 ? 0 : 2;
}

// A program for the end-to-end tests that announces a key wait as if it had
// looked for keys before the harness started it, then, a moment later,
// shows "LOOKED AGAIN", announces a wait for real and ends on a line.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "common/key_wait_announcer.h"

int main() {
  using namespace kovra;
  AnnounceKeyWait(kWaitingForKey, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::int64_t lookedAt = MonotonicNanoseconds();
  std::fputs("LOOKED AGAIN\r\n", stdout);
  std::fflush(stdout);
  AnnounceKeyWait(kWaitingForKey, lookedAt);
  char key = 0;
  return read(STDIN_FILENO, &key, 1) == 1 ? 0 : 2;
}

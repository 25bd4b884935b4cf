#include "common/key_wait_announcer.h"

#include <errno.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace kovra {
namespace {

int SocketNamedInTheEnvironment() {
  const char* named = std::getenv(kKeyWaitSocketVariable);
  if (named == nullptr) return -1;
  const std::string text(named);
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return -1;
  char* end = nullptr;
  const long descriptor = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + colon || descriptor < 0) return -1;
  const unsigned long long inode = std::strtoull(text.c_str() + colon + 1, &end, 10);
  if (*end != '\0') return -1;
  struct stat status {};
  if (fstat(static_cast<int>(descriptor), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_ino != inode) {
    return -1;
  }
  return static_cast<int>(descriptor);
}

// The announcing socket, or -1: read once from the environment, given up
// when the harness has gone.
int& AnnouncingSocket() {
  static int socket = SocketNamedInTheEnvironment();
  return socket;
}

}  // namespace

bool KeyWaitsAnnounced() { return AnnouncingSocket() >= 0; }

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void AnnounceKeyWait(std::int64_t kind, std::int64_t checkedAtNs) {
  int& socket = AnnouncingSocket();
  if (socket < 0) return;
  const KeyWaitRecord record{checkedAtNs, kind};
  // A full listener loses the record; one that has gone ends the
  // announcing. Either way the program goes on as if nobody had asked.
  if (send(socket, &record, sizeof record, MSG_DONTWAIT | MSG_NOSIGNAL) < 0 && errno != EAGAIN) socket = -1;
}

}  // namespace kovra

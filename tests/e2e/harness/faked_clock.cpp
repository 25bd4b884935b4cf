#include "harness/faked_clock.h"

#include <semaphore.h>
#include <sys/mman.h>

#include <cstdio>

namespace kovra::e2e {

std::vector<std::string> FaketimeWrapper(const std::string& timestamp) { return {"faketime", timestamp}; }

std::vector<std::pair<std::string, std::string>> FakedClockEnvironment(const std::string& timestamp) {
  // $LIB is expanded by the dynamic loader to the library folder of the
  // program's architecture, as the faketime command itself does.
  return {{"LD_PRELOAD", "/usr/$LIB/faketime/libfaketime.so.1"},
          {"FAKETIME", "@" + timestamp},
          {"DONT_FAKE_MONOTONIC", "1"}};
}

void RemoveFakedClockLeftovers(pid_t pid) {
  // No allocation: a forked child calls this before exec.
  char semaphore[40];
  char block[40];
  std::snprintf(semaphore, sizeof semaphore, "/faketime_sem_%ld", static_cast<long>(pid));
  std::snprintf(block, sizeof block, "/faketime_shm_%ld", static_cast<long>(pid));
  sem_unlink(semaphore);
  shm_unlink(block);
}

}  // namespace kovra::e2e

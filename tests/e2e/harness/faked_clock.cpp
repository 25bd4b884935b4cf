#include "harness/faked_clock.h"

#include <semaphore.h>
#include <sys/mman.h>

namespace kovra::e2e {

std::vector<std::string> FaketimeWrapper(const std::string& timestamp) {
  return {"faketime", timestamp};
}

std::vector<std::pair<std::string, std::string>> FakedClockEnvironment(const std::string& timestamp) {
  // $LIB is expanded by the dynamic loader to the library folder of the
  // program's architecture, as the faketime command itself does.
  return {{"LD_PRELOAD", "/usr/$LIB/faketime/libfaketime.so.1"},
          {"FAKETIME", "@" + timestamp},
          {"DONT_FAKE_MONOTONIC", "1"}};
}

void RemoveFakedClockLeftovers(pid_t pid) {
  const std::string id = std::to_string(pid);
  sem_unlink(("/faketime_sem_" + id).c_str());
  shm_unlink(("/faketime_shm_" + id).c_str());
}

}  // namespace kovra::e2e

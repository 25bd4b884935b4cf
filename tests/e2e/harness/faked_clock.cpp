#include "harness/faked_clock.h"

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

}  // namespace kovra::e2e

#pragma once
#include <span>
#include <string_view>

#include "common/byte_image.h"

namespace kovra {

// The rescue of a design open in a designer when the program ends without
// being asked to: a run-time error, a fatal signal, the terminal lost. The
// design is written to its token file as leaving the designer would write
// it, in the current folder or, when it cannot be written there, in the
// user's home folder. The rescue runs inside a signal handler, so
// everything it needs is prepared here beforehand and it writes with open,
// write and close alone (common/rescue_writing.h).

// Makes the design's rescue a step every such end takes first, and notes
// the home folder; called at start-up.
void InstallDesignRescue();

// A design open in a designer, held for the rescue from construction to
// destruction. The designer hands over the token file's bytes as leaving
// would write them whenever the design may have changed. A module without
// a file name has no token file and nothing is rescued.
class DesignRescue {
 public:
  // `what` names the design in the report: "form", "report", "menu".
  DesignRescue(std::string_view tokenFile, std::string_view what);
  ~DesignRescue();
  DesignRescue(const DesignRescue&) = delete;
  DesignRescue& operator=(const DesignRescue&) = delete;

  void Keep(std::string_view tokenFileBytes);
  template <typename Record>
  void KeepRecords(std::span<const Record> records) {
    static_assert(IsByteImage<Record>, "a token file holds the records' bytes");
    Keep(std::string_view(reinterpret_cast<const char*>(records.data()), records.size_bytes()));
  }
  template <typename Record>
  void KeepRecord(const Record& record) {
    KeepRecords(std::span<const Record>(&record, 1));
  }
};

// The design's rescue step: writes the design held and returns the line
// that says where it went (nullptr when nothing was held). Safe in a
// signal handler. Tests call it directly.
const char* RescueDesign(int signal);

}  // namespace kovra

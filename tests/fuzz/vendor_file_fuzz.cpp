// The vendor file as the vendor editor reads it: viewed page by page,
// jumped in, rewound, one record edited, one deleted.
#include <cstddef>
#include <cstdint>

#include "reference/vendor_menu.h"
#include "reference/vendor_record.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  fuzz::PutFile(VendorFileName, fuzz::InputFiles(data, size, 1)[0]);
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        keys.Text("2    R J").Text("2").Enter();  // view: pages, rewind, jump to 2
        keys.Text("E");                           // edit it, every field kept
        for (int k = 0; k < 12; ++k) keys.Enter();
        keys.Text("X");
        keys.Text("3").Text("1").Enter().Text("Y");  // delete vendor 1
        keys.Text("2 X");                            // and look again
        keys.Text("Q");
      },
      [] { VendorMenu(); });
  return 0;
}

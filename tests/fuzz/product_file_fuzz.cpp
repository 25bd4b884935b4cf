// The product file, with the vendor file whose names its links show, as
// the product editor reads them: viewed, jumped in, one product edited,
// one deleted. The input holds the product file, then the vendor file.
#include <cstddef>
#include <cstdint>

#include "reference/product_editor.h"
#include "reference/product_record.h"
#include "reference/vendor_record.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  const std::vector<std::string> files = fuzz::InputFiles(data, size, 2);
  fuzz::PutFile(ProductFileName, files[0]);
  fuzz::PutFile(VendorFileName, files[1]);
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        keys.Text("2   R J").Text("2").Enter();  // view: pages, rewind, jump to 2
        keys.Text("E");                          // edit it, every field kept
        for (int k = 0; k < 16; ++k) keys.Enter();
        keys.Text("X");
        keys.Text("3").Text("1").Enter().Text("Y");  // delete product 1
        keys.Text("2 X");
        keys.Text("Q");
      },
      [] { ProductMenu(); });
  return 0;
}

// A report token file as the generators and the report designer read it:
// the corpus design's report replaced by the input, Construct Prototype
// run over it (the names and headings must stand whole inside strings of
// the unit), then the designer opened on it, a column taken away, one
// added, the names edited, saved.
#include <cstddef>
#include <cstdint>

#include "common/dos_keys.h"
#include "designers/report_designer.h"
#include "designers/report_token.h"
#include "designers/token_file.h"
#include "tests/codegen/corpus.h"
#include "tests/fuzz/fuzz_generation.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  testing::DesignFixture f;
  testing::BuildCorpus(f);
  const std::string input = fuzz::InputFiles(data, size, 1)[0];
  fuzz::PutFile("CUSTREP.TKN", input);
  ReportToken report{};
  if (fuzz::ConstructPrototype(f.Design()) && ReadTokenRecord("CUSTREP.TKN", report)) {
    const testing::PascalLexing unit = fuzz::LexedSource("CUSTREP.PAS");
    fuzz::ExpectInOneString(unit, report.ReportName.View(), "CUSTREP.PAS report name");
    fuzz::ExpectInOneString(unit, report.CompanyName.View(), "CUSTREP.PAS company name");
    for (const ReportColumn& column : report.Columns) {
      fuzz::ExpectInOneString(unit, column.Heading.View(), "CUSTREP.PAS heading");
    }
  }
  fuzz::PutFile("CUSTREP.TKN", input);
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        keys.Text("S").Text("1").Enter();                     // take column 1 away
        keys.Text("A").Text("  ").Enter().Enter().Text("Y");  // add one: a field, its heading, a total
        keys.Text("C").Extended(ScanCode::End).Text("!").Enter();
        keys.Text("R").Enter();
        keys.Text("X");
      },
      [&] { ReportDesigner(f.Table().Module(7), f.Design(), 1); });
  return 0;
}

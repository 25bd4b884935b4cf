// scrncast: turns a screen picture, infile.scr drawn as the screen should
// look, into the Turbo Pascal include file infile.inc.
#include <string>

#include "scrncast/screen_picture.h"
#include "scrncast/screen_source.h"
#include "tools_common/cast_command.h"

int main(int argc, char** argv) {
  using namespace kovra;
  if (argc != 2) {
    ShowUsage("scrncast");
    return kExitUsage;
  }
  const std::string input = std::string(argv[1]) + ".scr";
  const std::string output = std::string(argv[1]) + ".inc";

  std::vector<std::string> rows;
  if (!ReadTextFile(input, [&](TextModeReader& reader) { rows = ReadScreenPicture(reader); })) {
    Complain("Not able to open " + input + ",");
    return kExitFailure;
  }
  return WriteSourceFile(output, GenerateScreenSource(rows));
}

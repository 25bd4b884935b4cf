// scrncast: turns a screen picture, infile.scr drawn as the screen should
// look, into the Turbo Pascal include file infile.inc.
#include <string>

#include "common/command_line.h"
#include "scrncast/screen_picture.h"
#include "scrncast/screen_source.h"
#include "tools_common/cast_command.h"

namespace {

constexpr kovra::ProgramDescription kScrncast = {
    .Name = "scrncast",
    .Usage = "INFILE",
    .Summary =
        "Turns the screen picture INFILE.scr, drawn as the screen should look, into the\n"
        "Turbo Pascal include file INFILE.inc. INFILE may be given with or without its .scr.\n",
    .Options = "",
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kovra;
  // This comes before the count check because an option given alone is also a single argument and
  // would otherwise be taken for INFILE.
  if (const auto answered = AnswerSoleOption(kScrncast, argc, argv)) return *answered;
  if (argc != 2) {
    ShowUsage("scrncast");
    return kExitUsage;
  }
  // Both "menu" and "menu.scr" give the stem "menu", hence menu.scr as input and menu.inc as
  // output.
  const std::string stem = InputStem(argv[1], ".scr");
  const std::string input = stem + ".scr";
  const std::string output = stem + ".inc";

  std::vector<std::string> rows;
  const TextFileRead read = ReadTextFile(input, [&](TextModeReader& reader) { rows = ReadScreenPicture(reader); });
  // Tested ahead of the general check below, which would also catch this outcome and report it as
  // a file that could not be opened.
  if (read.Result == TextFileRead::Outcome::Unmappable) {
    Complain(UnmappableComplaint(input, read));
    return kExitFailure;
  }
  if (read.Result != TextFileRead::Outcome::Read) {
    Complain("Not able to open " + input + ",");
    return kExitFailure;
  }
  // Reached only after a successful read, so a failed one never gets as far as writing the output.
  return WriteSourceFile(output, GenerateScreenSource(rows));
}

// menucast: turns a menu description, infile.mnu with one item a line, into
// the Turbo Pascal include file infile.inc.
#include <string>

#include "common/command_line.h"
#include "menucast/menu_items.h"
#include "menucast/menu_source.h"
#include "tools_common/cast_command.h"

namespace {

constexpr kovra::ProgramDescription kMenucast = {
    .Name = "menucast",
    .Usage = "INFILE",
    .Summary =
        "Turns the menu description INFILE.mnu, one menu item a line, into the Turbo Pascal\n"
        "include file INFILE.inc. INFILE may be given with or without its .mnu.\n",
    .Options = "",
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kovra;
  if (const auto answered = AnswerSoleOption(kMenucast, argc, argv)) return *answered;
  Say("Menu Code Generator for Turbo Pascal Version 4");
  if (argc != 2) {
    ShowUsage("menucast");
    return kExitUsage;
  }
  const std::string stem = InputStem(argv[1], ".mnu");
  const std::string input = stem + ".mnu";
  const std::string output = stem + ".inc";

  MenuItems menu;
  // The callback fills menu while the file is being read, so menu counts only once the outcome
  // below has been checked.
  const TextFileRead read = ReadTextFile(input, [&](TextModeReader& reader) { menu = ReadMenuItems(reader); });
  // Tested before the general failure, whose message would wrongly say that the file could not be
  // opened.
  if (read.Result == TextFileRead::Outcome::Unmappable) {
    Complain(UnmappableComplaint(input, read));
    return kExitFailure;
  }
  if (read.Result != TextFileRead::Outcome::Read) {
    Complain("Not able to open " + input + ".");
    return kExitFailure;
  }
  // GenerateMenuSource takes the number of items minus one, which would wrap round at zero.
  // ReadMenuItems stops at the first empty line, so a file that begins with one also ends here.
  if (menu.Items.empty()) {
    Complain(input + " holds no menu items.");
    return kExitFailure;
  }
  Say("Writing the Pascal Code for your Menu");
  // The result of writing the file becomes the exit code.
  return WriteSourceFile(output, GenerateMenuSource(menu));
}

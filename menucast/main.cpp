// menucast: turns a menu description, infile.mnu with one item a line, into
// the Turbo Pascal include file infile.inc.
#include <string>

#include "menucast/menu_items.h"
#include "menucast/menu_source.h"
#include "tools_common/cast_command.h"

int main(int argc, char** argv) {
  using namespace kovra;
  Say("Menu Code Generator for Turbo Pascal Version 4");
  if (argc != 2) {
    ShowUsage("menucast");
    return kExitUsage;
  }
  const std::string input = std::string(argv[1]) + ".mnu";
  const std::string output = std::string(argv[1]) + ".inc";

  MenuItems menu;
  if (!ReadTextFile(input, [&](TextModeReader& reader) { menu = ReadMenuItems(reader); })) {
    Complain("Not able to open " + input + ".");
    return kExitFailure;
  }
  if (menu.Items.empty()) {
    Complain(input + " holds no menu items.");
    return kExitFailure;
  }
  Say("Writing the Pascal Code for your Menu");
  return WriteSourceFile(output, GenerateMenuSource(menu));
}

#include "codegen/build_contract.h"

#include "common/own_executable_folder.h"

namespace kovra {
namespace {

struct CompilerSwitch {
  std::string_view Directive;  // the compiler's own letter
  bool Default;
};

constexpr CompilerSwitch Switches[CompilerSwitchCount] = {
    {" /$A", true},  {" /$B", true},  {" /$D", true},  {" /$E", false}, {" /$F", false}, {" /$I", true},
    {" /$L", false}, {" /$N", false}, {" /$O", false}, {" /$R", true},  {" /$S", true},  {" /$V", false},
};

}  // namespace

CompilerSwitches DefaultCompilerSwitches() {
  CompilerSwitches switches{};
  for (int k = 0; k < CompilerSwitchCount; ++k) switches[k] = Switches[k].Default;
  return switches;
}

std::string CompilerOptionsText(const CompilerSwitches& switches) {
  std::string text;
  for (int k = 0; k < CompilerSwitchCount; ++k) {
    text += Switches[k].Directive;
    text += switches[k] ? '+' : '-';
  }
  return text;
}

std::string MakeproLine(std::string_view mainModuleFileName) {
  return "TPC /B /$V- < COMPILER.OPT " + std::string(mainModuleFileName);
}

std::string CompanionUnitFolder() { return OwnExecutableFolder() + "../share/kovra/pascal/"; }

}  // namespace kovra

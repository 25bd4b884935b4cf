#include "codegen/algorithm_unit.h"

namespace kovra {

PascalSource AlgorithmUnitSource(const ModuleRecord& module, const AlgorithmRecord& algorithm) {
  const std::string procedure = module.ModuleName.str();
  PascalSource source;
  // The unit takes the module's file name, as the source file does, while the procedure takes the
  // module name; its heading appears in both interface and implementation.
  source.Lines({"UNIT " + module.FileName.str() + ";", "", "INTERFACE", "", "PROCEDURE " + procedure + ";", "",
                "IMPLEMENTATION", "", "PROCEDURE " + procedure + ";", "Begin "});
  for (const PString<30>& line : algorithm.Lines) {
    if (!line.Empty()) source.Line(Indent(5) + "{ * " + CommentText(line.View()) + " * }");
  }
  source.Lines({"End; ", "END. (* END OF UNIT *)"});
  return source;
}

GeneratedUnit AlgorithmUnit(const DesignModel& model, int m) {
  const ModuleRecord& module = model.Module(m);
  GeneratedUnit unit = ModuleUnit(m, module, "Comments for Algorithm.....", ".....");
  const std::optional<AlgorithmRecord>& algorithm = model.TokensOf(m).Algorithm;
  if (algorithm) unit.Source = AlgorithmUnitSource(module, *algorithm);
  return unit;
}

}  // namespace kovra

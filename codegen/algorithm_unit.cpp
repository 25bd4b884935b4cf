/*
 * Builds a Pascal unit whose procedure body holds an algorithm's text as comments, and writes it
 * to the module's source file. Generation reads the choice from the module's token file, fetches
 * that record, then passes it to the source builder, which does no file access itself.
 */
#include "codegen/algorithm_unit.h"

#include "codegen/generated_source.h"
#include "common/record_file.h"
#include "designers/algorithm_token_file.h"
#include "designers/token_file_name.h"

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

void GenerateAlgorithmUnit(const ModuleRecord& module, std::uint8_t number) {
  StartModuleLine(number, "Comments for Algorithm.....", module.FileName.View(), ".....");
  // Choices count from 1 and records from 0, so choice 3 reads record 2; no choice becomes record
  // -1.
  const std::optional<long> chosen = ReadAlgorithmChoice(TokenFileName(module));
  RecordFile<AlgorithmRecord> algorithms(AlgorithmFileName, RecordFile<AlgorithmRecord>::Mode::ReadOnly);
  AlgorithmRecord algorithm;
  // A number that is not a record of the file is a read error, as the
  // design check has said before generation began.
  algorithms.Read(chosen.value_or(0) - 1, algorithm);
  algorithms.Close();
  FinishSource(SourceFileName(module.FileName.View()), AlgorithmUnitSource(module, algorithm));
}

}  // namespace kovra

/*
 * Lets the user choose one algorithm for a module and stores its number in the module's token
 * file. The records are shown one at a time with a key read after each, and there is no way back
 * to an earlier one. The list yields a number from 1, or 0 for no choice, and 0 leaves the token
 * file as it was.
 */
#include "designers/algorithm_pick.h"

#include <string>

#include "common/console.h"
#include "common/file_exists.h"
#include "common/record_file.h"
#include "designers/algorithm_token_file.h"
#include "designers/token_file_name.h"
#include "reference/algorithm_record.h"
#include "shell/keys.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

constexpr int FirstListRow = 5;
constexpr int LinesPerListPage = 11;

// Lists the algorithms and returns the number (from 1) of the one marked,
// or 0 when none was.
long ListAndMark(const RecordFile<AlgorithmRecord>& file) {
  Console& crt = Crt();
  crt.TextColor(15);
  crt.ClrScr();
  crt.WriteLn("********* PICKING THE ALGORITHM TO USE *********");
  crt.WriteLn("PRESS [M] TO MARK THE ALGORITHM (ONLY 1 CHOICE)");
  crt.WriteLn("PRESS [X] TO EXIT, ABORT FUNCTION");
  crt.WriteLn();
  crt.GotoXY(1, FirstListRow);
  const long count = file.Count();
  for (long number = 1; number <= count; ++number) {
    AlgorithmRecord algorithm;
    // Shown numbers start at 1 and file records at 0, so algorithm 1 is read from record 0.
    file.Read(number - 1, algorithm);
    crt.Write(RightAligned(std::to_string(number), 3) + "  " + RightAligned(algorithm.Line(1).View(), 30) +
              " (PRESS [M] / [X] / Any Key continues)");
    bool extended = false;
    const char key = ReadUpcasedKey(extended);
    // An extended key is any other key: its scan code is no answer (Right
    // arrow is "M").
    if (!extended) crt.Write(key);
    crt.WriteLn();
    if (!extended && key == 'X') return 0;
    if (!extended && key == 'M') return number;
    // The eleventh line fills row 15. Its key has been read by now, so rows 5 to 15 can be cleared
    // and number 12 starts again on row 5, with the heading left in place.
    if (number % LinesPerListPage == 0) {
      for (int row = FirstListRow; row < FirstListRow + LinesPerListPage; ++row) {
        crt.GotoXY(1, row);
        crt.ClrEol();
      }
      crt.GotoXY(1, FirstListRow);
    }
  }
  return 0;
}

}  // namespace

void PickAlgorithm(const ModuleRecord& module) {
  if (!FileExists(AlgorithmFileName)) return;
  long marked = 0;
  {
    RecordFile<AlgorithmRecord> file(AlgorithmFileName, RecordFile<AlgorithmRecord>::Mode::ReadOnly);
    if (file.Count() == 0) return;
    marked = ListAndMark(file);
    file.Close();
  }
  if (marked > 0) WriteAlgorithmChoice(TokenFileName(module), marked);
}

}  // namespace kovra

// cfilter: copies C-like text from standard input to standard output as
// Pascal-like text.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "cfilter/c_to_pascal.h"
#include "cfilter/dos_text_window.h"
#include "cfilter/output_bytes.h"
#include "common/command_line.h"

namespace {

constexpr kovra::ProgramDescription kCfilter = {
    .Name = "cfilter",
    .Usage = "<INFILE >OUTFILE",
    .Summary = "Copies C-like text from standard input to standard output as Pascal-like text.\n",
    .Options = "",
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kovra;
  // A lone argument is first offered to AnswerStandardOption, whose value becomes the exit status.
  // When it gives none, control falls through to the usage text, as it does for two or more
  // arguments.
  if (argc == 2) {
    if (const auto answered = AnswerStandardOption(kCfilter, argv[1])) return *answered;
  }
  if (argc > 1) {
    std::fputs("      Use:  cfilter <infile >outfile\n", stderr);
    return kExitCommandLine;
  }
  DosTextWindow input(STDIN_FILENO);
  OutputBytes output(STDOUT_FILENO);
  FilterCToPascal(input, output);
  // Checked after the filter's final flush, so a failure in the last block counts too. With both
  // sides failed, only the output error is reported.
  if (output.Failed()) {
    std::fprintf(stderr, "cfilter: not able to write standard output: %s.\n", std::strerror(output.Error()));
    return 1;
  }
  if (input.Failed()) {
    std::fprintf(stderr, "cfilter: not able to read standard input: %s.\n", std::strerror(input.Error()));
    return 1;
  }
  return 0;
}

/*
 * Turns screen rows into Pascal source, skipping rows that are empty or all blanks.
 */
#include "scrncast/screen_source.h"

#include "tools_common/crlf_text.h"
#include "tools_common/pascal_text.h"

namespace kovra {

std::string GenerateScreenSource(const std::vector<std::string>& rows) {
  CrLfText source;
  source.Lines({"PROCEDURE Screen;", "BEGIN"});
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::size_t first = rows[k].find_first_not_of(' ');
    if (first == std::string::npos) continue;
    // Both indexes count from 0, the screen from 1: three blanks and HI in rows[4] give
    // GoToXY(4,5) and Write('HI').
    source.Line("  GoToXY(" + std::to_string(first + 1) + "," + std::to_string(k + 1) + ");");
    source.Line("  Write('" + EscapeForPascalString(std::string_view(rows[k]).substr(first)) + "');");
  }
  source.Line("END;");
  return source.Text();
}

}  // namespace kovra

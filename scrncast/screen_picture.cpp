/*
 * Collects lines from the reader until it holds 25 rows or no further line comes, so short input
 * gives fewer rows.
 */
#include "scrncast/screen_picture.h"

#include "tools_common/screen_line.h"

namespace kovra {

std::vector<std::string> ReadScreenPicture(TextModeReader& reader) {
  std::vector<std::string> rows;
  while (rows.size() < kScreenPictureRows) {
    auto line = ReadScreenLine(reader);
    if (!line) break;
    rows.push_back(std::move(line->Text));
  }
  return rows;
}

}  // namespace kovra

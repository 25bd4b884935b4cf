#pragma once
#include <string>
#include <string_view>

namespace kovra {

// The most backups one source keeps: NAME.BAK and NAME.BK1 to NAME.BK9.
inline constexpr int NumberedBackups = 9;

// The name of a source's backup: NAME.BAK for number 0, NAME.BK1 to NAME.BK9
// for 1 to 9 (the source's extension replaced).
std::string BackupName(const std::string& fileName, int number);

// Keeps bytes, the source fileName as it is before it is replaced, as
// NAME.BAK, and never replaces an earlier backup: an earlier NAME.BAK is
// first renamed to the first free name of NAME.BK1 to NAME.BK9. With all
// nine taken the oldest, NAME.BK1, is removed and the others move down one
// number, so that NAME.BK1 is always the oldest and NAME.BAK the newest.
// Returns NAME.BAK. Failures follow the run-time error convention; the
// source itself is not touched here.
std::string KeepEarlierSource(const std::string& fileName, std::string_view bytes);

}  // namespace kovra

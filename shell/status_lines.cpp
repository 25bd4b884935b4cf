/*
 * Writes the date and time on row 1 and the disk space on row 24, both through InSwappedColours so
 * that the caller's colours are left as they were, and supplies the date text for reports.
 */
#include "shell/status_lines.h"

#include <sys/statvfs.h>

#include <cstdio>
#include <ctime>

#include "common/console.h"

namespace kovra {

const std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

namespace {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string DateText(const std::tm& t) {
  return std::string(DayNames[static_cast<std::size_t>(t.tm_wday % 7)]) + ", " + std::to_string(t.tm_mon + 1) + "/" +
         std::to_string(t.tm_mday) + "/" + std::to_string(t.tm_year + 1900);
}

// Runs draw in the current colours swapped, then puts the colours back.
template <typename Draw>
void InSwappedColours(Draw draw) {
  Console& crt = Crt();
  const std::uint8_t saved = crt.TextAttr();
  const int foreground = crt.Foreground();
  const int background = crt.Background();
  crt.TextColor(background);
  // The mask keeps the background within 0 to 7: white 15 on blue 1 becomes blue on light grey 7.
  crt.TextBackground(foreground & 7);
  draw(crt);
  crt.SetTextAttr(saved);
}

}  // namespace

std::string TodayText() { return DateText(LocalNow()); }

void ShowDateTimeLine() {
  // Read once, so that date and time belong to the same moment even at midnight.
  const std::tm now = LocalNow();
  InSwappedColours([&](Console& crt) {
    crt.GotoXY(1, 1);
    crt.ClrEol();
    crt.WriteAt(2, 1, "DATE: " + DateText(now));
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    crt.WriteAt(66, 1, std::string("TIME: ") + time);
  });
}

std::string BytesFreeText(std::uint64_t freeBytes, std::uint64_t totalBytes) {
  std::string line =
      std::to_string(freeBytes) + " bytes free remaining on current drive of " + std::to_string(totalBytes);
  if (line.size() > 80) line.resize(80);
  return line;
}

void ShowBytesFree() {
  // Full 64-bit counts: a 32-bit count wraps on today's disks.
  struct statvfs fs {};
  std::uint64_t freeBytes = 0;
  std::uint64_t totalBytes = 0;
  if (statvfs(".", &fs) == 0) {
    // f_bavail counts the blocks open to unprivileged users, so blocks reserved for root are not
    // shown as free.
    freeBytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    totalBytes = static_cast<std::uint64_t>(fs.f_blocks) * fs.f_frsize;
  }
  const std::string line = BytesFreeText(freeBytes, totalBytes);
  InSwappedColours([&](Console& crt) {
    crt.GotoXY(1, 24);
    crt.ClrEol();
    const int column = 40 - static_cast<int>(line.size()) / 2;
    // A full line of 80 characters gives 40 - 40 = 0, one column left of the screen.
    crt.WriteAt(column < 1 ? 1 : column, 24, line);
  });
}

}  // namespace kovra

#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kovra {

// Day names indexed by the day of the week, 0 = Sunday.
extern const std::array<std::string_view, 7> DayNames;

// The system's date as the reports write it: "Tuesday, 3/7/1989".
std::string TodayText();

// Row 1: date and time, in the current colours swapped.
void ShowDateTimeLine();

// Row 24: free and total bytes of the current drive, centred, in the
// current colours swapped.
void ShowBytesFree();

// The text of the bytes-free line for the given counts.
std::string BytesFreeText(std::uint64_t freeBytes, std::uint64_t totalBytes);

}  // namespace kovra

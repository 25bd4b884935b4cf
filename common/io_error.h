#pragma once
#include <functional>
#include <string_view>

namespace kovra {

// The run-time input/output error convention: a file operation that fails
// ends the program at once. The terminal is put back first (through the
// hook the console layer registers), then standard error gets
//   Runtime error N at 0000:0000.
//   While writing KOVRAPRJ.DBF: No space left on device
// followed by what the rescue step (terminal_rescue.h), which runs before
// anything else, says it wrote, and the exit code is N, the DOS error
// number of the cause. The code address is always 0000:0000: there is no
// segment and offset to report.

enum class FileAction { Open, Create, Read, Write, Close };

// The DOS error numbers the convention reports.
namespace DosError {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidAccess = 12;
inline constexpr int DiskRead = 100;
inline constexpr int DiskWrite = 101;  // also a full disk
inline constexpr int FileNotOpen = 103;
}  // namespace DosError

// Replaces the function that restores the terminal before the report is
// printed; an empty function means there is nothing to restore.
void SetTerminalRestoreHook(std::function<void()> hook);

// The DOS error number for a failed system call. A cause without a DOS
// counterpart counts as a read error for reads, a write error for writes
// and closes, and access denied for opening.
int DosErrorNumber(int errnoValue, FileAction action);

// Ends the program with DOS error `errorNumber`; `reason` says why.
[[noreturn]] void RuntimeIoError(int errorNumber, FileAction action, std::string_view fileName,
                                 std::string_view reason);
// Ends the program for a system call that failed with `errnoValue`.
[[noreturn]] void RuntimeIoErrorFromErrno(int errnoValue, FileAction action, std::string_view fileName);

}  // namespace kovra

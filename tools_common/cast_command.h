#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "tools_common/text_mode_reader.h"

namespace kovra {

// The parts that the programs turning a text file into Pascal source share:
// messages, reading the input and writing the output.

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// A line on standard output, shown at once.
void Say(std::string_view line);
// A line on standard error.
void Complain(std::string_view line);
// The usage text of the program, followed by two empty lines.
void ShowUsage(std::string_view program);

// The name of the input without its extension, which a user may give or
// leave out (as a shell's completion gives it): "main.mnu" and "main" are
// both "main".
std::string InputStem(std::string_view argument, std::string_view extension);

// How reading a text file went.
struct TextFileRead {
  enum class Outcome {
    Read,        // every byte the reader asked for was read
    NotRead,     // no regular file (a folder, a named pipe, a device), not opened, or a read failed
    Unmappable,  // UTF-8 text with a character code page 437 does not have
  };
  Outcome Result = Outcome::NotRead;
  int Line = 0;            // Unmappable: the line of the character, from 1
  char32_t Character = 0;  // Unmappable: the character
};

// Opens path and hands read a reader over it. The file is read as UTF-8
// when it is valid UTF-8 with characters beyond ASCII, and as code page
// 437 bytes otherwise; either way the reader gives code page 437 bytes.
TextFileRead ReadTextFile(const std::string& path, const std::function<void(TextModeReader&)>& read);

// The complaint about a character of the input that code page 437 does not
// have: "menu.mnu, line 3: the character U+20AC has no code page 437 form."
std::string UnmappableComplaint(const std::string& path, const TextFileRead& read);

// Writes source to path anew (never leaving a half-written file, see
// common/file_replacement.h), reports it, and returns the exit code.
int WriteSourceFile(const std::string& path, const std::string& source);

}  // namespace kovra

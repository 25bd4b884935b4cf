#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kovra {

// For every source it writes, Construct Prototype keeps the text it
// generated, so that the next run can tell what the analyst changed by
// hand and merge those changes into the new text (the merge base). The
// bases live in a hidden folder of the working folder, under the source's
// own name; removing the folder only means that the next run keeps the
// hand-changed sources as .BAK files instead of merging them.
inline constexpr const char* GeneratedBaseFolder = ".kovra/generated";

// Where the base of a source of the working folder is kept.
std::string GeneratedBasePath(const std::string& fileName);

// The text generated for fileName last time, or nothing when no base is
// kept for it. Failures follow the run-time error convention.
std::optional<std::string> ReadGeneratedBase(const std::string& fileName);

// Keeps text as the base of fileName, making the folder when it is not
// there yet; a base that already holds text is left as it is. Written
// through the whole-file writer; failures follow the run-time error
// convention.
void KeepGeneratedBase(const std::string& fileName, std::string_view text);

// Every byte of a file of the working folder (a source, a base), read
// following the run-time error convention.
std::string ReadFileWhole(const std::string& name);

}  // namespace kovra

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/scripted_console.h"

// What the fuzz targets share. Each target turns one input into the files
// of a folder and runs the workbench's own reading code over them: the
// screens on the scripted console where the reader is a screen, the
// generators where the file becomes source. A fault is a crash, a
// sanitizer report, the program ending (a run-time error where none
// belongs) or a broken rule of the target, which aborts.
namespace kovra::fuzz {

// The line that separates the files of an input that holds more than one.
inline constexpr std::string_view FileSeparator = "\n#KOVRA-NEXT-FILE#\n";

// The input cut at the separators into `count` files; missing ones are
// empty and anything after the last separator wanted stays in the last.
std::vector<std::string> InputFiles(const std::uint8_t* data, std::size_t size, std::size_t count);

// Makes an empty private folder the current one: created at the first
// call, emptied at every later one.
void StartInEmptyFolder();

void PutFile(const std::string& name, std::string_view bytes);
std::string FileBytes(const std::string& name);

// Runs screen on a fresh scripted console fed by keys; running out of keys
// ends the screen (the scripted console raises an exception for it).
void RunScreen(const std::function<void(ScriptedBackend&)>& keys, const std::function<void()>& screen);

// Stops the run with a message: a rule of the target was broken.
[[noreturn]] void Fault(const std::string& what);

}  // namespace kovra::fuzz

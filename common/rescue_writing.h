#pragma once
#include <sys/stat.h>

#include <cstddef>
#include <string_view>

namespace kovra {

// What the rescue steps (terminal_rescue.h) write their files with: plain
// POSIX calls on fixed buffers, safe inside a signal handler, where nothing
// may be allocated.

inline constexpr std::size_t RescuePathRoom = 4096;

// A text put together in a fixed buffer, cut short when it is full.
class FixedText {
 public:
  FixedText(char* buffer, std::size_t room) : buffer_(buffer), room_(room) { buffer_[0] = '\0'; }
  FixedText& operator<<(const char* text);
  FixedText& operator<<(std::string_view text);
  // A name as the screens show it: every byte its glyph, in UTF-8.
  FixedText& Shown(std::string_view name);
  bool Fits() const { return length_ + 1 < room_; }
  const char* Text() const { return buffer_; }
  std::size_t Length() const { return length_; }

 private:
  char* buffer_;
  std::size_t room_;
  std::size_t length_ = 0;
};

// Copies `from` into `to`, cut to the room there, with a NUL after it.
void CopyFixed(char* to, std::size_t room, std::string_view from);

// Writes the bytes to a new file, created under that name by this call
// and never through a link (another user's link of that name makes it
// fail), to the disk and closed; a file that could not be written whole is
// removed again. `like`, when given, is the file it is to replace: the new
// one takes its permission bits, owner and group where the process may.
// The error is in `error` when it fails.
bool WriteNewFile(const char* path, const unsigned char* bytes, std::size_t size, const struct stat* like, int& error);

// Flushes the folder of `path` (up to its last "/"): a file created or
// renamed there survives a power loss.
void SyncFolderOf(const char* path);

// Notes the user's home folder, the rescue's second folder; called at
// start-up, before anything can go wrong.
void NoteRescueHomeFolder();
// The folders a rescue tries, in order: the current one ("") and, when it
// is known, the home folder with a "/" after it.
int RescueFolderCount();
const char* RescueFolder(int k);

}  // namespace kovra

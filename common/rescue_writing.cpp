/*
 * Writes whole files and builds short texts without allocating, in buffers of fixed size.
 * WriteNewFile creates a file and flushes its contents; SyncFolderOf then flushes the directory
 * entry, so it belongs after the create or rename. NoteRescueHomeFolder fills g_home, which
 * RescueFolderCount and RescueFolder read, and until it has run only the current folder is
 * offered. It calls getenv and getpwuid, which are not async-signal-safe, so it has to run in
 * ordinary code beforehand.
 */
#include "common/rescue_writing.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/cp437.h"

namespace kovra {
namespace {

char g_home[RescuePathRoom] = {};  // the home folder with a "/" after it; empty for none

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    // write may take only part of the bytes, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

FixedText& FixedText::operator<<(const char* text) {
  while (*text != '\0' && length_ + 1 < room_) buffer_[length_++] = *text++;
  buffer_[length_] = '\0';
  return *this;
}

FixedText& FixedText::operator<<(std::string_view text) {
  for (const char c : text) {
    if (length_ + 1 >= room_) break;
    buffer_[length_++] = c;
  }
  buffer_[length_] = '\0';
  return *this;
}

FixedText& FixedText::Shown(std::string_view name) {
  for (const unsigned char c : name) {
    char glyph[3];
    const std::size_t n = Cp437GlyphUtf8(c, glyph);
    // A glyph goes in whole or not at all, so a cut never splits a UTF-8 sequence: with room 8 and
    // 5 bytes used, a 3-byte glyph gives 5 + 3 + 1 = 9 and ends the text.
    if (length_ + n + 1 >= room_) break;
    for (std::size_t i = 0; i < n; ++i) buffer_[length_++] = glyph[i];
  }
  buffer_[length_] = '\0';
  return *this;
}

void CopyFixed(char* to, std::size_t room, std::string_view from) {
  // `room` must be at least 1, as the NUL takes one byte: room 8 keeps at most 7 characters.
  const std::size_t n = from.size() < room ? from.size() : room - 1;
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

bool WriteNewFile(const char* path, const unsigned char* bytes, std::size_t size, const struct stat* like, int& error) {
  const int fd = open(path, O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
    return false;
  }
  if (like != nullptr) {
    if (fchown(fd, like->st_uid, like->st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), like->st_gid) != 0) {
      // The user's own, as any new file.
    }
    // Comes after fchown, which can clear the set-user-ID and set-group-ID bits; the mask drops
    // the file type from st_mode.
    fchmod(fd, like->st_mode & 07777);
  }
  bool whole = WriteAll(fd, bytes, size) && fsync(fd) == 0;
  if (!whole) error = errno;
  // A failed close counts too, but does not overwrite an earlier error.
  if (close(fd) != 0 && whole) {
    error = errno;
    whole = false;
  }
  // O_EXCL made this call the file's creator, so no file from before is removed here.
  if (!whole) unlink(path);
  return whole;
}

void SyncFolderOf(const char* path) {
  char folder[RescuePathRoom];
  std::size_t slash = 0;
  for (std::size_t i = 0; path[i] != '\0' && i + 1 < RescuePathRoom; ++i) {
    // Length of the folder part with its "/": 6 for "/home/a.txt", 0 when there is none.
    if (path[i] == '/') slash = i + 1;
  }
  if (slash == 0) {
    folder[0] = '.';
    folder[1] = '\0';
  } else {
    std::memcpy(folder, path, slash);
    folder[slash] = '\0';
  }
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

void NoteRescueHomeFolder() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  g_home[0] = '\0';
  // The 2 are the "/" and the NUL; a longer home folder is left out rather than cut.
  if (home != nullptr && home[0] != '\0' && std::strlen(home) + 2 < RescuePathRoom) {
    FixedText text(g_home, RescuePathRoom);
    text << home << "/";
  }
}

int RescueFolderCount() { return g_home[0] != '\0' ? 2 : 1; }

const char* RescueFolder(int k) { return k == 0 ? "" : g_home; }

}  // namespace kovra

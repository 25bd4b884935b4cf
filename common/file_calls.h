#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

// The system calls through which the file layer reaches the disk. They
// behave as the calls they stand for (-1 and errno on failure; reads,
// writes and opens are retried when a signal interrupts them), and each is
// one file operation that a test can make fail (file_faults.h). Left out on
// purpose: FileExists, which never fails, and the repair after a failed
// record write, which must not meet the fault it mends.
namespace kovra::file_calls {

int Open(const std::string& path, int flags, mode_t mode = 0);
// mkstemp: `pattern` ends in XXXXXX and is given the name chosen.
int CreateTemporary(std::string& pattern);
int Status(int fd, struct stat& status);
int PathStatus(const std::string& path, struct stat& status);
ssize_t ReadAt(int fd, void* data, std::size_t size, off_t offset);
ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset);
ssize_t Write(int fd, const void* data, std::size_t size);
int ChangeMode(int fd, mode_t mode);
int Sync(int fd);
// Not retried: the descriptor is gone after close() whatever it returns.
int Close(int fd);
int Rename(const std::string& from, const std::string& to);
int Remove(const std::string& path);
// mkdir: one folder, its parent already there.
int MakeFolder(const std::string& path, mode_t mode);

}  // namespace kovra::file_calls

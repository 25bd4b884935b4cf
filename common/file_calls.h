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
// Flushes the folder that holds `path` (its entries: a file created,
// renamed or removed there), so that the change survives a power loss.
int SyncFolder(const std::string& path);
int Truncate(int fd, off_t length);
// An open file description lock (fcntl F_OFD_SETLK, or F_OFD_SETLKW when
// `wait`) of `type` (F_RDLCK, F_WRLCK, F_UNLCK) on `length` bytes from
// `start` (0: to the end of the file and beyond). Held by the open file,
// not the process: released when it is closed, or by the kernel when the
// process dies. Not a file operation a test can make fail: a lock that
// is refused (EAGAIN, EACCES) means another holds it, and a fault could
// not be told from that.
int Lock(int fd, short type, off_t start, off_t length, bool wait);
// Not retried: the descriptor is gone after close() whatever it returns.
int Close(int fd);
int Rename(const std::string& from, const std::string& to);
int Remove(const std::string& path);
// mkdir: one folder, its parent already there.
int MakeFolder(const std::string& path, mode_t mode);

}  // namespace kovra::file_calls

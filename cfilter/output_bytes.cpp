#include "cfilter/output_bytes.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kovra {

void OutputBytes::WriteOut(std::size_t count) {
  std::size_t written = 0;
  while (error_ == 0 && written < count) {
    const ssize_t result = write(fd_, buffer_.data() + written, count - written);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) error_ = errno;
    if (result > 0) written += static_cast<std::size_t>(result);
  }
  // After a failure the bytes are dropped all the same, so the buffer never grows.
  std::memmove(buffer_.data(), buffer_.data() + count, cursor_ - count);
  cursor_ -= count;
}

void OutputBytes::MakeRoom() {
  if (cursor_ > kReplaceable) WriteOut(cursor_ - kReplaceable);
}

bool OutputBytes::Flush() {
  WriteOut(cursor_);
  return error_ == 0;
}

}  // namespace kovra

#include "cfilter/output_bytes.h"

#include <unistd.h>

#include <cerrno>

namespace kovra {

bool OutputBytes::Flush() {
  std::size_t written = 0;
  while (error_ == 0 && written < cursor_) {
    const ssize_t result = write(fd_, buffer_.data() + written, cursor_ - written);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) error_ = errno;
    if (result > 0) written += static_cast<std::size_t>(result);
  }
  // After a failure the bytes are dropped all the same, so the buffer never grows.
  cursor_ = 0;
  return error_ == 0;
}

}  // namespace kovra

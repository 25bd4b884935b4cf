/*
 * Refills the reader's block, repeating a read that a signal interrupted; end of input and an
 * error both set ended_, but only an error sets error_.
 */
#include "tools_common/text_mode_reader.h"

#include <unistd.h>

#include <cerrno>

namespace kovra {

bool TextModeReader::Refill() {
  if (ended_) return false;
  for (;;) {
    const ssize_t count = read(fd_, buffer_.data(), buffer_.size());
    if (count > 0) {
      pos_ = 0;
      end_ = static_cast<std::size_t>(count);
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) error_ = errno;
    ended_ = true;
    return false;
  }
}

}  // namespace kovra

/*
 * Refill slides the unread tail to the front of one buffer and appends what a single successful
 * read brings, less the carriage returns and whatever follows a Ctrl-Z. A read error ends the
 * input just as an end of file does, and only Error() tells the two apart.
 */
#include "cfilter/dos_text_window.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>

namespace kovra {

namespace {

constexpr unsigned char kCtrlZ = 26;

}  // namespace

DosTextWindow::DosTextWindow(int fd, std::size_t blockSize)
    : fd_(fd), blockSize_(blockSize), buffer_(kMostKept + blockSize + kPadding), carriageReturns_(blockSize) {}

const unsigned char* DosTextWindow::Refill(const unsigned char* keep) {
  const auto kept = static_cast<std::size_t>(End() - keep);
  assert(kept <= kMostKept);
  std::memmove(buffer_.data(), keep, kept);
  end_ = kept;
  // A block of nothing but carriage returns adds no bytes yet leaves ended_ false, so an unchanged
  // End() does not mean the end.
  if (!ended_ && !ReadBlock()) {
    ended_ = true;
    std::fill_n(buffer_.begin() + static_cast<std::ptrdiff_t>(end_), kPadding, 0);
  }
  return buffer_.data();
}

bool DosTextWindow::ReadBlock() {
  for (;;) {
    unsigned char* const begin = buffer_.data() + end_;
    const ssize_t count = read(fd_, begin, blockSize_);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) error_ = errno;
    if (count <= 0) return false;
    auto* const ctrlZ = static_cast<unsigned char*>(std::memchr(begin, kCtrlZ, static_cast<std::size_t>(count)));
    end_ = static_cast<std::size_t>(carriageReturns_.Drop(begin, ctrlZ ? ctrlZ : begin + count) - buffer_.data());
    // The bytes before a Ctrl-Z are already in the window when false stops further reads.
    return !ctrlZ;
  }
}

}  // namespace kovra

#include "common/terminal_graphics_query.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace kovra {
namespace {

constexpr char kEsc = '\x1b';
// An answer longer than this is no answer to our question.
constexpr std::size_t kLongestAnswer = 256;

bool IsDigitsAndSemicolons(std::string_view text) {
  for (char c : text) {
    if (!(c == ';' || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// True when the parameters of a device attributes answer list 4, sixels.
bool ListsSixels(std::string_view parameters) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = parameters.find(';', start);
    if (parameters.substr(start, end - start) == "4") return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

enum class Held { NoAnswer, MayBeAnswer, KittyAnswer, Attributes };

// What the bytes held so far are: no answer at all (they are typed), the
// start of one, or a whole kitty answer or device attributes answer.
Held Classify(std::string_view held) {
  if (held.size() < 2) return Held::MayBeAnswer;
  if (held[1] == '_') {  // ESC _ G ... ESC \ .
    if (held.size() >= 3 && held[2] != 'G') return Held::NoAnswer;
    if (held.size() >= 4 && held.substr(held.size() - 2) == "\x1b\\") return Held::KittyAnswer;
    return held.size() > kLongestAnswer ? Held::NoAnswer : Held::MayBeAnswer;
  }
  if (held[1] == '[') {  // ESC [ ? digits and semicolons c
    if (held.size() == 2) return Held::MayBeAnswer;
    if (held[2] != '?') return Held::NoAnswer;
    if (held.size() >= 4 && held.back() == 'c' && IsDigitsAndSemicolons(held.substr(3, held.size() - 4))) {
      return Held::Attributes;
    }
    if (!IsDigitsAndSemicolons(held.substr(3)) || held.size() > kLongestAnswer) return Held::NoAnswer;
    return Held::MayBeAnswer;
  }
  return Held::NoAnswer;
}

}  // namespace

void GraphicsAnswerReader::Feed(std::string_view bytes) {
  for (char byte : bytes) {
    if (held_.empty() && byte != kEsc) {
      typeahead_ += byte;
      continue;
    }
    if (!held_.empty() && byte == kEsc && held_.substr(0, 2) != "\x1b_") {
      // A new Esc ends what was held: that was typed.
      typeahead_ += held_;
      held_.clear();
    }
    held_ += byte;
    TakeAnswer();
  }
}

void GraphicsAnswerReader::TakeAnswer() {
  switch (Classify(held_)) {
    case Held::MayBeAnswer:
      return;
    case Held::NoAnswer:
      typeahead_ += held_;
      break;
    case Held::KittyAnswer:
      if (held_.find(";OK\x1b\\") != std::string::npos) answers_.Kitty = true;
      break;
    case Held::Attributes:
      answers_.Answered = true;
      answers_.Sixels = ListsSixels(std::string_view(held_).substr(3, held_.size() - 4));
      break;
  }
  held_.clear();
}

std::string GraphicsAnswerReader::Typeahead() const {
  // A lone Esc held at the end was typed; the start of an answer was not.
  if (held_ == "\x1b") return typeahead_ + held_;
  return typeahead_;
}

GraphicsAnswers AskTerminalForGraphics(int in, int out, std::chrono::milliseconds timeLimit, std::string& typeahead) {
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  GraphicsAnswerReader reader;
  for (std::size_t sent = 0; sent < GraphicsQuery.size();) {
    const ssize_t n = write(out, GraphicsQuery.data() + sent, GraphicsQuery.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {};
    sent += static_cast<std::size_t>(n);
  }
  while (!reader.Done()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{in, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char buffer[256];
    const ssize_t got = read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    reader.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  typeahead += reader.Typeahead();
  return reader.Answers();
}

}  // namespace kovra

/*
 * Checks how a terminal's answers to a graphics query are told apart from keys typed meanwhile.
 * The first test feeds byte strings straight to GraphicsAnswerReader. The others run
 * AskTerminalForGraphics on one end of a pseudo-terminal while a FakeTerminal thread on the other
 * end reads the question and writes the chosen answer, so the waiting and the time limit are
 * tested as well.
 */
#include "common/terminal_graphics_query.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace kovra {
namespace {

using namespace std::chrono_literals;

TEST(GraphicsAnswerReader, CasesOfWhatComesBack) {
  struct Case {
    const char* name;
    std::string bytes;
    // In order: a whole device attributes answer came, its parameters include 4 for sixels, and
    // the kitty query was answered OK. A refusal from kitty leaves the third flag false.
    GraphicsAnswers answers;
    std::string typeahead;
  };
  const Case cases[] = {
      {"sixels in the device attributes", "\x1b[?63;1;2;4;6;9;15;22c", {true, true, false}, ""},
      {"device attributes without sixels", "\x1b[?62;22c", {true, false, false}, ""},
      {"a lone 4 only counts as a whole parameter", "\x1b[?64;42c", {true, false, false}, ""},
      {"kitty's OK, then the attributes", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", {true, false, true}, ""},
      {"kitty's refusal", "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62c", {true, false, false}, ""},
      {"keys typed around the answers are kept in order",
       "ab\x1b[A\x1b_Gi=31;OK\x1b\\x\x1b[?62;4cyz",
       {true, true, true},
       "ab\x1b[Axyz"},
      {"a typed Esc and Alt-x", "\x1b\x1bx\x1b[?1;2c", {true, false, false}, "\x1b\x1bx"},
      {"nothing answered, a key typed", "q", {false, false, false}, "q"},
      {"an answer cut off by the time limit is no key", "k\x1b[?62;", {false, false, false}, "k"},
      {"an Esc typed last", "\x1b", {false, false, false}, "\x1b"},
  };
  for (const Case& c : cases) {
    // Byte by byte and all at once give the same.
    for (bool byteByByte : {false, true}) {
      GraphicsAnswerReader fed;
      if (byteByByte) {
        // One-byte pieces split each escape sequence over several calls, so the reader has to keep
        // its place in a sequence from one Feed to the next.
        for (char byte : c.bytes) fed.Feed(std::string_view(&byte, 1));
      } else {
        fed.Feed(c.bytes);
      }
      EXPECT_EQ(fed.Answers(), c.answers) << c.name;
      // An answer cut off is left out of the typeahead, but a lone Esc stays in it, because
      // nothing after it shows that an answer had begun.
      EXPECT_EQ(fed.Typeahead(), c.typeahead) << c.name;
    }
  }
}

// A pseudo-terminal in raw mode whose other end plays the terminal: it
// reads the question and answers as told, after a while.
class FakeTerminal {
 public:
  FakeTerminal() {
    if (openpty(&terminal_, &program_, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
    termios raw{};
    tcgetattr(program_, &raw);
    // Raw mode keeps the line discipline from holding the answer back until a line end and from
    // echoing it to the other end.
    cfmakeraw(&raw);
    tcsetattr(program_, TCSANOW, &raw);
  }
  ~FakeTerminal() {
    // The thread uses terminal_, so it must have ended before the descriptors are closed.
    if (answering_.joinable()) answering_.join();
    close(program_);
    close(terminal_);
  }
  // Answers once the whole question has come.
  void AnswerWith(std::string answer, std::chrono::milliseconds after = 5ms) {
    answering_ = std::thread([this, answer, after] {
      std::string asked;
      char buffer[256];
      // The question can come in several reads. The answer waits for its full length, and a failed
      // read ends the thread with no answer.
      while (asked.size() < GraphicsQuery.size()) {
        const ssize_t got = read(terminal_, buffer, sizeof buffer);
        if (got <= 0) return;
        asked.append(buffer, static_cast<std::size_t>(got));
      }
      question_ = asked;
      std::this_thread::sleep_for(after);
      // An empty answer writes nothing, which is how a silent terminal is played.
      if (!answer.empty()) (void)!write(terminal_, answer.data(), answer.size());
    });
  }
  int Program() const { return program_; }
  const std::string& Question() const { return question_; }

 private:
  int terminal_ = -1;
  int program_ = -1;
  std::thread answering_;
  std::string question_;
};

TEST(AskTerminalForGraphics, ReadsTheAnswersOfARealTerminalDevice) {
  struct Case {
    const char* name;
    std::string answer;
    GraphicsAnswers answers;
  };
  const Case cases[] = {
      {"a sixel terminal (xterm as vt340)", "\x1b[?63;1;2;4;6;9;15;16;22;28c", {true, true, false}},
      {"a terminal without sixels (tmux)", "\x1b[?1;2c", {true, false, false}},
      {"a kitty terminal", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", {true, false, true}},
  };
  for (const Case& c : cases) {
    FakeTerminal terminal;
    terminal.AnswerWith(c.answer);
    std::string typeahead;
    const auto started = std::chrono::steady_clock::now();
    const GraphicsAnswers answers = AskTerminalForGraphics(terminal.Program(), terminal.Program(), 2000ms, typeahead);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(answers, c.answers) << c.name;
    EXPECT_EQ(typeahead, "") << c.name;
    // The answer ends the wait, long before the time limit.
    EXPECT_LT(took, 1500ms) << c.name;
  }
}

TEST(AskTerminalForGraphics, ATerminalThatSaysNothingCostsTheTimeLimitAndLeavesNoKeys) {
  FakeTerminal terminal;
  terminal.AnswerWith("");
  std::string typeahead;
  const auto started = std::chrono::steady_clock::now();
  const GraphicsAnswers answers = AskTerminalForGraphics(terminal.Program(), terminal.Program(), 200ms, typeahead);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(answers, GraphicsAnswers{});
  EXPECT_EQ(typeahead, "");
  // The bound is 10 ms below the 200 ms limit, as slack for a wait that ends a little early.
  EXPECT_GE(took, 190ms);
  EXPECT_EQ(terminal.Question(), GraphicsQuery);
}

}  // namespace
}  // namespace kovra

#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace kovra {

// What a terminal said, asked what pictures it can show.
struct GraphicsAnswers {
  bool Answered = false;  // it answered the device attributes query
  bool Sixels = false;    // its attributes list sixel graphics (4)
  bool Kitty = false;     // it answered the kitty graphics query with OK
  bool operator==(const GraphicsAnswers&) const = default;
};

// The question: the kitty graphics protocol's query of a one-pixel image,
// then the primary device attributes query (DA1), which every terminal of
// the VT100 line answers and so marks the end of the answers.
inline constexpr std::string_view GraphicsQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";

// Reads what comes back from the terminal after the question: the kitty
// answer (ESC _ G ... ESC \) and the device attributes (ESC [ ? ... c) are
// taken out; everything else is what the user typed meanwhile and is kept,
// in order, for the keyboard.
class GraphicsAnswerReader {
 public:
  void Feed(std::string_view bytes);
  // The device attributes have come: nothing more is to be waited for.
  bool Done() const { return answers_.Answered; }
  const GraphicsAnswers& Answers() const { return answers_; }
  // The typed bytes; the start of an answer cut off by the time limit is
  // dropped, not typed.
  std::string Typeahead() const;

 private:
  void TakeAnswer();

  GraphicsAnswers answers_;
  std::string held_;  // the start of what may be an answer
  std::string typeahead_;
};

// Sends the question to `out` and reads the answers from `in` (a terminal
// in raw mode) until the device attributes come or the time limit is
// reached, whichever is first. Typed bytes that came meanwhile go to
// `typeahead`, for the keyboard.
GraphicsAnswers AskTerminalForGraphics(int in, int out, std::chrono::milliseconds timeLimit, std::string& typeahead);

}  // namespace kovra

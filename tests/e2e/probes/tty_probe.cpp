// A program for the terminal harness's own tests that shows the bytes the
// terminal sends. With "keys" it puts the terminal in raw mode (with
// "application-cursor" it also asks for application cursor keys) and writes
// every chunk it reads as a line "HEX 1b 5b 41"; a lone 'q' ends it. With
// "cursor-report" it moves the cursor, asks the terminal where the cursor is
// and writes the answer as "REPORT <answer without its ESC>".
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Write(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t written = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

std::string HexLine(const char* bytes, std::size_t length) {
  std::string line = "\r\nHEX";
  for (std::size_t i = 0; i < length; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(bytes[i]));
    line += hex;
  }
  return line;
}

int EchoKeys(bool applicationCursor) {
  if (applicationCursor) Write("\x1b[?1h");
  Write("READY");
  char buffer[64];
  for (;;) {
    ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) return 1;
    if (got == 1 && buffer[0] == 'q') return 0;
    Write(HexLine(buffer, static_cast<std::size_t>(got)));
  }
}

int ReportCursor() {
  Write("\x1b[3;7H\x1b[6n");
  std::string answer;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  while (answer.empty() || answer.back() != 'R') {
    char ch;
    if (poll(&input, 1, 5000) <= 0 || read(STDIN_FILENO, &ch, 1) != 1) return 1;
    if (ch != '\x1b') answer += ch;
  }
  Write("\r\nREPORT " + answer);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return 2;
  termios raw = saved;
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  int result = 2;
  if (std::strcmp(argv[1], "keys") == 0) {
    result = EchoKeys(argc > 2 && std::strcmp(argv[2], "application-cursor") == 0);
  } else if (std::strcmp(argv[1], "cursor-report") == 0) {
    result = ReportCursor();
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return result;
}

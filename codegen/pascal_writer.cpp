/*
 * Fills templates of Pascal source one line at a time, so the lines before a faulty one are
 * already in the source when std::logic_error is thrown.
 */
#include "codegen/pascal_writer.h"

#include <stdexcept>

namespace kovra {
namespace {

std::string_view ValueOf(std::string_view name, TemplateValues values) {
  for (const auto& [key, value] : values) {
    // The first pair wins when a name is given twice.
    if (key == name) return value;
  }
  throw std::logic_error("no value for ${" + std::string(name) + "} in a Pascal template");
}

std::string Filled(std::string_view line, TemplateValues values) {
  std::string text;
  for (;;) {
    const std::size_t open = line.find("${");
    if (open == std::string_view::npos) break;
    const std::size_t close = line.find('}', open);
    if (close == std::string_view::npos) throw std::logic_error("a ${ without } in a Pascal template");
    text += line.substr(0, open);
    text += ValueOf(line.substr(open + 2, close - open - 2), values);
    // The search goes on behind the mark just filled: of a${x}b${y} the first round leaves b${y},
    // and the value of x is not looked at again.
    line.remove_prefix(close + 1);
  }
  text += line;
  return text;
}

}  // namespace

void WriteTemplate(PascalSource& source, std::initializer_list<std::string_view> lines, TemplateValues values,
                   int indent) {
  for (const std::string_view line : lines) {
    source.Line(line.empty() ? std::string() : Indent(indent) + Filled(line, values));
  }
}

}  // namespace kovra

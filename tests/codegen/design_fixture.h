/*
 * Builds designs in memory and the raw bytes of token files, so that the code generators can be
 * run without the designers. DesignFixture owns one project and fills its module and dictionary
 * slots in place; the free functions make form tokens, menus, report columns and algorithms, and
 * BytesOf turns such records into the text a test writes to disk. No function here writes a file,
 * so a test pairs each module it adds with a token file itself. CrLfLinesOf works the other way,
 * cutting generated source into lines to compare.
 */
#pragma once
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "designers/form_token.h"
#include "designers/menu_design.h"
#include "designers/report_token.h"
#include "project/project_record.h"
#include "reference/algorithm_record.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {

// A design built in a test: a new project's design block, filled in with
// modules and fields, and the token files the designers would have written.
class DesignFixture {
 public:
  // The defaults go in before any slot is filled, so Module and Field overwrite only the slots a
  // test names.
  DesignFixture() : project_(std::make_unique<ProjectRecord>()) { NewProjectDefaults(*project_); }

  DesignBlock& Design() { return project_->Design; }
  ProjectRecord& Project() { return *project_; }
  ModuleTable& Table() { return project_->Design.ModuleTable; }
  DataDictionary& Dictionary() { return project_->Design.DataDictionary; }

  // Fills slot m and returns the table's own record, so a later call with the same m changes what
  // an earlier caller holds.
  ModuleRecord& Module(int m, const std::string& file, const std::string& name, ModuleType type,
                       std::initializer_list<int> children = {}, int dictionary = 1) {
    ModuleRecord& module = Table().Module(m);
    module.FileName = file;
    module.ModuleName = name;
    module.Type = type;
    int slot = 0;
    // Children are packed from slot 0 in the order given: {2, 4} sets Children[0] to 2 and
    // Children[1] to 4. Slots past the list are left as they were, and the list must fit the
    // array.
    for (const int child : children) module.Children[slot++] = static_cast<std::uint8_t>(child);
    module.Dictionary = static_cast<std::uint8_t>(dictionary);
    return module;
  }

  // Size and decimals are narrowed to one byte, so they must lie in 0..255.
  DictionaryField& Field(int d, int row, const std::string& name, std::uint8_t type, int size = 10, int decimals = 0,
                         const std::string& initial = "") {
    DictionaryField& field = Dictionary().Field(d, row);
    field.Name = name;
    field.Type = type;
    field.Size = static_cast<std::uint8_t>(size);
    field.Decimals = static_cast<std::uint8_t>(decimals);
    field.InitialValue = initial;
    return field;
  }

 private:
  std::unique_ptr<ProjectRecord> project_;
};

template <typename Record>
std::string BytesOf(const std::vector<Record>& records) {
  std::string bytes(records.size() * sizeof(Record), '\0');
  // An empty vector gives an empty string; the copy is skipped because data() may then be null.
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), bytes.size());
  return bytes;
}

// Overload resolution prefers the vector form above for a vector, so this one wraps a single
// record and does not call itself.
template <typename Record>
std::string BytesOf(const Record& record) {
  return BytesOf(std::vector<Record>{record});
}

inline FormToken TextToken(int x, int y, const std::string& text) {
  FormToken token{};
  token.X = static_cast<std::uint8_t>(x);
  token.Y = static_cast<std::uint8_t>(y);
  token.Kind = FormText;
  token.Text = text;
  return token;
}

inline FormToken BoxToken(int x1, int y1, int x2, int y2, bool fill = false) {
  FormToken token{};
  token.X = static_cast<std::uint8_t>(x1);
  token.Y = static_cast<std::uint8_t>(y1);
  token.Third = static_cast<std::uint8_t>(x2);
  token.Fourth = static_cast<std::uint8_t>(y2);
  token.Kind = FormBox;
  token.Text = fill ? "FILL" : "";
  return token;
}

inline FormToken ColourToken(FormTokenKind kind, int colour) {
  FormToken token{};
  token.Third = static_cast<std::uint8_t>(colour);
  token.Kind = kind;
  return token;
}

// A data field of a form (kind 6), or of an input/output copy when size is
// given (the size stands where the kind does).
inline FormToken FieldToken(int x, int y, int row, int dictionary, const std::string& path, int size = FormDataField) {
  FormToken token{};
  token.DataField = 1;
  token.X = static_cast<std::uint8_t>(x);
  token.Y = static_cast<std::uint8_t>(y);
  // These two bytes name a dictionary row and its dictionary here, not a second corner as in a
  // box.
  token.Third = static_cast<std::uint8_t>(row);
  token.Fourth = static_cast<std::uint8_t>(dictionary);
  token.Kind = static_cast<std::uint8_t>(size);
  token.Text = path;
  return token;
}

// Execute is the Pascal statement run for the hot key, such as a procedure name or DONE:=TRUE.
struct MenuChoice {
  char HotKey;
  std::string Item;
  std::string Execute;
};

inline MenuDesign MakeMenuDesign(const std::string& title, std::initializer_list<MenuChoice> choices) {
  MenuDesign design{};
  design.Menu.Foreground = 15;
  design.Menu.Background = 1;
  // Unused hot key slots hold blanks, not zero bytes.
  std::memset(design.Menu.HotKeys, ' ', sizeof design.Menu.HotKeys);
  int i = 0;
  std::size_t widest = title.size();
  for (const MenuChoice& choice : choices) {
    design.Menu.HotKeys[i] = choice.HotKey;
    design.Menu.Items[i] = choice.Item;
    design.Menu.Descriptions[i] = "About " + choice.Item;
    design.ExecuteData[i] = choice.Execute;
    // The width follows the longer of the title and any item plus 6, with 8 more added at the end:
    // title "Main" and item "Quit" give max(4, 10) + 8 = 18.
    widest = std::max(widest, choice.Item.size() + 6);
    ++i;
  }
  design.Menu.ItemCount = static_cast<std::uint8_t>(i);
  design.Menu.Width = static_cast<std::uint8_t>(widest + 8);
  design.Menu.Title = title;
  design.Menu.Footer = "Use Arrow keys then press [RETURN]";
  return design;
}

inline ReportColumn Column(int x, int row, int dictionary, const std::string& heading, const std::string& path,
                           bool total = false) {
  ReportColumn column{};
  column.X = static_cast<std::uint8_t>(x);
  column.FieldRow = static_cast<std::uint8_t>(row);
  column.Dictionary = static_cast<std::uint8_t>(dictionary);
  column.Heading = heading;
  column.NamePath = path;
  column.Total = total;
  return column;
}

// Lines are set by number, so gaps are allowed; when a number is given twice, the later text wins.
inline AlgorithmRecord Algorithm(std::initializer_list<std::pair<int, std::string>> lines) {
  AlgorithmRecord algorithm{};
  for (const auto& [number, text] : lines) algorithm.Line(number) = text;
  return algorithm;
}

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> CrLfLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A CR LF at the very end adds no empty last line, since start then equals the size: "a\r\n"
  // gives one line, "a\r\n\r\nb" gives three, the middle one empty. A last line without an end is
  // kept.
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace kovra::testing

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "designers/form_token.h"
#include "designers/menu_design.h"
#include "designers/report_token.h"
#include "harness/built_programs.h"
#include "harness/utf8.h"
#include "harness/workbench_test.h"
#include "project/project_record.h"
#include "reference/algorithm_record.h"
#include "reference/product_record.h"
#include "reference/vendor_record.h"
#include "shell/config.h"

// What the files hold reaches the terminal as characters, never as
// terminal control: every text field of every file the workbench reads is
// filled with escape sequences, C1 controls, NUL and bytes from 128 up, the
// screens that show them are walked through, and the bytes the workbench
// sent to the terminal hold nothing but its own control sequences.
namespace kovra::e2e {
namespace {

using kovra::testing::WriteFileBytes;

// Sequences a terminal acts on, and the bytes around them: an OSC that
// sets the window title, screen clears, colours, the C1 forms of CSI, DCS,
// OSC and ST, NUL, and the rest of the bytes from 128 to 255.
std::string HostileBytes() {
  std::string bytes = std::string(
                          "\x1b]0;PWNED\x07\x1b[2J\x1b[31m\x9b"
                          "1;1H\x90q\x9c\x9d"
                          "2;X\x9c",
                          31) +
                      std::string(1, '\0') +
                      "\x1b"
                      "P1$r\x1b\\\x1b_k\x1b\\\x1b"
                      "c\x0e\x0f\x05\x85\x8d\x8e\x8f";
  for (int byte = 128; byte < 256; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

// Fills the text with hostile bytes to its full length, starting at a
// different place of them for each field, so that short fields get every
// part too.
class Filler {
 public:
  template <std::size_t N>
  void operator()(PString<N>& text) {
    std::string filled;
    while (filled.size() < N) filled += bytes_[(start_ + filled.size()) % bytes_.size()];
    start_ += 7;
    text = filled;
  }

 private:
  const std::string bytes_ = HostileBytes();
  std::size_t start_ = 0;
};

template <typename Record>
std::string BytesOf(const std::vector<Record>& records) {
  return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

// Module file names become file names: hostile, but without a NUL or a
// "/", which no file name can hold.
const char* const ModuleFiles[] = {"\x1b]0;\x9b\x85", "\x1b[2J\x90\xff",
                                   "\x1b"
                                   "c\x9d\x8d"};

std::string HostileProject(Filler& fill) {
  ProjectRecord project{};
  NewProjectDefaults(project);
  fill(project.ProjectName);
  project.RecordNumber = 0;
  for (Phase phase : {Phase::Survey, Phase::Study, Phase::Define, Phase::Evaluate}) project.PhaseFlag(phase) = true;
  SurveyBlock& survey = project.Survey;
  for (auto* text : {&survey.ContactName, &survey.ContactCompany, &survey.ContactAddress}) fill(*text);
  fill(survey.Request);
  fill(survey.ContactCity);
  fill(survey.ContactState);
  fill(survey.ContactZip);
  fill(survey.ContactPhone);
  fill(project.Study.Deadline);
  fill(project.Study.Mission);
  for (ProblemEntry& problem : project.Study.Problems) {
    fill(problem.Problem);
    fill(problem.Cause);
    fill(problem.Effect);
  }
  for (auto& line : project.Requirements.UserRequirements) {
    for (auto& requirement : line) fill(requirement);
  }
  for (auto& requirement : project.Technical.TechRequirements) fill(requirement);
  for (int d = 1; d <= DictionaryCount; ++d) {
    for (int row = 1; row <= FieldsPerDictionary; ++row) {
      DictionaryField& field = project.Design.DataDictionary.Field(d, row);
      fill(field.Name);
      fill(field.InitialValue);
      field.Size = 10;
    }
  }
  const ModuleType types[] = {ModuleMenu, ModuleScreenForm, ModuleReport};
  for (int m = 1; m <= 3; ++m) {
    ModuleRecord& module = project.Design.ModuleTable.Module(m);
    module.FileName = ModuleFiles[m - 1];
    fill(module.ModuleName);
    for (auto& comment : module.Comments) fill(comment);
    module.Type = types[m - 1];
  }
  project.Design.ModuleTable.Module(1).Children[0] = 2;
  project.Design.ModuleTable.Module(1).Children[1] = 3;
  return BytesOf(std::vector<ProjectRecord>{project});
}

void WriteHostileFiles(const std::filesystem::path& folder) {
  Filler fill;
  const auto put = [&](const std::string& name, const std::string& bytes) {
    WriteFileBytes((folder / name).string(), bytes);
  };
  ConfigRecord config{};
  DefaultConfig(config);
  fill(config.Owner);
  fill(config.Company);
  put(ConfigFileName, BytesOf(std::vector<ConfigRecord>{config}));

  std::vector<VendorRecord> vendors(2);
  for (VendorRecord& vendor : vendors) {
    for (auto* text : {&vendor.VendorName, &vendor.Contact, &vendor.Address}) fill(*text);
    fill(vendor.City);
    fill(vendor.State);
    fill(vendor.Zip);
    fill(vendor.Phone);
    fill(vendor.AccountNo);
  }
  put(VendorFileName, BytesOf(vendors));
  ProductRecord product{};
  fill(product.Product);
  fill(product.Description);
  fill(product.Comment);
  product.LinkCount = 2;
  product.Links[0].VendorNumber = 1;
  product.Links[1].VendorNumber = 2;
  put(ProductFileName, BytesOf(std::vector<ProductRecord>{product}));
  AlgorithmRecord algorithm{};
  for (auto& line : algorithm.Lines) fill(line);
  put(AlgorithmFileName, BytesOf(std::vector<AlgorithmRecord>{algorithm}));

  put("KOVRAPRJ.DBF", HostileProject(fill));

  MenuDesign menu{};
  menu.Menu.Foreground = 15;
  menu.Menu.Background = 1;
  menu.Menu.ItemCount = 3;
  menu.Menu.Width = 60;
  std::memcpy(menu.Menu.HotKeys, "ABC       ", 10);
  for (int i = 0; i < 3; ++i) {
    fill(menu.Menu.Items[i]);
    fill(menu.Menu.Descriptions[i]);
    fill(menu.ExecuteData[i]);
  }
  fill(menu.Menu.Title);
  fill(menu.Menu.Footer);
  put(std::string(ModuleFiles[0]) + ".TKN", BytesOf(std::vector<MenuDesign>{menu}));

  std::vector<FormToken> form(3);
  for (std::size_t i = 0; i < form.size(); ++i) {
    form[i].X = 5;
    form[i].Y = static_cast<std::uint8_t>(3 + 2 * i);
    form[i].Kind = FormText;
    fill(form[i].Text);
  }
  put(std::string(ModuleFiles[1]) + ".TKN", BytesOf(form));

  ReportToken report{};
  fill(report.ReportName);
  fill(report.CompanyName);
  for (int k = 0; k < 3; ++k) {
    ReportColumn& column = report.Columns[k];
    column.X = static_cast<std::uint8_t>(1 + 20 * k);
    column.FieldRow = static_cast<std::uint8_t>(k + 1);
    column.Dictionary = 1;
    fill(column.Heading);
    fill(column.NamePath);
  }
  put(std::string(ModuleFiles[2]) + ".TKN", BytesOf(std::vector<ReportToken>{report}));
}

// What in the bytes sent to the terminal is no control of the program's
// own, one line each: bytes that are no UTF-8, C1 controls (raw or as
// UTF-8), C0 controls other than BEL, BS, TAB, LF, CR and ESC, and escape
// sequences other than CSI (ESC [ ... final), a character set (ESC ( x,
// ESC ) x) and ESC 7, 8, =, >, M: never a string sequence (OSC, DCS, APC,
// PM, SOS) or a reset, which data could smuggle in.
std::vector<std::string> ForeignControls(std::string_view output) {
  std::vector<std::string> found;
  const std::u32string text = DecodeUtf8(output);
  const auto at = [&](std::size_t i) { return "at " + std::to_string(i) + ": "; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == 0xFFFD) found.push_back(at(i) + "a byte that is no UTF-8");
    if (c >= 0x80 && c <= 0x9F) found.push_back(at(i) + "a C1 control");
    if (c < 0x20 && c != 0x07 && c != 0x08 && c != 0x09 && c != 0x0A && c != 0x0D && c != 0x1B) {
      found.push_back(at(i) + "C0 control " + std::to_string(static_cast<int>(c)));
    }
    if (c != 0x1B) continue;
    const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
    if (next == U'[') {
      std::size_t j = i + 2;
      while (j < text.size() && text[j] >= 0x20 && text[j] <= 0x3F) ++j;  // parameters, intermediates
      if (j >= text.size() || text[j] < 0x40 || text[j] > 0x7E) found.push_back(at(i) + "a broken CSI sequence");
      i = j;
    } else if (next == U'(' || next == U')') {
      i += 2;
    } else if (next == U'7' || next == U'8' || next == U'=' || next == U'>' || next == U'M') {
      i += 1;
    } else {
      found.push_back(at(i) + "ESC followed by " + std::to_string(static_cast<int>(next)));
    }
  }
  return found;
}

TEST(ForeignControls, KnowsTheProgramsOwnSequencesFromSmuggledOnes) {
  EXPECT_TRUE(ForeignControls("\x1b[?1049h\x1b(B\x1b[m\x1b[1;24r\x1b=\x1b[38;5;15mA\u2190\x07\r\n").empty());
  EXPECT_EQ(ForeignControls("\x1b]0;PWNED\x07").size(), 1u);
  EXPECT_EQ(ForeignControls("\xc2\x9b"
                            "31m")
                .size(),
            1u);  // a C1 CSI as UTF-8
  EXPECT_EQ(ForeignControls("\x9b").size(), 1u);
  EXPECT_EQ(ForeignControls(std::string("a\0b", 3)).size(), 1u);
  EXPECT_EQ(ForeignControls("\x1b"
                            "c")
                .size(),
            1u);
}

class ControlSequences : public WorkbenchTest {
 protected:
  // Sends keys and waits until the screen they bring up is drawn.
  void Type(std::string_view keys) {
    terminal.SendText(keys);
    Quiet();
  }
  void Keys(std::string_view notation) {
    terminal.SendKeys(notation);
    Quiet();
  }
};

TEST_F(ControlSequences, DataFromEveryFileReachesTheTerminalOnlyAsCharacters) {
  WriteHostileFiles(folder.Path());
  StartAtMainMenu();  // the configuration screen shows owner and company
  Type("4");          // set-up shows them again
  Type("\r\r\r\r\r");
  Type("x");
  ASSERT_TRUE(SeeAt(31, 6, "KOVRA V1.2 MAIN MENU"));

  Type("22");  // the vendors, one after the other
  Type(" ");
  Type("X");
  Type("42");  // the product, with its vendors' names
  Type("X");
  Type("QQ");
  ASSERT_TRUE(SeeAt(31, 6, "KOVRA V1.2 MAIN MENU"));
  Type("32");  // the algorithm, every page of it
  Type("E");
  Keys("<PgDn><PgDn>");
  Type("XXQ");
  ASSERT_TRUE(SeeAt(31, 6, "KOVRA V1.2 MAIN MENU"));

  Type("15");  // the project list
  Type("x");
  Type("11\r");  // the project loaded: its name shows the escape as the glyph of code 27
  EXPECT_TRUE(terminal.ScreenContains("\u2190]0;PWNED")) << terminal.Dump();
  Type("x");
  Type("2");  // every phase's screens, each left done without its report
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"));
  Type("1");
  ASSERT_TRUE(SeeAt(23, 1, "KOVRA V1.2 SURVEY OF THE SITUATION"));
  Type("Xyyn");
  Type("22\r34");
  Keys("<Esc>");
  Type("4X");
  Type("Qyn");
  Type("3");
  Keys("<PgDn><PgDn><PgDn>");
  Type("Xyn");
  Type("41X2XQynn");
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"));
  Type("5");  // the design: a dictionary, the modules and their designers
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT DESIGN MENU"));
  Type("11");
  Keys("<PgDn><F2>");
  Type("XQ");
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT DESIGN MENU"));
  Type("2");
  ASSERT_TRUE(SeeAt(26, 1, "KOVRA V1.2 MODULE EXCELERATOR"));
  Type("M");  // the menu, tried out
  ASSERT_TRUE(SeeAt(29, 1, "KOVRA V1.2 BUILD A MENU"));
  Type("Xy");
  ASSERT_TRUE(SeeAt(25, 2, "Press [RETURN] to Stop Process"));
  Keys("<Down>");
  Keys("<Enter>");
  ASSERT_TRUE(SeeAt(26, 1, "KOVRA V1.2 MODULE EXCELERATOR"));
  Keys("<PgDn>");
  Type("M");  // the form
  ASSERT_TRUE(See("[F10]=Done"));
  Keys("<F10>");
  ASSERT_TRUE(SeeAt(26, 1, "KOVRA V1.2 MODULE EXCELERATOR"));
  Keys("<PgDn>");
  Type("M");  // the report
  ASSERT_FALSE(terminal.ScreenContains("KOVRA V1.2 MODULE EXCELERATOR"));
  Type("X");
  ASSERT_TRUE(SeeAt(26, 1, "KOVRA V1.2 MODULE EXCELERATOR"));
  Type("X");
  Type("Qnn");
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"));
  Type("Q");
  ASSERT_TRUE(SeeAt(24, 6, "KOVRA V1.2 PROJECT MANAGEMENT MENU"));
  Type("Q");
  ASSERT_TRUE(See("WARNING:"));
  Keys("<Enter>");
  ASSERT_TRUE(SeeAt(31, 6, "KOVRA V1.2 MAIN MENU"));
  Type("Ey");
  ASSERT_TRUE(terminal.WaitExit().has_value());

  const std::string& output = terminal.OutputSinceMark();
  EXPECT_GT(output.size(), 20000u) << "the screens were drawn";
  const std::vector<std::string> foreign = ForeignControls(output);
  EXPECT_TRUE(foreign.empty()) << foreign.size() << " foreign controls, the first " << foreign.front();
  EXPECT_EQ(output.find("PWNED\x07"), std::string::npos);
}

}  // namespace
}  // namespace kovra::e2e

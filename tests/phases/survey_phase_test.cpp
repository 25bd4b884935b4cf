/*
 * Runs SurveyPhase, the questionnaire about a project, against a scripted console. Letters A to E
 * edit fields of the ProjectRecord, and X asks two closing questions whose answers become the done
 * flag and the feasibility flag. Tests of editing and drawing let the script run out, so
 * SurveyPhase ends in ScriptExhausted with its screen still readable; tests of the exit let it
 * return. Most start from SurveyedProject, whose values the expected screens repeat.
 */
#include "phases/survey_phase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/phases/survey_test_support.h"

namespace kovra {
namespace {

using testing::ScreenText;
using testing::SurveyedProject;

constexpr std::uint8_t White = 0x1F;   // 15 on 1
constexpr std::uint8_t Yellow = 0x1E;  // 14 on 1

// Runs the questionnaire until the script runs out, leaving the screen to
// look at.
void RunSurveyUntilKeysRunOut(ProjectRecord& project) { EXPECT_THROW(SurveyPhase(project), ScriptExhausted); }

// Compares the whole record at once, so a change to any field shows without naming each one.
bool SameBytes(const ProjectRecord& a, const ProjectRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A cost as the record holds it.
double Stored(double cost) {
  // The record's real format keeps fewer mantissa bits than a double, and 99.95 has no exact
  // binary form. An expected cost therefore has to make the same trip through Real48 before it can
  // be compared for equality.
  Real48 stored;
  Real48::FromDouble(cost, stored);
  return stored.ToDouble();
}

TEST(SurveyPhase, DrawsTheQuestionnaireWithTheValues) {
  // With no keys queued, the phase draws the questionnaire and stops at its first read.
  InstallScriptedConsole();
  ProjectRecord project = SurveyedProject();
  RunSurveyUntilKeysRunOut(project);

  EXPECT_EQ(ScreenText(23, 1, 34), "KOVRA V1.2 SURVEY OF THE SITUATION");
  // The label takes 19 columns, so the value starts in column 20. The 16 letters of the name and
  // 14 underscores fill a field of 30.
  EXPECT_EQ(ScreenText(1, 3, 49), "[A] - PROJECT NAME:Order Processing" + std::string(14, '_'));
  EXPECT_EQ(ScreenText(52, 3, 25), "[B] - SCOPE COMPLEXITY:4_");
  // The word for complexity 4 is drawn on the row below the number, padded to 12 columns.
  EXPECT_EQ(ScreenText(58, 4, 12), "difficult___");
  EXPECT_EQ(ScreenText(1, 5, 49), "[C] - REQUEST     :A new order entry system______");
  EXPECT_EQ(ScreenText(1, 6, 33), "[D] - EST. COST   $1234.50_______");
  // The cost is formatted with two decimals and padded to 14 columns, which follow the 19 taken by
  // the label and the dollar sign.
  EXPECT_EQ(ScreenText(1, 7, 14), "[E] - CONTACT:");
  // The contact labels below end in column 19, whatever their length, so that their values line up
  // in column 20. The ZIP code shares the state's row and starts in column 35.
  EXPECT_EQ(ScreenText(15, 8, 29), "NAME:Jane Doe________________");
  EXPECT_EQ(ScreenText(12, 9, 32), "COMPANY:Acme Widgets____________");
  EXPECT_EQ(ScreenText(12, 10, 32), "ADDRESS:12 Main Street__________");
  EXPECT_EQ(ScreenText(15, 11, 25), "CITY:Trenton_____________");
  EXPECT_EQ(ScreenText(14, 12, 30), "STATE:NJ" + std::string(9, ' ') + "ZIP:08608____");
  EXPECT_EQ(ScreenText(14, 13, 18), "PHONE:609-555-0100");

  EXPECT_EQ(ScreenText(1, 17, 79), "\xC9" + std::string(77, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(1, 23, 79), "\xC8" + std::string(77, '\xCD') + "\xBC");
  for (int row = 18; row <= 22; ++row) {
    EXPECT_EQ(Crt().CellAt(1, row).Char, 0xBA) << row;
    EXPECT_EQ(Crt().CellAt(79, row).Char, 0xBA) << row;
  }
  EXPECT_EQ(ScreenText(29, 18, 23), "PROJECT SURVEY COMMANDS");
  EXPECT_EQ(ScreenText(3, 20, 36), "[A] - Allows editing of Project Name");
  EXPECT_EQ(ScreenText(3, 21, 34), "[B] - Toggles the Scope Complexity");
  EXPECT_EQ(ScreenText(3, 22, 31), "[C] - Edits the Project Request");
  EXPECT_EQ(ScreenText(43, 20, 30), "[D] - Edits the Estimated Cost");
  EXPECT_EQ(ScreenText(43, 21, 35), "[E] - Edits the Contact Information");
  EXPECT_EQ(ScreenText(43, 22, 32), "[X] - Exit (Return to Edit Menu)");

  EXPECT_EQ(Crt().CellAt(1, 3).Attr, White);
  // Column 20 + 16 = 36 is the first cell after the name.
  EXPECT_EQ(Crt().CellAt(36, 3).Attr, White);  // the underscores after the name
  // Each pair is the column and row of the first character of a value; the values are yellow,
  // while labels and padding are white.
  for (const auto& [column, row] : {std::pair{20, 3},
                                    {75, 3},
                                    {58, 4},
                                    {20, 5},
                                    {20, 6},
                                    {20, 8},
                                    {20, 9},
                                    {20, 10},
                                    {20, 11},
                                    {20, 12},
                                    {35, 12},
                                    {20, 13}}) {
    EXPECT_EQ(Crt().CellAt(column, row).Attr, Yellow) << column << "," << row;
  }
}

TEST(SurveyPhase, KeysChangeTheirFields) {
  // One row of the table: arrange adjusts the fresh project before the phase runs, keys fills the
  // script, and check looks at the record afterwards.
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    std::function<void(ProjectRecord&)> arrange;
    std::function<void(const ProjectRecord&)> check;
  };
  const auto nothing = [](ProjectRecord&) {};
  // The scope complexity cycles through 1 to 8, so eight presses from 4 pass 5, 6, 7, 8, 1, 2 and
  // 3 and end on 4 again; a value outside the range, such as 255, goes to 1. A name needs ten
  // characters: Payroll has seven, so the editor stays open for a second entry, and Payroll 90
  // just passes. The cost entry does not fall back on the old value: an empty entry, or 1e40,
  // which exceeds what Real48 can hold, stores 0.
  const Case cases[] = {
      {"[A] takes a name of ten characters", [](ScriptedBackend& s) { s.Text("a").Text("Payroll 90").Enter(); },
       nothing, [](const ProjectRecord& p) { EXPECT_EQ(p.ProjectName.View(), "Payroll 90"); }},
      {"[A] asks again until the name is long enough",
       [](ScriptedBackend& s) { s.Text("A").Text("Payroll").Enter().Text("Payroll System").Enter(); }, nothing,
       [](const ProjectRecord& p) { EXPECT_EQ(p.ProjectName.View(), "Payroll System"); }},
      {"[B] from 4 to 5", [](ScriptedBackend& s) { s.Text("b"); }, nothing,
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.ScopeComplexity, 5); }},
      {"[B] from 8 to 1", [](ScriptedBackend& s) { s.Text("B"); },
       [](ProjectRecord& p) { p.Survey.ScopeComplexity = 8; },
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.ScopeComplexity, 1); }},
      {"[B] eight times comes back", [](ScriptedBackend& s) { s.Text("BBBBBBBB"); }, nothing,
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.ScopeComplexity, 4); }},
      {"[B] from a damaged value to 1", [](ScriptedBackend& s) { s.Text("B"); },
       [](ProjectRecord& p) { p.Survey.ScopeComplexity = 255; },
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.ScopeComplexity, 1); }},
      {"[C] edits the request", [](ScriptedBackend& s) { s.Text("c").Text("Faster billing").Enter(); }, nothing,
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.Request.View(), "Faster billing"); }},
      {"[D] replaces the cost", [](ScriptedBackend& s) { s.Text("d").Text("99.95").Enter(); }, nothing,
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.EstimatedCost.ToDouble(), Stored(99.95)); }},
      {"[D] skips blanks before the cost", [](ScriptedBackend& s) { s.Text("d").Text(" 12").Enter(); }, nothing,
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.EstimatedCost.ToDouble(), Stored(12)); }},
      {"[D] with nothing typed is no cost, not the old one", [](ScriptedBackend& s) { s.Text("D").Enter(); }, nothing,
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.EstimatedCost.ToDouble(), 0.0); }},
      {"[D] with a value too large for the record is no cost",
       [](ScriptedBackend& s) { s.Text("D").Text("1e40").Enter(); }, nothing,
       [](const ProjectRecord& p) { EXPECT_EQ(p.Survey.EstimatedCost.ToDouble(), 0.0); }},
      {"[E] edits the seven contact fields in turn",
       [](ScriptedBackend& s) {
         // The order matters, because each Enter moves on to the next field: name, company,
         // address, city, state, ZIP and phone. Seven entries need seven Enters.
         s.Text("e").Text("John Roe").Enter().Text("Roe & Sons").Enter().Text("1 Elm Road").Enter();
         s.Text("Camden").Enter().Text("PA").Enter().Text("19101").Enter().Text("215-555-0199").Enter();
       },
       nothing,
       [](const ProjectRecord& p) {
         EXPECT_EQ(p.Survey.ContactName.View(), "John Roe");
         EXPECT_EQ(p.Survey.ContactCompany.View(), "Roe & Sons");
         EXPECT_EQ(p.Survey.ContactAddress.View(), "1 Elm Road");
         EXPECT_EQ(p.Survey.ContactCity.View(), "Camden");
         EXPECT_EQ(p.Survey.ContactState.View(), "PA");
         EXPECT_EQ(p.Survey.ContactZip.View(), "19101");
         EXPECT_EQ(p.Survey.ContactPhone.View(), "215-555-0199");
       }},
      {"[E] with Enter alone keeps every contact field",
       [](ScriptedBackend& s) { s.Text("E").Enter().Enter().Enter().Enter().Enter().Enter().Enter(); }, nothing,
       [](const ProjectRecord& p) {
         // The first, fifth and last fields stand for all seven. Unlike the cost, a contact field
         // left untouched keeps its old text.
         EXPECT_EQ(p.Survey.ContactName.View(), "Jane Doe");
         EXPECT_EQ(p.Survey.ContactState.View(), "NJ");
         EXPECT_EQ(p.Survey.ContactPhone.View(), "609-555-0100");
       }},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    ProjectRecord project = SurveyedProject();
    c.arrange(project);
    c.keys(script);
    // The check lambdas do not know which case they belong to; the trace adds its name to their
    // failures.
    SCOPED_TRACE(c.name);
    RunSurveyUntilKeysRunOut(project);
    c.check(project);
    // Editing fields must not mark the survey done. Only the questions asked on exit do that.
    EXPECT_FALSE(project.PhaseDone[0]);
  }
}

TEST(SurveyPhase, AShortNameKeepsTheEditorOpenUnderAWarning) {
  ScriptedBackend& script = InstallScriptedConsole();
  ProjectRecord project = testing::ProjectWithContact();
  // An empty name makes Enter alone leave nothing in the field, which is below the minimum of ten
  // characters.
  project.ProjectName = "";
  script.Text("A").Enter();  // nothing typed: the name stays empty
  RunSurveyUntilKeysRunOut(project);
  // The warning is drawn over the name field itself, from column 20, and its 26 characters fit
  // into the field's 30.
  EXPECT_EQ(ScreenText(20, 3, 26), "MUST BE AT LEAST 10 CHARS.");
  // One refused entry sounds one bell.
  EXPECT_EQ(script.Bells(), 1);
  EXPECT_EQ(Crt().WhereX(), 20);  // editing again at the start of the field
  EXPECT_EQ(Crt().WhereY(), 3);
  EXPECT_TRUE(project.ProjectName.Empty());
}

TEST(SurveyPhase, EstimatedCostIsShownWithTwoDecimals) {
  struct Case {
    const char* entry;
    const char* shown;
  };
  // An entry is taken as a whole or not at all: 1,000 shows 0.00 rather than the 1 before the
  // comma. Exponents and a minus sign are accepted, so 1.5e3 becomes 1500.00. Text that is no
  // number, an empty entry and a number beyond the record's range are all shown as 0.00.
  const Case cases[] = {
      {"1234.5", "1234.50_______"}, {"abc", "0.00__________"},    {"", "0.00__________"},
      {"1.5e3", "1500.00_______"},  {"-12.25", "-12.25________"}, {"1e40", "0.00__________"},
      {"1,000", "0.00__________"},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    ProjectRecord project = SurveyedProject();
    // Enter is sent even for the empty entry, because it is what closes the field.
    script.Text("D").Text(c.entry).Enter();
    RunSurveyUntilKeysRunOut(project);
    EXPECT_EQ(ScreenText(20, 6, 14), c.shown) << c.entry;
  }
}

TEST(SurveyPhase, OtherKeysChangeNothingAndExtendedKeysBeep) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    int bells;
  };
  // An extended key sounds one bell, while a plain key that is no command is ignored silently.
  // Alt-F1 tells the two apart: if its scan code were taken for a typed h, no bell would sound.
  // Escape and Enter count as plain keys here, and Escape does not leave the questionnaire.
  const Case cases[] = {
      {"arrows and function keys", [](ScriptedBackend& s) { s.Extended(ScanCode::Up).Extended(ScanCode::F1); }, 2},
      {"Alt-F1, whose scan code is a letter h", [](ScriptedBackend& s) { s.Extended(ScanCode::AltF1); }, 1},
      {"plain keys outside the commands", [](ScriptedBackend& s) { s.Text("Q1z ").Escape().Enter(); }, 0},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    ProjectRecord project = SurveyedProject();
    // The copy is taken before the phase runs, to be compared with the record afterwards.
    const ProjectRecord before = project;
    c.keys(script);
    RunSurveyUntilKeysRunOut(project);
    EXPECT_TRUE(SameBytes(project, before)) << c.name;
    EXPECT_EQ(script.Bells(), c.bells) << c.name;
  }
}

TEST(SurveyPhase, ExitAsksBothQuestionsAndSetsTheFlags) {
  struct Case {
    const char* answers;
    bool surveyDone;
    bool feasible;
  };
  // The first answer belongs to the survey and the second to feasibility. They are independent: NY
  // still asks the second question and stores its yes. A carriage return, which is the Enter key,
  // counts as no.
  const Case cases[] = {
      {"YY", true, true},  {"yy", true, true},     {"YN", true, false},
      {"NY", false, true}, {"\r\r", false, false}, {"nn", false, false},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    ProjectRecord project = SurveyedProject();
    // Starting from true means that a no has to clear the flag and cannot pass by leaving it
    // alone.
    project.PhaseDone[0] = true;
    // Starts as the opposite of the expected answer, so a case fails if the phase never writes the
    // flag.
    project.Survey.Feasible = !c.feasible;
    script.Text("x").Text(c.answers);
    SurveyPhase(project);
    // No keys left means that both questions were asked and that each took one key.
    EXPECT_EQ(script.KeysLeft(), 0u) << c.answers;
    EXPECT_EQ(bool(project.PhaseDone[0]), c.surveyDone) << c.answers;
    EXPECT_EQ(bool(project.Survey.Feasible), c.feasible) << c.answers;
    // Slot 1 belongs to the study phase, and finishing the survey must not touch it.
    EXPECT_FALSE(project.PhaseDone[1]) << c.answers;
  }
}

TEST(SurveyPhase, ExitQuestionnaireScreen) {
  ScriptedBackend& script = InstallScriptedConsole();
  ProjectRecord project = SurveyedProject();
  // The answers are typed in small letters, yet the screen shows them as capitals after the
  // question marks.
  script.Text("X").Text("yn");
  SurveyPhase(project);
  EXPECT_EQ(ScreenText(20, 8, 26), "SURVEY PHASE QUESTIONNAIRE");
  EXPECT_EQ(ScreenText(20, 12, 34), "Is the Survey Phase done  (Y/N) ?Y");
  EXPECT_EQ(ScreenText(20, 14, 34), "Is this Project Feasible  (Y/N) ?N");
  // Column 20 is where the question begins, so the question text is yellow too.
  EXPECT_EQ(Crt().CellAt(20, 14).Attr, Yellow);
  EXPECT_EQ(ScreenText(1, 3, 19), std::string(19, ' '));  // the questionnaire replaced
}

TEST(SurveyPhase, ExtendedAnswersAreNo) {
  ScriptedBackend& script = InstallScriptedConsole();
  ProjectRecord project = SurveyedProject();
  // Set beforehand so that the arrow key has to clear it, as a typed N would.
  project.PhaseDone[0] = true;
  // An extended key is not asked for again: Down answers the first question and F1 the second, and
  // SurveyPhase returns.
  script.Text("X").Extended(ScanCode::Down).Extended(ScanCode::F1);
  SurveyPhase(project);
  EXPECT_FALSE(project.PhaseDone[0]);
  EXPECT_FALSE(project.Survey.Feasible);
}

}  // namespace
}  // namespace kovra

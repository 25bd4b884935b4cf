/*
 * Writes the analyst's evaluation report from the technical requirements and the first three
 * feasibility answers. Each answer picks one of two fixed paragraphs, and the three together pick
 * the closing recommendation. WriteEvaluateReport reads the answers once, opens the file and
 * passes it to the helpers in turn, so the order of its calls is the order of the text. The
 * helpers neither open nor close the file, and the blank lines between sections are written by the
 * caller.
 */
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/report_file.h"
#include "phases/evaluate_phase.h"
#include "phases/report_lines.h"
#include "phases/tech_requirement_lines.h"
#include "project/project_record.h"
#include "shell/status_lines.h"

namespace kovra {
namespace {

void WriteTechRequirements(ReportFile& report, const TechnicalArea& technical) {
  report.WriteLine("TECHNICAL REQUIREMENTS:");
  // The numbering and the text of the entries come from the shared helper; the last argument is
  // passed empty here.
  WriteNumberedTechRequirements(report, technical, "");
}

// Both branches write a heading line and five numbered points, so the paragraph has the same
// length whichever way the answer falls.
void WriteOperationalParagraph(ReportFile& report, bool feasible) {
  if (feasible) {
    WriteReportLines(report, {"By stating that the system is operationally feasible, consider the following:",
                              "   1- The model system will work with (not against) the organization.",
                              "   2- The problem is worth solving.", "   3- The solution will work.",
                              "   4- Evaluation of PIECES reveals the current system is not working.",
                              "   5- The users and management feel comfortable with the idea for a new system."});
  } else {
    WriteReportLines(report, {"If the model system is not operationally feasible, consider the following:",
                              "   1- The system will work against current system functions.",
                              "   2- The problem is not worth solving.", "   3- The solution will not work.",
                              "   4- Evaluation of PIECES reveals the current performance is above average.",
                              "   5- The users and management feel uncomfortable with the model system."});
  }
}

// Looks at the technical answer alone; how it combines with the other two is left to WriteVerdict.
void WriteTechnicalParagraph(ReportFile& report, bool feasible) {
  if (feasible) {
    WriteReportLines(report,
                     {"If the model system is technically feasible, consider the following:",
                      "   1- The proposed technology / solution is practical.", "   2- The technology is available.",
                      "   3- The expertise is available and the schedule is reasonable."});
  } else {
    WriteReportLines(
        report, {"If the model system is not technically feasible, consider the following:",
                 "   1- The proposed technology / solution is not practical.", "   2- The technology is not available.",
                 "   3- The expertise is not available and the schedule is not reasonable."});
  }
}

// Unlike the two paragraphs before it, this one is running text without numbered points: three
// lines for yes, four for no.
void WriteEconomicParagraph(ReportFile& report, bool feasible) {
  if (feasible) {
    WriteReportLines(report, {"If the model system is economically feasible, then the bottom line of",
                              "what you are stating is that the long term benefits of implementing this",
                              "system are going to outweigh the costs."});
  } else {
    WriteReportLines(report, {"If the model system is not economically feasible, then the bottom line of",
                              "what you are stating is that the long term benefits of implementing this",
                              "system are not worth the initial costs, probably because the cost of keeping",
                              "the system going will not produce the desired through-put efficiency."});
  }
}

// The overall recommendation; three of the eight combinations have none.
void WriteVerdict(ReportFile& report, bool operational, bool technical, bool economic) {
  // The branches cover all three answers yes, exactly one yes, and none. With exactly two yes no
  // branch matches and nothing is written: operational and technical true but economic false, for
  // example, falls through the whole chain. The conditions exclude one another, so their order
  // does not matter.
  if (operational && technical && economic) {
    WriteReportLines(report, {"No problems foreseen with design and implementing."});
  } else if (operational && !technical && !economic) {
    // Only the operational answer is yes.
    WriteReportLines(
        report, {"Although the users consent to the project and the proposed solution would",
                 "work, without the technology and economics needed, design and implementation", "should not occur."});
  } else if (!operational && technical && !economic) {
    // Only the technical answer is yes.
    WriteReportLines(report, {"Although technically feasible, design and implementation should NOT occur.",
                              "Especially without consent of the users and the economic feasibility to keep",
                              "the system running properly."});
  } else if (!operational && !technical && economic) {
    // Only the economic answer is yes.
    WriteReportLines(report, {"Although operationally feasible, without the technology to design and ",
                              "implement, and without willingness from the users, this project should",
                              "NOT progress beyond this stage."});
  } else if (!operational && !technical && !economic) {
    // All three answers are no.
    WriteReportLines(report, {"*** STOP! ***    DO NOT PROCEED WITH THIS PROJECT ANY FURTHER.",
                              "This project should not have gotten past the survey phase.  I suggest",
                              "that apologies be sent out immediately.  The quicker you back out the",
                              "more money you will be able to recouperate (Hopefully).",
                              "Then again, do not expect to keep a lot of it, as I would expect the",
                              "purchaser to be contacting a lawyer."});
  }
}

}  // namespace

void WriteEvaluateReport(const ProjectRecord& project) {
  const TechnicalArea& technical = project.Technical;
  // The indexes follow the assessment screen: 0 is key A, 1 is B and 2 is C. The fourth answer,
  // purchases required, is not used in this report. Reordering the answers on that screen would
  // silently swap the paragraphs here.
  const bool operational = technical.Assessment[0];
  const bool technicallyFeasible = technical.Assessment[1];
  const bool economic = technical.Assessment[2];
  ReportFile report("EVALUATE.REP");
  report.WriteLine("**** NOTE: THIS REPORT IS FOR THE PURPOSE OF THE ANALYST ONLY. ****");
  report.WriteLine();
  report.WriteLine("EVALUATION DATE: " + TodayText());
  report.WriteLine();
  WriteTechRequirements(report, technical);
  report.WriteLine();
  WriteOperationalParagraph(report, operational);
  report.WriteLine();
  WriteTechnicalParagraph(report, technicallyFeasible);
  report.WriteLine();
  WriteEconomicParagraph(report, economic);
  report.WriteLine();
  // The verdict comes last because it sums up the three paragraphs above. When exactly two answers
  // are yes, the report ends with the blank line just written.
  WriteVerdict(report, operational, technicallyFeasible, economic);
  // Closed explicitly once the last section is written; a new section has to go above this line.
  report.Close();
}

}  // namespace kovra

// The pages of the project management help menu: what to know first, the
// phases of a project, and what the system does not do.
#include "helpviewer/help_pages.h"

namespace kovra {

// Like the other pages here, this one is a local static filled on the first call, so repeated
// visits reuse the same object. The layout is worked out by hand: nothing in the page data wraps,
// centres or counts the text, so a change in wording means checking the columns and rows as well.
const HelpPage& UserKnowledgeHelpPage() {
  // The eighteen lines, empty ones included, run from row 3 to row 20 and fill the default frame,
  // whose edges are on rows 2 and 21. One more line needs FrameBottom 22, which still leaves the
  // prompt on row 23 outside the frame; a second one needs the prompt moved too, as on the
  // analysis page.
  static const HelpPage page{
      .Title = "KOVRA V1.2 HELP ON WHAT YOU SHOULD KNOW BEFORE USING",
      .TitleColumn = 15,
      .Text = {{.Column = 4,
                .Row = 3,
                .Colour = 14,
                .Lines = {"KOVRA is a workbench for developing file-processing \"turn-key\" systems in",
                          "Turbo Pascal quickly: you analyse the business and its problems, design",
                          "the new system as a tree of modules, and KOVRA writes its source code.", "",
                          "It expects you to know the terms of systems analysis that it uses:",
                          "  Deadline          - the date by which the new system must be finished.",
                          "  Contact           - the client's person who asked for the project.",
                          "  Knowledge Worker  - a user who works with the information of a system.",
                          "  Functional and Technical Requirements - what the system must do, and",
                          "                      what it needs in order to do it.",
                          "  Scope, Feasibility, Estimated Cost, Project Request, Business Mission.",
                          "  Gantt Chart       - the schedule of the six phases of a project:",
                          "                      Survey, Study, Define, Evaluate, Design, Implement.",
                          "  Structure Chart   - the tree of the modules that call one another.",
                          "  Data Dictionary   - the description of the records a system keeps.", "",
                          "If a term is new to you, a textbook on systems analysis explains it.",
                          "Turbo Pascal is a registered trademark of its owner."}}}};
  return page;
}

// The text gives the survey as option 1 of the Project Editing Menu, and the later pages give
// design as 5 and Construct Prototype as 6. These numbers are plain words in the literals, so
// renumbering that menu means correcting the pages by hand. The same goes for the limits quoted,
// such as ten problems or 15 products.
const HelpPage& AnalysisPhaseHelpPage() {
  // Twenty-one lines from row 3 end on row 23, so the frame's bottom edge goes down to 24 and the
  // prompt to 25, directly below it. The text area is then full. The title has 39 characters and
  // runs from column 22 to column 60, which leaves 21 columns free on the left and 20 on the right
  // of an 80-column screen; a title of another length needs a new TitleColumn.
  static const HelpPage page{
      .Title = "KOVRA V1.2 HELP WITH THE ANALYSIS PHASE",
      .TitleColumn = 22,
      .FrameBottom = 24,
      .Text = {{.Column = 4,
                .Row = 3,
                .Colour = 14,
                .Lines = {"SURVEY (option 1 of the Project Editing Menu) is one questionnaire: you",
                          "name the project (at least 10 characters), rate its scope and state the",
                          "request, the estimated cost and the contact who asked for the project.",
                          "Leaving it asks whether the survey is done and the project feasible.",
                          "STUDY records the project deadline and the business mission, rates the",
                          "current system from 1 to 100 percent in the six PIECES categories",
                          "(Performance, Information, Economy, Control, Efficiency, Services) with",
                          "the Left and Right arrows, and lists up to ten business problems, each",
                          "with its cause and its effect.",
                          "",
                          "DEFINE writes down what the new system must do: up to ten one-line user",
                          "requirements of each kind, Operational, Reporting and Inquiry.  While",
                          "designing you mark each one that the design fulfils (key [R]).",
                          "EVAL. (Evaluate Alternative Solutions) lists the technical requirements",
                          "and assesses the feasibility (operational, technical, economic) and",
                          "whether purchases are required.  Only when they are can RFPs (requests",
                          "for proposals) be generated: you mark at most 15 products per system,",
                          "and every vendor who carries one of them gets a letter in PROPOSAL.REP.",
                          "",
                          "Each phase opens only when the one before it is marked done, and each",
                          "offers to write its report (SURVEY.REP, STUDY.REP, ...) when you leave."}}},
      .PromptRow = 25};
  return page;
}

// This is the longest page in this file: the frame's edges take rows 1 and 25 and the text rows 2
// to 24, so a further line has no row left and something must be shortened instead. Continuation
// lines are indented with spaces in the literals, to stand under the text of the field they belong
// to; when a label changes its width, the lines after it have to be moved along.
const HelpPage& DesignPhaseHelpPage() {
  // Twenty-three lines fill the screen: the title and the key prompt stand
  // on the frame's edges.
  static const HelpPage page{
      .Title = "KOVRA V1.2 HELP WITH THE DESIGN PHASE",
      .TitleColumn = 23,
      .FrameTop = 1,
      .FrameBottom = 25,
      .Text = {{.Column = 4,
                .Row = 2,
                .Colour = 14,
                .Lines = {"The design phase (option 5 of the Project Editing Menu) builds the new",
                          "system as a tree of at most 40 modules.  Each module has these fields:",
                          "Module File - its file name, at most 8 letters, digits or \"_\"; \".TKN\" is",
                          "              added for its design file, \".PAS\" for its source code.",
                          "Module Name - the name of its procedure in the source code: no odd",
                          "              characters, only letters, digits and \"_\".",
                          "Module #    - the module's number; it is fixed and cannot be changed.",
                          "Module Type - Menu, Input, Output, Screen Form, Report or Algorithm;",
                          "              module 1 is always the main Menu, and the type of a",
                          "              module is fixed once its design (.TKN file) exists.",
                          "Children    - up to ten modules that this one calls (numbers 2 to 39);",
                          "              no module may call itself, not even through its children.",
                          "User Data # - which of the three data dictionaries the module works on.",
                          "Comments    - three lines of free text about the module.",
                          "[M] on a module designs its image: its menu, form, report or algorithm.",
                          "The data dictionary (option 1 of the Project Design Menu) holds three",
                          "dictionaries, USRDATA 1 to 3, of at most 20 fields each: a name, a type",
                          "(STRING, INTEGER, REAL, BOOLEAN), a length, decimals and a default value.",
                          "A field of one dictionary may have the record type of another, so that",
                          "records can be nested: a field of dictionary 2 of TYPE USR_DATA1 holds",
                          "a whole record of dictionary 1.",
                          "Each dictionary becomes one record type in PROTYPES.PAS, and the system",
                          "keeps its records in the file USRFILE1.DBF, USRFILE2.DBF or USRFILE3.DBF."}}},
      .PromptRow = 25};
  return page;
}

// Two lists share one text block: the checks are numbered, and the directives are set in columns
// lined up by spaces inside the literals. The ON or OFF in brackets is plain wording, not read
// from any setting, so it must be kept in step with the directives by hand.
const HelpPage& ImplementationHelpPage() {
  // A text line has room for 75 characters: it starts in column 4, and the frame's right edge
  // stands in column 79, so column 78 is the last free one. Escaped quotes, such as those around
  // "Error.", take two characters each in the source but one on the screen, so count the displayed
  // text.
  static const HelpPage page{
      .Title = "KOVRA V1.2 HELP WITH THE IMPLEMENTATION STAGE",
      .TitleColumn = 19,
      .FrameBottom = 24,
      .Text = {{.Column = 4,
                .Row = 3,
                .Colour = 14,
                .Lines = {"Construct Prototype (option 6 of the Project Editing Menu) makes three",
                          "checks before it writes the source code of the new system:",
                          "  1- Every user requirement of the define phase is marked fulfilled;",
                          "     if one is not, you are warned and may go on all the same.",
                          "  2- No module calls itself or its parents in the module tree (no",
                          "     recursive calls); otherwise it stops with \"Error.\".",
                          "  3- The token file (.TKN) of every module in use is intact.",
                          "Then you set the compiler directives, which go to COMPILER.OPT:",
                          "",
                          "Align Data  (ON)  - variables start on even addresses, for speed.",
                          "Boolean Ev. (ON)  - AND and OR always evaluate both of their sides.",
                          "Debug       (ON)  - line numbers, to find where a run-time error is.",
                          "Emulation   (OFF) - reals of the 8087 in software, without the chip.",
                          "Far Calls   (OFF) - every procedure is called with a far call.",
                          "I/O Chking  (ON)  - a failed file operation stops the program.",
                          "Local Sym.  (OFF) - the names of local variables, for the debugger.",
                          "Numeric     (OFF) - the reals of the 8087 (single, double, extended).",
                          "Overlay     (OFF) - units may be overlaid to save memory.",
                          "Range       (ON)  - array indexes and subranges are checked.",
                          "Stack       (ON)  - every call checks that the stack has room.",
                          "VAR String  (OFF) - VAR string parameters must have the exact length."}}},
      .PromptRow = 25};
  return page;
}

// The statements here describe limits of other parts of the workbench, such as one record at a
// time on input screens or 10 columns in a report. When one of these limits is lifted, its item
// has to leave this list. A dash opens an item and two leading spaces continue it, so an item must
// be moved together with its continuation lines.
const HelpPage& WhatNotToExpectHelpPage() {
  // The text takes rows 3 to 23, with the frame's edge on 24 and the prompt on 25. The empty
  // string before the note on .REP files counts as a row: dropping it would free a row for the
  // list but run the note into the last item.
  static const HelpPage page{
      .Title = "KOVRA V1.2 WHAT NOT TO EXPECT",
      .TitleColumn = 27,
      .FrameBottom = 24,
      .Text = {{.Column = 4,
                .Row = 3,
                .Colour = 14,
                .Lines = {"KOVRA builds the skeleton of a system quickly; it does not do everything.",
                          "Do not expect:",
                          "- indexes, or look-ups of data in other files: a data file is read from",
                          "  its first record to its last;",
                          "- pull-down menus or a mouse: every menu is a list of hot keys;",
                          "- checks of the EXECUTE names of a menu: they go into the source as they",
                          "  stand, so a procedure named there must exist (or be written by you)",
                          "  before the system compiles;",
                          "- tabular (mass) entry of data: input screens take one record at a time;",
                          "- update procedures: Input modules add records, Output modules show",
                          "  them, but changing or deleting stored records is left to you;",
                          "- program code from algorithms: an algorithm goes into the source as",
                          "  comments only, to guide the code that you write;",
                          "- more than one screen form per input or output procedure;",
                          "- reports of more than 10 columns, or calculated columns: a report shows",
                          "  fields of the dictionary, with running totals of numeric columns;",
                          "- source code that compiles as it is: \"SOME modification may be",
                          "  required\", as Construct Prototype says when it is done.",
                          "",
                          "All .REP files are plain text (lines end in CR LF), so that any editor",
                          "can show them and any printer can print them."}}},
      .PromptRow = 25};
  return page;
}

}  // namespace kovra

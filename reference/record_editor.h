#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/file_exists.h"
#include "common/record_file.h"
#include "common/record_lock.h"
#include "reference/editor_prompts.h"
#include "shell/boxes.h"
#include "shell/command_screen.h"
#include "shell/menu_loop.h"
#include "shell/number_entry.h"
#include "shell/yes_no_prompt.h"

namespace kovra {

struct ScreenPoint {
  int Column;
  int Row;
};

// What one record editor says and where; everything else about adding,
// viewing and deleting is the same for every reference file.
struct RecordEditorTexts {
  const char* FileName;
  ScreenPoint StatusLine;  // "ADDING RECORD NUMBER " n, "RECORD # " c " OF " n
  std::string_view ContinuePrompt;
  ScreenPoint ContinueAt;
  int ContinueColour;           // the prompt's text colour; colour 15 follows
  std::string_view JumpPrompt;  // followed by n and "):"
  ScreenPoint JumpAt;
  bool BellOnExtendedViewKey;
  std::string_view MissingOnDelete;
  std::string_view DeleteTitle;
  std::string_view DeleteQuestion;  // followed by n and ") ?"
  ScreenPoint DeleteConfirmAt;
};

inline constexpr std::string_view MissingOnViewMessage = "SORRY, YOU CANNOT VIEW / EDIT A FILE THAT DOES NOT EXIST.";
inline constexpr std::string_view DeleteExitHint = "PRESS [RETURN] OR ENTER 0 (ZERO) TO EXIT";
inline constexpr std::string_view DeleteConfirmQuestion = "DELETE THIS RECORD?? ARE YOU SURE (Y/N) ?";
inline constexpr std::string_view DeletedKey = "Deleted Record";

// The editor of a headerless file of fixed-size records: the add loop, the
// view/edit loop and the delete step. Records are only ever appended or
// overwritten in place, so record numbers (counted from 1) stay valid for
// as long as the file exists. A derived editor supplies the record's screen
// and entry step.
template <typename Record>
class RecordEditor {
 public:
  explicit RecordEditor(const RecordEditorTexts& texts) : texts_(texts) {}
  virtual ~RecordEditor() = default;
  RecordEditor(const RecordEditor&) = delete;
  RecordEditor& operator=(const RecordEditor&) = delete;

  void AddRecords();
  void ViewRecords();
  void DeleteRecord();

 protected:
  // The empty work area.
  virtual void ShowWorkArea() = 0;
  // The record on the work area.
  virtual void ShowRecord(const Record& rec) = 0;
  // The key legend of the view.
  virtual void ShowViewLegend() { ViewEditLegend(); }
  // Lets the user change the record on the screen.
  virtual void EnterRecord(Record& rec) = 0;
  virtual void ClearRecord(Record& rec) = 0;
  virtual bool HasKey(const Record& rec) const = 0;
  // An emptied record whose key says "Deleted Record".
  virtual void MarkDeleted(Record& rec) = 0;

 private:
  using File = RecordFile<Record>;

  void WriteStatus(const std::string& text) const {
    Crt().WriteAt(texts_.StatusLine.Column, texts_.StatusLine.Row, text);
  }
  // The number typed at the jump prompt, or false when it is no number.
  bool AskJump(long count, RecordNumberText& text, long& number) const;
  // Takes the lock on record `number` (from 1) for as long as it is being
  // changed; when another workbench has it, says so on row 25, with what
  // was not done, and returns false.
  bool LockRecord(RecordLock& lock, long number, std::string_view notDone) const {
    pid_t holder = 0;
    if (lock.Take(texts_.FileName, number - 1, File::RecordSize, holder)) return true;
    ShowRefusal({1, 25,
                 "Record " + std::to_string(number) + " is open in another workbench" + HolderText(holder) + ": " +
                     std::string(notDone) + "."});
    return false;
  }

  const RecordEditorTexts& texts_;
};

template <typename Record>
void RecordEditor<Record>::AddRecords() {
  Console& crt = Crt();
  bool more = true;
  while (more) {
    ShowWorkArea();
    File file(texts_.FileName, File::Mode::OpenOrCreate);
    WriteStatus("ADDING RECORD NUMBER " + std::to_string(file.Count() + 1));
    Record rec{};
    ClearRecord(rec);
    EnterRecord(rec);
    if (HasKey(rec)) file.Append(rec);
    file.Close();
    crt.TextColor(texts_.ContinueColour);
    more = YesNoPromptAt(texts_.ContinueAt.Column, texts_.ContinueAt.Row, texts_.ContinuePrompt, AnswerEcho::Silent);
    crt.TextColor(15);
  }
}

template <typename Record>
bool RecordEditor<Record>::AskJump(long count, RecordNumberText& text, long& number) const {
  Console& crt = Crt();
  crt.WriteAt(texts_.JumpAt.Column, texts_.JumpAt.Row, std::string(texts_.JumpPrompt) + std::to_string(count) + "):");
  const bool valid = ReadRecordNumber(text, number);
  crt.GotoXY(texts_.JumpAt.Column, texts_.JumpAt.Row);
  crt.ClrEol();
  return valid;
}

template <typename Record>
void RecordEditor<Record>::ViewRecords() {
  if (!FileExists(texts_.FileName)) {
    ShowMissingFileMessage(MissingOnViewMessage);
    return;
  }
  // Read only: the file is opened for writing at E, before the record is
  // edited, so a file that may not be written can still be looked at.
  File file(texts_.FileName, File::Mode::ReadOnly);
  // Only whole records count: bytes after the last one are never shown.
  const long count = file.Count();
  long next = 0;     // 0-based position of the record shown next
  long current = 0;  // the number of the record on screen
  Record rec{};
  RecordNumberText jumpText;  // kept from one jump to the next
  bool jumpedOut = false;     // a jump to no record ends the view
  RunCommandScreen({
      .Show =
          [&] {
            rec = Record{};
            file.Read(next, rec);
            current = ++next;
            ShowWorkArea();
            ShowRecord(rec);
            WriteStatus("RECORD # " + std::to_string(current) + " OF " + std::to_string(count));
            ShowViewLegend();
          },
      .Keys = {{'E',
                [&] {
                  File changed(texts_.FileName, File::Mode::OpenExisting);
                  RecordLock lock;
                  if (!LockRecord(lock, current, "not changed")) {
                    next = current - 1;  // the same record again
                    return;
                  }
                  changed.Read(current - 1, rec);  // as it is now that nobody else can change it
                  EnterRecord(rec);
                  changed.Write(current - 1, rec);
                  changed.Close();
                }},
               {'J',
                [&] {
                  long target = 0;
                  jumpedOut = !AskJump(count, jumpText, target) || target < 1 || target > count;
                  if (!jumpedOut) next = target - 1;
                }},
               {'R', [&] { next = std::max(current - 2, 0L); }}},
      .BeepOnOtherExtendedKey = texts_.BellOnExtendedViewKey,
      .Done = [&] { return jumpedOut || next >= count; },
  });
}

template <typename Record>
void RecordEditor<Record>::DeleteRecord() {
  if (!FileExists(texts_.FileName)) {
    ShowMissingFileMessage(texts_.MissingOnDelete);
    return;
  }
  Console& crt = Crt();
  crt.ClrScr();
  File file(texts_.FileName, File::Mode::ReadOnly);
  const long count = file.Count();
  if (count == 0) return;
  crt.WriteAt(1, 1, texts_.DeleteTitle);
  crt.WriteAt(1, 2, DeleteExitHint);
  crt.WriteAt(1, 3, std::string(texts_.DeleteQuestion) + std::to_string(count) + ") ?");
  RecordNumberText text;
  long number = 0;
  if (!ReadRecordNumber(text, number) || number < 1 || number > count) return;
  RecordLock lock;
  if (!LockRecord(lock, number, "not deleted")) return;
  Record rec{};
  file.Read(number - 1, rec);
  ShowWorkArea();
  ShowRecord(rec);
  if (YesNoPromptAt(texts_.DeleteConfirmAt.Column, texts_.DeleteConfirmAt.Row, DeleteConfirmQuestion,
                    AnswerEcho::Silent)) {
    MarkDeleted(rec);
    File(texts_.FileName, File::Mode::OpenExisting).Write(number - 1, rec);
  }
}

}  // namespace kovra

/*
 * Runs the form painter, which edits a list of tokens and shows the form by replaying it. The
 * entry function loads the list, lets the painter work on it and writes it back. In the painter
 * one loop takes each key, which moves the cursor or picks a command; the command changes the list
 * and brings the screen back in line with it. Commands share the list, the cursor and the
 * console's current colours. The list is copied to the rescue before each wait for input, so a
 * fatal signal in mid-command finds the form as it was before that command.
 */
#include "designers/form_excelerator.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/console.h"
#include "common/dos_keys.h"
#include "designers/bottom_row.h"
#include "designers/damaged_token_file.h"
#include "designers/design_rescue.h"
#include "designers/field_pick.h"
#include "designers/form_cursor.h"
#include "designers/form_drawing.h"
#include "designers/form_help.h"
#include "designers/form_token_file.h"
#include "designers/form_token_list.h"
#include "designers/token_file_name.h"
#include "shell/dos_shell.h"
#include "shell/edit_line.h"
#include "shell/help_launcher.h"
#include "shell/keys.h"
#include "shell/list_arrow.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

constexpr char EnterKey = '\r';
constexpr int TextColours = 16;
constexpr int BackgroundColours = 8;
constexpr int FormCentre = 40;
constexpr int FullFormPause = 1000;

bool IsLetterOrDigit(char key) {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

// Kind and DataField must agree: a token marked as a field but with the kind of a text matches
// none of these three.
bool IsText(const FormToken& token) { return token.DataField == 0 && token.Kind == FormText; }
bool IsDataField(const FormToken& token) { return token.DataField != 0 && token.Kind == FormDataField; }
bool IsBox(const FormToken& token) { return token.DataField == 0 && token.Kind == FormBox; }

// A token that stands at no place: a screen clear or a colour change.
FormToken PlacelessToken(FormTokenKind kind, int colour = 0) {
  // X and Y stay 0, outside the columns 1..80 and rows 1..23 the cursor can reach.
  FormToken token;
  token.Third = static_cast<std::uint8_t>(colour);
  token.Kind = kind;
  return token;
}

// A colour moved by one step round 0..count - 1.
int ColourStep(int colour, int step, int count) { return WrapStep(colour + 1, step, count) - 1; }

// Holds the tokens, the dictionary and the rescue by reference, so all three must outlive it.
class FormPainter {
 public:
  FormPainter(FormTokenList& tokens, const DataDictionary& dictionary, std::uint8_t userData, DesignRescue& rescue)
      : tokens_(tokens), dictionary_(dictionary), userData_(userData), rescue_(rescue) {}

  // Paints until F10, or until a command fills the last place; true in
  // that case.
  bool Run() {
    Redraw();
    ShowStatus();
    // A form opened with all 200 tokens is not locked: it can be looked at,
    // thinned out and left; only adding to it is refused.
    for (;;) {
      // A full list is 200 * 87 = 17400 bytes, which fits the rescue's room of 20000; Keep ignores
      // anything larger.
      rescue_.KeepRecords(tokens_.Tokens());
      Crt().GotoXY(cursor_.X, cursor_.Y);
      const UserInput input = ReadUserInput();
      if (input.IsClick() && ClickFormCursor(cursor_, input.Column, input.Row)) ShowFormCoordinates(cursor_);
      if (input.Kind != ConsoleEvent::Kind::Key) continue;
      bool extended = input.Extended;
      auto key = static_cast<std::uint8_t>(input.Key);
      // A letter or digit adds a text that starts with it.
      std::optional<char> typed;
      // Has to come before the cursor keys are tried: the code of "H" is also the scan code of Up,
      // and as F3 it can no longer move the cursor.
      if (!extended && IsLetterOrDigit(static_cast<char>(key))) {
        typed = static_cast<char>(key);
        extended = true;
        key = ScanCode::F3;
      }
      // Tab is the one plain key that moves the cursor here; other plain keys that share a code
      // with a cursor key are kept out by the test on `extended`.
      if ((extended || key == TabKey) && MoveFormCursor(cursor_, key)) ShowFormCoordinates(cursor_);
      const bool hadRoom = !tokens_.Full();
      const bool done = extended && RunCommand(key, typed);
      // A redraw clears the whole screen, row 24 included, so the status line is written again
      // after each key.
      ShowStatus();
      // Compared with the state before the command, so only the command that takes the last place
      // ends the painter. A field pick given up at 199 tokens leaves 199 and painting goes on.
      if (hadRoom && tokens_.Full()) return true;
      if (done) return false;
    }
  }

 private:
  // Has to name every command that appends, because the refusal on a full list rests on this test
  // alone.
  static bool AddsAToken(std::uint8_t scanCode) {
    return scanCode == ScanCode::F2 || scanCode == ScanCode::F3 || scanCode == ScanCode::F5 ||
           scanCode == ScanCode::F9 || scanCode == ScanCode::AltF9 || scanCode == ScanCode::AltLetter('C');
  }

  // Carries out the command of an extended key; true for F10. `typed` is
  // the letter or digit that stood for F3.
  bool RunCommand(std::uint8_t scanCode, std::optional<char> typed) {
    if (tokens_.Full() && AddsAToken(scanCode)) {
      Beep();
      return false;
    }
    switch (scanCode) {
      case ScanCode::F1:
        ShowFormHelp();
        Redraw();
        break;
      case ScanCode::F2:
        ChangeColours();
        break;
      case ScanCode::F3:
        AddText(typed);
        break;
      case ScanCode::F4:
        RemoveAtCursor(IsText);
        break;
      case ScanCode::F5:
        AddDataField();
        break;
      case ScanCode::F6:
        RemoveAtCursor(IsDataField);
        break;
      case ScanCode::F7:
        CentreText();
        break;
      case ScanCode::F8:
        MoveItem();
        break;
      case ScanCode::F9:
        AddBox(false);
        break;
      case ScanCode::AltF9:
        AddBox(true);
        break;
      case ScanCode::F10:
        return true;
      default:
        RunAltCommand(scanCode);
        break;
    }
    return false;
  }

  void RunAltCommand(std::uint8_t scanCode) {
    if (scanCode == ScanCode::AltLetter('C')) {
      // The screen is cleared directly: a replay ending in this token would leave it just as
      // empty.
      tokens_.Append(PlacelessToken(FormClearWindow));
      Crt().ClrScr();
    } else if (scanCode == ScanCode::AltLetter('O')) {
      if (tokens_.Count() == 0) return;
      // Takes back the newest token, whatever its kind and wherever the cursor is. A colour change
      // is two tokens, so the first Alt-O undoes the background and the second the foreground.
      tokens_.RemoveLast();
      Redraw();
    } else if (scanCode == ScanCode::AltLetter('R')) {
      Redraw();
    } else if (scanCode == ScanCode::AltLetter('F')) {
      ShowFieldName();
    } else if (scanCode == ScanCode::AltLetter('Y')) {
      RemoveAtCursor(IsBox);
    } else if (scanCode == ScanCode::AltLetter('S')) {
      DosShell();
      Redraw();
    } else if (scanCode == ScanCode::AltLetter('H')) {
      RunHelpViewer();
      Redraw();
    }
  }

  // The replay starts from colour 7 on 0, so afterwards the console's colours are those the last
  // colour tokens set; ChangeColours starts from them.
  void Redraw() { RedrawForm(tokens_.Tokens(), dictionary_); }

  void ShowStatus() {
    // Fixed widths keep the line from shifting as the numbers change. The coordinates stand where
    // ShowFormCoordinates writes them, so it can refresh them alone.
    Crt().WriteAt(1, 24,
                  "Co-ords= (" + RightAligned(std::to_string(cursor_.X), 2) + "," +
                      RightAligned(std::to_string(cursor_.Y), 2) + "). Available= (" +
                      RightAligned(std::to_string(tokens_.Available()), 3) +
                      "). [F1]=Help [F10]=Done. Use Arrow Keys to Move");
  }

  // The token at the cursor when it is of the kind asked for, or -1.
  int TokenAtCursor(bool (*isKind)(const FormToken&)) const {
    // Only the one token the list reports for this place is tested, with no search for another. F4
    // on a data field therefore removes nothing.
    const int index = tokens_.TokenAt(cursor_.X, cursor_.Y);
    return index >= 0 && isKind(tokens_[index]) ? index : -1;
  }

  FormToken NewTokenAtCursor(FormTokenKind kind) const {
    FormToken token;
    token.DataField = kind == FormDataField ? 1 : 0;
    token.X = static_cast<std::uint8_t>(cursor_.X);
    token.Y = static_cast<std::uint8_t>(cursor_.Y);
    token.Kind = kind;
    return token;
  }

  void ChangeColours() {
    Console& crt = Crt();
    constexpr std::string_view prompt =
        " USE THE LEFT/RIGHT ARROWS CHANGE FOREGROUND, UP/DOWN ARROWS CHANGE BACKGROUND.";
    int foreground = crt.Foreground();
    int background = crt.Background();
    ShowOnBottomRow(prompt);
    for (;;) {
      bool extended = false;
      const char key = ReadKeyExt(extended);
      if (!extended) {
        // Enter is the only way out of the loop, so a colour change once begun goes on to the
        // appends below even when neither colour was altered.
        if (key == EnterKey) break;
        Beep();
        continue;
      }
      switch (static_cast<std::uint8_t>(key)) {
        case ScanCode::Left:
          foreground = ColourStep(foreground, -1, TextColours);
          break;
        case ScanCode::Right:
          foreground = ColourStep(foreground, 1, TextColours);
          break;
        case ScanCode::Up:
          background = ColourStep(background, -1, BackgroundColours);
          break;
        case ScanCode::Down:
          background = ColourStep(background, 1, BackgroundColours);
          break;
        default:
          continue;
      }
      crt.TextColor(foreground);
      crt.TextBackground(background);
      ShowOnBottomRow(prompt);  // in the colours chosen so far
    }
    tokens_.Append(PlacelessToken(FormTextColour, foreground));
    tokens_.Append(PlacelessToken(FormBackgroundColour, background));
    Redraw();
  }

  void AddText(std::optional<char> typed) {
    ShowOnBottomRow("ADDING TEXT.");
    // The token is listed before it has a text, and the line editor works on the Text of the
    // listed token.
    const int index = tokens_.Append(NewTokenAtCursor(FormText));
    EditLineAt(cursor_.X, cursor_.Y, tokens_[index].Text, 80, typed);
    // What is kept may be shorter than what was typed: show the form as it is.
    Redraw();
  }

  void RemoveAtCursor(bool (*isKind)(const FormToken&)) {
    const int index = TokenAtCursor(isKind);
    if (index < 0) return;
    tokens_.Remove(index);
    Redraw();
  }

  void AddDataField() {
    // Appended before the pick, so that the picker can put the name path into the token's own
    // Text; when nothing is picked the token is taken out again.
    const int index = tokens_.Append(NewTokenAtCursor(FormDataField));
    const PickedField picked = PickModuleField(dictionary_, userData_, tokens_[index].Text);
    if (picked.Field) {
      tokens_[index].Third = picked.Row;
      tokens_[index].Fourth = picked.Dictionary;
    } else {
      tokens_.Remove(index);
    }
    Redraw();
  }

  // Half the length is taken off column 40: 10 characters start at 35 and end at 44.
  void CentreText() {
    const int index = TokenAtCursor(IsText);
    if (index < 0) return;
    FormToken& text = tokens_[index];
    // Erased while X still holds the old column, since the blanks go where the token says it
    // stands.
    EraseFormItem(text, dictionary_);
    // An 80-character text starts at column 1, not off the screen.
    text.X = static_cast<std::uint8_t>(std::max<int>(1, FormCentre - static_cast<int>(text.Text.Length() / 2)));
    cursor_.X = text.X;
    Redraw();
  }

  // Moves the text, field or box corner at the cursor with the cursor keys
  // until Enter; a box keeps its other corner.
  void MoveItem() {
    const int index = tokens_.TokenAt(cursor_.X, cursor_.Y);
    if (index < 0) return;
    // This reference is used throughout the move, so nothing may be added to or removed from the
    // list until Enter.
    FormToken& item = tokens_[index];
    ShowOnBottomRow(IsDataField(item) ? "MOVING DATA." : "MOVING TEXT.");
    PlaceFormCursor(cursor_, [&] {
      // The order matters: blank the old place, store the new one, then draw. Blanks may also wipe
      // neighbours the item passes over; the replay after the move brings them back.
      EraseFormItem(item, dictionary_);
      item.X = static_cast<std::uint8_t>(cursor_.X);
      item.Y = static_cast<std::uint8_t>(cursor_.Y);
      DrawFormToken(item, dictionary_);
    });
    MakeFormTokenSafe(item);  // a corner moved past the other one: the box in order again
    Redraw();
  }

  void AddBox(bool filled) {
    FormToken box;
    if (filled) box.Text = "FILL";
    // Listed at once with kind 0; the corners and the kind are filled in after both corners have
    // been placed.
    const int index = tokens_.Append(box);
    ShowOnBottomRow("Move to the top-left co-ordinates of the box, then press [RETURN].");
    PlaceFormCursor(cursor_);
    // Copied, because placing the second corner moves the same cursor.
    const FormCursor first = cursor_;
    ShowOnBottomRow("Move to the lower-right co-ordinates of the box, then press [RETURN].");
    PlaceFormCursor(cursor_);
    FormToken& placed = tokens_[index];
    // The corners may be given in either order: (30,10) and then (12,4) become left 12, top 4,
    // right 30, bottom 10.
    placed.X = static_cast<std::uint8_t>(std::min(first.X, cursor_.X));
    placed.Y = static_cast<std::uint8_t>(std::min(first.Y, cursor_.Y));
    placed.Third = static_cast<std::uint8_t>(std::max(first.X, cursor_.X));
    placed.Fourth = static_cast<std::uint8_t>(std::max(first.Y, cursor_.Y));
    placed.Kind = FormBox;
    Redraw();
  }

  void ShowFieldName() {
    const int index = TokenAtCursor(IsDataField);
    if (index < 0) return;
    ShowOnBottomRow(tokens_[index].Text.View());
    bool extended = false;
    // The key only dismisses the name; it is not carried out as a command.
    ReadKeyExt(extended);
    ClearBottomRow();
  }

  FormTokenList& tokens_;
  const DataDictionary& dictionary_;
  std::uint8_t userData_;
  DesignRescue& rescue_;
  FormCursor cursor_;
};

}  // namespace

void FormExcelerator(const ModuleRecord& module, const DesignBlock& design, std::uint8_t userData) {
  const std::string tokenFile = TokenFileName(module);
  bool whole = true;
  FormTokenList tokens(ReadFormTokenFile(tokenFile, &whole));
  // Has to precede the write below, which puts only the tokens that could be read into the file.
  if (!whole) KeepDamagedTokenFile(tokenFile);
  DesignRescue rescue(tokenFile, "form");
  const bool filled = FormPainter(tokens, design.DataDictionary, userData, rescue).Run();
  // The painter hands over its tokens only at the top of its loop, so its last command, such as
  // the one that placed token 200, is not yet in the rescue. Done before the write, so that an
  // error there still finds the finished form.
  rescue.KeepRecords(tokens.Tokens());
  WriteFormTokenFile(tokenFile, tokens.Tokens());
  if (filled) {
    // Said before the designer closes, so that the full form is no surprise.
    ShowOnBottomRow("THE FORM IS FULL: ITS " + std::to_string(MaxFormTokens) + " ITEMS WERE SAVED.");
    Crt().Delay(FullFormPause);
  }
}

}  // namespace kovra

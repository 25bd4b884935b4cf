/*
 * Replays form tokens on the console and blanks out single items again. RedrawForm resets the
 * colours and the screen, then passes the tokens in list order to DrawFormToken, so a colour or
 * clear token affects what is drawn around it. EraseFormItem works out the same extent as the
 * drawing code, and must be called while the token still holds its old position.
 */
#include "designers/form_drawing.h"

#include <algorithm>
#include <string>

#include "common/console.h"
#include "designers/field_placeholder.h"
#include "shell/boxes.h"

namespace kovra {
namespace {

bool IsFilledBox(const FormToken& token) { return token.Text == "FILL"; }

std::string PlaceholderOf(const FormToken& token, const DataDictionary& dictionary) {
  return FieldPlaceholder(DictionaryFieldAt(dictionary, token.FieldDictionary(), token.FieldRow()),
                          PlaceholderStyle::Form);
}

// The corners of a box left to right and top to bottom: a corner being
// moved may pass the other one.
struct BoxCorners {
  int Left, Top, Right, Bottom;
};

BoxCorners CornersOf(const FormToken& box) {
  return {std::min<int>(box.X, box.Right()), std::min<int>(box.Y, box.Bottom()), std::max<int>(box.X, box.Right()),
          std::max<int>(box.Y, box.Bottom())};
}

void DrawBox(const FormToken& box) {
  const BoxCorners c = CornersOf(box);
  DrawDoubleBox(c.Left, c.Top, c.Right, c.Bottom);
  // With Left 10 and Right 11 there is no column between the sides. Returning here also keeps the
  // width below from going negative and turning into a huge size.
  if (!IsFilledBox(box) || c.Right <= c.Left + 1) return;
  const std::string blanks(static_cast<std::size_t>(c.Right - c.Left - 1), ' ');
  for (int row = c.Top + 1; row < c.Bottom; ++row) Crt().WriteAt(c.Left + 1, row, blanks);
}

}  // namespace

void DrawFormToken(const FormToken& token, const DataDictionary& dictionary) {
  Console& crt = Crt();
  // DataField decides before Kind, so a field token is drawn as its placeholder whatever its Kind
  // byte holds.
  if (token.DataField != 0) {
    crt.WriteAt(token.X, token.Y, PlaceholderOf(token, dictionary));
    return;
  }
  switch (token.Kind) {
    case FormClearWindow:
      crt.ClrScr();
      break;
    case FormTextColour:
      crt.TextColor(token.Colour());
      break;
    case FormBackgroundColour:
      crt.TextBackground(token.Colour());
      break;
    case FormText:
      crt.WriteAt(token.X, token.Y, token.Text.View());
      break;
    case FormBox:
      DrawBox(token);
      break;
    default:
      break;
  }
}

void EraseFormItem(const FormToken& token, const DataDictionary& dictionary) {
  Console& crt = Crt();
  if (token.DataField != 0) {
    // The width comes from building the placeholder again, so the blanks cover it exactly as long
    // as the token's dictionary and row are unchanged.
    crt.WriteAt(token.X, token.Y, std::string(PlaceholderOf(token, dictionary).size(), ' '));
  } else if (token.Kind == FormText) {
    crt.WriteAt(token.X, token.Y, std::string(token.Text.Length(), ' '));
  } else if (token.Kind == FormBox) {
    // A box narrower than two columns still draws its two corners.
    const BoxCorners c = CornersOf(token);
    // Both side columns count: Left 10 and Right 14 need 5 blanks, while Left and Right both 10
    // still need 2.
    const std::string blanks(static_cast<std::size_t>(std::max(c.Right, c.Left + 1) - c.Left + 1), ' ');
    for (int row = c.Top; row <= c.Bottom; ++row) crt.WriteAt(c.Left, row, blanks);
  }
}

void RedrawForm(std::span<const FormToken> tokens, const DataDictionary& dictionary) {
  Console& crt = Crt();
  // Colour tokens leave their colours set in the console, so each replay must start from fixed
  // ones. Otherwise items ahead of the first colour token would take the last colours used.
  crt.TextColor(7);
  crt.TextBackground(0);
  crt.ClrScr();
  for (const FormToken& token : tokens) DrawFormToken(token, dictionary);
}

}  // namespace kovra

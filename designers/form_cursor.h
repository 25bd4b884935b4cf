#pragma once
#include <cstdint>
#include <functional>

namespace kovra {

// Where the next item of the form goes: column 1..80, row 1..23 (rows 24
// and 25 belong to the status line and the prompts).
struct FormCursor {
  int X = 1;
  int Y = 1;
};

// The code of the Tab key, a plain key among the extended cursor keys.
inline constexpr std::uint8_t TabKey = 9;

// Moves the cursor by the cursor key with this code (a scan code, or Tab)
// and keeps it on the form; false, the cursor unmoved, for any other code.
bool MoveFormCursor(FormCursor& cursor, std::uint8_t code);

// A click on a cell of the form (rows 1..23) puts the cursor there; false,
// the cursor unmoved, for a click on the status rows.
bool ClickFormCursor(FormCursor& cursor, int column, int row);

// "Co-ords= (X,Y)." at column 1 of row 24.
void ShowFormCoordinates(const FormCursor& cursor);

// Places the cursor with the cursor keys until Enter. Keys are taken by
// their code alone, so a plain character whose code is a cursor key's scan
// code ("H" is Up) moves the cursor as well, and so does a click on the
// form. `moved` runs after every move.
void PlaceFormCursor(FormCursor& cursor, const std::function<void()>& moved = {});

}  // namespace kovra

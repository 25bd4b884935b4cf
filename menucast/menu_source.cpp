/*
 * Writes a Pascal menu program as text, with the numbers that depend on the items worked out here
 * and put into otherwise fixed lines. GenerateMenuSource passes one CrLfText through three
 * writers, which append the item array, the procedure that uses it and the program that calls the
 * procedure. The menu must hold at least one item, because the writers use the count minus one as
 * the last index.
 */
#include "menucast/menu_source.h"

#include "tools_common/crlf_text.h"
#include "tools_common/pascal_text.h"

namespace kovra {

namespace {

constexpr std::size_t kScreenColumns = 80;
constexpr std::size_t kScreenRows = 25;

std::string Number(std::size_t value) { return std::to_string(value); }

void WriteItemArray(CrLfText& source, const MenuItems& menu) {
  const std::size_t last = menu.Items.size() - 1;
  // Two more than the widest item, for the blank written on each side of the text: a Width of 10
  // gives STRING[12].
  source.Line("CONST  MenuItem : ARRAY[0.." + Number(last) + "] OF STRING[" + Number(menu.Width + 2) + "] =");
  for (std::size_t k = 0; k <= last; ++k) {
    const std::string opening = k == 0 ? "      (" : "       ";
    const std::string closing = k == last ? ");" : ",";
    source.Line(opening + "' " + EscapeForPascalString(menu.Items[k]) + " '" + closing);
  }
  source.Line("");
}

void WriteGiveMenu(CrLfText& source, const MenuItems& menu) {
  const std::size_t count = menu.Items.size();
  const std::size_t last = count - 1;
  // Centres the menu on the screen, counting from 1 as GoToXY does. A Width of 10 gives column 36,
  // and 5 items give row 11, so they fill rows 11 to 15. The subtractions are unsigned, so Width
  // may be at most 80 and the count at most 25.
  const std::size_t column = (kScreenColumns - menu.Width) / 2 + 1;
  const std::size_t row = (kScreenRows - count) / 2 + 1;

  source.Lines({"{ This procedure assigns the menu choice to TmpInt. }", "PROCEDURE GiveMenu(VAR TmpInt:Byte);",
                "VAR TmpOld,Lines : Byte;", "    TmpChr : Char;", "", "  PROCEDURE MenuLine(Item : Byte);", "  BEGIN"});
  source.Line("    GoToXY(" + Number(column) + ", " + Number(row) + " + Item);");
  // The generated procedure guards its index, because the starting choice comes from GiveMenu's
  // caller and may lie outside the array.
  source.Line("    IF Item IN [0.." + Number(last) + "] THEN");
  source.Lines({"      Write(MenuItem[item]);", "  END;", "", "BEGIN", "  TmpOld := TmpInt;", "  TextColor(15);"});
  source.Line("  FOR Lines := 0 TO " + Number(last) + " DO");
  // MenuLine writes in the current colours, so the same call draws the bar or wipes it. ReadKey
  // gives 0 first for a cursor key and its scan code on the next call. TmpOld is saved before the
  // CASE changes TmpInt, which is how the next pass of the loop knows that the bar must move.
  source.Lines({"    MenuLine(Lines);",
                "  TextColor(0);",
                "  TextBackground(7);",
                "  MenuLine(TmpInt);",
                "  GoToXY(27,22);",
                "  Write(' Select With Cursor Keys ');",
                "  GoToXY(1,24);",
                "  Write('  ',#25#26,': Next      ',#24#27,': Previous    Home: First     End: "
                "Last  <ENTER> to Accept  ');",
                "  TextColor(15);",
                "  TextBackground(0);",
                "  REPEAT",
                "    { If new choice, move animated bar on menu. }",
                "    IF TmpInt <> TmpOld THEN",
                "    BEGIN",
                "      Sound(4700);",
                "      MenuLine(TmpOld);",
                "      TextColor(0);",
                "      TextBackground(7);",
                "      Sound(5900);",
                "      MenuLine(TmpInt);",
                "      TextColor(15);",
                "      TextBackground(0);",
                "      NoSound;",
                "    END;",
                "    GoToXY(79,24);",
                "    TmpChr := ReadKey;",
                "    IF Ord(TmpChr) = 0 THEN",
                "    BEGIN",
                "      TmpChr := ReadKey;",
                "      TmpOld := TmpInt;",
                "      CASE TmpChr OF",
                "       'G' : TmpInt := 0;"});
  source.Line("       'O' : TmpInt := " + Number(last) + ";");
  // Adding the last index is one step back modulo the count, without going below zero in a Byte.
  // With 5 items, 0 becomes (0 + 4) MOD 5 = 4, and from 4 the step forward gives 5 MOD 5 = 0.
  source.Line("       'H','K' : TmpInt := (TmpInt + " + Number(last) + ") MOD " + Number(count) + ";");
  source.Line("       'P','M' : TmpInt := Succ(TmpInt) MOD " + Number(count) + ";");
  source.Lines({"      END", "    END;", "  UNTIL TmpChr IN[#10,#13];", "END;", ""});
}

void WriteDummyProgram(CrLfText& source, const MenuItems& menu) {
  source.Lines({"{ Dummy main program for testing the menu }", "VAR Choice : BYTE;", "", "BEGIN", "  Choice := 0;",
                "  REPEAT", "    ClrScr;"});
  // The CASE goes on the line of the call, as the template has always had it.
  source.Part("    GiveMenu(Choice);");
  source.Line("    CASE Choice OF");
  for (std::size_t k = 0; k < menu.Items.size(); ++k) {
    // The item's text stands inside a Pascal comment here, so it needs another escape than in the
    // array: a closing brace would end the comment early.
    source.Line("      " + Number(k) + ": { " + EscapeForPascalComment(menu.Items[k]) + " } ;");
  }
  // Choosing the first item, number 0, ends the test program.
  source.Lines({"    END;", "", "  UNTIL Choice = 0;", "  ClrScr", "END."});
}

}  // namespace

// The order matters to Pascal: the Uses clause has to come before the declarations, and MenuItem
// and GiveMenu must be declared before they are used.
std::string GenerateMenuSource(const MenuItems& menu) {
  CrLfText source;
  source.Lines({"{ Required for using cursor keys }", "Uses CRT;", "", "{ Menu Items from which to choose. }"});
  WriteItemArray(source, menu);
  WriteGiveMenu(source, menu);
  WriteDummyProgram(source, menu);
  return source.Text();
}

}  // namespace kovra

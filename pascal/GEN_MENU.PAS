{ GEN_MENU: the menu window of the generated menus, drawn and read as the
  workbench draws and reads its own: a framed window in the middle of the
  cleared screen with the title, the items after their hot keys, the
  description of the item under the pointer and the footer; the date and
  time on row 1 and the free space of the drive on row 24. A menu is one
  record of PROMENUS.DBF. }
UNIT GEN_MENU;

INTERFACE

TYPE
  STRING60 = STRING[60];
  { The 1356-byte menu record of PROMENUS.DBF, byte for byte. }
  MENU_REC = PACKED RECORD
    FOREGROUND: BYTE;
    BACKGROUND: BYTE;
    ITEM_COUNT: BYTE;
    WIDTH: BYTE;
    HOT_KEYS: PACKED ARRAY[1..10] OF CHAR;
    ITEMS: ARRAY[1..10] OF STRING60;
    DESCRIPTIONS: ARRAY[1..10] OF STRING60;
    TITLE: STRING60;
    FOOTER: STRING60;
  END;

{ Sets the menu's colours, clears the screen and draws the window. }
PROCEDURE DISPLAY_MENU(CONST MENU: MENU_REC);
{ Row 1: the date and the time, in the screen's colours swapped. }
PROCEDURE DISPLAY_TIME_DATE;
{ Row 24: free and total bytes of the current drive, centred, in the
  screen's colours swapped. }
PROCEDURE DISPLAY_SYSTEM_STATS;
{ Lets the user move the pointer with Up and Down or press a hot key; Enter
  takes the item under the pointer, Escape the last item. CHOICE is the hot
  key of the item chosen. }
PROCEDURE GET_MENU_RESPONCE(CONST MENU: MENU_REC; VAR CHOICE: CHAR);

IMPLEMENTATION

USES CRT, DOS;

CONST
  DAY_NAMES: ARRAY[0..6] OF STRING[9] =
    ('Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday');

{$IF SIZEOF(MENU_REC) <> 1356}
  {$ERROR MENU_REC must be the 1356 bytes of a PROMENUS.DBF record}
{$ENDIF}

{ The number of items a record really has, kept within 1..10. }
FUNCTION ITEM_COUNT_OF(CONST MENU: MENU_REC): INTEGER;
BEGIN
  IF MENU.ITEM_COUNT < 1 THEN ITEM_COUNT_OF := 1
  ELSE IF MENU.ITEM_COUNT > 10 THEN ITEM_COUNT_OF := 10
  ELSE ITEM_COUNT_OF := MENU.ITEM_COUNT;
END;

{ The inner width of the frame, which the 80 columns limit. }
FUNCTION WIDTH_OF(CONST MENU: MENU_REC): INTEGER;
BEGIN
  IF MENU.WIDTH > 73 THEN WIDTH_OF := 73 ELSE WIDTH_OF := MENU.WIDTH;
END;

{ The column two to the left of the items. }
FUNCTION ITEM_COLUMN(CONST MENU: MENU_REC): INTEGER;
BEGIN
  ITEM_COLUMN := 41 - WIDTH_OF(MENU) DIV 2;
END;

{ A text of the record as it can be: a damaged length byte never makes
  more than its 60 characters. }
FUNCTION TEXT_OF(CONST FIELD: STRING60): STRING;
BEGIN
  TEXT_OF := COPY(FIELD, 1, 60);
END;

FUNCTION RUN(COUNT: INTEGER; CH: CHAR): STRING;
VAR TEXT: STRING;
BEGIN
  IF COUNT < 0 THEN COUNT := 0;
  IF COUNT > 255 THEN COUNT := 255;
  TEXT[0] := CHR(COUNT);
  FILLCHAR(TEXT[1], COUNT, CH);
  RUN := TEXT;
END;

PROCEDURE WRITE_AT(COLUMN, ROW: INTEGER; CONST TEXT: STRING);
BEGIN
  IF (COLUMN < 1) OR (COLUMN > 80) OR (ROW < 1) OR (ROW > 25) THEN EXIT;
  GOTOXY(COLUMN, ROW);
  WRITE(TEXT);
END;

PROCEDURE DRAW_FRAME(ROWS, WIDTH: INTEGER);
CONST TOP = 5;
VAR LEFT, ROW: INTEGER;
BEGIN
  IF ROWS > 20 THEN ROWS := 20;
  IF WIDTH < 0 THEN WIDTH := 0;
  IF WIDTH > 73 THEN WIDTH := 73;
  LEFT := 40 - WIDTH DIV 2 - 3;
  IF LEFT < 1 THEN LEFT := 1;
  WRITE_AT(LEFT, TOP, ' ' + #218 + RUN(WIDTH + 2, #196) + #191 + ' ');
  WRITE_AT(LEFT, 7, RUN(WIDTH + 4, #220));
  FOR ROW := 6 TO TOP + ROWS + 4 DO
  BEGIN
    WRITE_AT(LEFT, ROW, ' ' + #179 + ' ');
    WRITE_AT(LEFT + WIDTH + 3, ROW, ' ' + #179 + ' ');
  END;
  WRITE_AT(LEFT, TOP + ROWS + 1, ' ' + #179 + ' ' + RUN(WIDTH, #205) + ' ' + #179 + ' ');
  WRITE_AT(LEFT, TOP + ROWS + 3, ' ' + #179 + ' ' + RUN(WIDTH, #205) + ' ' + #179 + ' ');
  WRITE_AT(LEFT, TOP + ROWS + 5, ' ' + #192 + RUN(WIDTH + 2, #196) + #217 + ' ');
END;

PROCEDURE DISPLAY_MENU(CONST MENU: MENU_REC);
VAR COUNT, X0, I: INTEGER;
BEGIN
  COUNT := ITEM_COUNT_OF(MENU);
  X0 := ITEM_COLUMN(MENU);
  TEXTCOLOR(MENU.FOREGROUND);
  TEXTBACKGROUND(MENU.BACKGROUND);
  CLRSCR;
  DRAW_FRAME(COUNT + 3, WIDTH_OF(MENU));
  WRITE_AT(41 - LENGTH(TEXT_OF(MENU.TITLE)) DIV 2, 6, TEXT_OF(MENU.TITLE));
  FOR I := 1 TO COUNT DO
    WRITE_AT(X0 + 2, 8 + I, MENU.HOT_KEYS[I] + ' - ' + TEXT_OF(MENU.ITEMS[I]));
  WRITE_AT(X0 + 2, COUNT + 12, TEXT_OF(MENU.FOOTER));
END;

{ Runs in the current colours swapped, as the workbench's status lines. }
PROCEDURE SWAP_COLOURS(VAR SAVED: BYTE);
BEGIN
  SAVED := TEXTATTR;
  TEXTCOLOR((SAVED SHR 4) AND 7);
  TEXTBACKGROUND(SAVED AND 7);
END;

FUNCTION TWO_DIGITS(VALUE: WORD): STRING;
VAR TEXT: STRING;
BEGIN
  STR(VALUE, TEXT);
  IF LENGTH(TEXT) < 2 THEN TEXT := '0' + TEXT;
  TWO_DIGITS := TEXT;
END;

FUNCTION NUMBER_TEXT(VALUE: LONGINT): STRING;
VAR TEXT: STRING;
BEGIN
  STR(VALUE, TEXT);
  NUMBER_TEXT := TEXT;
END;

PROCEDURE DISPLAY_TIME_DATE;
VAR YEAR, MONTH, DAY, DAY_OF_WEEK, HOUR, MINUTE, SECOND, HUNDREDTHS: WORD;
    SAVED: BYTE;
BEGIN
  GETDATE(YEAR, MONTH, DAY, DAY_OF_WEEK);
  GETTIME(HOUR, MINUTE, SECOND, HUNDREDTHS);
  SWAP_COLOURS(SAVED);
  GOTOXY(1, 1);
  CLREOL;
  WRITE_AT(2, 1, 'DATE: ' + DAY_NAMES[DAY_OF_WEEK MOD 7] + ', ' + NUMBER_TEXT(MONTH) + '/' +
           NUMBER_TEXT(DAY) + '/' + NUMBER_TEXT(YEAR));
  WRITE_AT(66, 1, 'TIME: ' + TWO_DIGITS(HOUR) + ':' + TWO_DIGITS(MINUTE) + ':' + TWO_DIGITS(SECOND));
  TEXTATTR := SAVED;
END;

PROCEDURE DISPLAY_SYSTEM_STATS;
VAR LINE, FREE_TEXT, TOTAL_TEXT: STRING;
    COLUMN: INTEGER;
    SAVED: BYTE;
BEGIN
  STR(DISKFREE(0), FREE_TEXT);
  STR(DISKSIZE(0), TOTAL_TEXT);
  LINE := FREE_TEXT + ' bytes free remaining on current drive of ' + TOTAL_TEXT;
  IF LENGTH(LINE) > 79 THEN LINE[0] := #79;
  COLUMN := 40 - LENGTH(LINE) DIV 2;
  IF COLUMN < 1 THEN COLUMN := 1;
  SWAP_COLOURS(SAVED);
  GOTOXY(1, 24);
  CLREOL;
  WRITE_AT(COLUMN, 24, LINE);
  TEXTATTR := SAVED;
END;

PROCEDURE GET_MENU_RESPONCE(CONST MENU: MENU_REC; VAR CHOICE: CHAR);
CONST ENTER = #13;
      ESCAPE = #27;
      UP = 'H';
      DOWN = 'P';
VAR COUNT, X0, CURRENT, I: INTEGER;
    KEY: CHAR;
    EXTENDED: BOOLEAN;
BEGIN
  COUNT := ITEM_COUNT_OF(MENU);
  X0 := ITEM_COLUMN(MENU);
  CURRENT := 1;
  WHILE TRUE DO
  BEGIN
    WRITE_AT(X0 + 2, COUNT + 10, TEXT_OF(MENU.DESCRIPTIONS[CURRENT]));
    WRITE_AT(X0 + 4, 8 + CURRENT, #26);
    KEY := UPCASE(READKEY);
    EXTENDED := KEY = #0;
    IF EXTENDED THEN KEY := UPCASE(READKEY);
    IF EXTENDED THEN
    BEGIN
      IF (KEY = UP) OR (KEY = DOWN) THEN
      BEGIN
        WRITE_AT(X0 + 4, 8 + CURRENT, '-');
        IF KEY = UP THEN DEC(CURRENT) ELSE INC(CURRENT);
        IF CURRENT < 1 THEN CURRENT := COUNT;
        IF CURRENT > COUNT THEN CURRENT := 1;
      END;
    END
    ELSE
    BEGIN
      IF KEY = ENTER THEN KEY := MENU.HOT_KEYS[CURRENT];
      FOR I := 1 TO COUNT DO
        IF KEY = MENU.HOT_KEYS[I] THEN
        BEGIN
          CHOICE := KEY;
          EXIT;
        END;
      IF KEY = ESCAPE THEN
      BEGIN
        CHOICE := MENU.HOT_KEYS[COUNT];
        EXIT;
      END;
    END;
  END;
END;

END.

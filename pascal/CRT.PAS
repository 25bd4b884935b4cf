{ CRT: the screen and the keyboard of a generated system, on a terminal.

  The generated units are written for an 80 x 25 colour text screen whose
  characters are code page 437 bytes, and for a keyboard that gives a zero
  and a scan code for the extended keys. This unit takes the place of the
  compiler's own CRT so that they run unchanged in today's terminals:

  - the program draws into a screen of 2000 cells, each a code page 437
    byte and a colour attribute; what changed is sent to the terminal,
    each byte as its Unicode glyph in UTF-8, when the program waits for a
    key or a delay, and at least every few hundredths of a second while it
    writes. Bytes of the program's texts or data files never reach the
    terminal as control sequences;
  - the terminal's key sequences (xterm, tmux, rxvt and the Linux console,
    the keypad in either mode) are read as the workbench reads them, from
    the same table, and typed UTF-8 characters become their code page 437
    byte;
  - the program runs in the terminal's alternate screen, with its own
    terminal settings; the terminal is given back as it was when the
    program ends, also by a run-time error, a Ctrl-C with CheckBreak on
    (exit code 255, as Ctrl-Break ended it) or a signal.

  The interface is the one Turbo Pascal's CRT has. }
UNIT CRT;

{$MODE FPC}
{$H-}

INTERFACE

CONST
  BW40 = 0;
  CO40 = 1;
  BW80 = 2;
  CO80 = 3;
  MONO = 7;
  FONT8X8 = 256;
  C40 = CO40;
  C80 = CO80;

  BLACK = 0;
  BLUE = 1;
  GREEN = 2;
  CYAN = 3;
  RED = 4;
  MAGENTA = 5;
  BROWN = 6;
  LIGHTGRAY = 7;
  DARKGRAY = 8;
  LIGHTBLUE = 9;
  LIGHTGREEN = 10;
  LIGHTCYAN = 11;
  LIGHTRED = 12;
  LIGHTMAGENTA = 13;
  YELLOW = 14;
  WHITE = 15;
  BLINK = 128;

VAR
  CHECKBREAK: BOOLEAN;
  CHECKEOF: BOOLEAN;
  DIRECTVIDEO: BOOLEAN;
  CHECKSNOW: BOOLEAN;
  LASTMODE: WORD;
  TEXTATTR: BYTE;
  WINDMIN: WORD;
  WINDMAX: WORD;

PROCEDURE ASSIGNCRT(VAR F: TEXT);
FUNCTION KEYPRESSED: BOOLEAN;
FUNCTION READKEY: CHAR;
PROCEDURE TEXTMODE(MODE: INTEGER);
PROCEDURE WINDOW(X1, Y1, X2, Y2: BYTE);
PROCEDURE GOTOXY(X, Y: BYTE);
FUNCTION WHEREX: BYTE;
FUNCTION WHEREY: BYTE;
PROCEDURE CLRSCR;
PROCEDURE CLREOL;
PROCEDURE INSLINE;
PROCEDURE DELLINE;
PROCEDURE TEXTCOLOR(COLOR: BYTE);
PROCEDURE TEXTBACKGROUND(COLOR: BYTE);
PROCEDURE LOWVIDEO;
PROCEDURE HIGHVIDEO;
PROCEDURE NORMVIDEO;
PROCEDURE DELAY(MS: WORD);
PROCEDURE SOUND(HZ: WORD);
PROCEDURE NOSOUND;

IMPLEMENTATION

USES BASEUNIX, UNIX, LINUX, TERMIO, SYSCALL, DOS;

TYPE
  TKEY_SEQUENCE = RECORD
    TEXT: STRING[10];
    FIRST, SECOND: BYTE;
  END;

{ GLYPHS: the Unicode character each code page 437 byte shows.
  KEY_SEQUENCES: what a terminal sends for a key, with the key's codes (a
  character, or 0 and a scan code), and the single characters that read
  as another code. FATAL_SIGNALS: the signals whose default action ends
  the program, the real-time ones included. Made by the build from the
  workbench's own tables. }
{$I CRTTABLE.INC}

CONST
  COLUMNS = 80;
  ROWS = 25;
  CELL_COUNT = COLUMNS * ROWS;
  NORMAL_ATTR = 7;
  ESC = #27;
  { How long the rest of a key's sequence may take to arrive: a lone Esc
    is known when nothing follows within it. }
  ESCAPE_WAIT_MS = 25;
  { While the program writes without waiting, the screen is sent at most
    this often. }
  PRESENT_EVERY_MS = 40;
  { The longest escape sequence read; a longer one is not a key. }
  LONGEST_SEQUENCE = 32;
  { Ctrl-C ends the program as Ctrl-Break did, with this exit code. }
  BREAK_EXIT_CODE = 255;
  { Colour numbers of the text mode as terminal colour numbers. }
  ANSI_COLOUR: ARRAY[0..7] OF CHAR = ('0', '4', '2', '6', '1', '5', '3', '7');
  ENTER_FULL_SCREEN = ESC + '[?1049h' + ESC + '[?25h';
  LEAVE_FULL_SCREEN = ESC + '[0m' + ESC + '[?25h' + ESC + '[?1049l';

TYPE
  TCELL = PACKED RECORD
    CH, ATTR: BYTE;
  END;
  TSCREEN = ARRAY[0..CELL_COUNT - 1] OF TCELL;

VAR
  CELLS: TSCREEN;           { what the program has drawn }
  SHOWN: TSCREEN;           { what the terminal shows }
  SHOWN_VALID: BOOLEAN;     { FALSE: the terminal is to be drawn anew }
  CURSOR_X, CURSOR_Y: INTEGER;  { 0-based, on the whole screen }
  START_ATTR: BYTE;

  FULL_SCREEN: BOOLEAN;     { standard output is a terminal drawn on }
  OUTPUT_GONE: BOOLEAN;     { the terminal can no longer be written }
  INPUT_RAW: BOOLEAN;       { standard input is a terminal in raw mode }
  SAVED_SETTINGS: TERMIOS;
  RAW_SETTINGS: TERMIOS;
  TERMINAL_COLUMNS, TERMINAL_ROWS: INTEGER;
  PEN: INTEGER;             { the attribute the terminal writes with; -1 unknown }
  REQUEST_SHOWN: BOOLEAN;   { the request to enlarge the terminal is up }
  LAST_PRESENT_MS: INT64;

  { Set by the signal handlers, taken up by the next drawing. }
  SIZE_CHANGED: LONGINT;
  SIZES_TAKEN: LONGINT;     { new sizes the drawing has taken up }

  OUT_BUFFER: ARRAY[0..16383] OF CHAR;
  OUT_LENGTH: INTEGER;

  { Codes decoded and not yet read, and characters read back into the
    input by the decoder. }
  KEY_QUEUE: ARRAY[0..255] OF CHAR;
  KEY_HEAD, KEY_TAIL: INTEGER;
  RAW_INPUT: ARRAY[0..1023] OF CHAR;
  RAW_HEAD, RAW_TAIL: INTEGER;
  READ_BACK: STRING;

  SAVED_EXIT_PROC: POINTER;

  { In test runs, the socket the harness listens on for key waits; -1 in
    every run of a user. }
  KEY_WAIT_SOCKET: LONGINT;

{ --- Terminal output -------------------------------------------------- }

FUNCTION NOW_MS: INT64;
VAR TIME: TTIMESPEC;
BEGIN
  CLOCK_GETTIME(CLOCK_MONOTONIC, @TIME);
  NOW_MS := INT64(TIME.TV_SEC) * 1000 + TIME.TV_NSEC DIV 1000000;
END;

{ Writes all of DATA to standard output, or notes that the terminal is
  gone. }
PROCEDURE WRITE_OUT(CONST DATA; LENGTH: INTEGER);
VAR DONE, WRITTEN: INTEGER;
    BYTES: PCHAR;
BEGIN
  BYTES := @DATA;
  DONE := 0;
  WHILE (DONE < LENGTH) AND NOT OUTPUT_GONE DO
  BEGIN
    WRITTEN := FPWRITE(1, @BYTES[DONE], LENGTH - DONE);
    IF WRITTEN > 0 THEN
      INC(DONE, WRITTEN)
    ELSE IF (WRITTEN < 0) AND (FPGETERRNO = ESYSEINTR) THEN
      CONTINUE
    ELSE
      OUTPUT_GONE := TRUE;
  END;
END;

PROCEDURE FLUSH_OUT;
BEGIN
  IF OUT_LENGTH > 0 THEN WRITE_OUT(OUT_BUFFER, OUT_LENGTH);
  OUT_LENGTH := 0;
END;

PROCEDURE EMIT(CONST PART: STRING);
BEGIN
  IF OUT_LENGTH + LENGTH(PART) > SIZEOF(OUT_BUFFER) THEN FLUSH_OUT;
  MOVE(PART[1], OUT_BUFFER[OUT_LENGTH], LENGTH(PART));
  INC(OUT_LENGTH, LENGTH(PART));
END;

FUNCTION NUMBER_TEXT(VALUE: LONGINT): STRING;
VAR DIGITS: STRING;
BEGIN
  STR(VALUE, DIGITS);
  NUMBER_TEXT := DIGITS;
END;

{ The glyph of a code page 437 byte in UTF-8. }
FUNCTION GLYPH_TEXT(CH: BYTE): STRING;
VAR CODE: LONGINT;
BEGIN
  CODE := GLYPHS[CH];
  IF CODE < $80 THEN
    GLYPH_TEXT := CHR(CODE)
  ELSE IF CODE < $800 THEN
    GLYPH_TEXT := CHR($C0 OR (CODE SHR 6)) + CHR($80 OR (CODE AND $3F))
  ELSE
    GLYPH_TEXT := CHR($E0 OR (CODE SHR 12)) + CHR($80 OR ((CODE SHR 6) AND $3F)) +
                  CHR($80 OR (CODE AND $3F));
END;

{ The terminal's colours for a text-mode attribute: the sixteen text
  colours, the eight backgrounds and the blink bit. }
FUNCTION COLOURS_TEXT(ATTR: BYTE): STRING;
VAR SEQUENCE: STRING;
BEGIN
  IF ATTR AND 8 <> 0 THEN SEQUENCE := ESC + '[0;9' ELSE SEQUENCE := ESC + '[0;3';
  SEQUENCE := SEQUENCE + ANSI_COLOUR[ATTR AND 7] + ';4' + ANSI_COLOUR[(ATTR SHR 4) AND 7];
  IF ATTR AND $80 <> 0 THEN SEQUENCE := SEQUENCE + ';5';
  COLOURS_TEXT := SEQUENCE + 'm';
END;

PROCEDURE EMIT_PLACE(COLUMN, ROW: INTEGER);
BEGIN
  EMIT(ESC + '[' + NUMBER_TEXT(ROW + 1) + ';' + NUMBER_TEXT(COLUMN + 1) + 'H');
END;

PROCEDURE EMIT_PEN(ATTR: BYTE);
BEGIN
  IF PEN = ATTR THEN EXIT;
  EMIT(COLOURS_TEXT(ATTR));
  PEN := ATTR;
END;

PROCEDURE READ_TERMINAL_SIZE;
VAR SIZE: TWINSIZE;
BEGIN
  TERMINAL_COLUMNS := COLUMNS;
  TERMINAL_ROWS := ROWS;
  IF (FPIOCTL(1, TIOCGWINSZ, @SIZE) = 0) AND (SIZE.WS_COL > 0) AND (SIZE.WS_ROW > 0) THEN
  BEGIN
    TERMINAL_COLUMNS := SIZE.WS_COL;
    TERMINAL_ROWS := SIZE.WS_ROW;
  END;
END;

FUNCTION TERMINAL_LARGE_ENOUGH: BOOLEAN;
BEGIN
  TERMINAL_LARGE_ENOUGH := (TERMINAL_COLUMNS >= COLUMNS) AND (TERMINAL_ROWS >= ROWS);
END;

PROCEDURE SHOW_ENLARGE_REQUEST;
VAR REQUEST: STRING;
BEGIN
  REQUEST := 'Please enlarge the terminal to at least 80 x 25 (it is ' + NUMBER_TEXT(TERMINAL_COLUMNS) +
             ' x ' + NUMBER_TEXT(TERMINAL_ROWS) + ').';
  IF LENGTH(REQUEST) > TERMINAL_COLUMNS THEN REQUEST[0] := CHR(TERMINAL_COLUMNS);
  EMIT(ESC + '[0m' + ESC + '[H' + ESC + '[2J' + REQUEST);
  PEN := -1;
  SHOWN_VALID := FALSE;
  REQUEST_SHOWN := TRUE;
END;

{ A screen drawn anew starts from a screen cleared in the colours of its
  first cell, which most screens are filled with. }
PROCEDURE START_NEW_FRAME;
VAR I: INTEGER;
BEGIN
  EMIT_PEN(CELLS[0].ATTR);
  EMIT(ESC + '[H' + ESC + '[2J');
  FOR I := 0 TO CELL_COUNT - 1 DO
  BEGIN
    SHOWN[I].CH := 32;
    SHOWN[I].ATTR := CELLS[0].ATTR;
  END;
  SHOWN_VALID := TRUE;
END;

{ Sends what changed since the last time, and puts the terminal's cursor
  where the program's is. }
PROCEDURE PRESENT;
VAR I, COLUMN, ROW, AT_COLUMN, AT_ROW: INTEGER;
BEGIN
  LAST_PRESENT_MS := NOW_MS;
  IF NOT FULL_SCREEN OR OUTPUT_GONE THEN EXIT;
  IF SIZE_CHANGED <> 0 THEN
  BEGIN
    SIZE_CHANGED := 0;
    INC(SIZES_TAKEN);
    READ_TERMINAL_SIZE;
    SHOWN_VALID := FALSE;
    REQUEST_SHOWN := FALSE;
  END;
  IF NOT TERMINAL_LARGE_ENOUGH THEN
  BEGIN
    IF NOT REQUEST_SHOWN THEN SHOW_ENLARGE_REQUEST;
    FLUSH_OUT;
    EXIT;
  END;
  IF NOT SHOWN_VALID THEN START_NEW_FRAME;
  AT_COLUMN := -1;
  AT_ROW := -1;
  FOR I := 0 TO CELL_COUNT - 1 DO
    IF (CELLS[I].CH <> SHOWN[I].CH) OR (CELLS[I].ATTR <> SHOWN[I].ATTR) THEN
    BEGIN
      COLUMN := I MOD COLUMNS;
      ROW := I DIV COLUMNS;
      IF (COLUMN <> AT_COLUMN) OR (ROW <> AT_ROW) THEN EMIT_PLACE(COLUMN, ROW);
      EMIT_PEN(CELLS[I].ATTR);
      EMIT(GLYPH_TEXT(CELLS[I].CH));
      SHOWN[I] := CELLS[I];
      AT_ROW := ROW;
      AT_COLUMN := COLUMN + 1;
      { After the last column the terminal's cursor is not known. }
      IF AT_COLUMN >= COLUMNS THEN AT_COLUMN := -1;
    END;
  EMIT_PLACE(CURSOR_X, CURSOR_Y);
  FLUSH_OUT;
END;

{ --- Terminal settings -------------------------------------------------- }

PROCEDURE ENTER_FULL_SCREEN_MODE;
BEGIN
  IF INPUT_RAW THEN TCSETATTR(0, TCSANOW, RAW_SETTINGS);
  IF FULL_SCREEN THEN
  BEGIN
    WRITE_OUT(ENTER_FULL_SCREEN[1], LENGTH(ENTER_FULL_SCREEN));
    PEN := -1;
    SIZE_CHANGED := 1;
  END;
END;

{ Safe in a signal handler: plain writes and the terminal settings call. }
PROCEDURE LEAVE_FULL_SCREEN_MODE;
BEGIN
  IF FULL_SCREEN THEN WRITE_OUT(LEAVE_FULL_SCREEN[1], LENGTH(LEAVE_FULL_SCREEN));
  IF INPUT_RAW THEN TCSETATTR(0, TCSANOW, SAVED_SETTINGS);
END;

{ The terminal given back for good; what is written afterwards goes to
  standard output as text. }
PROCEDURE RESTORE_TERMINAL;
BEGIN
  IF FULL_SCREEN THEN FLUSH_OUT;
  LEAVE_FULL_SCREEN_MODE;
  FULL_SCREEN := FALSE;
  INPUT_RAW := FALSE;
END;

PROCEDURE ON_SIZE_CHANGE(SIGNAL: CINT); CDECL;
BEGIN
  SIZE_CHANGED := 1;
END;

{ Back from a stop: the terminal settings may have been changed meanwhile. }
PROCEDURE ON_CONTINUE(SIGNAL: CINT); CDECL;
BEGIN
  ENTER_FULL_SCREEN_MODE;
END;

PROCEDURE ON_STOP(SIGNAL: CINT); CDECL;
BEGIN
  LEAVE_FULL_SCREEN_MODE;
  FPKILL(FPGETPID, SIGSTOP);
END;

{ A signal that ends the program: the terminal is given back first, then
  the signal does what it would have done. }
PROCEDURE ON_FATAL_SIGNAL(SIGNAL: CINT); CDECL;
BEGIN
  LEAVE_FULL_SCREEN_MODE;
  FPSIGNAL(SIGNAL, SIGNALHANDLER(SIG_DFL));
  FPKILL(FPGETPID, SIGNAL);
END;

PROCEDURE CATCH(SIGNAL: CINT; HANDLER: SIGNALHANDLER);
VAR ACTION: SIGACTIONREC;
BEGIN
  FILLCHAR(ACTION, SIZEOF(ACTION), 0);
  ACTION.SA_HANDLER := SIGACTIONHANDLER(HANDLER);
  FPSIGEMPTYSET(ACTION.SA_MASK);
  FPSIGACTION(SIGNAL, @ACTION, NIL);
END;

{ Every signal that would end the program at once gives the terminal back
  first. One the run time already takes (a fault it turns into a run-time
  error, which gives the terminal back on the way out) or one ignored from
  the start is left as it is. A file grown beyond the size limit is no
  signal: the write fails, as a full disk does, with the run-time error. }
PROCEDURE CATCH_SIGNALS;
VAR I: INTEGER;
    CURRENT: SIGACTIONREC;
BEGIN
  FOR I := 1 TO FATAL_SIGNAL_COUNT DO
    IF (FPSIGACTION(FATAL_SIGNALS[I], NIL, @CURRENT) = 0) AND
       (CURRENT.SA_HANDLER = SIGACTIONHANDLER(SIG_DFL)) THEN
      CATCH(FATAL_SIGNALS[I], @ON_FATAL_SIGNAL);
  FPSIGNAL(SIGXFSZ, SIGNALHANDLER(SIG_IGN));
  CATCH(SIGWINCH, @ON_SIZE_CHANGE);
  CATCH(SIGCONT, @ON_CONTINUE);
  CATCH(SIGTSTP, @ON_STOP);
END;

PROCEDURE START_TERMINAL;
BEGIN
  INPUT_RAW := (ISATTY(0) = 1) AND (TCGETATTR(0, SAVED_SETTINGS) = 0);
  IF INPUT_RAW THEN
  BEGIN
    RAW_SETTINGS := SAVED_SETTINGS;
    WITH RAW_SETTINGS DO
    BEGIN
      C_IFLAG := C_IFLAG AND NOT (IGNBRK OR BRKINT OR PARMRK OR ISTRIP OR INLCR OR IGNCR OR ICRNL OR IXON);
      C_LFLAG := C_LFLAG AND NOT (ECHO OR ECHONL OR ICANON OR ISIG OR IEXTEN);
      C_CC[VMIN] := 1;
      C_CC[VTIME] := 0;
    END;
  END;
  FULL_SCREEN := ISATTY(1) = 1;
  IF FULL_SCREEN THEN READ_TERMINAL_SIZE;
  CATCH_SIGNALS;
  ENTER_FULL_SCREEN_MODE;
  SHOWN_VALID := FALSE;
END;

{ --- The screen ---------------------------------------------------------- }

FUNCTION WINDOW_LEFT: INTEGER;
BEGIN
  WINDOW_LEFT := LO(WINDMIN);
  IF WINDOW_LEFT > COLUMNS - 1 THEN WINDOW_LEFT := COLUMNS - 1;
END;

FUNCTION WINDOW_TOP: INTEGER;
BEGIN
  WINDOW_TOP := HI(WINDMIN);
  IF WINDOW_TOP > ROWS - 1 THEN WINDOW_TOP := ROWS - 1;
END;

FUNCTION WINDOW_RIGHT: INTEGER;
BEGIN
  WINDOW_RIGHT := LO(WINDMAX);
  IF WINDOW_RIGHT > COLUMNS - 1 THEN WINDOW_RIGHT := COLUMNS - 1;
  IF WINDOW_RIGHT < WINDOW_LEFT THEN WINDOW_RIGHT := WINDOW_LEFT;
END;

FUNCTION WINDOW_BOTTOM: INTEGER;
BEGIN
  WINDOW_BOTTOM := HI(WINDMAX);
  IF WINDOW_BOTTOM > ROWS - 1 THEN WINDOW_BOTTOM := ROWS - 1;
  IF WINDOW_BOTTOM < WINDOW_TOP THEN WINDOW_BOTTOM := WINDOW_TOP;
END;

PROCEDURE BLANK_ROW_PART(ROW, LEFT, RIGHT: INTEGER);
VAR COLUMN: INTEGER;
BEGIN
  FOR COLUMN := LEFT TO RIGHT DO
  BEGIN
    CELLS[ROW * COLUMNS + COLUMN].CH := 32;
    CELLS[ROW * COLUMNS + COLUMN].ATTR := TEXTATTR;
  END;
END;

{ Moves the rows FIRST+1 .. LAST of the window up by one and blanks LAST. }
PROCEDURE SCROLL_UP(FIRST, LAST: INTEGER);
VAR ROW, LEFT, WIDTH: INTEGER;
BEGIN
  LEFT := WINDOW_LEFT;
  WIDTH := WINDOW_RIGHT - LEFT + 1;
  FOR ROW := FIRST TO LAST - 1 DO
    MOVE(CELLS[(ROW + 1) * COLUMNS + LEFT], CELLS[ROW * COLUMNS + LEFT], WIDTH * SIZEOF(TCELL));
  BLANK_ROW_PART(LAST, LEFT, WINDOW_RIGHT);
END;

{ Moves the rows FIRST .. LAST-1 of the window down by one and blanks FIRST. }
PROCEDURE SCROLL_DOWN(FIRST, LAST: INTEGER);
VAR ROW, LEFT, WIDTH: INTEGER;
BEGIN
  LEFT := WINDOW_LEFT;
  WIDTH := WINDOW_RIGHT - LEFT + 1;
  FOR ROW := LAST DOWNTO FIRST + 1 DO
    MOVE(CELLS[(ROW - 1) * COLUMNS + LEFT], CELLS[ROW * COLUMNS + LEFT], WIDTH * SIZEOF(TCELL));
  BLANK_ROW_PART(FIRST, LEFT, WINDOW_RIGHT);
END;

{ The cursor kept inside the window, which a change of WINDMIN or WINDMAX
  by the program may have moved. }
PROCEDURE KEEP_CURSOR_IN_WINDOW;
BEGIN
  IF CURSOR_X < WINDOW_LEFT THEN CURSOR_X := WINDOW_LEFT;
  IF CURSOR_X > WINDOW_RIGHT THEN CURSOR_X := WINDOW_RIGHT;
  IF CURSOR_Y < WINDOW_TOP THEN CURSOR_Y := WINDOW_TOP;
  IF CURSOR_Y > WINDOW_BOTTOM THEN CURSOR_Y := WINDOW_BOTTOM;
END;

PROCEDURE LINE_FEED;
BEGIN
  IF CURSOR_Y < WINDOW_BOTTOM THEN INC(CURSOR_Y) ELSE SCROLL_UP(WINDOW_TOP, WINDOW_BOTTOM);
END;

PROCEDURE BELL;
CONST BEL: CHAR = #7;
BEGIN
  PRESENT;
  IF FULL_SCREEN THEN WRITE_OUT(BEL, 1);
END;

{ One character written at the cursor, as the text mode wrote it: bell,
  backspace, line feed and carriage return act; every other byte is shown
  as its glyph. A line feed starts the next line at the window's left
  edge, since the program's line ends are single line feeds. }
PROCEDURE PUT_CHAR(CH: CHAR);
VAR PLAIN: STRING;
BEGIN
  KEEP_CURSOR_IN_WINDOW;
  CASE CH OF
    #7: BELL;
    #8: IF CURSOR_X > WINDOW_LEFT THEN DEC(CURSOR_X);
    #10:
      BEGIN
        CURSOR_X := WINDOW_LEFT;
        LINE_FEED;
      END;
    #13: CURSOR_X := WINDOW_LEFT;
  ELSE
    BEGIN
      CELLS[CURSOR_Y * COLUMNS + CURSOR_X].CH := ORD(CH);
      CELLS[CURSOR_Y * COLUMNS + CURSOR_X].ATTR := TEXTATTR;
      INC(CURSOR_X);
      IF CURSOR_X > WINDOW_RIGHT THEN
      BEGIN
        CURSOR_X := WINDOW_LEFT;
        LINE_FEED;
      END;
    END;
  END;
  { Without a terminal to draw on, the text goes out as it is written. }
  IF NOT FULL_SCREEN AND NOT OUTPUT_GONE THEN
  BEGIN
    IF CH IN [#7, #8, #10, #13] THEN PLAIN := CH ELSE PLAIN := GLYPH_TEXT(ORD(CH));
    WRITE_OUT(PLAIN[1], LENGTH(PLAIN));
  END;
END;

PROCEDURE GOTOXY(X, Y: BYTE);
BEGIN
  IF (X < 1) OR (Y < 1) THEN EXIT;
  IF (WINDOW_LEFT + X - 1 > WINDOW_RIGHT) OR (WINDOW_TOP + Y - 1 > WINDOW_BOTTOM) THEN EXIT;
  CURSOR_X := WINDOW_LEFT + X - 1;
  CURSOR_Y := WINDOW_TOP + Y - 1;
END;

FUNCTION WHEREX: BYTE;
BEGIN
  KEEP_CURSOR_IN_WINDOW;
  WHEREX := CURSOR_X - WINDOW_LEFT + 1;
END;

FUNCTION WHEREY: BYTE;
BEGIN
  KEEP_CURSOR_IN_WINDOW;
  WHEREY := CURSOR_Y - WINDOW_TOP + 1;
END;

PROCEDURE WINDOW(X1, Y1, X2, Y2: BYTE);
BEGIN
  IF (X1 < 1) OR (Y1 < 1) OR (X1 > X2) OR (Y1 > Y2) OR (X2 > COLUMNS) OR (Y2 > ROWS) THEN EXIT;
  WINDMIN := (Y1 - 1) SHL 8 + (X1 - 1);
  WINDMAX := (Y2 - 1) SHL 8 + (X2 - 1);
  GOTOXY(1, 1);
END;

PROCEDURE CLRSCR;
VAR ROW: INTEGER;
BEGIN
  FOR ROW := WINDOW_TOP TO WINDOW_BOTTOM DO BLANK_ROW_PART(ROW, WINDOW_LEFT, WINDOW_RIGHT);
  CURSOR_X := WINDOW_LEFT;
  CURSOR_Y := WINDOW_TOP;
END;

PROCEDURE CLREOL;
BEGIN
  KEEP_CURSOR_IN_WINDOW;
  BLANK_ROW_PART(CURSOR_Y, CURSOR_X, WINDOW_RIGHT);
END;

PROCEDURE INSLINE;
BEGIN
  KEEP_CURSOR_IN_WINDOW;
  SCROLL_DOWN(CURSOR_Y, WINDOW_BOTTOM);
END;

PROCEDURE DELLINE;
BEGIN
  KEEP_CURSOR_IN_WINDOW;
  SCROLL_UP(CURSOR_Y, WINDOW_BOTTOM);
END;

PROCEDURE TEXTCOLOR(COLOR: BYTE);
BEGIN
  TEXTATTR := (TEXTATTR AND $70) OR (COLOR AND $8F);
END;

PROCEDURE TEXTBACKGROUND(COLOR: BYTE);
BEGIN
  TEXTATTR := (TEXTATTR AND $8F) OR ((COLOR AND 7) SHL 4);
END;

PROCEDURE LOWVIDEO;
BEGIN
  TEXTATTR := TEXTATTR AND $F7;
END;

PROCEDURE HIGHVIDEO;
BEGIN
  TEXTATTR := TEXTATTR OR $08;
END;

PROCEDURE NORMVIDEO;
BEGIN
  TEXTATTR := START_ATTR;
END;

PROCEDURE TEXTMODE(MODE: INTEGER);
BEGIN
  LASTMODE := MODE;
  WINDMIN := 0;
  WINDMAX := (ROWS - 1) SHL 8 + (COLUMNS - 1);
  NORMVIDEO;
  CLRSCR;
END;

{ Sound has no place on a terminal. }
PROCEDURE SOUND(HZ: WORD);
BEGIN
END;

PROCEDURE NOSOUND;
BEGIN
END;

{ --- The keyboard -------------------------------------------------------- }

{ The terminal is gone (a closed window, an ended tmux session): the
  program cannot go on. }
PROCEDURE KEYBOARD_GONE;
CONST MESSAGE: STRING = 'The keyboard (standard input) has closed: the program ends.' + #10;
BEGIN
  RESTORE_TERMINAL;
  FPWRITE(2, @MESSAGE[1], LENGTH(MESSAGE));
  HALT(1);
END;

{ Waits up to WAIT_MS (-1: for ever) for standard input to have something. }
FUNCTION INPUT_READY(WAIT_MS: LONGINT): BOOLEAN;
VAR SET_OF_INPUT: TFDSET;
    RESULT_OF_WAIT: LONGINT;
BEGIN
  WHILE TRUE DO
  BEGIN
    FPFD_ZERO(SET_OF_INPUT);
    FPFD_SET(0, SET_OF_INPUT);
    IF WAIT_MS < 0 THEN
      RESULT_OF_WAIT := FPSELECT(1, @SET_OF_INPUT, NIL, NIL, NIL)
    ELSE
      RESULT_OF_WAIT := FPSELECT(1, @SET_OF_INPUT, NIL, NIL, WAIT_MS);
    IF (RESULT_OF_WAIT >= 0) OR (FPGETERRNO <> ESYSEINTR) THEN BREAK;
    { A change of the terminal's size is drawn while waiting; then the
      wait starts again. }
    IF SIZE_CHANGED <> 0 THEN PRESENT;
  END;
  IF RESULT_OF_WAIT < 0 THEN KEYBOARD_GONE;
  INPUT_READY := RESULT_OF_WAIT > 0;
END;

{ --- Key waits announced in test runs ---------------------------------------

  A test harness that runs the program on a pseudo-terminal names a
  datagram socket as "<descriptor>:<inode>" in KEY_WAIT_SOCKET_VARIABLE;
  the program then sends a record (the CLOCK_MONOTONIC time in nanoseconds
  of its last look for keys, and what it waits for) just before it blocks
  for a key, and when a delay begins. Without the variable nothing is
  sent. }

TYPE
  TKEY_WAIT_RECORD = PACKED RECORD
    CHECKED_AT_NS: INT64;
    KIND: INT64;
  END;

CONST
  MSG_DONTWAIT = $40;
  MSG_NOSIGNAL = $4000;

{ One datagram sent, never waiting and never raising SIGPIPE: the system
  call itself, as the terminal's own unit needs nothing more. }
FUNCTION SEND_DATAGRAM(SOCKET: LONGINT; DATA: POINTER; LENGTH: LONGINT): INT64;
BEGIN
  SEND_DATAGRAM := DO_SYSCALL(SYSCALL_NR_SENDTO, TSYSPARAM(SOCKET), TSYSPARAM(DATA), TSYSPARAM(LENGTH),
                              TSYSPARAM(MSG_DONTWAIT OR MSG_NOSIGNAL), 0, 0);
END;

FUNCTION NOW_NS: INT64;
VAR TIME: TTIMESPEC;
BEGIN
  CLOCK_GETTIME(CLOCK_MONOTONIC, @TIME);
  NOW_NS := INT64(TIME.TV_SEC) * 1000000000 + TIME.TV_NSEC;
END;

{ The socket the environment names, when it is the one the harness made. }
FUNCTION NAMED_KEY_WAIT_SOCKET: LONGINT;
VAR TEXT: STRING;
    COLON, CODE: INTEGER;
    DESCRIPTOR: LONGINT;
    INODE: QWORD;
    STATUS: STAT;
BEGIN
  NAMED_KEY_WAIT_SOCKET := -1;
  TEXT := GETENV(KEY_WAIT_SOCKET_VARIABLE);
  COLON := POS(':', TEXT);
  IF COLON < 2 THEN EXIT;
  VAL(COPY(TEXT, 1, COLON - 1), DESCRIPTOR, CODE);
  IF (CODE <> 0) OR (DESCRIPTOR < 0) THEN EXIT;
  VAL(COPY(TEXT, COLON + 1, 255), INODE, CODE);
  IF CODE <> 0 THEN EXIT;
  IF FPFSTAT(DESCRIPTOR, STATUS) <> 0 THEN EXIT;
  IF NOT FPS_ISSOCK(STATUS.ST_MODE) OR (STATUS.ST_INO <> INODE) THEN EXIT;
  NAMED_KEY_WAIT_SOCKET := DESCRIPTOR;
END;

PROCEDURE ANNOUNCE_KEY_WAIT(KIND: INT64; CHECKED_AT_NS: INT64);
VAR RECORD_SENT: TKEY_WAIT_RECORD;
BEGIN
  IF KEY_WAIT_SOCKET < 0 THEN EXIT;
  RECORD_SENT.CHECKED_AT_NS := CHECKED_AT_NS;
  RECORD_SENT.KIND := KIND;
  { A listener that has gone ends the announcing. }
  IF (SEND_DATAGRAM(KEY_WAIT_SOCKET, @RECORD_SENT, SIZEOF(RECORD_SENT)) < 0) AND (FPGETERRNO <> ESYSEAGAIN) THEN
    KEY_WAIT_SOCKET := -1;
END;

{ Before a wait for a key: in test runs, once no key is left to read, the
  wait is announced, and then waited out here: a new size signalled just
  before a wait without end would only be drawn with the next key, so the
  wait looks at the size now and then, and announces itself again once the
  new size is drawn. }
PROCEDURE ANNOUNCE_WAIT_FOR_KEY;
CONST SIZE_LOOK_MS = 50;
VAR LOOKED_AT: INT64;
    TAKEN: LONGINT;
BEGIN
  IF KEY_WAIT_SOCKET < 0 THEN EXIT;
  REPEAT
    LOOKED_AT := NOW_NS;
    IF INPUT_READY(0) THEN EXIT;
    ANNOUNCE_KEY_WAIT(KEY_WAIT_WAITING_FOR_KEY, LOOKED_AT);
    TAKEN := SIZES_TAKEN;
    REPEAT
      IF SIZE_CHANGED <> 0 THEN PRESENT;
    UNTIL (SIZES_TAKEN <> TAKEN) OR INPUT_READY(SIZE_LOOK_MS);
  UNTIL FALSE;
END;

{ Reads what standard input has into RAW_INPUT; FALSE when nothing came
  within WAIT_MS. }
FUNCTION FILL_RAW_INPUT(WAIT_MS: LONGINT): BOOLEAN;
VAR COUNT: TSSIZE;
BEGIN
  FILL_RAW_INPUT := FALSE;
  IF RAW_HEAD < RAW_TAIL THEN EXIT(TRUE);
  IF WAIT_MS < 0 THEN ANNOUNCE_WAIT_FOR_KEY;
  IF NOT INPUT_READY(WAIT_MS) THEN EXIT;
  REPEAT
    COUNT := FPREAD(0, @RAW_INPUT[0], SIZEOF(RAW_INPUT));
  UNTIL (COUNT >= 0) OR (FPGETERRNO <> ESYSEINTR);
  IF COUNT <= 0 THEN KEYBOARD_GONE;
  RAW_HEAD := 0;
  RAW_TAIL := COUNT;
  FILL_RAW_INPUT := TRUE;
END;

{ The next character of the keyboard, or -1 when none came within WAIT_MS. }
FUNCTION NEXT_INPUT(WAIT_MS: LONGINT): INTEGER;
BEGIN
  IF READ_BACK <> '' THEN
  BEGIN
    NEXT_INPUT := ORD(READ_BACK[1]);
    DELETE(READ_BACK, 1, 1);
    EXIT;
  END;
  IF NOT FILL_RAW_INPUT(WAIT_MS) THEN EXIT(-1);
  NEXT_INPUT := ORD(RAW_INPUT[RAW_HEAD]);
  INC(RAW_HEAD);
END;

PROCEDURE QUEUE_CODE(CODE: BYTE);
BEGIN
  IF (KEY_TAIL + 1) MOD SIZEOF(KEY_QUEUE) = KEY_HEAD THEN EXIT;  { full: the key is lost }
  KEY_QUEUE[KEY_TAIL] := CHR(CODE);
  KEY_TAIL := (KEY_TAIL + 1) MOD SIZEOF(KEY_QUEUE);
END;

PROCEDURE QUEUE_KEY(FIRST, SECOND: BYTE);
BEGIN
  QUEUE_CODE(FIRST);
  IF FIRST = 0 THEN QUEUE_CODE(SECOND);
END;

{ The index of the table entry that is exactly HELD, or 0. }
FUNCTION SEQUENCE_ENTRY(CONST HELD: STRING): INTEGER;
VAR I: INTEGER;
BEGIN
  FOR I := 1 TO KEY_SEQUENCE_COUNT DO
    IF KEY_SEQUENCES[I].TEXT = HELD THEN EXIT(I);
  SEQUENCE_ENTRY := 0;
END;

{ True when some longer table entry begins with HELD. }
FUNCTION SEQUENCE_CONTINUES(CONST HELD: STRING): BOOLEAN;
VAR I: INTEGER;
BEGIN
  FOR I := 1 TO KEY_SEQUENCE_COUNT DO
    IF (LENGTH(KEY_SEQUENCES[I].TEXT) > LENGTH(HELD)) AND
       (COPY(KEY_SEQUENCES[I].TEXT, 1, LENGTH(HELD)) = HELD) THEN EXIT(TRUE);
  SEQUENCE_CONTINUES := FALSE;
END;

{ Where the introducer of an escape sequence ("Esc [" or "Esc O", after
  one more Esc for Alt) ends in HELD; 0 when HELD starts no sequence. }
FUNCTION INTRODUCER_END(CONST HELD: STRING): INTEGER;
VAR AT: INTEGER;
BEGIN
  INTRODUCER_END := 0;
  AT := 2;
  IF (LENGTH(HELD) >= 3) AND (HELD[2] = ESC) THEN AT := 3;
  IF (LENGTH(HELD) >= AT) AND (HELD[AT] IN ['[', 'O']) THEN INTRODUCER_END := AT;
END;

{ An Esc whose characters make no key: a sequence of the terminal's that
  names no key (a report, an unknown key) is dropped whole; otherwise the
  Esc is a key of its own and what followed it is read again. }
PROCEDURE NO_KEY_AFTER_ESCAPE(HELD: STRING; TIMED_OUT: BOOLEAN);
VAR INTRODUCED, NEXT: INTEGER;
    LAST: CHAR;
BEGIN
  INTRODUCED := INTRODUCER_END(HELD);
  IF (INTRODUCED > 0) AND (LENGTH(HELD) > INTRODUCED) THEN
  BEGIN
    LAST := HELD[LENGTH(HELD)];
    { Parameters and intermediates: the sequence goes on to its final
      character, or it is dropped when it stops coming. }
    WHILE NOT TIMED_OUT AND (LAST IN [#$20..#$3F]) AND (LENGTH(HELD) < LONGEST_SEQUENCE) DO
    BEGIN
      NEXT := NEXT_INPUT(ESCAPE_WAIT_MS);
      IF NEXT < 0 THEN EXIT;
      LAST := CHR(NEXT);
      HELD := HELD + LAST;
    END;
    IF TIMED_OUT OR (LAST IN [#$20..#$7E]) OR (LENGTH(HELD) >= LONGEST_SEQUENCE) THEN EXIT;
  END;
  QUEUE_CODE(27);
  READ_BACK := COPY(HELD, 2, 255) + READ_BACK;
END;

{ After an Esc: a key's sequence, held until it is complete or nothing more
  comes within the short wait. }
PROCEDURE DECODE_ESCAPE;
VAR HELD: STRING;
    ENTRY, NEXT: INTEGER;
BEGIN
  HELD := ESC;
  REPEAT
    ENTRY := SEQUENCE_ENTRY(HELD);
    IF NOT SEQUENCE_CONTINUES(HELD) THEN
    BEGIN
      IF ENTRY > 0 THEN QUEUE_KEY(KEY_SEQUENCES[ENTRY].FIRST, KEY_SEQUENCES[ENTRY].SECOND)
      ELSE NO_KEY_AFTER_ESCAPE(HELD, FALSE);
      EXIT;
    END;
    NEXT := NEXT_INPUT(ESCAPE_WAIT_MS);
    IF NEXT < 0 THEN
    BEGIN
      IF ENTRY > 0 THEN QUEUE_KEY(KEY_SEQUENCES[ENTRY].FIRST, KEY_SEQUENCES[ENTRY].SECOND)
      ELSE NO_KEY_AFTER_ESCAPE(HELD, TRUE);
      EXIT;
    END;
    HELD := HELD + CHR(NEXT);
  UNTIL FALSE;
END;

{ A character typed in UTF-8 becomes its code page 437 byte; one the code
  page does not have is dropped. }
PROCEDURE DECODE_UTF8(LEAD: INTEGER);
VAR MORE, NEXT, BYTE_VALUE: INTEGER;
    CODE: LONGINT;
BEGIN
  IF LEAD >= $F0 THEN BEGIN MORE := 3; CODE := LEAD AND $07 END
  ELSE IF LEAD >= $E0 THEN BEGIN MORE := 2; CODE := LEAD AND $0F END
  ELSE IF LEAD >= $C0 THEN BEGIN MORE := 1; CODE := LEAD AND $1F END
  ELSE EXIT;
  IF LEAD >= $F8 THEN EXIT;
  WHILE MORE > 0 DO
  BEGIN
    NEXT := NEXT_INPUT(ESCAPE_WAIT_MS);
    IF NEXT < 0 THEN EXIT;
    IF (NEXT AND $C0) <> $80 THEN
    BEGIN
      READ_BACK := CHR(NEXT) + READ_BACK;
      EXIT;
    END;
    CODE := (CODE SHL 6) OR (NEXT AND $3F);
    DEC(MORE);
  END;
  IF CODE < $80 THEN EXIT;
  FOR BYTE_VALUE := 1 TO 255 DO
    IF GLYPHS[BYTE_VALUE] = CODE THEN
    BEGIN
      QUEUE_CODE(BYTE_VALUE);
      EXIT;
    END;
END;

{ Ctrl-C ends the program when CheckBreak is on, as Ctrl-Break did. }
PROCEDURE CHECK_FOR_BREAK(CODE: INTEGER);
BEGIN
  IF (CODE = 3) AND CHECKBREAK THEN
  BEGIN
    RESTORE_TERMINAL;
    HALT(BREAK_EXIT_CODE);
  END;
END;

{ Decodes the next key of the keyboard into the queue, waiting up to
  WAIT_MS for it to begin; FALSE when nothing came. A sequence that names
  no key queues nothing. }
FUNCTION DECODE_KEY(WAIT_MS: LONGINT): BOOLEAN;
VAR FIRST, ENTRY: INTEGER;
BEGIN
  FIRST := NEXT_INPUT(WAIT_MS);
  IF FIRST < 0 THEN EXIT(FALSE);
  DECODE_KEY := TRUE;
  CHECK_FOR_BREAK(FIRST);
  IF FIRST = 27 THEN
    DECODE_ESCAPE
  ELSE IF FIRST >= $80 THEN
    DECODE_UTF8(FIRST)
  ELSE
  BEGIN
    ENTRY := SEQUENCE_ENTRY(CHR(FIRST));
    IF ENTRY > 0 THEN QUEUE_KEY(KEY_SEQUENCES[ENTRY].FIRST, KEY_SEQUENCES[ENTRY].SECOND)
    ELSE QUEUE_CODE(FIRST);
  END;
END;

{ While the program writes without reading keys, the screen is sent now
  and then, and a Ctrl-C typed meanwhile is seen. }
PROCEDURE PRESENT_NOW_AND_THEN;
VAR I: INTEGER;
BEGIN
  IF NOW_MS - LAST_PRESENT_MS < PRESENT_EVERY_MS THEN EXIT;
  PRESENT;
  IF (RAW_HEAD >= RAW_TAIL) AND FILL_RAW_INPUT(0) THEN
    FOR I := RAW_HEAD TO RAW_TAIL - 1 DO CHECK_FOR_BREAK(ORD(RAW_INPUT[I]));
END;

{ On a terminal too small for the screen, keys wait until it is enlarged. }
PROCEDURE WAIT_FOR_ROOM;
BEGIN
  WHILE FULL_SCREEN AND NOT OUTPUT_GONE AND NOT TERMINAL_LARGE_ENOUGH DO
  BEGIN
    FPSELECT(0, NIL, NIL, NIL, 200);
    IF SIZE_CHANGED <> 0 THEN PRESENT;
  END;
END;

FUNCTION KEYPRESSED: BOOLEAN;
BEGIN
  IF KEY_HEAD = KEY_TAIL THEN
  BEGIN
    PRESENT;
    WHILE (KEY_HEAD = KEY_TAIL) AND ((READ_BACK <> '') OR (RAW_HEAD < RAW_TAIL) OR INPUT_READY(0)) DO
      IF NOT DECODE_KEY(0) THEN BREAK;
  END;
  KEYPRESSED := KEY_HEAD <> KEY_TAIL;
END;

FUNCTION READKEY: CHAR;
BEGIN
  IF KEY_HEAD = KEY_TAIL THEN
  BEGIN
    PRESENT;
    WAIT_FOR_ROOM;
    WHILE KEY_HEAD = KEY_TAIL DO DECODE_KEY(-1);
  END;
  READKEY := KEY_QUEUE[KEY_HEAD];
  KEY_HEAD := (KEY_HEAD + 1) MOD SIZEOF(KEY_QUEUE);
  LAST_PRESENT_MS := NOW_MS;
END;

PROCEDURE DELAY(MS: WORD);
VAR UNTIL_MS, LEFT_MS: INT64;
BEGIN
  PRESENT;
  ANNOUNCE_KEY_WAIT(KEY_WAIT_PAUSING, NOW_NS);
  UNTIL_MS := NOW_MS + MS;
  REPEAT
    LEFT_MS := UNTIL_MS - NOW_MS;
    IF LEFT_MS <= 0 THEN BREAK;
    FPSELECT(0, NIL, NIL, NIL, LONGINT(LEFT_MS));
    IF SIZE_CHANGED <> 0 THEN PRESENT;
  UNTIL FALSE;
  LAST_PRESENT_MS := NOW_MS;
END;

{ --- Output and Input as CRT files -------------------------------------- }

PROCEDURE CRT_WRITE(VAR F: TEXTREC);
VAR I: INTEGER;
BEGIN
  FOR I := 0 TO F.BUFPOS - 1 DO PUT_CHAR(F.BUFPTR^[I]);
  F.BUFPOS := 0;
  PRESENT_NOW_AND_THEN;
END;

{ A line typed at the cursor for Read and ReadLn: Backspace takes the last
  character back, Esc the whole line, Enter ends it, and Ctrl-Z ends the
  input when CheckEOF is on. }
PROCEDURE CRT_READ(VAR F: TEXTREC);
VAR LINE: STRING;
    KEY: CHAR;
    ROOM: INTEGER;
BEGIN
  LINE := '';
  ROOM := F.BUFSIZE - 2;
  IF ROOM > 253 THEN ROOM := 253;
  REPEAT
    KEY := READKEY;
    CASE KEY OF
      #0: READKEY;
      #8:
        IF LINE <> '' THEN
        BEGIN
          DELETE(LINE, LENGTH(LINE), 1);
          PUT_CHAR(#8); PUT_CHAR(' '); PUT_CHAR(#8);
        END;
      #27:
        WHILE LINE <> '' DO
        BEGIN
          DELETE(LINE, LENGTH(LINE), 1);
          PUT_CHAR(#8); PUT_CHAR(' '); PUT_CHAR(#8);
        END;
      #13:
        BEGIN
          LINE := LINE + #13#10;
          PUT_CHAR(#13); PUT_CHAR(#10);
        END;
      #26:
        IF CHECKEOF THEN LINE := LINE + #26;
    ELSE
      IF LENGTH(LINE) < ROOM THEN
      BEGIN
        LINE := LINE + KEY;
        PUT_CHAR(KEY);
      END;
    END;
  UNTIL (KEY = #13) OR ((KEY = #26) AND CHECKEOF);
  MOVE(LINE[1], F.BUFPTR^[0], LENGTH(LINE));
  F.BUFPOS := 0;
  F.BUFEND := LENGTH(LINE);
END;

PROCEDURE CRT_NOTHING(VAR F: TEXTREC);
BEGIN
END;

PROCEDURE CRT_CLOSE(VAR F: TEXTREC);
BEGIN
  F.MODE := FMCLOSED;
END;

PROCEDURE CRT_OPEN(VAR F: TEXTREC);
BEGIN
  IF F.MODE = FMINPUT THEN
  BEGIN
    F.INOUTFUNC := @CRT_READ;
    F.FLUSHFUNC := @CRT_NOTHING;
  END
  ELSE
  BEGIN
    F.MODE := FMOUTPUT;
    F.INOUTFUNC := @CRT_WRITE;
    F.FLUSHFUNC := @CRT_WRITE;
  END;
  F.CLOSEFUNC := @CRT_CLOSE;
END;

PROCEDURE ASSIGNCRT(VAR F: TEXT);
BEGIN
  ASSIGN(F, '');
  TEXTREC(F).OPENFUNC := @CRT_OPEN;
END;

{ Runs before the run-time system reports an error, so that the report
  lands on the terminal as it was. }
PROCEDURE CRT_EXIT;
BEGIN
  EXITPROC := SAVED_EXIT_PROC;
  RESTORE_TERMINAL;
END;

BEGIN
  CHECKBREAK := TRUE;
  CHECKEOF := FALSE;
  DIRECTVIDEO := TRUE;
  CHECKSNOW := FALSE;
  LASTMODE := CO80;
  START_ATTR := NORMAL_ATTR;
  TEXTATTR := NORMAL_ATTR;
  WINDMIN := 0;
  WINDMAX := (ROWS - 1) SHL 8 + (COLUMNS - 1);
  PEN := -1;
  REQUEST_SHOWN := FALSE;
  OUT_LENGTH := 0;
  KEY_HEAD := 0;
  KEY_TAIL := 0;
  RAW_HEAD := 0;
  RAW_TAIL := 0;
  READ_BACK := '';
  SIZE_CHANGED := 0;
  SIZES_TAKEN := 0;
  OUTPUT_GONE := FALSE;
  KEY_WAIT_SOCKET := NAMED_KEY_WAIT_SOCKET;
  CLRSCR;
  START_TERMINAL;
  LAST_PRESENT_MS := NOW_MS;
  ASSIGNCRT(OUTPUT);
  REWRITE(OUTPUT);
  ASSIGNCRT(INPUT);
  RESET(INPUT);
  SAVED_EXIT_PROC := EXITPROC;
  EXITPROC := @CRT_EXIT;
END.

{ PROSOURC: the file, key and line-input routines that the generated
  input, output, report and menu units call. It is compiled together with
  the system's own PROTYPES, whose record and file types it reads and
  writes.

  The system's data files are USRFILE1.DBF to USRFILE3.DBF, one for each
  record type of PROTYPES. FILE_EXIST, with which every generated unit
  begins, reports on row 25 a data file that is not there yet or whose
  size is not a whole number of records (damaged, or written before the
  record was changed), and waits for a key; a record that cannot be read
  is reported the same way and ends the reading, so that a damaged file
  never stops the program. A string whose length byte is beyond its field
  (a damaged file) is cut to the field when its record is read.

  Numbers never end the program: the processor's floating-point traps are
  off, so that an infinity or a NaN read from a file is shown and added as
  the run time writes it ("+Inf", "Nan"), never a run-time error.

  GET_STRING reads a text or a Boolean, so this unit overloads it, which
  the Turbo Pascal mode of Free Pascal allows only in its own mode. }
UNIT PROSOURC;

{$MODE FPC}
{$H-}
{ A record that cannot be written ends the program with the run-time
  error, whatever the system's own I/O checking. }
{$I+}

INTERFACE

USES PROTYPES;

{ True when a file of that name exists. }
FUNCTION FILE_EXIST(NAME: STRING): BOOLEAN;

{ Asks for a key at the cursor and waits for it. }
PROCEDURE PAUSE;

{ Edits the field at the cursor as the workbench's line editor does, at
  most LEN characters: what is typed overwrites; Backspace and Left move
  back, Right and End forward over the old text, Home to its start; Enter
  ends, keeping the text up to the cursor. Enter alone keeps the old
  value, as does leaving an old value wider than the field without typing,
  and a single blank empties the field. Backspace at the start, and
  a character typed into a full field, beep; the latter also ends it.
  When it returns, the field on the screen shows the text it keeps, the
  rest of the old text blanked. }
PROCEDURE GET_STRING(VAR S: OPENSTRING; LEN: INTEGER); OVERLOAD;
{ The same for a Boolean field: an answer beginning with T or Y is TRUE,
  any other answer FALSE, Enter alone keeps it. }
PROCEDURE GET_STRING(VAR B: BOOLEAN; LEN: INTEGER); OVERLOAD;

{ One key. For a function or cursor key F_KEY is TRUE and #0 is returned:
  the key's second code is a letter's code (Shift-F6 is 'Y', PgDn 'Q'), and
  a caller that compares the answer with a letter must never take such a
  key for that letter. }
FUNCTION GET_CHOICE(VAR F_KEY: BOOLEAN): CHAR;

{ One record of a data file, read at or written at its current place. }
PROCEDURE READ_USR1(VAR F: USR_FILE1; VAR DATA: USR_DATA1);
PROCEDURE READ_USR2(VAR F: USR_FILE2; VAR DATA: USR_DATA2);
PROCEDURE READ_USR3(VAR F: USR_FILE3; VAR DATA: USR_DATA3);
PROCEDURE WRITE_USR1(VAR F: USR_FILE1; VAR DATA: USR_DATA1);
PROCEDURE WRITE_USR2(VAR F: USR_FILE2; VAR DATA: USR_DATA2);
PROCEDURE WRITE_USR3(VAR F: USR_FILE3; VAR DATA: USR_DATA3);

{ The number in S, as the standard VAL converts it, except that a whole
  number beyond the range of INTEGER, and a real number beyond the range
  of the 6-byte real (1.7E38) or no number at all (NaN, Inf), are a
  conversion error (CODE not 0, the field unchanged) and never stop the
  program or reach a data file.
  The generated units edit a number as text that starts as the field's
  value written out (STR), then VAL it back. A field left without typing
  (Enter alone, or only Home, End, Left and Right before Enter) keeps its
  value exactly: when S is the text the last GET_STRING returned after
  such an edit, VAL leaves the field as it is, even where the text showed
  it rounded to the field's decimals or cut to the field's width. }
PROCEDURE VAL(CONST S: STRING; VAR I: SMALLINT; VAR CODE: WORD); OVERLOAD;
PROCEDURE VAL(CONST S: STRING; VAR R: REAL; VAR CODE: WORD); OVERLOAD;

IMPLEMENTATION

USES BASEUNIX, CRT;

CONST
  ENTER = #13;
  BACKSPACE = #8;
  BELL = #7;
  HOME_KEY = 71;
  LEFT_KEY = 75;
  RIGHT_KEY = 77;
  END_KEY = 79;
  MESSAGE_ROW = 25;
  SCREEN_COLUMNS = 80;
  { The largest magnitude the 6-byte real holds. }
  LARGEST_REAL = 1.7014118346046923E38;
  { The x87 control word and the SSE control and status word with every
    floating-point exception masked. }
  X87_ALL_MASKED = $133F;
  SSE_ALL_MASKED = $1F80;

VAR
  { Whether the last GET_STRING was left without a key that changes the
    text, and the text it returned then. }
  LEFT_UNTOUCHED: BOOLEAN;
  UNTOUCHED_TEXT: STRING;

{ The number of the data file NAME is, 1 to 3, or 0 for another file. }
FUNCTION DATA_FILE_NUMBER(CONST NAME: STRING): INTEGER;
VAR I: INTEGER;
BEGIN
  DATA_FILE_NUMBER := 0;
  FOR I := 1 TO 3 DO
    IF UPCASE(NAME) = 'USRFILE' + CHR(ORD('0') + I) + '.DBF' THEN DATA_FILE_NUMBER := I;
END;

FUNCTION RECORD_SIZE(NUMBER: INTEGER): LONGINT;
BEGIN
  CASE NUMBER OF
    1: RECORD_SIZE := SIZEOF(USR_DATA1);
    2: RECORD_SIZE := SIZEOF(USR_DATA2);
  ELSE
    RECORD_SIZE := SIZEOF(USR_DATA3);
  END;
END;

FUNCTION NUMBER_TEXT(VALUE: INT64): STRING;
VAR DIGITS: STRING;
BEGIN
  STR(VALUE, DIGITS);
  NUMBER_TEXT := DIGITS;
END;

{ A line on row 25 that stays until a key is pressed. }
PROCEDURE REPORT(CONST TEXT: STRING);
BEGIN
  GOTOXY(1, MESSAGE_ROW);
  CLREOL;
  WRITE(TEXT, ' ');
  PAUSE;
  GOTOXY(1, MESSAGE_ROW);
  CLREOL;
END;

FUNCTION FILE_EXIST(NAME: STRING): BOOLEAN;
VAR INFO: STAT;
    NUMBER: INTEGER;
    EXTRA: INT64;
BEGIN
  FILE_EXIST := FPSTAT(NAME, INFO) = 0;
  NUMBER := DATA_FILE_NUMBER(NAME);
  IF NUMBER = 0 THEN EXIT;
  IF NOT FILE_EXIST THEN
    REPORT(NAME + ' does not exist yet.')
  ELSE
  BEGIN
    EXTRA := INFO.ST_SIZE MOD RECORD_SIZE(NUMBER);
    IF EXTRA <> 0 THEN REPORT(NAME + ' is damaged (' + NUMBER_TEXT(EXTRA) + ' bytes too many).');
  END;
END;

PROCEDURE PAUSE;
BEGIN
  WRITE('Please Press any key to Continue.');
  IF READKEY = #0 THEN READKEY;
END;

{ A key with its extended flag, as the workbench reads keys. }
FUNCTION READ_KEY_EXT(VAR EXTENDED: BOOLEAN): CHAR;
VAR KEY: CHAR;
BEGIN
  KEY := READKEY;
  EXTENDED := KEY = #0;
  IF EXTENDED THEN KEY := READKEY;
  READ_KEY_EXT := KEY;
END;

{ The field at START_X, START_Y as it is kept: its text, then blanks over
  what the field or the old text covered, within the screen's row. }
PROCEDURE SHOW_FIELD(START_X, START_Y: INTEGER; CONST TEXT: STRING; FIELD_LEN, OLD_LEN: INTEGER);
VAR WIDTH, ROOM, I: INTEGER;
BEGIN
  WIDTH := FIELD_LEN;
  IF OLD_LEN > WIDTH THEN WIDTH := OLD_LEN;
  IF LENGTH(TEXT) > WIDTH THEN WIDTH := LENGTH(TEXT);
  { Up to the right edge; on the last row the last column is left alone,
    since a character written there would scroll the screen. }
  ROOM := SCREEN_COLUMNS - START_X + 1;
  IF START_Y >= MESSAGE_ROW THEN DEC(ROOM);
  IF WIDTH > ROOM THEN WIDTH := ROOM;
  GOTOXY(START_X, START_Y);
  FOR I := 1 TO WIDTH DO
    IF I <= LENGTH(TEXT) THEN WRITE(TEXT[I]) ELSE WRITE(' ');
END;

PROCEDURE GET_STRING(VAR S: OPENSTRING; LEN: INTEGER);
VAR OLD: STRING;
    MAX_LEN, OLD_LEN, POS, NEW_LEN, I, START_X, START_Y: INTEGER;
    KEY: CHAR;
    EXTENDED, ENTERED, TYPED: BOOLEAN;
BEGIN
  START_X := WHEREX;
  START_Y := WHEREY;
  TYPED := FALSE;
  MAX_LEN := LEN;
  IF MAX_LEN > HIGH(S) THEN MAX_LEN := HIGH(S);
  IF MAX_LEN < 0 THEN MAX_LEN := 0;
  { A length beyond the field's size was never set: no old value. }
  IF LENGTH(S) > HIGH(S) THEN S := '';
  OLD := S;
  OLD_LEN := LENGTH(S);
  IF OLD_LEN > MAX_LEN THEN OLD_LEN := MAX_LEN;
  POS := 0;
  REPEAT
    KEY := READ_KEY_EXT(EXTENDED);
    ENTERED := NOT EXTENDED AND (KEY = ENTER);
    IF NOT EXTENDED AND (KEY = BACKSPACE) THEN
    BEGIN
      IF POS >= 1 THEN
      BEGIN
        DEC(POS);
        WRITE(BACKSPACE);
        TYPED := TRUE;
      END
      ELSE
        WRITE(BELL);
    END
    ELSE IF EXTENDED THEN
    BEGIN
      CASE ORD(KEY) OF
        END_KEY:
          BEGIN
            GOTOXY(WHEREX + OLD_LEN - POS, WHEREY);
            POS := OLD_LEN;
          END;
        HOME_KEY:
          BEGIN
            GOTOXY(WHEREX - POS, WHEREY);
            POS := 0;
          END;
        RIGHT_KEY:
          IF (POS < MAX_LEN) AND (POS < OLD_LEN) THEN
          BEGIN
            INC(POS);
            GOTOXY(WHEREX + 1, WHEREY);
          END;
        LEFT_KEY:
          IF POS >= 1 THEN
          BEGIN
            DEC(POS);
            GOTOXY(WHEREX - 1, WHEREY);
          END;
      END;
    END
    ELSE
    BEGIN
      { Enter is written as a carriage return, as the line editor does. }
      IF NOT ENTERED THEN TYPED := TRUE;
      IF POS < MAX_LEN THEN WRITE(KEY);
      INC(POS);
      IF POS <= MAX_LEN THEN S[POS] := KEY;
    END;
  UNTIL ENTERED OR (POS = MAX_LEN + 1);

  IF (POS = MAX_LEN + 1) AND NOT ENTERED THEN WRITE(BELL);
  NEW_LEN := POS - 1;
  { Enter alone keeps the old value; so does leaving an old value wider
    than the field without typing: no place of the cursor in the field
    can have meant to cut it. }
  IF ((NEW_LEN = 0) AND (OLD_LEN > 0)) OR (NOT TYPED AND (LENGTH(OLD) > MAX_LEN)) THEN
    S := OLD
  ELSE
  BEGIN
    S[0] := CHR(NEW_LEN);
    { The characters after the text are blanks, as a written record keeps them. }
    FOR I := NEW_LEN + 1 TO MAX_LEN DO S[I] := ' ';
    IF (NEW_LEN = 1) AND (S[1] = ' ') THEN S[0] := #0;
  END;
  LEFT_UNTOUCHED := NOT TYPED;
  UNTOUCHED_TEXT := S;
  SHOW_FIELD(START_X, START_Y, S, MAX_LEN, LENGTH(OLD));
END;

PROCEDURE GET_STRING(VAR B: BOOLEAN; LEN: INTEGER);
VAR ANSWER: STRING;
BEGIN
  ANSWER := '';
  GET_STRING(ANSWER, LEN);
  IF ANSWER <> '' THEN B := UPCASE(ANSWER[1]) IN ['T', 'Y'];
END;

FUNCTION GET_CHOICE(VAR F_KEY: BOOLEAN): CHAR;
VAR KEY: CHAR;
BEGIN
  KEY := READ_KEY_EXT(F_KEY);
  IF F_KEY THEN KEY := #0;
  GET_CHOICE := KEY;
END;

{ The name a file was assigned. }
FUNCTION NAME_OF(VAR F): STRING;
VAR NAME: STRING;
    I: INTEGER;
BEGIN
  NAME := '';
  I := 0;
  WHILE (I < HIGH(FILEREC(F).NAME)) AND (ORD(FILEREC(F).NAME[I]) <> 0) AND (LENGTH(NAME) < 255) DO
  BEGIN
    NAME := NAME + CHR(ORD(FILEREC(F).NAME[I]) AND $FF);
    INC(I);
  END;
  NAME_OF := NAME;
END;

{ A record that could not be read: reported, and the file set to its end,
  so that the caller's reading loop ends. }
PROCEDURE READING_FAILED(VAR F; CODE: WORD);
BEGIN
  REPORT(NAME_OF(F) + ' could not be read (error ' + NUMBER_TEXT(CODE) + ').');
  {$I-}
  SEEK(FILE(F), FILESIZE(FILE(F)));
  {$I+}
  IF IORESULT <> 0 THEN;
END;

PROCEDURE READ_USR1(VAR F: USR_FILE1; VAR DATA: USR_DATA1);
VAR CODE: WORD;
BEGIN
  {$I-}
  READ(F, DATA);
  {$I+}
  CODE := IORESULT;
  IF CODE = 0 THEN
  BEGIN
    FIT_USR_DATA1(DATA);
    EXIT;
  END;
  CLR_USR_DATA1(DATA);
  READING_FAILED(F, CODE);
END;

PROCEDURE READ_USR2(VAR F: USR_FILE2; VAR DATA: USR_DATA2);
VAR CODE: WORD;
BEGIN
  {$I-}
  READ(F, DATA);
  {$I+}
  CODE := IORESULT;
  IF CODE = 0 THEN
  BEGIN
    FIT_USR_DATA2(DATA);
    EXIT;
  END;
  CLR_USR_DATA2(DATA);
  READING_FAILED(F, CODE);
END;

PROCEDURE READ_USR3(VAR F: USR_FILE3; VAR DATA: USR_DATA3);
VAR CODE: WORD;
BEGIN
  {$I-}
  READ(F, DATA);
  {$I+}
  CODE := IORESULT;
  IF CODE = 0 THEN
  BEGIN
    FIT_USR_DATA3(DATA);
    EXIT;
  END;
  CLR_USR_DATA3(DATA);
  READING_FAILED(F, CODE);
END;

PROCEDURE WRITE_USR1(VAR F: USR_FILE1; VAR DATA: USR_DATA1);
BEGIN
  WRITE(F, DATA);
END;

PROCEDURE WRITE_USR2(VAR F: USR_FILE2; VAR DATA: USR_DATA2);
BEGIN
  WRITE(F, DATA);
END;

PROCEDURE WRITE_USR3(VAR F: USR_FILE3; VAR DATA: USR_DATA3);
BEGIN
  WRITE(F, DATA);
END;

{ True once after a GET_STRING left untouched, when S is what it returned. }
FUNCTION KEPT_AS_IT_WAS(CONST S: STRING): BOOLEAN;
BEGIN
  KEPT_AS_IT_WAS := LEFT_UNTOUCHED AND (S = UNTOUCHED_TEXT);
  LEFT_UNTOUCHED := FALSE;
END;

{ A conversion error at the end of the text, where the standard VAL puts
  one; never 0, even for an empty text. }
FUNCTION OUT_OF_RANGE_CODE(CONST S: STRING): WORD;
BEGIN
  IF LENGTH(S) = 0 THEN OUT_OF_RANGE_CODE := 1 ELSE OUT_OF_RANGE_CODE := LENGTH(S);
END;

PROCEDURE VAL(CONST S: STRING; VAR I: SMALLINT; VAR CODE: WORD);
VAR WIDE: LONGINT;
BEGIN
  CODE := 0;
  IF KEPT_AS_IT_WAS(S) THEN EXIT;
  SYSTEM.VAL(S, WIDE, CODE);
  IF (CODE = 0) AND ((WIDE < -32768) OR (WIDE > 32767)) THEN CODE := OUT_OF_RANGE_CODE(S);
  IF CODE = 0 THEN I := WIDE;
END;

PROCEDURE VAL(CONST S: STRING; VAR R: REAL; VAR CODE: WORD);
VAR WIDE: REAL;
BEGIN
  CODE := 0;
  IF KEPT_AS_IT_WAS(S) THEN EXIT;
  SYSTEM.VAL(S, WIDE, CODE);
  { NaN is the one value not equal to itself; an infinity is beyond the
    largest real. }
  IF (CODE = 0) AND ((WIDE <> WIDE) OR (ABS(WIDE) > LARGEST_REAL)) THEN CODE := OUT_OF_RANGE_CODE(S);
  IF CODE = 0 THEN R := WIDE;
END;

BEGIN
  LEFT_UNTOUCHED := FALSE;
  UNTOUCHED_TEXT := '';
  SET8087CW(X87_ALL_MASKED);
  SETMXCSR(SSE_ALL_MASKED);
END.

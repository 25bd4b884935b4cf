{ PROSOURC: the file, key and line-input routines that the generated
  input, output, report and menu units call. It is compiled together with
  the system's own PROTYPES, whose record and file types it reads and
  writes.

  GET_STRING reads a text or a Boolean, so this unit overloads it, which
  the Turbo Pascal mode of Free Pascal allows only in its own mode. }
UNIT PROSOURC;

{$MODE FPC}

INTERFACE

USES PROTYPES;

{ True when the named file can be opened for reading. }
FUNCTION FILE_EXIST(NAME: STRING): BOOLEAN;

{ Asks for a key at the cursor and waits for it. }
PROCEDURE PAUSE;

{ Reads at most LEN characters at the cursor: Backspace takes the last one
  back, Enter ends. Enter alone keeps the value the field had; a single
  blank empties it. }
PROCEDURE GET_STRING(VAR S: OPENSTRING; LEN: INTEGER); OVERLOAD;
{ The same for a Boolean field: an answer beginning with T or Y is TRUE,
  any other answer FALSE. }
PROCEDURE GET_STRING(VAR B: BOOLEAN; LEN: INTEGER); OVERLOAD;

{ One key. For a function or cursor key F_KEY is TRUE and the key's second
  code is returned. }
FUNCTION GET_CHOICE(VAR F_KEY: BOOLEAN): CHAR;

{ One record of a data file, read at or written at its current place. }
PROCEDURE READ_USR1(VAR F: USR_FILE1; VAR DATA: USR_DATA1);
PROCEDURE READ_USR2(VAR F: USR_FILE2; VAR DATA: USR_DATA2);
PROCEDURE READ_USR3(VAR F: USR_FILE3; VAR DATA: USR_DATA3);
PROCEDURE WRITE_USR1(VAR F: USR_FILE1; VAR DATA: USR_DATA1);
PROCEDURE WRITE_USR2(VAR F: USR_FILE2; VAR DATA: USR_DATA2);
PROCEDURE WRITE_USR3(VAR F: USR_FILE3; VAR DATA: USR_DATA3);

{ The number in S, as the standard VAL converts it, except that a whole
  number beyond the range of INTEGER is a conversion error (CODE not 0,
  the field unchanged) and not a range error that stops the program. }
PROCEDURE VAL(CONST S: STRING; VAR I: SMALLINT; VAR CODE: WORD); OVERLOAD;
PROCEDURE VAL(CONST S: STRING; VAR R: REAL; VAR CODE: WORD); OVERLOAD;

IMPLEMENTATION

USES CRT;

FUNCTION FILE_EXIST(NAME: STRING): BOOLEAN;
VAR F: FILE;
    OLD_MODE: BYTE;
    FOUND: BOOLEAN;
BEGIN
  ASSIGN(F, NAME);
  OLD_MODE := FILEMODE;
  FILEMODE := 0;
  {$I-}
  RESET(F, 1);
  FOUND := IORESULT = 0;
  IF FOUND THEN CLOSE(F);
  FOUND := FOUND AND (IORESULT = 0);
  {$I+}
  FILEMODE := OLD_MODE;
  FILE_EXIST := FOUND;
END;

PROCEDURE PAUSE;
BEGIN
  WRITE('Please Press any key to Continue.');
  IF READKEY = #0 THEN READKEY;
END;

{ Reads an answer of at most LEN characters at the cursor, up to Enter. }
PROCEDURE READ_ANSWER(VAR ANSWER: STRING; LEN: INTEGER);
VAR KEY: CHAR;
BEGIN
  ANSWER := '';
  REPEAT
    KEY := READKEY;
    IF KEY = #0 THEN
      READKEY
    ELSE IF KEY = #8 THEN
    BEGIN
      IF LENGTH(ANSWER) > 0 THEN
      BEGIN
        DELETE(ANSWER, LENGTH(ANSWER), 1);
        WRITE(#8, ' ', #8);
      END;
    END
    ELSE IF (KEY >= ' ') AND (LENGTH(ANSWER) < LEN) THEN
    BEGIN
      ANSWER := ANSWER + KEY;
      WRITE(KEY);
    END;
  UNTIL KEY = #13;
END;

PROCEDURE GET_STRING(VAR S: OPENSTRING; LEN: INTEGER);
VAR ANSWER: STRING;
BEGIN
  IF LEN > HIGH(S) THEN LEN := HIGH(S);
  READ_ANSWER(ANSWER, LEN);
  IF ANSWER = ' ' THEN
    S := ''
  ELSE IF ANSWER <> '' THEN
    S := ANSWER;
END;

PROCEDURE GET_STRING(VAR B: BOOLEAN; LEN: INTEGER);
VAR ANSWER: STRING;
BEGIN
  READ_ANSWER(ANSWER, LEN);
  IF ANSWER <> '' THEN B := UPCASE(ANSWER[1]) IN ['T', 'Y'];
END;

FUNCTION GET_CHOICE(VAR F_KEY: BOOLEAN): CHAR;
VAR KEY: CHAR;
BEGIN
  KEY := READKEY;
  F_KEY := KEY = #0;
  IF F_KEY THEN KEY := READKEY;
  GET_CHOICE := KEY;
END;

PROCEDURE READ_USR1(VAR F: USR_FILE1; VAR DATA: USR_DATA1);
BEGIN
  READ(F, DATA);
END;

PROCEDURE READ_USR2(VAR F: USR_FILE2; VAR DATA: USR_DATA2);
BEGIN
  READ(F, DATA);
END;

PROCEDURE READ_USR3(VAR F: USR_FILE3; VAR DATA: USR_DATA3);
BEGIN
  READ(F, DATA);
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

PROCEDURE VAL(CONST S: STRING; VAR I: SMALLINT; VAR CODE: WORD);
VAR WIDE: LONGINT;
BEGIN
  SYSTEM.VAL(S, WIDE, CODE);
  IF (CODE = 0) AND ((WIDE < -32768) OR (WIDE > 32767)) THEN CODE := LENGTH(S);
  IF CODE = 0 THEN I := WIDE;
END;

PROCEDURE VAL(CONST S: STRING; VAR R: REAL; VAR CODE: WORD);
BEGIN
  SYSTEM.VAL(S, R, CODE);
END;

END.

UNIT CUSTREP;

INTERFACE
     USES CRT, DOS, PROTYPES, PROSOURC;

PROCEDURE CustReport;

IMPLEMENTATION

PROCEDURE DISPLAY_HEADING(VAR PAGE:BYTE);
VAR MM,DD,YY,DOW,HH,SS,HOS:WORD;
Begin 
     TextBackGround(0);
     TextColor (15);
     ClrScr;

     GetDate(YY,MM,DD,DOW);
     GOTOXY( 1, 1);  Write ('DATE:',MM:2,'/',DD:2,'/',YY:2);
     GetTime(HH,MM,SS,HOS);
     GOTOXY( 1, 2);  Write ('TIME:',HH:2,':',MM:2,':',SS:2);
     GOTOXY(73, 1);  Write ('PAGE:',PAGE:3);
     GOTOXY(35, 3);  Write ('Bob''s Shop');
     GOTOXY(30, 4);  Write ('Customers'' {list} *)');

     GOTOXY( 1, 7);  Write ('Name ''n');
     GOTOXY(24, 7);  Write ('Age');
     GOTOXY(30, 7);  Write ('Balance');
     GOTOXY(41, 7);  Write ('On');
     GOTOXY(45, 7);  Write ('Zip');
     GOTOXY(53, 7);  Write ('Seen');

     GotoXY ( 1, 8); Write ('================================================================================');
     GotoXY ( 1,17); Write ('================================================================================');
     GotoXY ( 1,19); Write ('================================================================================');
     TextColor (14);
End; 

PROCEDURE CustReport;
VAR INDEX,
    PAGE  :BYTE;
    TOTALS:ARRAY[1..10] OF REAL;
    DATA  :USR_DATA1;
    F     :USR_FILE1;
Begin 
     ASSIGN (F,'USRFILE1.DBF');

     IF NOT FILE_EXIST('USRFILE1.DBF') THEN EXIT;
     RESET (F);
     IF FILESIZE(F)=0 THEN EXIT;

     FOR INDEX:=1 TO 10 DO TOTALS [INDEX]:=0.0;
     PAGE :=1;
     INDEX:=0;
     DISPLAY_HEADING(PAGE);
     REPEAT
          READ_USR1(F, DATA);
          INC(INDEX);
          WITH DATA DO
          Begin 
               GOTOXY( 1,8+INDEX);  Write (NAME);
               GOTOXY(24,8+INDEX);  Write (AGE:3);
               TOTALS[2] := TOTALS[2] + AGE * 1.0;
               GOTOXY(30,8+INDEX);  Write (BALANCE:8:2);
               TOTALS[3] := TOTALS[3] + BALANCE;
               GOTOXY(41,8+INDEX);  IF ACTIVE THEN Write ('T')
                   ELSE Write ('F');
               GOTOXY(45,8+INDEX);  Write (ADDR.ZIP:5);
               TOTALS[5] := TOTALS[5] + ADDR.ZIP * 1.0;
               GOTOXY(53,8+INDEX);  IF ADDR.LOC.VISITED THEN Write ('T')
                   ELSE Write ('F');

               IF (INDEX=8) OR (EOF(F)) THEN
               Begin 
                    GOTOXY(24-1,18);  Write (TOTALS[2]:4:0);
                    GOTOXY(30-1,18);  Write (TOTALS[3]:9:2);
                    GOTOXY(45-1,18);  Write (TOTALS[5]:6:0);
                    GOTOXY(25,23); PAUSE;
                    INDEX:=0;
                    INC(PAGE);
                    DISPLAY_HEADING(PAGE);
               End; 
          End; 
     UNTIL EOF(F);
     CLOSE (F);
End; 
END. (* END OF UNIT *)

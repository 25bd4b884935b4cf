UNIT STREETIN;

INTERFACE
     USES CRT, PROTYPES, PROSOURC, LOCFORM;

PROCEDURE AddStreet;

IMPLEMENTATION

PROCEDURE AddStreet;
VAR DATA   :USR_DATA2;
    DONE   :BOOLEAN;
    DATA_OK:BOOLEAN;
    F_KEY  :BOOLEAN;
    CHOICE :CHAR;
    F      :USR_FILE2;
    NUMBER :STRING[30];
    ERR_NUM:WORD;
Begin 
     ASSIGN (F,'USRFILE2.DBF');

     IF NOT FILE_EXIST('USRFILE2.DBF')
     THEN REWRITE(F)
     ELSE BEGIN
              RESET(F);
              SEEK (F, FILESIZE(F));
          END;

     DONE:=FALSE;
     REPEAT

     CLR_USR_DATA2(DATA);
          DrawLocation;
          DATA_OK:=FALSE;
          REPEAT

               WITH DATA DO
               Begin 
                    GOTOXY ( 5, 5);     STR(ZIP, NUMBER); GET_STRING(NUMBER,5);
                    VAL(NUMBER, ZIP, ERR_NUM);
                    NUMBER:='';
                    IF (ERR_NUM<>0) THEN ZIP:=0;
                    GOTOXY ( 5, 6);     GET_STRING(LOC.VISITED, 5);
               End; 
               GOTOXY(1,25); CLREOL; GOTOXY(25,25);
               Write ('ABOVE DATA CORRECT (Y/N) ?');
               CHOICE:=UPCASE(GET_CHOICE(F_KEY));
               Write (CHOICE);  GOTOXY(1,25); CLREOL;
               IF CHOICE='Y' THEN DATA_OK:=TRUE;
          UNTIL DATA_OK;

          IF DATA.ZIP <> 0 THEN WRITE_USR2(F, DATA);

          GOTOXY(25,25); Write ('ENTER MORE DATA (Y/N) ?');
          CHOICE:=UPCASE(GET_CHOICE(F_KEY));
          Write (CHOICE);
          IF CHOICE='N' THEN DONE:=TRUE;
          GOTOXY(1,25); CLREOL;
     UNTIL DONE;
     CLOSE (F);
End; 
END. (* END OF UNIT *)

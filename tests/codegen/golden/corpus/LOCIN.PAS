UNIT LOCIN;

INTERFACE
     USES CRT, PROTYPES, PROSOURC, LOCFORM;

PROCEDURE AddLocation;

IMPLEMENTATION

PROCEDURE AddLocation;
VAR DATA   :USR_DATA3;
    DONE   :BOOLEAN;
    DATA_OK:BOOLEAN;
    F_KEY  :BOOLEAN;
    CHOICE :CHAR;
    F      :USR_FILE3;
    NUMBER :STRING[30];
    ERR_NUM:WORD;
Begin 
     ASSIGN (F,'USRFILE3.DBF');

     IF NOT FILE_EXIST('USRFILE3.DBF')
     THEN REWRITE(F)
     ELSE BEGIN
              RESET(F);
              SEEK (F, FILESIZE(F));
          END;

     DONE:=FALSE;
     REPEAT

     CLR_USR_DATA3(DATA);
          DrawLocation;
          DATA_OK:=FALSE;
          REPEAT

               WITH DATA DO
               Begin 
                    GOTOXY ( 5, 5);     GET_STRING(VISITED, 5);
                    GOTOXY ( 5, 6);     STR(LAT:0:4, NUMBER); GET_STRING(NUMBER,9);
                    VAL(NUMBER, LAT, ERR_NUM);
                    NUMBER:='';
                    IF (ERR_NUM<>0) THEN LAT:=0.0;
               End; 
               GOTOXY(1,25); CLREOL; GOTOXY(25,25);
               Write ('ABOVE DATA CORRECT (Y/N) ?');
               CHOICE:=UPCASE(GET_CHOICE(F_KEY));
               Write (CHOICE);  GOTOXY(1,25); CLREOL;
               IF CHOICE='Y' THEN DATA_OK:=TRUE;
          UNTIL DATA_OK;

          WRITE_USR3(F, DATA);

          GOTOXY(25,25); Write ('ENTER MORE DATA (Y/N) ?');
          CHOICE:=UPCASE(GET_CHOICE(F_KEY));
          Write (CHOICE);
          IF CHOICE='N' THEN DONE:=TRUE;
          GOTOXY(1,25); CLREOL;
     UNTIL DONE;
     CLOSE (F);
End; 
END. (* END OF UNIT *)

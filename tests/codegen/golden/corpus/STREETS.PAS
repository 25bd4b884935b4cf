UNIT STREETS;

INTERFACE
     USES CRT, PROTYPES, PROSOURC, LOCFORM;

PROCEDURE ShowStreets;

IMPLEMENTATION

PROCEDURE ShowStreets;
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

     IF NOT FILE_EXIST('USRFILE2.DBF') THEN EXIT;
     RESET (F);
     IF FILESIZE(F)=0 THEN EXIT;

     DONE:=FALSE;
     REPEAT

     CLR_USR_DATA2(DATA);
          DrawLocation;
          READ_USR2(F, DATA);

               WITH DATA DO
               Begin 
                    GOTOXY ( 5, 5);     Write (ZIP);
                    GOTOXY ( 5, 6);  IF LOC.VISITED THEN Write ('T')
                   ELSE Write ('F');
               End; 

          GOTOXY(25,25); Write ('DISPLAY MORE DATA (Y/N) ?');
          CHOICE:=UPCASE(GET_CHOICE(F_KEY));
          Write (CHOICE);
          IF CHOICE='N' THEN DONE:=TRUE;
          GOTOXY(1,25); CLREOL;
     UNTIL (DONE) OR (EOF(F));
     CLOSE (F);
End; 
END. (* END OF UNIT *)

UNIT CUSTIN;

INTERFACE
     USES CRT, PROTYPES, PROSOURC, CUSTFORM, ALGO1;

PROCEDURE AddCust;

IMPLEMENTATION

PROCEDURE AddCust;
VAR DATA   :USR_DATA1;
    DONE   :BOOLEAN;
    DATA_OK:BOOLEAN;
    F_KEY  :BOOLEAN;
    CHOICE :CHAR;
    F      :USR_FILE1;
    NUMBER :STRING[30];
    ERR_NUM:WORD;
Begin 
     ASSIGN (F,'USRFILE1.DBF');

     IF NOT FILE_EXIST('USRFILE1.DBF')
     THEN REWRITE(F)
     ELSE BEGIN
              RESET(F);
              SEEK (F, FILESIZE(F));
          END;

     DONE:=FALSE;
     REPEAT

     CLR_USR_DATA1(DATA);
          DrawCustomer;
          DATA_OK:=FALSE;
          REPEAT

               WITH DATA DO
               Begin 
                    GOTOXY (20, 6);     Write (NAME);
                    GOTOXY (20, 6);     GET_STRING(NAME,20);
                    GOTOXY (20, 7);     Write (AGE);
                    GOTOXY (20, 7);     STR(AGE, NUMBER); GET_STRING(NUMBER,3);
                    VAL(NUMBER, AGE, ERR_NUM);
                    NUMBER:='';
                    IF (ERR_NUM<>0) THEN AGE:=0;
                    GOTOXY (20, 8);     Write (BALANCE:1:2);
                    GOTOXY (20, 8);     STR(BALANCE:0:2, NUMBER); GET_STRING(NUMBER,8);
                    VAL(NUMBER, BALANCE, ERR_NUM);
                    NUMBER:='';
                    IF (ERR_NUM<>0) THEN BALANCE:=0.0;
                    GOTOXY (20, 9);  IF ACTIVE THEN Write ('T')
                   ELSE Write ('F');
                    GOTOXY (20, 9);     GET_STRING(ACTIVE, 5);
                    GOTOXY (20,10);     GET_STRING(ADDR.STREET,30);
                    GOTOXY (20,11);     STR(ADDR.LOC.LAT:0:4, NUMBER); GET_STRING(NUMBER,9);
                    VAL(NUMBER, ADDR.LOC.LAT, ERR_NUM);
                    NUMBER:='';
                    IF (ERR_NUM<>0) THEN ADDR.LOC.LAT:=0.0;
               End; 
               GOTOXY(1,25); CLREOL; GOTOXY(25,25);
               Write ('ABOVE DATA CORRECT (Y/N) ?');
               CHOICE:=UPCASE(GET_CHOICE(F_KEY));
               Write (CHOICE);  GOTOXY(1,25); CLREOL;
               IF CHOICE='Y' THEN DATA_OK:=TRUE;
          UNTIL DATA_OK;

          IF DATA.NAME <> '' THEN WRITE_USR1(F, DATA);

          GOTOXY(25,25); Write ('ENTER MORE DATA (Y/N) ?');
          CHOICE:=UPCASE(GET_CHOICE(F_KEY));
          Write (CHOICE);
          IF CHOICE='N' THEN DONE:=TRUE;
          GOTOXY(1,25); CLREOL;
     UNTIL DONE;
     CLOSE (F);
End; 
END. (* END OF UNIT *)

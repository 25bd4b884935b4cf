UNIT CUSTOUT;

INTERFACE
     USES CRT, PROTYPES, PROSOURC, CUSTFORM;

PROCEDURE ShowCust;

IMPLEMENTATION

PROCEDURE ShowCust;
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

     IF NOT FILE_EXIST('USRFILE1.DBF') THEN EXIT;
     RESET (F);
     IF FILESIZE(F)=0 THEN EXIT;

     DONE:=FALSE;
     REPEAT

     CLR_USR_DATA1(DATA);
          DrawCustomer;
          READ_USR1(F, DATA);

               WITH DATA DO
               Begin 
                    GOTOXY (20, 6);     Write (NAME);
                    GOTOXY (20, 7);     Write (AGE);
                    GOTOXY (20, 8);     Write (BALANCE:1:2);
                    GOTOXY (20, 9);  IF ACTIVE THEN Write ('T')
                   ELSE Write ('F');
                    GOTOXY (20,10);     Write (ADDR.STREET);
                    GOTOXY (20,11);     Write (ADDR.LOC.LAT:1:4);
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

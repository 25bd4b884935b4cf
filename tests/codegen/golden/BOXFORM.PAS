UNIT BOXFORM;

INTERFACE
      USES CRT;

PROCEDURE DrawBox;

IMPLEMENTATION

PROCEDURE DrawBox;
VAR INDEX,J:INTEGER;
Begin 
          (* CODING FOR A BOX AT CO-ORDS 10,5,30,12 *)
          GOTOXY(10, 5);
          Write ('É');
          FOR INDEX:=1 TO (30-10)-1 DO Write ('Í');
          Write ('»');

          FOR INDEX:=1 TO (12-5)-1 DO
          BEGIN
                GOTOXY(10,5+INDEX);
               Write ('º');
                GOTOXY(30,5+INDEX);
               Write ('º');
          END;
          GOTOXY(10,12);
          Write ('È');
          FOR INDEX:=1 TO (30-10)-1 DO Write ('Í');
          Write ('¼');
End; 
END. (* END OF UNIT *)

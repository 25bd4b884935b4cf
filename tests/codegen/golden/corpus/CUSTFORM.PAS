UNIT CUSTFORM;

INTERFACE
      USES CRT;

PROCEDURE DrawCustomer;

IMPLEMENTATION

PROCEDURE DrawCustomer;
VAR INDEX,J:INTEGER;
Begin 
     TextColor (14);
     TextBackGround( 1);
     ClrScr;
     GOTOXY( 5, 2);     Write ('Customer''s {form} *) ''x''');
     GOTOXY( 5, 3);     Write ('bell'#7' esc'#27' end'#26' crlf'#13#10);
          (* CODING FOR A BOX AT CO-ORDS 1,1,80,23 *)
          GOTOXY( 1, 1);
          Write ('É');
          FOR INDEX:=1 TO (80-1)-1 DO Write ('Í');
          Write ('»');

          FOR INDEX:=1 TO (23-1)-1 DO
          BEGIN
                GOTOXY( 1,1+INDEX);
               Write ('º');
                GOTOXY(80,1+INDEX);
               Write ('º');
          END;
          GOTOXY( 1,23);
          Write ('È');
          FOR INDEX:=1 TO (80-1)-1 DO Write ('Í');
          Write ('¼');
          (* CODING FOR A BOX AT CO-ORDS 10,5,30,12 *)
          GOTOXY(10, 5);
          Write ('É');
          FOR INDEX:=1 TO (30-10)-1 DO Write ('Í');
          Write ('»');

          FOR INDEX:=1 TO (12-5)-1 DO
          BEGIN
                GOTOXY(10,5+INDEX);
               Write ('º');

                  FOR J:=1 TO (30-10)-1 DO Write (' ');

                GOTOXY(30,5+INDEX);
               Write ('º');
          END;
          GOTOXY(10,12);
          Write ('È');
          FOR INDEX:=1 TO (30-10)-1 DO Write ('Í');
          Write ('¼');
          (* CODING FOR A BOX AT CO-ORDS 40,5,41,5 *)
          GOTOXY(40, 5);
          Write ('É');
          FOR INDEX:=1 TO (41-40)-1 DO Write ('Í');
          Write ('»');

          FOR INDEX:=1 TO (5-5)-1 DO
          BEGIN
                GOTOXY(40,5+INDEX);
               Write ('º');
                GOTOXY(41,5+INDEX);
               Write ('º');
          END;
          GOTOXY(40, 5);
          Write ('È');
          FOR INDEX:=1 TO (41-40)-1 DO Write ('Í');
          Write ('¼');
End; 
END. (* END OF UNIT *)

UNIT DEEP1;
INTERFACE
    USES CRT, GEN_MENU, PROSOURC, DEEP2;
PROCEDURE DeepMenu;
IMPLEMENTATION

PROCEDURE DeepMenu;
VAR MENU  :MENU_REC;
    DONE  :BOOLEAN;
    CHOICE:CHAR;
    F     :FILE OF MENU_REC;
Begin 

     (* SET PTR IN MENU FILE, THEN READ IN REQUIRED MENU *)
     ASSIGN(F,'PROMENUS.DBF');
     RESET (F);
     SEEK  (F,2);
     READ  (F, MENU);
     CLOSE (F);

     CheckBreak:=TRUE;
     DONE:=FALSE;
     REPEAT
          DISPLAY_MENU(MENU);
          DISPLAY_TIME_DATE;
          DISPLAY_SYSTEM_STATS;
          GET_MENU_RESPONCE(MENU,CHOICE);

          CASE CHOICE OF
             'D':DeeperMenu;
             'Q':DONE:=TRUE;
          End; 
     UNTIL DONE;
     CLRSCR;
End;  (* END OF PROCEDURE *)

END. (* END OF UNIT/PROGRAM *)

PROGRAM MainMenu(INPUT,OUTPUT);
    USES CRT, GEN_MENU, PROSOURC, DATAMENU, CUSTREP, ALGO1;
PROCEDURE DRIVER;
VAR MENU  :MENU_REC;
    DONE  :BOOLEAN;
    CHOICE:CHAR;
    F     :FILE OF MENU_REC;
Begin 

     (* SET PTR IN MENU FILE, THEN READ IN REQUIRED MENU *)
     ASSIGN(F,'PROMENUS.DBF');
     RESET (F);
     SEEK  (F,0);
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
             '1':ShowDataMenu;
             '2':CustReport;
             '''':CalcIt;
             'Q':DONE:=TRUE;
          End; 
     UNTIL DONE;
     CLRSCR;
End;  (* END OF PROCEDURE *)

Begin  (* MAIN PROGRAM *)
     DRIVER; (* ELIMINATE GLOBAL VALUES *)
END. (* END OF UNIT/PROGRAM *)

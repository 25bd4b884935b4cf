(* Data types of the system, written from its data dictionaries *)
UNIT PROTYPES;

INTERFACE

TYPE
     USR_DATA3 = RECORD
          VISITED:BOOLEAN  ;
          LAT:REAL     ;
     END;

     USR_DATA2 = RECORD
          ZIP:INTEGER  ;
          STREET:STRING   [30];
          LOC:USR_DATA3;
     END;

     USR_DATA1 = RECORD
          NAME:STRING   [20];
          AGE:INTEGER  ;
          BALANCE:REAL     ;
          ACTIVE:BOOLEAN  ;
          ADDR:USR_DATA2;
     END;

     USR_FILE1 = FILE OF USR_DATA1;
     USR_FILE2 = FILE OF USR_DATA2;
     USR_FILE3 = FILE OF USR_DATA3;

PROCEDURE CLR_USR_DATA1(VAR DATA:USR_DATA1);
PROCEDURE CLR_USR_DATA2(VAR DATA:USR_DATA2);
PROCEDURE CLR_USR_DATA3(VAR DATA:USR_DATA3);
(* For a record read from a file: every string cut to its field *)
PROCEDURE FIT_USR_DATA1(VAR DATA:USR_DATA1);
PROCEDURE FIT_USR_DATA2(VAR DATA:USR_DATA2);
PROCEDURE FIT_USR_DATA3(VAR DATA:USR_DATA3);

IMPLEMENTATION

PROCEDURE CLR_USR_DATA1;
Begin 
     WITH DATA DO
     Begin 
          NAME:='O''BRIEN {X*)';
          AGE:=42;
          BALANCE:=-1.5E2;
          ACTIVE:=TRUE;
               WITH ADDR DO
               Begin 
          ZIP:= 0;
          STREET:= '';
               WITH LOC DO
               Begin 
          VISITED:= FALSE;
          LAT:= 0.0;
               End; 
               End; 
     End; 
End; 

PROCEDURE CLR_USR_DATA2;
Begin 
     WITH DATA DO
     Begin 
          ZIP:= 0;
          STREET:= '';
               WITH LOC DO
               Begin 
          VISITED:= FALSE;
          LAT:= 0.0;
               End; 
     End; 
End; 

PROCEDURE CLR_USR_DATA3;
Begin 
     WITH DATA DO
     Begin 
          VISITED:= FALSE;
          LAT:= 0.0;
     End; 
End; 

PROCEDURE FIT_USR_DATA1;
Begin 
     IF LENGTH(DATA.NAME)>20 THEN DATA.NAME[0]:=CHR(20);
     FIT_USR_DATA2(DATA.ADDR);
End; 

PROCEDURE FIT_USR_DATA2;
Begin 
     IF LENGTH(DATA.STREET)>30 THEN DATA.STREET[0]:=CHR(30);
     FIT_USR_DATA3(DATA.LOC);
End; 

PROCEDURE FIT_USR_DATA3;
Begin 
End; 

END. (* END OF UNIT *)

(* Data types of the system, written from its data dictionaries *)
UNIT PROTYPES;

INTERFACE

TYPE
     USR_DATA1 = RECORD
     END;

     USR_DATA2 = RECORD
     END;

     USR_DATA3 = RECORD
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
     End; 
End; 

PROCEDURE CLR_USR_DATA2;
Begin 
     WITH DATA DO
     Begin 
     End; 
End; 

PROCEDURE CLR_USR_DATA3;
Begin 
     WITH DATA DO
     Begin 
     End; 
End; 

PROCEDURE FIT_USR_DATA1;
Begin 
End; 

PROCEDURE FIT_USR_DATA2;
Begin 
End; 

PROCEDURE FIT_USR_DATA3;
Begin 
End; 

END. (* END OF UNIT *)

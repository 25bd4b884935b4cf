UNIT CALC;

INTERFACE

PROCEDURE Calculate;

IMPLEMENTATION

PROCEDURE Calculate;
Begin 
     { * Bubble Sort * }
     { * repeat passes * }
     { * swap (a) and ) b * }
     { * until no swap, it's sorted!! * }
End; 
END. (* END OF UNIT *)

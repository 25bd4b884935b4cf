UNIT ALGO1;

INTERFACE

PROCEDURE CalcIt;

IMPLEMENTATION

PROCEDURE CalcIt;
Begin 
     { * Sum (it) up *) now * }
     { * a ) closes; a ( opens * }
     { * ctrl-z   and cr   here * }
     { * it's the last line of thirty! * }
End; 
END. (* END OF UNIT *)

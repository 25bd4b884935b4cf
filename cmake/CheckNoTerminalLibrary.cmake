# Run by the test tools.LinkNoTerminalLibrary (cmake -DPROGRAMS=a;b -P ...):
# fails when ldd names ncurses, its terminfo library, libchafa or glib among
# the shared libraries of one of the programs.
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd could not read ${program}")
  endif()
  string(REGEX MATCHALL "lib(ncurses|tinfo|chafa|glib)[^ \t\n]*" found "${libraries}")
  if(found)
    message(FATAL_ERROR "${program} needs ${found}")
  endif()
  message(STATUS "${program}: no terminal library")
endforeach()

# The command-line tools run where no terminal library is installed and are
# started by scripts, so they link none: neither ncursesw nor libchafa (nor
# glib, which libchafa brings). Two checks keep it so:
#
#   kovra_tools_link_no_terminal(makepro menucast scrncast cfilter)
#
# fails the configuration when one of the programs reaches the console's
# libraries through its link graph (as-needed linking would otherwise hide
# the dependency until the first call into them), and adds the test
# tools.LinkNoTerminalLibrary, which reads the built programs' shared
# libraries with ldd.
include_guard(GLOBAL)

set(KOVRA_TERMINAL_LIBRARIES kovra_console kovra_scripted_console PkgConfig::NCURSESW PkgConfig::CHAFA)

# Every target the target links, directly or through others.
function(kovra_link_closure target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${item} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    list(APPEND pending ${links})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(kovra_tools_link_no_terminal)
  set(programs "")
  foreach(program IN LISTS ARGN)
    if(NOT TARGET ${program})
      continue()
    endif()
    kovra_link_closure(${program} closure)
    foreach(library IN LISTS KOVRA_TERMINAL_LIBRARIES)
      if(library IN_LIST closure)
        message(FATAL_ERROR "${program} links ${library}: the command-line tools link no terminal library")
      endif()
    endforeach()
    list(APPEND programs $<TARGET_FILE:${program}>)
  endforeach()
  if(programs)
    add_test(NAME tools.LinkNoTerminalLibrary
      COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${programs}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckNoTerminalLibrary.cmake)
  endif()
endfunction()

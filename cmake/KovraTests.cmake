# How a test program is declared. Every test folder uses this one function:
#
#   kovra_test_program(NAME shell_tests
#     SOURCES menu_window_test.cpp edit_line_test.cpp
#     LIBRARIES kovra_shell
#     [DEFINITIONS NAME=value ...]
#     [DEPENDS program ...]          programs the tests run, built first
#     [PREFIX shell.]                prefix of the discovered test names
#     [FIXED_CLOCK "1990-03-02 09:05:03"])
#
# The program links GoogleTest's main, sees the source root on its include
# path and runs with TZ=UTC. With FIXED_CLOCK, suites whose names begin with
# FixedClock are left out of the normal run and run once more as a whole
# under faketime, the wall clock stopped from outside the program at that
# moment (a running clock can pass into the next second on a busy machine);
# the monotonic clock is left alone, or timeouts would never expire.
include_guard(GLOBAL)

find_program(FAKETIME faketime)

function(kovra_test_program)
  cmake_parse_arguments(T "" "NAME;PREFIX;FIXED_CLOCK" "SOURCES;LIBRARIES;DEFINITIONS;DEPENDS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBRARIES} GTest::gtest_main)
  if(T_DEFINITIONS)
    target_compile_definitions(${T_NAME} PRIVATE ${T_DEFINITIONS})
  endif()
  if(T_DEPENDS)
    add_dependencies(${T_NAME} ${T_DEPENDS})
  endif()
  set(discover_options PROPERTIES ENVIRONMENT "TZ=UTC")
  if(T_PREFIX)
    list(PREPEND discover_options TEST_PREFIX ${T_PREFIX})
  endif()
  if(T_FIXED_CLOCK)
    if(NOT FAKETIME)
      message(FATAL_ERROR "faketime is needed for the fixed-clock suites of ${T_NAME}: scripts/install-deps.sh installs it")
    endif()
    gtest_discover_tests(${T_NAME} TEST_FILTER -FixedClock*.* ${discover_options})
    add_test(NAME ${T_NAME}.FixedClock
      COMMAND ${FAKETIME} -f "${T_FIXED_CLOCK}" $<TARGET_FILE:${T_NAME}> --gtest_filter=FixedClock*.*)
    set_tests_properties(${T_NAME}.FixedClock PROPERTIES
      ENVIRONMENT "TZ=UTC;DONT_FAKE_MONOTONIC=1;${KOVRA_PRELOAD_ENVIRONMENT}")
  else()
    gtest_discover_tests(${T_NAME} ${discover_options})
  endif()
endfunction()

# How a fuzz target is declared (tests/fuzz):
#
#   kovra_fuzz_target(NAME project_file
#     SOURCES project_file_fuzz.cpp
#     LIBRARIES kovra_project)
#
# The source defines LLVMFuzzerTestOneInput; its seed corpus is
# tests/fuzz/corpus/NAME. In the fuzzing build (KOVRA_FUZZ, clang) it
# becomes the libFuzzer program fuzz/fuzz_NAME of the build folder, which
# scripts/test.sh runs for a few seconds and bench/fuzz.sh for as long as
# asked. In every other build it becomes the test program fuzz_NAME_corpus,
# which runs the target once on each file of its corpus (the seeds, and
# every input a fuzzer found a fault with), so that the suite keeps them.
function(kovra_fuzz_target)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  set(support ${PROJECT_SOURCE_DIR}/tests/fuzz/fuzz_support.cpp)
  if(KOVRA_FUZZ)
    add_executable(fuzz_${F_NAME} ${F_SOURCES} ${support})
    target_include_directories(fuzz_${F_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(fuzz_${F_NAME} PRIVATE ${F_LIBRARIES} kovra_scripted_console)
    target_link_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  else()
    kovra_test_program(NAME fuzz_${F_NAME}_corpus
      SOURCES ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_corpus_test.cpp ${F_SOURCES} ${support}
      LIBRARIES ${F_LIBRARIES} kovra_scripted_console
      DEFINITIONS KOVRA_FUZZ_CORPUS="${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${F_NAME}"
      PREFIX fuzz.${F_NAME}.)
  endif()
endfunction()

enable_testing()

# GoogleTest from Debian's sources, built with the rest (cross-compiled for win32).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# One test program per tests/ folder and one ctest entry per program: each
# Wine start costs time, so the cases of a folder share one process.
#   xt_test_program(<name> DIR <dir> LIBS <libs...> [LOCKS <resources...>])
# LOCKS names the shared Wine resources (registry keys, DDE names, clipboard)
# the program touches, so ctest never runs two such programs at once.
function(xt_test_program name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS;LOCKS" ${ARGN})
  xt_folder_sources(sources ${ARG_DIR})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  # A program that hangs (a dialog nobody answers) fails after ten minutes
  # instead of holding the whole run.
  set_tests_properties(${name} PROPERTIES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix"
    TIMEOUT 600)
  if(ARG_LOCKS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_LOCKS}")
  endif()
endfunction()

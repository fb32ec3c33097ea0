# Free Pascal for 32-bit Windows, for the tests that compile the Pascal and
# Delphi source the deliverables generate. scripts/build-pascal-compiler.sh
# builds it from Debian's packages into the build folder, once: again only
# when the script changes. The suite's Pascal units come from suite/pascal.
set(XT_PASCAL_DIR ${CMAKE_BINARY_DIR}/pascal)
set(XT_PASCAL_COMPILER ${XT_PASCAL_DIR}/bin/fpc-win32)
set(XT_PASCAL_UNITS ${CMAKE_BINARY_DIR}/suite/pascal/units)
# The units and the headers they are translated from: Scwin32 is what an
# extension's unit uses (sctypes.h, with scwin32.h and kdcore70.h); the
# applications' names have a unit each.
set(XT_PASCAL_TRANSLATED Scwin32=sctypes.h lxlx7us=lxlx7us.h lxvz70us=lxvz70us.h)

add_custom_command(OUTPUT ${XT_PASCAL_COMPILER}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-pascal-compiler.sh ${XT_PASCAL_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/build-pascal-compiler.sh
  COMMENT "Building Free Pascal for 32-bit Windows from Debian's packages")
add_custom_target(pascal_compiler DEPENDS ${XT_PASCAL_COMPILER})

# xt_pascal_test(<name> COMMAND <command...> [DEPENDS <targets...>])
# A test whose command compiles Pascal with XT_PASCAL_COMPILER against
# XT_PASCAL_UNITS: the build makes the compiler, the units and the DEPENDS
# targets before the test runs, as it makes a test program.
function(xt_pascal_test name)
  cmake_parse_arguments(ARG "" "" "COMMAND;DEPENDS" ${ARGN})
  add_custom_target(${name}_prerequisites ALL)
  add_dependencies(${name}_prerequisites pascal_compiler pascal_units ${ARG_DEPENDS})
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix"
    TIMEOUT 600)
endfunction()

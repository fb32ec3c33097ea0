option(XT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra)

if(WIN32)
  # One printf for both builds: exponents and 64-bit formats print as in C99.
  add_compile_definitions(__USE_MINGW_ANSI_STDIO=1 WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501 WINVER=0x0501)
endif()

if(XT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Sources of a folder: every *.cpp, less those for the other platform
# (*_win32.cpp and *_win32_test.cpp build only for Windows, *_host.cpp and
# *_host_test.cpp only natively).
function(xt_folder_sources out dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_host(_test)?\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win32(_test)?\\.cpp$")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The suite stand-ins, the deliverables beside PAGIRO and their tests all land
# in one folder, as an installed suite keeps its DLLs beside the programs that
# load them by plain name.
set(XT_BIN_DIR ${CMAKE_BINARY_DIR}/bin)

# Adds every child folder that has a CMakeLists.txt, so a new stand-in or
# deliverable is one new folder. Their programs and DLLs all land in
# XT_BIN_DIR, beside one another, so that each finds the others by name.
#   xt_add_child_folders([NATIVE <folders...>])
# NATIVE names the only children the native build adds, in a layer whose
# other folders build for Windows only.
function(xt_add_child_folders)
  cmake_parse_arguments(ARG "" "" "NATIVE" ${ARGN})
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${XT_BIN_DIR})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(folder ${child} DIRECTORY)
    if(WIN32 OR NOT DEFINED ARG_NATIVE OR folder IN_LIST ARG_NATIVE)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Adds the layer folders, in order; the native build only those named in
# XT_NATIVE_LAYERS (the root's list of the layers with host-able parts).
function(xt_add_layers)
  foreach(layer ${ARGN})
    if(WIN32 OR layer IN_LIST XT_NATIVE_LAYERS)
      add_subdirectory(${layer})
    endif()
  endforeach()
endfunction()

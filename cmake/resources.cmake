# Programs' resources: pictures drawn from the text pictures in a folder's art/
# by the picture converter, compiled with the folder's .rc file.
if(WIN32)
  # The converter runs on this machine, so it is built with the host's
  # compiler, once for the whole build.
  set(XT_PICTURE_CONVERTER ${CMAKE_BINARY_DIR}/picture_to_image)
  set(xt_picture_converter_source ${PROJECT_SOURCE_DIR}/inspector/shell/art/picture_to_image.cpp)
  add_custom_command(OUTPUT ${XT_PICTURE_CONVERTER}
    COMMAND g++ -O1 -o ${XT_PICTURE_CONVERTER} ${xt_picture_converter_source}
    DEPENDS ${xt_picture_converter_source}
    COMMENT "Building the picture converter")
  add_custom_target(picture_converter DEPENDS ${XT_PICTURE_CONVERTER})
endif()

# xt_picture_resources(<target> <file.rc>
#   PICTURES <text picture> <image> [<text picture> <image>...]
#   [DEPENDS <file>...])
# An OBJECT library <target> holding the compiled <file.rc>, for the program
# and its test program to link. Each text picture (a path in the source folder,
# e.g. art/icon.txt) is drawn into <image> in the binary folder, as an icon or
# a bitmap after the image's extension (.ico or .bmp), where the .rc finds it
# by plain name. DEPENDS: the other files the .rc includes (e.g. resource.h).
function(xt_picture_resources target rc_file)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PICTURES;DEPENDS")
  list(LENGTH arg_PICTURES count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "xt_picture_resources(${target}): PICTURES takes pairs of a text picture and an image")
  endif()
  set(images)
  math(EXPR last "${count} - 1")
  foreach(index RANGE 0 ${last} 2)
    math(EXPR next "${index} + 1")
    list(GET arg_PICTURES ${index} text)
    list(GET arg_PICTURES ${next} image_name)
    get_filename_component(kind ${image_name} LAST_EXT)
    string(SUBSTRING "${kind}" 1 -1 kind)
    if(NOT kind MATCHES "^(ico|bmp)$")
      message(FATAL_ERROR "xt_picture_resources(${target}): ${image_name} is neither .ico nor .bmp")
    endif()
    set(image ${CMAKE_CURRENT_BINARY_DIR}/${image_name})
    add_custom_command(OUTPUT ${image}
      COMMAND ${XT_PICTURE_CONVERTER} ${CMAKE_CURRENT_SOURCE_DIR}/${text} ${image} ${kind}
      DEPENDS ${XT_PICTURE_CONVERTER} picture_converter ${text})
    list(APPEND images ${image})
  endforeach()
  set(depends ${images})
  foreach(file ${arg_DEPENDS})
    list(APPEND depends ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  # The images are sources of the library, so they are drawn before the .rc
  # compiles, and the .rc compiles again when one of them changes.
  add_library(${target} OBJECT ${rc_file} ${images})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS "${depends}")
endfunction()

# xt_stdcall_exports(<dll target> <file.def>)
# The .def names carry the stdcall decoration: the DLL's export table drops it
# (--kill-at), so callers find the functions by their plain names, and the
# import library is written again from the same .def with the decoration kept,
# so modules that link to the DLL resolve. The .def stays a source of the
# target; <file.def> is a path in the calling folder.
function(xt_stdcall_exports target def_file)
  target_link_options(${target} PRIVATE -Wl,--kill-at)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} --def ${CMAKE_CURRENT_SOURCE_DIR}/${def_file} --dllname $<TARGET_FILE_NAME:${target}>
            --kill-at --output-lib $<TARGET_LINKER_FILE:${target}>
    VERBATIM)
endfunction()

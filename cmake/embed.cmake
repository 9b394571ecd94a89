# embed_files(OUT SYMBOL FILES): writes a C++ source that defines
#   std::span<const auralith::EmbeddedFile> SYMBOL()
# holding each file's name (without folder) and bytes.
function(embed_files out symbol files)
  set(deps)
  foreach(f ${files})
    list(APPEND deps ${f})
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DSYMBOL=${symbol} "-DFILES=${files}"
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_run.cmake
    DEPENDS ${deps} ${CMAKE_SOURCE_DIR}/cmake/embed_run.cmake
    VERBATIM)
endfunction()

# Copies the listed files (relative to SRC) into DST, keeping their folders;
# with MOVE set, moves them instead.
foreach(f ${FILES})
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  if(MOVE)
    file(RENAME ${SRC}/${f} ${DST}/${f})
  else()
    file(COPY_FILE ${SRC}/${f} ${DST}/${f})
  endif()
endforeach()

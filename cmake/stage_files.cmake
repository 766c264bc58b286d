# Copies the listed files (relative to SRC) into DST, keeping their folders.
foreach(f ${FILES})
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${f} ${DST}/${f})
endforeach()

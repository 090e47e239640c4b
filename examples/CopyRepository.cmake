# Copies the shipped example repository into the build tree, file by file:
# a file missing from the copy, or older than the shipped one, is copied; a
# copy edited since (newer than what ships) is left as the host saved it.
# Called with -DSRC=<shipped folder> -DDST=<copy>.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f MATCHES "\\.sql$")
    continue()
  endif()
  if(NOT EXISTS ${DST}/${f} OR ${SRC}/${f} IS_NEWER_THAN ${DST}/${f})
    get_filename_component(dir ${DST}/${f} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SRC}/${f} ${DST}/${f})
  endif()
endforeach()

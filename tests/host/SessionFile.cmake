# Runs the sessions of one file under sessions/ (-DSESSION_FILE) in an OUT
# folder of its own, over a copy of every example document, so that the
# files run side by side. Called with -DHOST, -DREPO (the example repository),
# -DCONNECTIONS (its built SQLite connections), -DSCRIPTS (the scripts) and -DOUT.
include(${CMAKE_CURRENT_LIST_DIR}/SessionFunctions.cmake)
file(GLOB example_documents ${REPO}/*.xml)
file(COPY ${example_documents} DESTINATION ${OUT}/repo)
include(${SESSION_FILE})

# tabulon REPORT --screenshot OUT: exit code 0, the message, and a picture.
file(REMOVE ${OUT})
execute_process(COMMAND ${TABULON} ${REPORT} --screenshot ${OUT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "tabulon ended with ${code}: ${out}${err}")
endif()
if(NOT out MATCHES "picture of the window")
  message(FATAL_ERROR "unexpected output: ${out}")
endif()
file(SIZE ${OUT} size)
if(size LESS 1000)
  message(FATAL_ERROR "the picture ${OUT} is too small (${size} bytes)")
endif()

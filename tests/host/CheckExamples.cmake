# Runs `loomer-host check` and `loomer-host format` on every document of the
# example repository. Called with -DHOST, -DREPO and -DOUT.
file(GLOB documents ${REPO}/*.xml)
if(NOT documents)
  message(FATAL_ERROR "no example documents in ${REPO}")
endif()
file(MAKE_DIRECTORY ${OUT}/once ${OUT}/twice)
foreach(document IN LISTS documents)
  get_filename_component(name ${document} NAME)
  execute_process(COMMAND ${HOST} check ${document} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "ok\n")
    message(FATAL_ERROR "check ${name}: ${rc}\n${out}${err}")
  endif()
  execute_process(COMMAND ${HOST} format ${document} RESULT_VARIABLE rc OUTPUT_FILE ${OUT}/once/${name} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "format ${name}: ${rc}\n${err}")
  endif()
  execute_process(COMMAND ${HOST} format ${OUT}/once/${name} RESULT_VARIABLE rc OUTPUT_FILE ${OUT}/twice/${name} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "format of formatted ${name}: ${rc}\n${err}")
  endif()
  file(READ ${OUT}/once/${name} once)
  file(READ ${OUT}/twice/${name} twice)
  if(NOT once STREQUAL twice)
    message(FATAL_ERROR "format of its own output changed ${name}")
  endif()
  message(STATUS "${name}: ok")
endforeach()

# A document that does not read: check names the file and the line, and fails.
file(WRITE ${OUT}/qvd_broken.xml
  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
  "<ov:Table TableName=\"t\">\n<ov:TableDesc/>\n<ov:Field DataType=\"Int\">\n"
  "<ov:FieldName>a</ov:FieldName><ov:NickName>a</ov:NickName><ov:DisplayName/>\n"
  "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>\n</ov:Field>\n</ov:Table>\n</ov:Orvex>\n")
execute_process(COMMAND ${HOST} check ${OUT}/qvd_broken.xml RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT out MATCHES "qvd_broken.xml:5: ")
  message(FATAL_ERROR "check of a broken document: ${rc}\n${out}${err}")
endif()
execute_process(COMMAND ${HOST} format ${OUT}/qvd_broken.xml RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "format of a broken document: ${rc}\n${out}${err}")
endif()

# A text that is not XML at all: check says so, with the line where reading
# stopped.
file(WRITE ${OUT}/qvd_prose.xml "This is a note,\nnot a document.\n")
execute_process(COMMAND ${HOST} check ${OUT}/qvd_prose.xml RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT out MATCHES "qvd_prose.xml:1: the text is not XML")
  message(FATAL_ERROR "check of a text that is not XML: ${rc}\n${out}${err}")
endif()

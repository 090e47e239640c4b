# loomer-host started from a folder whose name is not UTF-8 (the byte 0xE9,
# "hôte" in Latin-1): it loads the library beside it, runs a create command
# and a designer, and the expression editor reads the function catalogue of
# that folder, in the GB2312 its declaration names. Called with -DHOST,
# -DREPO (the example repository) and -DOUT.
file(REMOVE_RECURSE ${OUT})
string(ASCII 233 e9)
set(folder "${OUT}/h${e9}te")
file(MAKE_DIRECTORY "${folder}/conf" ${OUT}/repo)
file(COPY ${REPO}/qvd_customers.xml ${REPO}/index.txt DESTINATION ${OUT}/repo)
set(repo ${OUT}/repo)
get_filename_component(built ${HOST} DIRECTORY)
file(COPY ${HOST} DESTINATION "${folder}")
foreach(library libLoomerLib.so libloomer-bindings.so libloomer-platform.so)
  file(CREATE_LINK ${built}/${library} "${folder}/${library}" SYMBOLIC)
endforeach()
file(CREATE_LINK ${built}/res "${folder}/res" SYMBOLIC)
# 日期 and 今天 in GB2312.
string(ASCII 200 213 198 218 date)
string(ASCII 189 241 204 236 today)
file(WRITE "${folder}/conf/JUELFunc.config"
     "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<FuncConfig><Class Name=\"${date}\">"
     "<Func Name=\"today\" Value=\"\${today('${today}')}\"/></Class></FuncConfig>\n")
set(host "${folder}/loomer-host")

function(host name expected_rc)
  execute_process(COMMAND "${host}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc STREQUAL expected_rc)
    message(FATAL_ERROR "${name}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

host(create 0 create-codetable qvd_customers qvct_folder --repo ${repo})
if(NOT out MATCHES "^created " OR NOT EXISTS ${repo}/qvct_folder.xml)
  message(FATAL_ERROR "create: no code table created:\n${out}")
endif()

# The default value of the second field from the catalogue's function.
file(WRITE ${OUT}/today.script "dialog 2000\nrow 2299 1\nclick 2002/5004\n  dialog 2048\n  check 2016 1\n  click 4008\n"
           "    dialog 2097\n    row 2307 \"函数/日期/today\"\n    dblclick 2307 2\n"
           "    expect 2309 \"\${today('今天')}\"\n    click 2310\n  click IDOK\nclick 2120\n")
host(design 0 design ${repo}/qvd_customers.xml --script ${OUT}/today.script)
if(NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "design: not saved:\n${out}")
endif()
file(READ ${repo}/qvd_customers.xml saved)
string(FIND "${saved}" "\${today('今天')}</ov:DefaultValue>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "design: the function's value is not saved as the catalogue holds it:\n${saved}")
endif()

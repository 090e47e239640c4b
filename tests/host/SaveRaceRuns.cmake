# Eight scripted design runs of one document started together, each
# renaming the table and pressing OK: one saves, every other is refused
# (at the save, or when it writes what it held) and says so, and the file
# holds the name of the run that said it saved. Several rounds, as the runs
# meet at no fixed point. Called with -DHOST, -DREPO and -DOUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/repo)
file(COPY ${REPO}/index.txt DESTINATION ${OUT}/repo)
file(READ ${REPO}/qvd_customers.xml original)
set(runs 1 2 3 4 5 6 7 8)
foreach(run IN LISTS runs)
  file(WRITE ${OUT}/run${run}.script "dialog 2000\ntext 2004 run_${run}\nclick 2120\n")
endforeach()
foreach(round 1 2 3 4)
  file(WRITE ${OUT}/repo/qvd_customers.xml "${original}")
  execute_process(
    COMMAND sh -c "for run in 1 2 3 4 5 6 7 8; do
                     (\"$0\" design \"$1\" --script \"$2/run$run.script\" >\"$2/run$run.out\" 2>&1
                      echo \"exit $?\" >>\"$2/run$run.out\") &
                   done; wait"
            ${HOST} ${OUT}/repo/qvd_customers.xml ${OUT}
    TIMEOUT 180)
  set(savers "")
  foreach(run IN LISTS runs)
    file(READ ${OUT}/run${run}.out out)
    if(out MATCHES "result 1\nsaved [^\n]*\nexit 0\n$")
      list(APPEND savers ${run})
    elseif(NOT out MATCHES "was changed by someone else since it was read|在读取之后被别人修改了"
           OR NOT out MATCHES "not saved|was not saved")
      message(FATAL_ERROR "round ${round}: run ${run} neither saved nor was refused:\n${out}")
    endif()
  endforeach()
  list(LENGTH savers count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "round ${round}: runs ${savers} each said they saved")
  endif()
  file(READ ${OUT}/repo/qvd_customers.xml saved)
  if(NOT saved MATCHES "TableName=\"run_${savers}\"")
    message(FATAL_ERROR "round ${round}: run ${savers} said it saved, the file holds another:\n${saved}")
  endif()
endforeach()

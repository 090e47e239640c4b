# Runs of loomer-host where a document could be lost or a run could hang:
# new over an existing id, a picture of an unreadable document, a save
# through a symbolic link, a folder, FIFO or device named like a document,
# a read-only document, two runs on one document, display names the index
# cannot hold, and a connection that is no database. Called with
# -DHOST, -DREPO (the example repository) and -DOUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/repo ${OUT}/store)
file(COPY ${REPO}/qvd_customers.xml ${REPO}/index.txt DESTINATION ${OUT}/repo)
set(repo ${OUT}/repo)

# host(NAME RC ARGS...): runs the host; fails unless it exits with RC within
# ${host_timeout} seconds (60 unless set).
function(host name expected_rc)
  if(NOT host_timeout)
    set(host_timeout 60)
  endif()
  execute_process(COMMAND ${HOST} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT ${host_timeout})
  if(NOT rc STREQUAL expected_rc)
    message(FATAL_ERROR "${name}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_match name what text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: ${what} does not match \"${pattern}\":\n${text}")
  endif()
endfunction()

# new over an existing id is refused and keeps the document and its name.
file(READ ${repo}/qvd_customers.xml original)
host(new-existing 1 new metadata qvd_customers --repo ${repo} --name 新客户 --screenshot ${OUT}/new.png)
expect_match(new-existing "errors" "${err}" "qvd_customers already exists in .*; pass --replace")
file(READ ${repo}/qvd_customers.xml after)
file(READ ${repo}/index.txt index)
if(NOT after STREQUAL original OR NOT index MATCHES "qvd_customers\t客户\n" OR EXISTS ${OUT}/new.png)
  message(FATAL_ERROR "new-existing: the document or its name changed")
endif()

# With --replace the designer opens on a new document in its place (the
# picture's run cancels it, so the stored document stays until a save).
host(new-replace 0 new metadata qvd_customers --repo ${repo} --name 新客户 --replace --screenshot ${OUT}/new.png)
expect_match(new-replace "output" "${out}" "result 0\npicture of the dialog 2000: ")
file(READ ${repo}/qvd_customers.xml after)
if(NOT after STREQUAL original)
  message(FATAL_ERROR "new-replace: a cancelled new document changed the stored one")
endif()

# A picture of an unreadable document: the box comes first and gets its
# cancelling answer, then the source view that follows is pictured.
file(WRITE ${repo}/qvd_unreadable.xml "<ov:Orvex version=\"1.0\"><ov:Other/></ov:Orvex>")
host(screenshot-unreadable 0 design ${repo}/qvd_unreadable.xml --screenshot ${OUT}/unreadable.png)
expect_match(screenshot-unreadable "output" "${out}"
             "message box \"读取错误，文件格式不对！\" answered 确定\npicture of the dialog 2082: ")
file(READ ${OUT}/unreadable.png signature LIMIT 4 HEX)
if(NOT signature STREQUAL "89504e47")
  message(FATAL_ERROR "screenshot-unreadable: no picture written")
endif()

# Saving through a symbolic link writes the link's target and keeps the link.
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/store)
file(CREATE_LINK ../store/qvd_customers.xml ${repo}/qvd_linked.xml SYMBOLIC)
file(WRITE ${OUT}/rename.script "dialog 2000\ntext 2004 clients\nclick 2120\n")
host(save-through-link 0 design ${repo}/qvd_linked.xml --script ${OUT}/rename.script)
expect_match(save-through-link "output" "${out}" "result 1\nsaved ")
if(NOT IS_SYMLINK ${repo}/qvd_linked.xml)
  message(FATAL_ERROR "save-through-link: the link was replaced by a file")
endif()
file(READ ${OUT}/store/qvd_customers.xml target)
expect_match(save-through-link "the link's target" "${target}" "TableName=\"clients\"")
file(GLOB leftovers ${repo}/*.xml.* ${OUT}/store/*.xml.*)
if(leftovers)
  message(FATAL_ERROR "save-through-link: temporary files left behind: ${leftovers}")
endif()

# A folder named like a document is refused, by the designer and by check.
file(MAKE_DIRECTORY ${repo}/qvd_x.xml)
host(folder-design 1 design ${repo}/qvd_x.xml --screenshot ${OUT}/folder.png)
expect_match(folder-design "errors" "${err}" "qvd_x.xml is a folder, not a document")
host(folder-check 1 check ${repo}/qvd_x.xml)
expect_match(folder-check "errors" "${err}" "qvd_x.xml is a folder, not a document")
host(folder-new 1 new metadata qvd_x --repo ${repo} --replace --screenshot ${OUT}/folder.png)
expect_match(folder-new "errors" "${err}" "qvd_x.xml is a folder, not a document")

# Only a regular file is read: a FIFO named like a document is refused at
# once (nothing waits for a writer), and so is a link to a device.
set(host_timeout 20)
execute_process(COMMAND mkfifo ${repo}/qvd_fifo.xml RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
host(fifo-check 1 check ${repo}/qvd_fifo.xml)
expect_match(fifo-check "errors" "${err}" "qvd_fifo.xml is a FIFO, not a document")
host(fifo-design 1 design ${repo}/qvd_fifo.xml --screenshot ${OUT}/fifo.png)
expect_match(fifo-design "errors" "${err}" "qvd_fifo.xml is a FIFO, not a document")
host(fifo-code 1 code ${repo}/qvd_fifo.xml --screenshot ${OUT}/fifo.png)
expect_match(fifo-code "errors" "${err}" "qvd_fifo.xml is a FIFO, not a document")
host(fifo-new 1 new metadata qvd_fifo --repo ${repo} --replace --screenshot ${OUT}/fifo.png)
expect_match(fifo-new "errors" "${err}" "qvd_fifo.xml is a FIFO, not a document")
file(CREATE_LINK /dev/null ${repo}/qvd_device.xml SYMBOLIC)
host(device-check 1 check ${repo}/qvd_device.xml)
expect_match(device-check "errors" "${err}" "qvd_device.xml is a device, not a document")
host(device-design 1 design ${repo}/qvd_device.xml --screenshot ${OUT}/device.png)
expect_match(device-design "errors" "${err}" "qvd_device.xml is a device, not a document")
if(EXISTS ${OUT}/fifo.png OR EXISTS ${OUT}/device.png)
  message(FATAL_ERROR "a designer opened on a FIFO or a device")
endif()
unset(host_timeout)

# A file no one may write is refused as a read-only folder is, at the save
# callback: the designer shows the refusal, keeps the edit, and the file
# stays as it was, read-only.
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/store)
file(RENAME ${OUT}/store/qvd_customers.xml ${repo}/qvd_readonly.xml)
file(CHMOD ${repo}/qvd_readonly.xml PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
file(READ ${repo}/qvd_readonly.xml readonly_before)
file(WRITE ${OUT}/readonly.script "dialog 2000\ntext 2004 clients\nclick 2120\n"
           "box \"保存失败：无法写入 ${repo}/qvd_readonly.xml：文件是只读的\" ok\n"
           "expect 2004 clients\nclick 2121\nbox \"是否保存对【qvd_readonly】的更改？\" no\n")
host(readonly-design 0 design ${repo}/qvd_readonly.xml --script ${OUT}/readonly.script)
expect_match(readonly-design "output" "${out}" "result 0\nrefused 1 save\nclosed without saving")
file(READ ${repo}/qvd_readonly.xml readonly_after)
file(GLOB leftovers ${repo}/*.xml.*)
if(NOT readonly_after STREQUAL readonly_before OR leftovers)
  message(FATAL_ERROR "readonly-design: the read-only document was replaced ${leftovers}")
endif()
execute_process(COMMAND stat -c %a ${repo}/qvd_readonly.xml OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "444")
  message(FATAL_ERROR "readonly-design: the document's mode is now ${mode}")
endif()

# Two runs on one document: B, opened after A, deletes a field and saves;
# then A saves. A's save is refused with a plain sentence, A keeps its edit
# on screen, and the file keeps B's edit. A waits at two pictures written
# into FIFOs until the test reads them: the first once A has read the
# document, the second until B has saved.
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/store)
file(RENAME ${OUT}/store/qvd_customers.xml ${repo}/qvd_shared.xml)
execute_process(COMMAND mkfifo ${OUT}/a-opened.fifo ${OUT}/b-saved.fifo)
file(WRITE ${OUT}/a.script "dialog 2000\ntext 2004 from_a\nscreenshot ${OUT}/a-opened.fifo\n"
           "screenshot ${OUT}/b-saved.fifo\nclick 2120\n"
           "box \"保存失败：${repo}/qvd_shared.xml 在读取之后被别人修改了，保存会撤销那些修改。"
           "没有保存：请重新打开文档再编辑。\" ok\n"
           "expect 2004 from_a\nclick 2121\nbox \"是否保存对【qvd_shared】的更改？\" no\n")
file(WRITE ${OUT}/b.script "dialog 2000\nrow 2299 3\nexpect 2299 创建时间\nclick 5009\nbox \"确定删除该选中字段吗?\" yes\n"
           "click 2120\n")
execute_process(
  COMMAND sh -c "\"$0\" design \"$1\" --script \"$2\" >\"$3.a.out\" 2>&1 & a=$!
                 timeout 60 cat \"$3/a-opened.fifo\" >/dev/null
                 \"$0\" design \"$1\" --script \"$4\" >\"$3.b.out\" 2>&1; echo \"b $?\" >\"$3.rc\"
                 timeout 60 cat \"$3/b-saved.fifo\" >/dev/null
                 wait $a; echo \"a $?\" >>\"$3.rc\""
          ${HOST} ${repo}/qvd_shared.xml ${OUT}/a.script ${OUT} ${OUT}/b.script
  TIMEOUT 180)
file(READ ${OUT}.rc two_runs)
file(READ ${OUT}.a.out a_out)
file(READ ${OUT}.b.out b_out)
expect_match(two-runs "exit codes" "${two_runs}" "^b 0\na 0\n$")
expect_match(two-runs "run B" "${b_out}" "result 1\nsaved ")
expect_match(two-runs "run A" "${a_out}" "result 0\nrefused 1 save\nclosed without saving")
file(READ ${repo}/qvd_shared.xml shared)
expect_match(two-runs "the document" "${shared}" "TableName=\"customers\"")
if(shared MATCHES "from_a" OR shared MATCHES "<ov:FieldName>created</ov:FieldName>")
  message(FATAL_ERROR "two-runs: run A's save undid run B's:\n${shared}")
endif()

# A display name the index cannot hold is refused before anything is
# written: no document, no index entry, and a retry with a good name works.
file(READ ${repo}/index.txt index_before)
host(bad-name-create 1 create-codetable qvd_customers qvct_named --repo ${repo} --name "a\nb")
expect_match(bad-name-create "errors" "${err}" "the display name cannot hold a line break")
host(bad-name-new 1 new metadata qvd_named --repo ${repo} --name "a\nb" --screenshot ${OUT}/named.png)
expect_match(bad-name-new "errors" "${err}" "the display name cannot hold a line break")
file(READ ${repo}/index.txt index_after)
if(EXISTS ${repo}/qvct_named.xml OR EXISTS ${repo}/qvd_named.xml OR EXISTS ${OUT}/named.png
   OR NOT index_after STREQUAL index_before)
  message(FATAL_ERROR "bad-name: something was written for a name the index cannot hold")
endif()
host(good-name-create 0 create-codetable qvd_customers qvct_named --repo ${repo} --name 客户代码)
file(READ ${repo}/index.txt index_after)
expect_match(good-name-create "index" "${index_after}" "\nqvct_named\t客户代码\n")

# A code table over anything but table metadata or a data view: nothing is
# created, and the host says so.
host(codetable-over-codetable 1 create-codetable qvct_named qvct_nothing --repo ${repo})
expect_match(codetable-over-codetable "errors" "${err}" "nothing created")
file(READ ${repo}/index.txt index_after)
if(EXISTS ${repo}/qvct_nothing.xml OR index_after MATCHES "qvct_nothing")
  message(FATAL_ERROR "codetable-over-codetable: a document or index entry was made")
endif()

# Workflow contents under a name that says nothing read as what they are.
foreach(kind wfcontent wfprocess)
  if(kind STREQUAL "wfcontent")
    set(example qvwr_order_approval.xml)
  else()
    set(example qvwe_order_approval.xml)
  endif()
  file(COPY ${REPO}/${example} DESTINATION ${OUT}/store)
  file(RENAME ${OUT}/store/${example} ${OUT}/store/approval-${kind}.xml)
  host(unprefixed-${kind} 0 check ${OUT}/store/approval-${kind}.xml)
  expect_match(unprefixed-${kind} "output" "${out}" "^ok\n$")
endforeach()

# A connection that is no database: the import box says so in the host's
# words, SQLite's own text as the detail.
file(WRITE ${repo}/connections/bad.db "these bytes are no database, not even an empty one\n")
file(WRITE ${OUT}/bad-connection.script "dialog 2000\nclick 5004\n"
           "box \"无法读取数据连接“bad”的表和视图。\\n（SQLite：file is not a database）\" ok\n"
           "dialog 2153\nclick IDCANCEL\nclick 2121\n")
host(bad-connection 0 design ${repo}/qvd_customers.xml --script ${OUT}/bad-connection.script)
expect_match(bad-connection "output" "${out}" "closed without saving")

# A command whose output cannot be written says so and fails.
foreach(command format check)
  execute_process(COMMAND ${HOST} ${command} ${REPO}/qvm_orders.xml OUTPUT_FILE /dev/full RESULT_VARIABLE rc
                  ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "cannot write the output: No space left on device")
    message(FATAL_ERROR "${command}-to-full-disk: exit ${rc}: ${err}")
  endif()
endforeach()
execute_process(COMMAND ${HOST} list ${REPO} OUTPUT_FILE /dev/full RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "cannot write the output")
  message(FATAL_ERROR "list-to-full-disk: exit ${rc}: ${err}")
endif()

# Two runs creating one code table at the same moment: one creates it, the
# other says it exists, and the file holds the document of the run that
# said it created it. Several rounds, as the runs meet at no fixed point.
# Each builds over metadata the repository holds.
file(COPY ${REPO}/qvd_orders.xml DESTINATION ${repo})
foreach(round 1 2 3 4)
  set(id qvct_race${round})
  execute_process(
    COMMAND sh -c "\"$0\" create-codetable qvd_customers $2 --repo \"$1\" >\"$3.customers\" 2>&1 & a=$!
                   \"$0\" create-codetable qvd_orders $2 --repo \"$1\" >\"$3.orders\" 2>&1
                   wait $a"
            ${HOST} ${repo} ${id} ${OUT}/${id}
    TIMEOUT 120)
  file(READ ${OUT}/${id}.customers customers)
  file(READ ${OUT}/${id}.orders orders)
  file(READ ${repo}/${id}.xml created)
  if(customers MATCHES "^created " AND orders MATCHES "exists already" AND created MATCHES "customers")
    continue()
  endif()
  if(orders MATCHES "^created " AND customers MATCHES "exists already" AND NOT created MATCHES "customers")
    continue()
  endif()
  message(FATAL_ERROR "create-race: not one creation and one refusal:\n${customers}${orders}${created}")
endforeach()

# A document named with all the room a folder gives a name saves, and a
# saved document ends with the root's end tag on its own line, without a
# line break after it, as format writes it.
string(REPEAT "a" 247 long)
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/store)
file(RENAME ${OUT}/store/qvd_customers.xml ${repo}/qvd_${long}.xml)
host(longest-name 0 design ${repo}/qvd_${long}.xml --script ${OUT}/rename.script)
expect_match(longest-name "output" "${out}" "result 1\nsaved ")
file(READ ${repo}/qvd_${long}.xml saved)
expect_match(longest-name "the saved document" "${saved}" "TableName=\"clients\".*\n</ov:Orvex>$")
host(format-last-line 0 format ${repo}/qvd_${long}.xml)
if(NOT out STREQUAL saved)
  message(FATAL_ERROR "format-last-line: format writes the saved document otherwise:\n${out}")
endif()
file(GLOB leftovers ${repo}/qvd_a*)
list(LENGTH leftovers count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "longest-name: temporary files left behind: ${leftovers}")
endif()

# A command that cannot write its index leaves the folder as it was, and
# says why: create-codetable, create-easysearch and a new task process saved
# by its script, under a file-size limit that the index is above and the
# document below, or with a read-only index. Once the document is written,
# an output that cannot be written says that it was.
set(crowded ${OUT}/crowded)
file(MAKE_DIRECTORY ${crowded})
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${crowded})
string(REPEAT "qvct_kept\t留下的名称\n" 4000 names)
file(WRITE ${crowded}/index.txt "${names}")
file(WRITE ${OUT}/process-save.script "dialog 2142\nclick IDOK\n")
file(GLOB crowded_before RELATIVE ${crowded} ${crowded}/*)
# crowded_unchanged(NAME): the folder holds what it held, the index as written.
function(crowded_unchanged name)
  file(GLOB now RELATIVE ${crowded} ${crowded}/*)
  file(READ ${crowded}/index.txt index)
  if(NOT now STREQUAL crowded_before OR NOT index STREQUAL names)
    message(FATAL_ERROR "${name}: the folder changed: ${now}\n${out}${err}")
  endif()
endfunction()
set(commands "codetable\;create-codetable qvd_customers qvct_limited"
             "easysearch\;create-easysearch qvd_customers qves_limited"
             "new\;new wfprocess qvwe_limited --script ${OUT}/process-save.script")
foreach(entry IN LISTS commands)
  list(GET entry 0 what)
  list(GET entry 1 words)
  separate_arguments(words UNIX_COMMAND "${words}")
  # 64 blocks of 512 bytes: the documents are smaller, the index is not.
  execute_process(COMMAND sh -c "ulimit -f 64 && exec \"$@\"" sh ${HOST} ${words} --repo ${crowded}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(rc EQUAL 0 OR NOT err MATCHES "index\\.txt\\.[^\n]*(File too large|文件太大)")
    message(FATAL_ERROR "${what}-size-limit: exit ${rc}\n${out}${err}")
  endif()
  crowded_unchanged(${what}-size-limit)

  file(CHMOD ${crowded}/index.txt PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  execute_process(COMMAND ${HOST} ${words} --repo ${crowded} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
  file(CHMOD ${crowded}/index.txt PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  if(rc EQUAL 0 OR NOT err MATCHES "index.txt: the file is read-only")
    message(FATAL_ERROR "${what}-read-only-index: exit ${rc}\n${out}${err}")
  endif()
  crowded_unchanged(${what}-read-only-index)

  execute_process(COMMAND ${HOST} ${words} --repo ${crowded} OUTPUT_FILE /dev/full RESULT_VARIABLE rc
                  ERROR_VARIABLE err TIMEOUT 60)
  list(GET words 2 id)
  file(READ ${crowded}/index.txt index)
  if(rc EQUAL 0 OR NOT err MATCHES "cannot write the output: No space left on device\nloomer-host: [^\n]*/${id}.xml was written all the same\n"
     OR NOT EXISTS ${crowded}/${id}.xml OR NOT index MATCHES "\n${id}\t${id}\n$")
    message(FATAL_ERROR "${what}-output-to-full-disk: exit ${rc}: ${err}\n${index}")
  endif()
  file(REMOVE ${crowded}/${id}.xml)
  file(WRITE ${crowded}/index.txt "${names}")
endforeach()

# Runs of loomer-host where a document could be lost or a run could hang:
# new over an existing id, a picture of an unreadable document, a save
# through a symbolic link and a folder named like a document. Called with
# -DHOST, -DREPO (the example repository) and -DOUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/repo ${OUT}/store)
file(COPY ${REPO}/qvd_customers.xml ${REPO}/index.txt DESTINATION ${OUT}/repo)
set(repo ${OUT}/repo)

# host(NAME RC ARGS...): runs the host; fails unless it exits with RC.
function(host name expected_rc)
  execute_process(COMMAND ${HOST} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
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

# Module designer: documents without their optional parts save as read and
# open again in the designer, the metadata read chosen back gives back what
# its replacement reset, and a deleted row button leaves no id behind.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# The tree example without its page maker: an untouched save and a title
# typed write none; a tree setting changed writes a whole tree page maker.
# Every save opens again in the designer.
file(READ ${REPO}/qvm_customer_tree.xml tree)
string(REGEX REPLACE "[ \t\r\n]*<ov:PageMaker>.*</ov:PageMaker>" "" no_maker "${tree}")
expect_no_match(mod119a-tree "${no_maker}" "PageMaker" "the example keeps its page maker")
foreach(script module-save.script mod119a-title-typed.script)
  string(REPLACE "." "_" id "${script}")
  string(REPLACE "-" "_" id "${id}")
  file(WRITE ${OUT}/repo/qvm_${id}.xml "${no_maker}")
  again_saved(mod119a-tree-${script} qvm_${id}.xml ${script})
  expect_no_match(mod119a-tree-${script} "${after}" "PageMaker" "a page maker was written where none was read")
  expect_reopens(mod119a-tree-${script}-reopens qvm_${id}.xml module-save.script)
endforeach()
file(WRITE ${OUT}/repo/qvm_mod119a_tree_caption.xml "${no_maker}")
again_saved(mod119a-tree-caption qvm_mod119a_tree_caption.xml lead89-tree-root-caption.script)
expect_match(mod119a-tree-caption "document" "${after}"
             "<ov:PageMaker>[ \t\r\n]*<ov:SingleTreeTemplateMarkerPageMaker [^>]*DefaultNewRootCaption=\"新建部门甲\"")
expect_reopens(mod119a-tree-caption-reopens qvm_mod119a_tree_caption.xml module-save.script)

# A list stored without operators offers none: the untouched save keeps the
# set left out, and the operations switched on write what the page shows.
# main_operators(TEXT): the main list's operators of TEXT (the source's own,
# four levels in as the examples are laid out) in `operators`, with the text
# before and after them in `head` and `tail`; `operators` is empty when there
# are none.
function(main_operators text)
  set(open "\n\t\t\t\t<ov:Operators>")
  string(FIND "${text}" "${open}" at)
  if(at EQUAL -1)
    set(operators "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" 0 ${at} head)
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "</ov:Operators>" end)
  math(EXPR end "${end} + 15")
  string(SUBSTRING "${rest}" 0 ${end} operators)
  string(SUBSTRING "${rest}" ${end} -1 tail)
  set(operators "${operators}" PARENT_SCOPE)
  set(head "${head}" PARENT_SCOPE)
  set(tail "${tail}" PARENT_SCOPE)
endfunction()

foreach(document customers orders order_overview)
  file(READ ${REPO}/qvm_${document}.xml stored)
  main_operators("${stored}")
  if(operators STREQUAL "")
    message(FATAL_ERROR "mod119a: the ${document} example has no list operators")
  endif()
  set(no_operators "${head}${tail}")
  file(WRITE ${OUT}/repo/qvm_mod119a_${document}.xml "${no_operators}")
  again_saved(mod119a-no-operators-${document} qvm_mod119a_${document}.xml module-save.script)
  main_operators("${after}")
  if(NOT operators STREQUAL "")
    message(FATAL_ERROR "mod119a-no-operators-${document}: the untouched save wrote list operators:\n${after}")
  endif()
  expect_reopens(mod119a-no-operators-${document}-reopens qvm_mod119a_${document}.xml mod119a-operations-off.script)
  file(WRITE ${OUT}/repo/qvm_mod119a_${document}_on.xml "${no_operators}")
  again_saved(mod119a-operations-on-${document} qvm_mod119a_${document}_on.xml mod119a-operations-on.script)
  main_operators("${after}")
  expect_match(mod119a-operations-on-${document} "list operators" "${operators}"
               "<ov:InsertOperator[^>]*>.*<ov:UpdateOperator[^>]*>.*<ov:DeleteOperator")
endforeach()

# The orders' metadata replaced by the customers', then chosen back, and
# the customers' (stored with and without mobile pages) by the orders': the
# save is the untouched save.
file(READ ${REPO}/qvm_orders.xml orders)
same_as_untouched(mod119a-metadata-back "${orders}" mod119a-metadata-chosen-back.script)
file(READ ${REPO}/qvm_customers.xml customers)
string(REGEX REPLACE "[ \t\r\n]*<ov:Mobile>.*</ov:Mobile>" "" no_mobile "${customers}")
expect_no_match(mod119a-customers-metadata "${no_mobile}" "ov:Mobile" "the example keeps its mobile pages")
same_as_untouched(mod119a-customers-metadata-back "${customers}" mod119a-customers-metadata-chosen-back.script)
same_as_untouched(mod119a-no-mobile-metadata-back "${no_mobile}" mod119a-customers-metadata-chosen-back.script)

# A row button added, shown in the row by the mixed style, deleted: the
# save is that of the mixed style alone.
file(WRITE ${OUT}/repo/qvm_mod119a_mixed.xml "${orders}")
again_saved(mod119a-mixed qvm_mod119a_mixed.xml mod119a-row-style-mixed.script)
set(mixed "${after}")
file(WRITE ${OUT}/repo/qvm_mod119a_fixed_deleted.xml "${orders}")
again_saved(mod119a-fixed-deleted qvm_mod119a_fixed_deleted.xml mod119a-row-button-fixed-deleted.script)
if(NOT after STREQUAL mixed)
  message(FATAL_ERROR "mod119a-fixed-deleted: the deleted button left a trace:\n${after}\n---\n${mixed}")
endif()

# A choice that resets other settings gives back, when it comes back to a
# value, what that value held when the run last left it, across openings
# and 应用s; a click on one operation box writes that box only.
file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

# The operation column's style: the menu left for the tiles and chosen back
# keeps the name it had when it was left, on the list and on a detail table.
foreach(variant "" -applied)
  run_saved(choice132w-list-style${variant} design qvm_customers.xml choice132w-list-style-back${variant}.script)
  expect_match(choice132w-list-style${variant} "document" "${after}" [[MenuCaption="审批操作"]])
  run_saved(choice132w-detail-style${variant} design qvm_orders.xml choice132w-detail-style-back${variant}.script)
  expect_match(choice132w-detail-style${variant} "document" "${after}" [[MenuCaption="审批操作"]])
endforeach()

# A page forbidden after its operator was cleared, another box changed
# meanwhile, and the page allowed again: the save is the save of the
# operator cleared alone.
file(READ ${REPO}/qvm_customers.xml customers)
foreach(page update delete multi-delete insert)
  foreach(variant "" -applied)
    same_as_session(choice132w-forbid-${page}${variant} "${customers}" choice132w-forbid-${page}${variant}.script
                    choice132w-forbid-${page}-first.script)
  endforeach()
endforeach()

# Workflow creator: the main metadata chosen away, a detail key's parameter
# named after a field of the metadata on the way, and the metadata chosen
# back: the key names what the run held at that metadata.
foreach(variant "" -applied)
  run_saved(choice132w-creator${variant} design qvwc_order_approval.xml choice132w-creator-param-back${variant}.script)
  expect_match(choice132w-creator${variant} "document" "${after}"
               [[IsMain="false">.*<ov:Key NickName="order_no" ParamName="order_no">]])
  expect_no_match(choice132w-creator${variant} "${after}" [[ParamName="name"]]
                  "the detail key names a field the main metadata lacks")
endforeach()

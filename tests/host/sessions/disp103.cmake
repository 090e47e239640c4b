# A list display stored with an automatic display beside its kind: a kind
# chosen replaces the automatic display whether the display is underlined
# too or not, so the underline taken off in a later session saves what the
# kind alone saves.
file(READ ${REPO}/qvd_orders.xml stored)
string(REPLACE "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>"
               "<ov:ListDetail ListWidth=\"120\" Search=\"true\"><ov:ListDisplay><ov:StaticDisplay EscapeString=\"true\"/><ov:AutoDisplay Style=\"Edit\"/></ov:ListDisplay></ov:ListDetail>"
               stored "${stored}")
file(WRITE ${OUT}/repo/qvd_disp103_a.xml "${stored}")
file(WRITE ${OUT}/repo/qvd_disp103_b.xml "${stored}")
again_saved(disp103-kind qvd_disp103_a.xml disp103-kind.script)
set(kind_alone "${after}")
expect_no_match(disp103-kind "${kind_alone}" "AutoDisplay Style=\"Edit\"" "the chosen kind kept the automatic display")
again_saved(disp103-kind-underlined qvd_disp103_b.xml disp103-kind-underlined.script)
expect_match(disp103-kind-underlined "document" "${after}" "Style=\"Underline\"")
again_saved(disp103-underline-off qvd_disp103_b.xml disp103-underline-off.script)
if(NOT after STREQUAL kind_alone)
  message(FATAL_ERROR "disp103-underline-off: not the save of the kind alone:\n${after}\n---\n${kind_alone}")
endif()

# Module designer: a page maker written for another form kind than the one
# the data source gives. An untouched save keeps it as read (its kind, the
# route's mobile part, every item); a tree setting typed under a route puts
# a tree page maker in the route's desktop part and leaves the mobile part;
# a detail table's list item that no detail table was read for stays.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
set(ws "[ \t\r\n]*")

# page_maker_of(VAR TEXT): the page-maker element of TEXT.
function(page_maker_of var text)
  string(REGEX MATCH "<ov:PageMaker>.*</ov:PageMaker>" found "${text}")
  set(${var} "${found}" PARENT_SCOPE)
endfunction()

file(READ ${REPO}/qvm_customers.xml customers)
file(READ ${REPO}/qvm_customer_tree.xml tree)
file(READ ${REPO}/qvm_orders.xml orders)
page_maker_of(route "${customers}")
page_maker_of(multiple "${orders}")
expect_match(kind82-route "example" "${route}" "<ov:ClientRoutePageMaker>.*<ov:Mobile>")

# A tree's source under the customers' route with mobile pages.
page_maker_of(tree_maker "${tree}")
string(REPLACE "${tree_maker}" "${route}" tree_route "${tree}")
file(WRITE ${OUT}/repo/qvm_kind82_a.xml "${tree_route}")
file(WRITE ${OUT}/repo/qvm_kind82_b.xml "${tree_route}")
again_saved(kind82-tree-route qvm_kind82_a.xml module-save.script)
expect_match(kind82-tree-route "document" "${after}"
             "<ov:PageMaker>${ws}<ov:ClientRoutePageMaker>${ws}<ov:PC>${ws}<ov:SingleStatTemplateMarkerPageMaker>")
expect_match(kind82-tree-route "document" "${after}" "<ov:Mobile>${ws}<ov:SingleMobileStatTemplateMarkerPageMaker>")
expect_no_match(kind82-tree-route "${after}" "SingleTreeTemplateMarkerPageMaker"
                "the route became a tree page maker")

# The new-root caption typed: a tree page maker takes the route's desktop
# part, with the desktop items; the mobile part stays.
again_saved(kind82-tree-caption qvm_kind82_b.xml kind82-tree-root-caption.script)
expect_match(kind82-tree-caption "document" "${after}"
             "<ov:ClientRoutePageMaker>${ws}<ov:PC>${ws}<ov:SingleTreeTemplateMarkerPageMaker [^>]*DefaultNewRootCaption=\"新部门\"")
expect_match(kind82-tree-caption "document" "${after}" "</ov:PC>${ws}<ov:Mobile>${ws}<ov:SingleMobileStatTemplateMarkerPageMaker>")
expect_match(kind82-tree-caption "document" "${after}" "<ov:SingleTreeTemplateMarkerPageMaker [^>]*>${ws}<ov:Item Style=\"List\"")
expect_reopens(kind82-tree-caption qvm_kind82_b.xml module-save.script)

# A single table's source under the orders' master-detail page maker, with
# a list item for a second detail table that no metadata describes.
string(REPLACE "</ov:MultipleStatTemplateMarkerPageMaker>"
       "<ov:Item Style=\"CDetailList1\" Template=\"more-lines.html\"/></ov:MultipleStatTemplateMarkerPageMaker>"
       multiple_more "${multiple}")
string(REPLACE "${route}" "${multiple_more}" single_multiple "${customers}")
file(WRITE ${OUT}/repo/qvm_kind82_c.xml "${single_multiple}")
again_saved(kind82-single-multiple qvm_kind82_c.xml module-save.script)
expect_match(kind82-single-multiple "document" "${after}" "<ov:PageMaker>${ws}<ov:MultipleStatTemplateMarkerPageMaker>")
expect_match(kind82-single-multiple "document" "${after}" "<ov:Item Style=\"CDetailList\"")
expect_match(kind82-single-multiple "document" "${after}" "<ov:Item Style=\"CDetailList1\" Template=\"more-lines.html\"")
expect_no_match(kind82-single-multiple "${after}" "ClientRoutePageMaker"
                "the page maker became a route")

# The orders (master-detail, one detail table) with a second detail list
# item: it stays after the table's own.
string(REPLACE "${multiple}" "${multiple_more}" orders_more "${orders}")
file(WRITE ${OUT}/repo/qvm_kind82_d.xml "${orders_more}")
again_saved(kind82-orders-more qvm_kind82_d.xml module-save.script)
expect_match(kind82-orders-more "document" "${after}"
             "<ov:Item Style=\"CDetailList\".*<ov:Item Style=\"CDetailList1\" Template=\"more-lines.html\"")

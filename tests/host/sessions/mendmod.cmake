# Module designer: what a choice's value owns goes with it when another
# value is chosen in a later opening: the custom page's address after
# saving, and a custom operator's key in its link, which only the position
# in each row shows. The save is the untouched one.
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)
file(READ ${REPO}/qvm_customers.xml customers)
same_as_untouched(mendmod-url-left "${customers}" mendmod-url-left.script)
same_as_untouched(mendmod-usekey-left "${customers}" mendmod-usekey-left.script)

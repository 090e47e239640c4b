# Module designer: the SQL builder, a detail table's advanced settings and
# operation column, and a desktop page's inline scripts save what their
# dialogs show at OK, and a dialog confirmed as shown saves as untouched.

# saved_untouched_by(NAME DOCUMENT SCRIPT): DOCUMENT saved after SCRIPT is
# DOCUMENT saved without an edit, byte for byte.
function(saved_untouched_by name document script)
  run_saved(${name}_untouched design ${document} module-save.script)
  set(untouched "${after}")
  run_saved(${name} design ${document} ${script})
  if(NOT after STREQUAL untouched)
    message(FATAL_ERROR "${name}: the save differs from the untouched save:\n${after}")
  endif()
endfunction()

# SQL typed over in the builder reaches the view's SQL.
run_saved(lead99_sql design qvm_order_amounts.xml lead99-sql-typed.script)
expect_match(lead99_sql "saved module" "${after}" "o\\.customer_id1</ov:Sql>")

# The injection guard cleared on a detail table without a condition is
# saved alone and shows cleared again.
run_saved(lead99_guard design qvm_orders.xml lead99-guard-cleared.script)
expect_match(lead99_guard "saved module" "${after}" "<ov:FilterSql NeedParse=\"false\" SQLInject=\"false\"/>")
expect_reopens(lead99_guard qvm_orders.xml lead99-guard-reopened.script)

# Confirmed as shown: a detail list's operation column keeps its stored menu
# caption; a page without an inline style sheet gets no empty one.
saved_untouched_by(lead99_optbar qvm_orders.xml lead99-optbar-confirmed.script)
saved_untouched_by(lead99_script qvm_order_overview.xml lead99-script-confirmed-empty.script)

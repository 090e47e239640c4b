// A run of the module designer keeps the document as read until it closes:
// a save within the run (应用) or a dialog's OK does not move what a later
// set back returns to. Each case is a run on an example, as a user plays it
// through the entry point: a choice changed, 应用 (or its dialog confirmed),
// the choice set back (in the same page, or in a later opening of its
// dialog), then OK. Its save is the untouched save of the document; a case
// with a `same` script is not a set back, and saves what the same edits save
// without the 应用 between them. A case with a `prepare` script runs on the
// save of that script on the example (a document the examples do not hold),
// one with `replaced` on the example (or on that save) so changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "savediff/SavedDifferences.h"
#include "tests/host/DesignerRuns.h"

using namespace designer_runs;

namespace {

struct RunCase {
    const char* name;
    const char* document; // an example
    const char* script;   // from the line after the designer's "dialog" line; the run adds OK
    const char* same = nullptr;
    const char* prepare = nullptr;
    // Text replaced in the example before anything runs: every `first` by
    // its `second`.
    std::vector<std::pair<std::string, std::string>> replaced = {};
    // A run before, which saves: the script runs in a new run of that save.
    const char* before = nullptr;
};

// The designer's 应用.
#define APPLY "click 5000\n"
// A form that starts a workflow: the order approval's task edit content.
#define WORKFLOW_ON                                                                                                    \
    "click 5007\n  dialog 2168\n  check 2009 1\n  click IDOK\nrow 2179 btnWF\nclick 2143:2007\n  dialog 30001\n"       \
    "  row 1001 \"qvwe_order_approval  订单审批处理\"\n  click IDOK"
#define RIGHTS "row 2179 btnAction\nclick 2059:2213\n  dialog 2094\n"
#define DELETE_FIRST_RIGHT "  row 9179 1\n  click 2008\n  box \"确定要执行删除操作吗？\" yes\n"
#define ADD_RIGHT                                                                                                      \
    "  click 2007\n  cell 9179 3 1 7\n  click 9179 3 2\n    dialog 2095\n    check 2005 0 1\n    click IDOK\n"
#define KEEP_SETTINGS "box \"是否保留之前跨设备表单设置的所有内容？\" yes\n"
#define OTHER "click 5007\n  dialog 2168\n"
// A data right of a kind the data-right dialog does not offer, in the view
// model's source.
#define NOT_OFFERED_RIGHT                                                                                              \
    {                                                                                                                  \
        "</ov:Resolver>", "</ov:Resolver><ov:DataRight><ov:RegDataRight>byRegister</ov:RegDataRight></ov:DataRight>"   \
    }
// The caption of the detail page's update operator, or of the list's delete
// operator; the first opening expects the example's (the text set back), so
// that a rich document with another is not played.
#define UPDATE_CAPTION(shown, text)                                                                                    \
    "click 2169:2062:2007\n  dialog 2064\n  expect 2219 " shown "\n  text 2219 " text "\n  click IDOK\n"
#define DELETE_CAPTION(shown, text)                                                                                    \
    "click 2169:2059:2173\n  dialog 2079\n  expect 2219 " shown "\n  text 2219 " text "\n  click IDOK\n"
// The inline script of the update page.
#define UPDATE_PAGE_SCRIPT(text)                                                                                       \
    "click 2055:2072:2007\n  dialog 2083\n  click 5005\n    dialog 2189\n    text 2004 " text "\n    click 5093\n"     \
    "  click IDOK\n"
// The open mode of the list's print operator.
#define PRINT_OPEN_MODE(entry)                                                                                         \
    "click 2059:2212\n  dialog 2067\n  click 9179 1 2\n    dialog 2068\n    select 2001 " #entry "\n    click IDOK\n"  \
    "  click IDOK\n"
// The row operation style of the first detail list, and of the main list,
// shown as `shown` (the example's style, which the case sets back to).
#define DETAIL_ROW_STYLE(shown, entry)                                                                                 \
    "click 2108:2107:2215\n  dialog 2109\n  click 2009\n    dialog 2127\n    expect 2002 " shown "\n"                  \
    "    select 2002 " #entry "\n    click IDOK\n  click IDOK\n"
#define LIST_ROW_STYLE(shown, entry)                                                                                   \
    "click 2055:2074:2007\n  dialog 2077\n  expect 2002 " shown "\n  select 2002 " #entry "\n  click IDOK\n"

// A link table the connection does not list, in the customer's relation of
// the order overview; its relation dialog.
#define UNLISTED_LINK_TABLE                                                                                            \
    {                                                                                                                  \
        "<ov:DetailFields>id</ov:DetailFields>",                                                                       \
            "<ov:DetailFields>id</ov:DetailFields><ov:ManyToMany TableName=\"t_gone\" MasterField=\"m_col\" "          \
            "DetailField=\"d_col\"/>"                                                                                  \
    }
#define LINK_TABLE "click 2108:2107:2212\n  dialog 2124\n"
// The orders' main table read with a key it does not generate.
#define KEY_NOT_GENERATED                                                                                              \
    {                                                                                                                  \
        "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" "         \
        "FileName=\"qvd_orders\"/>",                                                                                   \
            "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" "    \
            "FileName=\"qvd_orders\"/>"                                                                                \
    }

// Forbidden pages read with the operators they forbid still present.
#define CUSTOMERS_FORBID(pages)                                                                                        \
    {                                                                                                                  \
        "<ov:SingleDbStatSource ", "<ov:SingleDbStatSource DisablePage=\"" pages "\" "                                 \
    }
// The first detail list's operations (custom operations read), and its
// regular page's boxes, template and window size.
#define DETAIL_OPERATIONS "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2213\n  dialog 2112\n"
#define REGULAR_TEMPLATE "  click 2113:2212\n    dialog 30001\n    row 1001 0\n    click IDOK\n"
#define REGULAR_WINDOW "  click 2113:2007\n    dialog 2115\n    text 2007 900\n    text 2008 700\n    click IDOK\n"
// The customers read as a pop-up whose edit pages go on to pages of their
// own after saving.
#define POPUP_WITH_RETURN_PAGES                                                                                        \
    {"<ov:InsertOperator IsDialog=\"false\"", "<ov:InsertOperator IsDialog=\"true\""},                                 \
        {"<ov:UpdateOperator IsDialog=\"false\"/>", "<ov:UpdateOperator IsDialog=\"true\"/>"},                         \
        {"<ov:Item Style=\"Insert\"/>", "<ov:Item Style=\"Insert\" DestUrl=\"Detail\"/>"},                             \
    {                                                                                                                  \
        "<ov:Item Style=\"Update\"/>", "<ov:Item Style=\"Update\" DestUrl=\"List\"/>"                                  \
    }
#define OPEN_MODE(mode) "select 2055:2258 " mode "\n"
// The operators of the customers' list, as the example holds them.
#define LIST_OPERATORS                                                                                                 \
    "<ov:Operators>\n"                                                                                                 \
    "\t\t\t\t\t<ov:StandardOperators>\n"                                                                               \
    "\t\t\t\t\t\t<ov:Right>\n"                                                                                         \
    "\t\t\t\t\t\t\t<ov:SimpleListOperateRight/>\n"                                                                     \
    "\t\t\t\t\t\t</ov:Right>\n"                                                                                        \
    "\t\t\t\t\t\t<ov:InsertOperator IsDialog=\"false\" DialogWidth=\"800\" DialogHeight=\"600\"/>\n"                   \
    "\t\t\t\t\t\t<ov:UpdateOperator IsDialog=\"false\"/>\n"                                                            \
    "\t\t\t\t\t\t<ov:DeleteOperator>\n"                                                                                \
    "\t\t\t\t\t\t\t<ov:ConfirmData>\n"                                                                                 \
    "\t\t\t\t\t\t\t\t<ov:Content>确定删除该客户吗？</ov:Content>\n"                                           \
    "\t\t\t\t\t\t\t</ov:ConfirmData>\n"                                                                                \
    "\t\t\t\t\t\t</ov:DeleteOperator>\n"                                                                               \
    "\t\t\t\t\t\t<ov:Operator Id=\"export\" Position=\"Global\" IconClass=\"icon-export\">\n"                          \
    "\t\t\t\t\t\t\t<ov:Caption>\n"                                                                                     \
    "\t\t\t\t\t\t\t\t<ov:Content>导出</ov:Content>\n"                                                                \
    "\t\t\t\t\t\t\t</ov:Caption>\n"                                                                                    \
    "\t\t\t\t\t\t\t<ov:Content>export.html?table=customers</ov:Content>\n"                                             \
    "\t\t\t\t\t\t</ov:Operator>\n"                                                                                     \
    "\t\t\t\t\t</ov:StandardOperators>\n"                                                                              \
    "\t\t\t\t</ov:Operators>"
// The customers' list read without operators.
#define LIST_WITHOUT_OPERATORS                                                                                         \
    {                                                                                                                  \
        LIST_OPERATORS, ""                                                                                             \
    }

// The orders' detail relation given the pair 客户-行号 and the list's 金额
// 求和 statistics row deleted; the main table's metadata replaced by the
// customers' and chosen back.
#define RELATION_PAIR_AND_STATISTICS_ROW                                                                                 \
    "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2212\n  dialog 2111\n  click 2007\n"                           \
    "  cell 9179 2 1 客户\n  cell 9179 2 2 行号\n  click IDOK\nrow 2179 btnPcPage\ntab 2055:2196 0\n"                \
    "click 2055:2074:5004\n  dialog 2078\n  row 9179 1\n  click 2173\n  box \"确定要执行删除操作吗？\" yes\n" \
    "  click IDOK\n"
#define METADATA(row)                                                                                                  \
    "click 2046:2045:2007\n  dialog 30001\n  row 1001 \"" row "\"\n  click IDOK\n"                                     \
    "box \"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？\" yes\n"
// The orders' detail table with custom buttons 甲 and 乙 and row rights on
// a field; 甲 renamed 甲甲.
#define DETAIL_BUTTONS                                                                                                 \
    {"<ov:EmptyOperateRight/>\n\t\t\t\t\t\t\t</ov:Right>\n\t\t\t\t\t\t\t<ov:InsertOperator/>",                         \
     "<ov:FieldOperateRight FieldName=\"product\"><ov:Item "                                                           \
     "Value=\"x\">jia</ov:Item></ov:FieldOperateRight></ov:Right>"                                                     \
     "<ov:InsertOperator/>"},                                                                                          \
    {                                                                                                                  \
        "<ov:DeleteOperator/>\n\t\t\t\t\t\t</ov:StandardOperators>",                                                   \
            "<ov:DeleteOperator/><ov:Operator Id=\"jia\" Position=\"Row\"><ov:Caption><ov:Content>甲</ov:Content>"    \
            "</ov:Caption><ov:Content>jia.html</ov:Content></ov:Operator><ov:Operator Id=\"yi\" Position=\"Row\">"     \
            "<ov:Caption><ov:Content>乙</ov:Content></ov:Caption><ov:Content>yi.html</ov:Content></ov:Operator>"      \
            "</ov:StandardOperators>"                                                                                  \
    }
#define RENAME_FIRST_BUTTON                                                                                            \
    DETAIL_OPERATIONS "  click 2114:2007\n    dialog 2067\n    click 9179 1 2\n      dialog 2068\n"                    \
                      "      text 2219 甲甲\n      click IDOK\n    click IDOK\n  click IDOK\n"
// The orders' list operation column read mixed, 修改 fixed.
#define MIXED_WITH_UPDATE_FIXED                                                                                        \
    {                                                                                                                  \
        "<ov:Item Style=\"List\"/>", "<ov:Item Style=\"List\"><ov:PageData><ov:NormalListData><ov:RowOperatorStyle "   \
                                     "Style=\"Mixture\" MenuCaption=\"更多\" FixOperatorIds=\"Update\"/>"            \
                                     "</ov:NormalListData></ov:PageData></ov:Item>"                                    \
    }
#define RIGHTS_SWITCHED(on) "click 2059:2213\n  dialog 2094\n  check 2009 " #on "\n  click IDOK\n"

// clang-format off
const std::vector<RunCase>& Cases()
{
    static const std::vector<RunCase> cases = {
        // Three rights read: the read place of each stays that of the text
        // read, whatever a save wrote.
        {"row right deleted, applied, another typed", "qvm_orders.xml",
         RIGHTS DELETE_FIRST_RIGHT "  click IDOK\n" APPLY "click 2059:2213\n  dialog 2094\n  cell 9179 1 1 9\n  click IDOK",
         RIGHTS DELETE_FIRST_RIGHT "  click IDOK\nclick 2059:2213\n  dialog 2094\n  cell 9179 1 1 9\n  click IDOK",
         RIGHTS ADD_RIGHT "  click IDOK"},
        {"row right deleted, applied, one added", "qvm_orders.xml",
         RIGHTS DELETE_FIRST_RIGHT "  click IDOK\n" APPLY "click 2059:2213\n  dialog 2094\n" ADD_RIGHT "  click IDOK",
         RIGHTS DELETE_FIRST_RIGHT "  click IDOK\nclick 2059:2213\n  dialog 2094\n" ADD_RIGHT "  click IDOK",
         RIGHTS ADD_RIGHT "  click IDOK"},
        {"row right added, applied, the first deleted", "qvm_orders.xml",
         RIGHTS ADD_RIGHT "  click IDOK\n" APPLY "click 2059:2213\n  dialog 2094\n" DELETE_FIRST_RIGHT "  click IDOK",
         RIGHTS ADD_RIGHT "  click IDOK\nclick 2059:2213\n  dialog 2094\n" DELETE_FIRST_RIGHT "  click IDOK"},
        {"mobile pages cleared, applied, ticked", "qvm_customers.xml",
         "check 2009 0\n" APPLY "check 2009 1"},
        {"page operations cleared, applied, ticked", "qvm_customers.xml",
         "row 2179 btnAction\ncheck 2059:2009 0\n" APPLY "check 2059:2009 1"},
        {"page operations cleared, applied, ticked", "qvm_order_overview.xml",
         "row 2179 btnAction\ncheck 2059:2009 0\n" APPLY "check 2059:2009 1"},
        {"list operations each cleared, applied, ticked", "qvm_customers.xml",
         "row 2179 btnAction\ncheck 2059:2209 0\ncheck 2059:2210 0\ncheck 2059:2011 0\n" APPLY
         "check 2059:2209 1\ncheck 2059:2210 1\ncheck 2059:2011 1"},
        {"workflow cleared, applied, ticked", "qvm_customers.xml",
         OTHER "  check 2009 0\n  click IDOK\n" APPLY OTHER "  check 2009 1\n  click IDOK",
         nullptr, WORKFLOW_ON},
        // The workflow's operator sets holding what the designer does not
        // show: the list's open mode, the start operator's icon.
        {"workflow with its sets' own members cleared, applied, ticked", "qvm_customers.xml",
         OTHER "  check 2009 0\n  click IDOK\n" APPLY OTHER "  check 2009 1\n  click IDOK",
         nullptr, WORKFLOW_ON,
         {{"<ov:SimpleWorkflowListOperators ", "<ov:SimpleWorkflowListOperators IsDialog=\"false\" "},
          {"<ov:SimpleWorkflowDetailOperators ", "<ov:SimpleWorkflowDetailOperators IconClass=\"richIcon\" "}}},
        {"model made a single table, applied, set back", "qvm_order_overview.xml",
         "expect 2312 主从模型\nselect 2312 单表模型\n" KEEP_SETTINGS APPLY "select 2312 主从模型\n" KEEP_SETTINGS},
        {"model made a single table, applied, set back", "qvm_customer_tree.xml",
         "expect 2312 树模型\nselect 2312 单表模型\n" KEEP_SETTINGS APPLY "select 2312 树模型\n" KEEP_SETTINGS},
        {"data right kind changed, applied, set back", "qvm_customers.xml",
         "row 2179 btnSource\nclick 2056:2008\n  dialog 2069\n  expect 2232 本用户所有下属用户\n  select 2232 0\n  click IDOK\n" APPLY
         "click 2056:2008\n  dialog 2069\n  select 2232 3\n  click IDOK"},
        {"data right kind changed, reopened, set back", "qvm_customers.xml",
         "row 2179 btnSource\nclick 2056:2008\n  dialog 2069\n  expect 2232 本用户所有下属用户\n  select 2232 0\n  click IDOK\n"
         "click 2056:2008\n  dialog 2069\n  select 2232 3\n  click IDOK"},
        // A right of a kind the dialog does not offer shows as "不控制":
        // chosen again, it is the right read.
        {"data right not offered changed, applied, set back", "qvm_order_amounts.xml",
         "row 2179 btnSource\nclick 2056:2008\n  dialog 2069\n  expect 2232 不控制\n  select 2232 1\n  click IDOK\n" APPLY
         "click 2056:2008\n  dialog 2069\n  select 2232 0\n  click IDOK",
         nullptr, nullptr, {NOT_OFFERED_RIGHT}},
        {"data right not offered changed, reopened, set back", "qvm_order_amounts.xml",
         "row 2179 btnSource\nclick 2056:2008\n  dialog 2069\n  expect 2232 不控制\n  select 2232 1\n  click IDOK\n"
         "click 2056:2008\n  dialog 2069\n  select 2232 0\n  click IDOK",
         nullptr, nullptr, {NOT_OFFERED_RIGHT}},
        // Its columns are offered as stored; the run offers those it read.
        {"unlisted link table's column changed, reopened, set back", "qvm_order_overview.xml",
         "row 2179 btnDetail\ntab 2108:9500 1\n" LINK_TABLE "  expect 2003 m_col\n  select 2003 d_col\n  click IDOK\n"
         LINK_TABLE "  select 2003 m_col\n  click IDOK",
         nullptr, nullptr, {UNLISTED_LINK_TABLE}},
        {"unlisted link table's column changed, applied, set back", "qvm_order_overview.xml",
         "row 2179 btnDetail\ntab 2108:9500 1\n" LINK_TABLE "  expect 2003 m_col\n  select 2003 d_col\n  click IDOK\n"
         APPLY LINK_TABLE "  select 2003 m_col\n  click IDOK",
         nullptr, nullptr, {UNLISTED_LINK_TABLE}},
        {"unlisted link table changed and set back", "qvm_order_overview.xml",
         "row 2179 btnDetail\ntab 2108:9500 1\n" LINK_TABLE "  select 2002 customers\n  select 2002 t_gone\n  click IDOK",
         nullptr, nullptr, {UNLISTED_LINK_TABLE}},
        {"unlisted link table changed, reopened, set back", "qvm_order_overview.xml",
         "row 2179 btnDetail\ntab 2108:9500 1\n" LINK_TABLE "  select 2002 customers\n  select 2003 id\n"
         "  select 2004 id\n  click IDOK\n" LINK_TABLE "  select 2002 t_gone\n  click IDOK",
         nullptr, nullptr, {UNLISTED_LINK_TABLE}},
        {"detail list without operations, reopened, custom operations", "qvm_orders.xml",
         "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2213\n  dialog 2112\n  expect 2000 自定义操作\n  select 2000 无任何操作\n"
         "  click IDOK\nclick 2108:2107:2213\n  dialog 2112\n  select 2000 自定义操作\n  click IDOK"},
        {"detail list with regular operations, reopened, custom operations", "qvm_orders.xml",
         "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2213\n  dialog 2112\n  expect 2000 自定义操作\n  select 2000 常规操作\n"
         "  click 2113:2212\n    dialog 30001\n    row 1001 0\n    click IDOK\n  click IDOK\nclick 2108:2107:2213\n  dialog 2112\n  select 2000 自定义操作\n  click IDOK",
         nullptr, nullptr,
         {{"<ov:DeleteOperator/>\n\t\t\t\t\t\t</ov:StandardOperators>",
           "<ov:DeleteOperator/><ov:Operator Id=\"copy\" Position=\"Row\"><ov:Caption><ov:Content>复制</ov:Content>"
           "</ov:Caption><ov:Content>copy.html</ov:Content></ov:Operator></ov:StandardOperators>"}}},
        {"main table only ticked, reopened, cleared", "qvm_orders.xml",
         OTHER "  check 2010 1\n  click IDOK\n" OTHER "  check 2010 0\n  click IDOK"},
        // Edit pages without the detail tables' tabs, opening in a dialog.
        {"main table only ticked, reopened, cleared, tabs off", "qvm_orders.xml",
         OTHER "  check 2010 1\n  click IDOK\n" OTHER "  check 2010 0\n  click IDOK",
         nullptr, nullptr,
         {{"<ov:Item Style=\"Insert\"/>",
           "<ov:Item Style=\"Insert\"><ov:PageData><ov:NormalMultiEditData UseTabStyle=\"false\"/></ov:PageData></ov:Item>"},
          {"<ov:Item Style=\"Update\"/>",
           "<ov:Item Style=\"Update\"><ov:PageData><ov:NormalMultiEditData UseTabStyle=\"false\"/></ov:PageData></ov:Item>"},
          {"<ov:InsertOperator/>", "<ov:InsertOperator IsDialog=\"true\"/>"},
          {"<ov:UpdateOperator/>", "<ov:UpdateOperator IsDialog=\"true\"/>"}}},
        // A master-detail form read with a key it does not generate keeps it
        // when it is master-detail again.
        {"main table only ticked, applied, cleared, key not generated", "qvm_orders.xml",
         OTHER "  check 2010 1\n  click IDOK\n" APPLY OTHER "  check 2010 0\n  click IDOK",
         nullptr, nullptr, {KEY_NOT_GENERATED}},
        {"main table only ticked, reopened, cleared, key not generated", "qvm_orders.xml",
         OTHER "  check 2010 1\n  click IDOK\n" OTHER "  check 2010 0\n  click IDOK",
         nullptr, nullptr, {KEY_NOT_GENERATED}},
        {"edit pages and delete forbidden, applied, allowed", "qvm_customers.xml",
         OTHER "  check 2206 1\n  check 2013 1\n  check 2015 1\n  click IDOK\n" APPLY
         OTHER "  check 2206 0\n  check 2013 0\n  check 2015 0\n  click IDOK"},
        {"list and detail pages forbidden, applied, allowed", "qvm_customers.xml",
         OTHER "  check 2037 1\n  check 2014 1\n  click IDOK\n" APPLY OTHER "  check 2037 0\n  check 2014 0\n  click IDOK"},
        // The orders' row rights name the update and delete operations:
        // they stay allowed.
        {"insert page forbidden, applied, allowed", "qvm_orders.xml",
         OTHER "  check 2206 1\n  click IDOK\n" APPLY OTHER "  check 2206 0\n  click IDOK"},
        // A standard operator stored without a caption goes by its standard
        // one: typed back, it is stored without one again.
        {"update caption typed, applied, set back", "qvm_orders.xml",
         "row 2179 btnAction\ntab 2169:2196 1\n" UPDATE_CAPTION("修改", "x") APPLY UPDATE_CAPTION("x", "修改")},
        {"delete caption typed, reopened, set back", "qvm_orders.xml",
         "row 2179 btnAction\n" DELETE_CAPTION("删除", "x") DELETE_CAPTION("x", "删除")},
        // An inline script typed where the page has none, and emptied again.
        {"inline script typed, applied, emptied", "qvm_orders.xml",
         "row 2179 btnPcPage\ntab 2055:2196 2\n" UPDATE_PAGE_SCRIPT("x") APPLY UPDATE_PAGE_SCRIPT("\"\"")},
        {"inline script typed, reopened, emptied", "qvm_orders.xml",
         "row 2179 btnPcPage\ntab 2055:2196 2\n" UPDATE_PAGE_SCRIPT("x") UPDATE_PAGE_SCRIPT("\"\"")},
        // A target the open modes do not name opens in the current window:
        // back to it, the operator keeps the target read.
        {"open mode of a target not offered changed, applied, set back", "qvm_orders.xml",
         "row 2179 btnAction\n" PRINT_OPEN_MODE(2) APPLY PRINT_OPEN_MODE(0),
         nullptr, nullptr, {{"<ov:KnVolumeReportOperator Id=\"print\"", "<ov:KnVolumeReportOperator Id=\"print\" Info=\"richInfo\""}}},
        // The window title the pop-up mode took from the caption goes with
        // that mode, and follows the caption typed back.
        {"operator in a pop-up, applied, in a new window", "qvm_customers.xml",
         "row 2179 btnAction\n" PRINT_OPEN_MODE(1) APPLY PRINT_OPEN_MODE(2),
         "row 2179 btnAction\n" PRINT_OPEN_MODE(2)},
        {"operator in a pop-up renamed, applied, named back", "qvm_customers.xml",
         "row 2179 btnAction\nclick 2059:2212\n  dialog 2067\n  click 9179 1 2\n    dialog 2068\n    select 2001 1\n"
         "    text 2219 导出1\n    click IDOK\n  click IDOK\n" APPLY
         "click 2059:2212\n  dialog 2067\n  click 9179 1 2\n    dialog 2068\n    text 2219 导出\n    click IDOK\n  click IDOK",
         "row 2179 btnAction\n" PRINT_OPEN_MODE(1)},
        // The tile style holds the menu caption it does not show.
        {"detail list operation style mixed, applied, tiles", "qvm_orders.xml",
         "row 2179 btnDetail\ntab 2108:9500 0\n" DETAIL_ROW_STYLE("平铺显示", 2) APPLY DETAIL_ROW_STYLE("混合显示", 0)},
        {"list operation style mixed, reopened, tiles", "qvm_orders.xml",
         "row 2179 btnPcPage\ntab 2055:2196 0\n" LIST_ROW_STYLE("平铺显示", 2) LIST_ROW_STYLE("混合显示", 0)},
        // The mixed style read: its menu caption, taken away by the tile
        // style, comes back with it.
        {"detail list operation style tiles, applied, mixed", "qvm_orders.xml",
         "row 2179 btnDetail\ntab 2108:9500 0\n" DETAIL_ROW_STYLE("混合显示", 0) APPLY DETAIL_ROW_STYLE("平铺显示", 2),
         nullptr, nullptr,
         {{"<ov:NormalListData OperatorPosition=\"Left\"/>",
           "<ov:NormalListData OperatorPosition=\"Left\"><ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\"/>"
           "</ov:NormalListData>"}}},
        {"list operation style tiles, reopened, mixed", "qvm_orders.xml",
         "row 2179 btnPcPage\ntab 2055:2196 0\n" LIST_ROW_STYLE("混合显示", 0) LIST_ROW_STYLE("平铺显示", 2),
         nullptr, nullptr,
         {{"<ov:Item Style=\"List\"/>",
           "<ov:Item Style=\"List\"><ov:PageData><ov:NormalListData><ov:RowOperatorStyle Style=\"Mixture\" "
           "MenuCaption=\"更多\"/></ov:NormalListData></ov:PageData></ov:Item>"}}},
        // A kind changed twice saves what the change from the kind read to
        // the last one saves: the consequences of the kinds on the way go.
        {"model a view, then a single table", "qvm_orders.xml",
         "select 2312 视图模型\n" KEEP_SETTINGS "select 2312 单表模型\n" KEEP_SETTINGS,
         "select 2312 单表模型\n" KEEP_SETTINGS},
        {"model a view, then a single table", "qvm_order_overview.xml",
         "select 2312 视图模型\n" KEEP_SETTINGS "select 2312 单表模型\n" KEEP_SETTINGS,
         "select 2312 单表模型\n" KEEP_SETTINGS},
        {"model master-detail, then a tree", "qvm_customers.xml",
         "select 2312 主从模型\n" KEEP_SETTINGS "select 2312 树模型\n" KEEP_SETTINGS,
         "select 2312 树模型\n" KEEP_SETTINGS},
        // The regular page's edits belong to the regular operations: the
        // custom operations read, chosen back, are as read (in the last
        // case with the window size their insert operator was read with).
        {"detail list regular, new cleared, custom again", "qvm_orders.xml",
         DETAIL_OPERATIONS "  expect 2000 自定义操作\n  select 2000 常规操作\n  check 2113:2009 0\n"
         "  select 2000 自定义操作\n  click IDOK"},
        {"detail list regular, window size typed, custom again", "qvm_orders.xml",
         DETAIL_OPERATIONS "  expect 2000 自定义操作\n  select 2000 常规操作\n" REGULAR_WINDOW
         "  select 2000 自定义操作\n  click IDOK"},
        {"detail list regular with new cleared, applied, custom again", "qvm_orders.xml",
         DETAIL_OPERATIONS "  expect 2000 自定义操作\n  select 2000 常规操作\n  check 2113:2009 0\n" REGULAR_TEMPLATE
         REGULAR_WINDOW "  click IDOK\n" APPLY "click 2108:2107:2213\n  dialog 2112\n  select 2000 自定义操作\n  click IDOK",
         nullptr, nullptr, {{"<ov:InsertOperator/>", "<ov:InsertOperator DialogWidth=\"640\" DialogHeight=\"480\"/>"}}},
        // The detail page forbidden as read comes back with the workflow
        // ticked and cleared.
        {"workflow ticked and cleared", "qvm_customers.xml",
         OTHER "  check 2009 1\n  check 2009 0\n  click IDOK", nullptr, nullptr, {CUSTOMERS_FORBID("Detail")}},
        {"workflow ticked, reopened, cleared", "qvm_customers.xml",
         OTHER "  check 2009 1\n  click IDOK\n" OTHER "  check 2009 0\n  click IDOK", nullptr, nullptr,
         {CUSTOMERS_FORBID("Detail")}},
        // A page forbidden as read, its operator still held: allowed and
        // forbidden again, it is as read.
        {"delete read forbidden allowed, reopened, forbidden", "qvm_customers.xml",
         OTHER "  check 2015 0\n  click IDOK\n" OTHER "  check 2015 1\n  click IDOK", nullptr, nullptr,
         {CUSTOMERS_FORBID("Delete")}},
        {"delete read forbidden allowed, applied, forbidden", "qvm_customers.xml",
         OTHER "  check 2015 0\n  click IDOK\n" APPLY OTHER "  check 2015 1\n  click IDOK", nullptr, nullptr,
         {CUSTOMERS_FORBID("Delete")}},
        {"insert read forbidden allowed, reopened, forbidden", "qvm_customers.xml",
         OTHER "  check 2206 0\n  click IDOK\n" OTHER "  check 2206 1\n  click IDOK", nullptr, nullptr,
         {CUSTOMERS_FORBID("Insert")}},
        {"insert read forbidden allowed, applied, forbidden", "qvm_customers.xml",
         OTHER "  check 2206 0\n  click IDOK\n" APPLY OTHER "  check 2206 1\n  click IDOK", nullptr, nullptr,
         {CUSTOMERS_FORBID("Insert")}},
        {"update read forbidden allowed, reopened, forbidden", "qvm_customers.xml",
         OTHER "  check 2013 0\n  click IDOK\n" OTHER "  check 2013 1\n  click IDOK", nullptr, nullptr,
         {CUSTOMERS_FORBID("Update")}},
        {"update read forbidden allowed, applied, forbidden", "qvm_customers.xml",
         OTHER "  check 2013 0\n  click IDOK\n" APPLY OTHER "  check 2013 1\n  click IDOK", nullptr, nullptr,
         {CUSTOMERS_FORBID("Update")}},
        // A form maintaining its main table only, its list in a pop-up.
        {"main table only cleared, reopened, ticked, pop-up", "qvm_order_overview.xml",
         OTHER "  check 2010 0\n  click IDOK\n" OTHER "  check 2010 1\n  click IDOK", nullptr, nullptr,
         {{"<ov:SimpleListOperators IsDialog=\"false\"", "<ov:SimpleListOperators IsDialog=\"true\""}}},
        // A pop-up read with the pages its edit pages go on to.
        {"open mode current window, then pop-up", "qvm_customers.xml",
         "row 2179 btnPcPage\n" OPEN_MODE("当前窗口") OPEN_MODE("弹出窗口"), nullptr, nullptr, {POPUP_WITH_RETURN_PAGES}},
        {"open mode current window, applied, pop-up", "qvm_customers.xml",
         "row 2179 btnPcPage\n" OPEN_MODE("当前窗口") APPLY OPEN_MODE("弹出窗口"), nullptr, nullptr,
         {POPUP_WITH_RETURN_PAGES}},
        // A detour gives back what its reset took, the run's edits made
        // before it included.
        {"relation pair and statistics row, metadata replaced and chosen back", "qvm_orders.xml",
         RELATION_PAIR_AND_STATISTICS_ROW "row 2179 btnSource\n" METADATA("qvd_customers  客户")
         METADATA("qvd_orders  销售订单"),
         RELATION_PAIR_AND_STATISTICS_ROW},
        {"detail button renamed, applied, regular operations, applied, custom again", "qvm_orders.xml",
         RENAME_FIRST_BUTTON APPLY "click 2108:2107:2213\n  dialog 2112\n  select 2000 常规操作\n" REGULAR_TEMPLATE
         "  check 2113:2009 0\n  click IDOK\n" APPLY "click 2108:2107:2213\n  dialog 2112\n  select 2000 自定义操作\n"
         "  click IDOK",
         RENAME_FIRST_BUTTON, nullptr, {DETAIL_BUTTONS}},
        {"list operation style mixed with 修改 fixed, tiles, applied, mixed", "qvm_orders.xml",
         "row 2179 btnPcPage\ntab 2055:2196 0\n" LIST_ROW_STYLE("混合显示", 0) APPLY LIST_ROW_STYLE("平铺显示", 2),
         nullptr, nullptr, {MIXED_WITH_UPDATE_FIXED}},
        {"list operation style mixed with 修改 fixed, tiles, reopened, mixed", "qvm_orders.xml",
         "row 2179 btnPcPage\ntab 2055:2196 0\n" LIST_ROW_STYLE("混合显示", 0) LIST_ROW_STYLE("平铺显示", 2),
         nullptr, nullptr, {MIXED_WITH_UPDATE_FIXED}},
        {"row rights switched off, applied, on", "qvm_orders.xml",
         "row 2179 btnAction\n" RIGHTS_SWITCHED(0) APPLY RIGHTS_SWITCHED(1)},
        {"row rights switched off, reopened, on", "qvm_orders.xml",
         "row 2179 btnAction\n" RIGHTS_SWITCHED(0) RIGHTS_SWITCHED(1)},
        // A new run sets back what the run before changed: the save is the
        // save of the document that run read.
        {"list page forbidden, new run, allowed", "qvm_customers.xml",
         OTHER "  check 2037 0\n  click IDOK", nullptr, nullptr, {CUSTOMERS_FORBID("Detail")},
         OTHER "  check 2037 1\n  click IDOK"},
        {"detail page allowed, new run, forbidden", "qvm_customers.xml",
         OTHER "  check 2014 1\n  click IDOK", nullptr, nullptr, {CUSTOMERS_FORBID("Detail List")},
         OTHER "  check 2014 0\n  click IDOK"},
        {"list without operators in a pop-up, new run, current window", "qvm_customers.xml",
         "row 2179 btnPcPage\n" OPEN_MODE("当前窗口"), nullptr, nullptr, {LIST_WITHOUT_OPERATORS},
         "row 2179 btnPcPage\n" OPEN_MODE("弹出窗口")},
    };
    return cases;
}
// clang-format on

const Document* Example(const std::vector<Document>& examples, const std::string& name)
{
    for (const Document& document : examples) {
        if (document.name == name)
            return &document;
    }
    return nullptr;
}

// A host repository of the running case's own, so that cases run at once
// do not share one and a later run of the case makes it afresh.
std::string CaseRepository(const std::string& what)
{
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-runs-" + what + "-" + name);
}

class ModuleRunKeepsWhatItRead : public testing::TestWithParam<RunCase> {};

TEST_P(ModuleRunKeepsWhatItRead, SavesWhatWasReadPlusTheNetChange)
{
    const RunCase& c = GetParam();
    static const std::vector<Document> examples = Examples();
    const Document* document = Example(examples, c.document);
    ASSERT_NE(document, nullptr) << c.document;
    const HostRun host{CaseRepository("module"), {}};
    std::string text = document->text;
    if (c.prepare) {
        const Outcome prepared = OpenAndRunScript(host::DesignerKind::Module, text, host, document->id, c.prepare);
        ASSERT_EQ(prepared.failure, "");
        ASSERT_TRUE(prepared.saved);
        text = prepared.text;
    }
    for (const auto& [from, to] : c.replaced)
        ASSERT_TRUE(ReplaceAll(text, from, to)) << from;
    const Outcome expected = c.same ? OpenAndRunScript(host::DesignerKind::Module, text, host, document->id, c.same)
                                    : OpenAndPressOk(host::DesignerKind::Module, text, host, document->id);
    ASSERT_EQ(expected.failure, "");
    ASSERT_TRUE(expected.saved);
    if (c.before) {
        const Outcome first = OpenAndRunScript(host::DesignerKind::Module, text, host, document->id, c.before);
        ASSERT_EQ(first.failure, "") << Joined(first.boxes, "\n");
        ASSERT_TRUE(first.saved);
        text = first.text;
    }
    const Outcome run = OpenAndRunScript(host::DesignerKind::Module, text, host, document->id, c.script);
    ASSERT_EQ(run.failure, "") << Joined(run.boxes, "\n");
    ASSERT_TRUE(run.saved);
    std::vector<std::string> differences;
    std::string error;
    ASSERT_TRUE(saved_differences::Differences(expected.text, run.text, differences, error)) << error;
    EXPECT_TRUE(differences.empty()) << Joined(differences, "\n");
}

// Rich module documents: every optional member filled, each alternative of
// a choice in its places.
const std::vector<Document>& RichModules()
{
    static const std::vector<Document> documents = RichDocumentsLabelled("module");
    return documents;
}

// How many rich documents a case runs on, and tries before it gives up.
constexpr size_t kRichPerCase = 3;
constexpr size_t kRichTries = 30;

// A set back on rich documents: on those where the case's script runs to
// its end, as the user plays it, after the untouched save saved without a
// box.
TEST_P(ModuleRunKeepsWhatItRead, SavesWhatWasReadPlusTheNetChangeOnRichDocuments)
{
    const RunCase& c = GetParam();
    if (c.same || c.prepare || !c.replaced.empty() || c.before)
        GTEST_SKIP() << "a case of its example";
    const std::vector<Document>& documents = RichModules();
    ASSERT_FALSE(documents.empty());
    const HostRun host{CaseRepository("module-rich"), {}};
    std::vector<const Document*> order;
    for (const Document& document : documents)
        order.push_back(&document);
    std::sort(order.begin(), order.end(), [&](const Document* a, const Document* b) {
        return Hash(std::string(c.name) + a->name) < Hash(std::string(c.name) + b->name);
    });
    size_t applied = 0;
    size_t tried = 0;
    for (const Document* document : order) {
        if (applied == kRichPerCase || tried == kRichTries)
            break;
        ++tried;
        const Outcome untouched = OpenAndPressOk(host::DesignerKind::Module, document->text, host, document->id);
        if (!untouched.saved || untouched.codeView || !untouched.boxes.empty())
            continue;
        const Outcome run = OpenAndRunScript(host::DesignerKind::Module, document->text, host, document->id, c.script);
        if (!run.failure.empty())
            continue;
        ++applied;
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(untouched.text, run.text, differences, error)) << error;
        EXPECT_TRUE(differences.empty()) << document->name << ":\n" << Joined(differences, "\n");
    }
    std::cout << c.name << ": " << applied << " rich documents\n";
    EXPECT_GT(applied, 0u) << "no rich document ran the script to its end";
}

std::string CaseName(const testing::TestParamInfo<RunCase>& info)
{
    std::string name = TestNameOf(info.param.name);
    const std::string document = info.param.document;
    for (const char ch : document.substr(0, document.find('.'))) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, ModuleRunKeepsWhatItRead, testing::ValuesIn(Cases()), CaseName);

} // namespace

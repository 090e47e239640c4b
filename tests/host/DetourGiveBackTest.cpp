// A choice that resets other settings, chosen back, gives back a member only
// where it still holds what leaving set it to, and what a record names (a
// field, an operator, a table) only where that still exists and is offered
// now. Each case is a run of the module designer or the workflow creator on
// an example, as a user plays it through the entry point, once as written
// and once with 应用 between its steps: its save equals the save of the
// `same` script (the one-step edit), or is refused with the same box, and
// holds (or lacks) the texts given.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "savediff/SavedDifferences.h"
#include "tests/host/DesignerRuns.h"

using namespace designer_runs;

namespace {

struct DetourCase {
    const char* name;
    host::DesignerKind kind;
    const char* document; // an example
    // The user's steps, from the line after the designer's "dialog" line;
    // each "@apply\n" is 应用 in the run with 应用, nothing in the other.
    const char* script;
    // The one-step edit whose save (or refusal) the run's equals; null: none.
    const char* same = nullptr;
    std::vector<const char*> holds = {}; // patterns the save holds
    std::vector<const char*> lacks = {}; // patterns it must not hold
    std::vector<std::pair<std::string, std::string>> replaced = {};
    // What 应用 is where the case applies: the box a refused 应用 shows, or
    // null where it saves.
    const char* applyRefused = nullptr;
};

void PrintTo(const std::pair<DetourCase, bool>& played, std::ostream* out)
{
    *out << played.first.name << (played.second ? ", applied" : "");
}

#define APPLY "@apply\n"
#define CONFIRM_METADATA "box \"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？\" yes\n"
#define PICK(row) "  dialog 30001\n  row 1001 \"" row "\"\n  click IDOK\n"
#define MAIN_METADATA(row) "row 2179 btnSource\nclick 2046:2045:2007\n" PICK(row) CONFIRM_METADATA
#define DETAIL_METADATA(row) "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:5007\n" PICK(row) CONFIRM_METADATA
#define LIST_ROW_STYLE(entry)                                                                                          \
    "row 2179 btnPcPage\ntab 2055:2196 0\nclick 2055:2074:2007\n  dialog 2077\n  select 2002 " #entry "\n"             \
    "  click IDOK\n"
#define DELETE_FIRST_LIST_OPERATOR                                                                                     \
    "row 2179 btnAction\nclick 2059:2212\n  dialog 2067\n  row 9179 1\n  click 2173\n"                                 \
    "  box \"确定要删除选择的行吗？\" yes\n  click IDOK\n"
#define DATA_RIGHT(kind, field)                                                                                        \
    "row 2179 btnSource\nclick 2056:2008\n  dialog 2069\n  select 2232 " kind "\n  select 2233 " field                 \
    "\n  click IDOK\n"
#define ROW_RIGHTS_SWITCHED(on)                                                                                        \
    "row 2179 btnAction\nclick 2059:2213\n  dialog 2094\n  check 2009 " #on "\n  click IDOK\n"
#define DETAIL_OPERATION_KIND(kind)                                                                                    \
    "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2213\n  dialog 2112\n  select 2000 " kind "\n  click IDOK\n"
#define LINK_TABLE(table, master, detail)                                                                              \
    "row 2179 btnDetail\ntab 2108:9500 1\nclick 2108:2107:2212\n  dialog 2124\n  select 2002 " table "\n"              \
    "  select 2003 " master "\n  select 2004 " detail "\n  click IDOK\n"
#define CREATOR_METADATA(row) "click 2129:2007\n" PICK(row) CONFIRM_METADATA

// The customers' list in the mixed style, the export and an audit
// operator fixed.
#define CUSTOMERS_MIXED                                                                                                     \
    {"<ov:NormalStatListData NoDataCaption=\"没有数据\"/>",                                                                 \
     "<ov:NormalStatListData NoDataCaption=\"没有数据\"><ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\" " \
     "FixOperatorIds=\"export audit\"/></ov:NormalStatListData>"},                                                          \
        {"<ov:Operator Id=\"export\" Position=\"Global\" IconClass=\"icon-export\">",                                       \
         "<ov:Operator Id=\"export\" Position=\"Row\" IconClass=\"icon-export\">"},                                         \
    {                                                                                                                       \
        "</ov:Operator>\n\t\t\t\t\t</ov:StandardOperators>",                                                                \
            "</ov:Operator><ov:Operator Id=\"audit\" Position=\"Row\"><ov:Caption><ov:Content>审核</ov:Content>"          \
            "</ov:Caption><ov:Content>audit.html</ov:Content></ov:Operator></ov:StandardOperators>"                         \
    }
// The orders' detail table with custom buttons and row rights on its
// product.
#define DETAIL_BUTTONS                                                                                                 \
    {"<ov:EmptyOperateRight/>\n\t\t\t\t\t\t\t</ov:Right>\n\t\t\t\t\t\t\t<ov:InsertOperator/>",                         \
     "<ov:FieldOperateRight FieldName=\"product\"><ov:Item "                                                           \
     "Value=\"x\">jia</ov:Item></ov:FieldOperateRight></ov:Right>"                                                     \
     "<ov:InsertOperator/>"},                                                                                          \
    {                                                                                                                  \
        "<ov:DeleteOperator/>\n\t\t\t\t\t\t</ov:StandardOperators>",                                                   \
            "<ov:DeleteOperator/><ov:Operator Id=\"jia\" Position=\"Row\"><ov:Caption><ov:Content>甲</ov:Content>"    \
            "</ov:Caption><ov:Content>jia.html</ov:Content></ov:Operator></ov:StandardOperators>"                      \
    }

#define DETAIL_ROW_STYLE(entry)                                                                                        \
    "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2215\n  dialog 2109\n  click 2009\n    dialog 2127\n"        \
    "    select 2002 " #entry "\n    click IDOK\n  click IDOK\n"
#define DELETE_FIRST_DETAIL_OPERATOR                                                                                   \
    "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2213\n  dialog 2112\n  click 2114:2007\n    dialog 2067\n"   \
    "    row 9179 1\n    click 2173\n    box \"确定要删除选择的行吗？\" yes\n    click IDOK\n  click IDOK\n"
// The orders' detail list in the mixed style, two custom operators fixed.
#define DETAIL_MIXED                                                                                                   \
    {"<ov:DeleteOperator/>\n\t\t\t\t\t\t</ov:StandardOperators>",                                                      \
     "<ov:DeleteOperator/><ov:Operator Id=\"jia\" Position=\"Row\"><ov:Caption><ov:Content>甲</ov:Content>"           \
     "</ov:Caption><ov:Content>jia.html</ov:Content></ov:Operator><ov:Operator Id=\"yi\" Position=\"Row\">"            \
     "<ov:Caption><ov:Content>乙</ov:Content></ov:Caption><ov:Content>yi.html</ov:Content></ov:Operator>"             \
     "</ov:StandardOperators>"},                                                                                       \
    {                                                                                                                  \
        "<ov:NormalListData OperatorPosition=\"Left\"/>",                                                              \
            "<ov:NormalListData OperatorPosition=\"Left\"><ov:RowOperatorStyle Style=\"Mixture\" "                     \
            "MenuCaption=\"更多\" "                                                                                  \
            "FixOperatorIds=\"jia yi\"/></ov:NormalListData>"                                                          \
    }
#define AFTER_SAVE(tab, entry) "row 2179 btnPcPage\ntab 2055:2196 " #tab "\nselect 2055:2072:2242 " entry "\n"
#define OPEN_MODE(entry) "row 2179 btnPcPage\nselect 2055:2258 " entry "\n"
#define MODEL(entry) "select 2312 " entry "\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes\n"
#define INSERT_URL(text) "text 2055:2072:2243 " text "\n"
// The customers' operators in the row, both with the export's id.
#define CUSTOMERS_TWIN_OPERATORS                                                                                       \
    {"<ov:Operator Id=\"export\" Position=\"Global\" IconClass=\"icon-export\">",                                      \
     "<ov:Operator Id=\"export\" Position=\"Row\" IconClass=\"icon-export\">"},                                        \
    {                                                                                                                  \
        "</ov:Operator>\n\t\t\t\t\t</ov:StandardOperators>",                                                           \
            "</ov:Operator><ov:Operator Id=\"export\" Position=\"Row\"><ov:Caption><ov:Content>审核</ov:Content>"    \
            "</ov:Caption><ov:Content>audit.html</ov:Content></ov:Operator></ov:StandardOperators>"                    \
    }
#define LIST_OPERATOR(row, steps)                                                                                      \
    "row 2179 btnAction\nclick 2059:2212\n  dialog 2067\n  click 9179 " #row " 2\n    dialog 2068\n" steps             \
    "    click IDOK\n  click IDOK\n"
#define MOBILE_ROW_LAYOUT(text) "row 2179 btnMobiPage\ntext 2135:2198 \"" text "\"\n"
#define STATISTIC_ADDED(field)                                                                                         \
    "row 2179 btnPcPage\ntab 2055:2196 0\nclick 2055:2074:5004\n  dialog 2078\n  click 2007\n"                         \
    "  cell 9179 1 2 " field "\n  click IDOK\n"
#define DETAIL_RELATION(master, detail)                                                                                \
    "click 2108:2107:2212\n  dialog 2111\n  click 2007\n  cell 9179 1 1 " master "\n  cell 9179 1 2 " detail           \
    "\n  click IDOK\n"
// The customers' list with row rights on the city.
#define CUSTOMERS_CITY_RIGHTS                                                                                          \
    {                                                                                                                  \
        "<ov:SimpleListOperateRight/>",                                                                                \
            "<ov:FieldOperateRight FieldName=\"city\"><ov:Item Value=\"x\">Update,Delete</ov:Item>"                    \
            "</ov:FieldOperateRight>"                                                                                  \
    }
// The order overview's customers related through a link table.
#define OVERVIEW_LINK_TABLE                                                                                            \
    {                                                                                                                  \
        "<ov:DetailFields>id</ov:DetailFields>",                                                                       \
            "<ov:DetailFields>id</ov:DetailFields><ov:ManyToMany TableName=\"customers\" MasterField=\"id\" "          \
            "DetailField=\"id\"/>"                                                                                     \
    }
// The approval's order lines keyed by the order and the line, the line's
// parameter the amount; and the order lines twice, each with a parameter
// of its own.
#define LINES_CONTENT                                                                                                  \
    "FileName=\"qvd_order_lines\"></ov:KnVolumeDataXmlResolver>\n\t\t\t</ov:Resolver>\n\t\t\t<ov:Record>\n"            \
    "\t\t\t\t<ov:Key NickName=\"order_no\" ParamName=\"order_no\"></ov:Key>"
#define LINES_TWO_KEYS                                                                                                 \
    {                                                                                                                  \
        LINES_CONTENT, LINES_CONTENT "<ov:Key NickName=\"line_no\" ParamName=\"amount\"></ov:Key>"                     \
    }
#define LINES_TWICE                                                                                                    \
    {                                                                                                                  \
        "</ov:Content>\n\t\t<ov:ActivitiVariable",                                                                     \
            "</ov:Content><ov:Content IsMain=\"false\"><ov:Resolver><ov:KnVolumeDataXmlResolver "                      \
            "AutoUpdateKey=\"false\" "                                                                                 \
            "AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/></ov:Resolver><ov:Record>" \
            "<ov:Key NickName=\"line_no\" ParamName=\"amount\"/></ov:Record></ov:Content>\n\t\t<ov:ActivitiVariable"   \
    }

// clang-format off
const std::vector<DetourCase>& Cases()
{
    static const std::vector<DetourCase> cases = {
        {"style record gives back no deleted operator", host::DesignerKind::Module, "qvm_customers.xml",
         LIST_ROW_STYLE(0) APPLY DELETE_FIRST_LIST_OPERATOR APPLY LIST_ROW_STYLE(2),
         DELETE_FIRST_LIST_OPERATOR, {"FixOperatorIds=\"audit\""}, {"FixOperatorIds=\"export"}, {CUSTOMERS_MIXED}},
        {"detail style record gives back no deleted operator", host::DesignerKind::Module, "qvm_orders.xml",
         DETAIL_ROW_STYLE(0) APPLY DELETE_FIRST_DETAIL_OPERATOR APPLY DETAIL_ROW_STYLE(2),
         DELETE_FIRST_DETAIL_OPERATOR, {"FixOperatorIds=\"yi\""}, {"FixOperatorIds=\"jia"}, {DETAIL_MIXED}},
        // The master-detail model opens its pages in the current window:
        // there the update page's is chosen while the pop-up's record holds.
        {"open mode gives back each page shown after saving on its own", host::DesignerKind::Module,
         "qvm_customers.xml",
         AFTER_SAVE(1, "列表页面") AFTER_SAVE(2, "详情页面") OPEN_MODE("弹出窗口") APPLY MODEL("主从模型")
         AFTER_SAVE(2, "新增页面") MODEL("单表模型") APPLY OPEN_MODE("当前窗口"),
         AFTER_SAVE(1, "列表页面") AFTER_SAVE(2, "新增页面"),
         {"Style=\"Insert\"[^>]*DestUrl=\"List\"", "Style=\"Update\"[^>]*DestUrl=\"Insert\""}},
        // The pop-up window sets the page shown after saving back to the
        // default page: the custom page chosen again keeps the address
        // typed before.
        {"custom page chosen back keeps the address typed since", host::DesignerKind::Module, "qvm_customers.xml",
         AFTER_SAVE(1, "自定义页面") INSERT_URL("a.html") AFTER_SAVE(1, "列表页面") APPLY AFTER_SAVE(1, "自定义页面")
         INSERT_URL("b.html") APPLY OPEN_MODE("弹出窗口") APPLY MODEL("主从模型") AFTER_SAVE(1, "自定义页面")
         MODEL("单表模型") APPLY OPEN_MODE("当前窗口"),
         AFTER_SAVE(1, "自定义页面") INSERT_URL("b.html"), {">b\\.html</ov:CustomUrl>"}, {"a\\.html"}},
        {"operator key records are each operator's own", host::DesignerKind::Module, "qvm_customers.xml",
         LIST_OPERATOR(1, "    select 2229 1\n") APPLY LIST_OPERATOR(2, "    check 2011 1\n    select 2229 1\n") APPLY
         LIST_OPERATOR(1, "    select 2229 0\n    expect 2011 0\n"),
         LIST_OPERATOR(2, "    select 2229 1\n"), {}, {"UseKey"}, {CUSTOMERS_TWIN_OPERATORS}},
        {"relation names no field of the main metadata chosen since", host::DesignerKind::Module, "qvm_orders.xml",
         DETAIL_METADATA("qvd_customers  客户") APPLY MAIN_METADATA("qvd_suppliers  供应商") APPLY
         DETAIL_METADATA("qvd_order_lines  订单明细"),
         MAIN_METADATA("qvd_suppliers  供应商"), {}, {}, {}, "从表关联关系不能为空。"},
        {"data right mobile layout and statistic typed on the way stay", host::DesignerKind::Module, "qvm_customers.xml",
         MAIN_METADATA("qvd_suppliers  供应商") DATA_RIGHT("本用户", "所在城市") MOBILE_ROW_LAYOUT("{city}") APPLY
         STATISTIC_ADDED("客户编号") APPLY MAIN_METADATA("qvd_customers  客户"),
         nullptr, {"DataRight NickName=\"city\"", ">\\{city\\}<", "<ov:StatField NickName=\"id\""},
         {"NickName=\"created\"/>"}},
        {"row rights name a field of the main metadata chosen now", host::DesignerKind::Module, "qvm_customers.xml",
         ROW_RIGHTS_SWITCHED(0) APPLY MAIN_METADATA("qvd_order_lines  订单明细") MOBILE_ROW_LAYOUT("{product}") APPLY
         ROW_RIGHTS_SWITCHED(1),
         nullptr, {"FieldOperateRight FieldName=\"order_no\""}, {"FieldName=\"city\""}, {CUSTOMERS_CITY_RIGHTS}},
        {"detail rights name a field of the detail metadata chosen now", host::DesignerKind::Module, "qvm_orders.xml",
         DETAIL_OPERATION_KIND("无任何操作") APPLY DETAIL_METADATA("qvd_suppliers  供应商") DETAIL_RELATION("订单号", "客户编号")
         APPLY DETAIL_OPERATION_KIND("自定义操作"),
         nullptr, {"FieldOperateRight FieldName=\"id\""}, {"FieldName=\"product\""}, {DETAIL_BUTTONS}},
        {"link table chosen back shows its columns", host::DesignerKind::Module, "qvm_order_overview.xml",
         LINK_TABLE("orders", "order_no", "customer_id") APPLY LINK_TABLE("order_lines", "order_no", "line_no") APPLY
         "click 2108:2107:2212\n  dialog 2124\n  select 2002 orders\n  expect 2003 order_no\n  expect 2004 customer_id\n"
         "  click IDOK\n",
         LINK_TABLE("orders", "order_no", "customer_id"), {}, {}, {OVERVIEW_LINK_TABLE}},
        {"creator keys keep their own parameters", host::DesignerKind::WfCreator, "qvwc_order_approval.xml",
         CREATOR_METADATA("qvd_staff  员工")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  row 9179 1\n  click 2174\n"
         "  box \"确定要执行删除操作吗？\" yes\n  click 2008\n"
         "  cell 9179 1 2 员工姓名\n  cell 9179 2 1 商品\n  cell 9179 2 2 所在城市\n  click IDOK\n" APPLY CREATOR_METADATA("qvd_orders  销售订单")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  expect 9179 1 2 金额\n  expect 9179 2 2 \"\"\n"
         "  cell 9179 2 2 下单日期\n  click IDOK\n",
         nullptr, {"<ov:Key NickName=\"line_no\" ParamName=\"amount\">", "<ov:Key NickName=\"product\" ParamName=\"order_date\">"},
         {}, {LINES_TWO_KEYS}},
        {"creator detail added on the way names no field of the metadata chosen back", host::DesignerKind::WfCreator,
         "qvwc_order_approval.xml",
         CREATOR_METADATA("qvd_staff  员工")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  cell 9179 1 2 员工姓名\n  click 2007\n" PICK("qvd_customers  客户")
         "  row 2005 1\n"
         "  cell 9179 1 2 所在城市\n  click IDOK\n" APPLY CREATOR_METADATA("qvd_orders  销售订单")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  expect 9179 1 2 订单号\n  row 2005 1\n  expect 9179 1 2 \"\"\n"
         "  cell 9179 1 2 订单号\n  click IDOK\n",
         nullptr, {"<ov:Key NickName=\"id\" ParamName=\"order_no\">"}, {"ParamName=\"city\""}},
        {"creator records are the detail tables' own", host::DesignerKind::WfCreator, "qvwc_order_approval.xml",
         CREATOR_METADATA("qvd_staff  员工")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  cell 9179 1 2 员工姓名\n  row 2005 1\n"
         "  cell 9179 1 2 所在城市\n  click IDOK\n" APPLY CREATOR_METADATA("qvd_orders  销售订单"), "", {}, {},
         {LINES_TWICE}},
    };
    return cases;
}
// clang-format on

// The host repository of the running case, with the suppliers (a copy of
// the customers' metadata under another table name) and the staff.
std::string CaseRepository()
{
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const std::string folder = HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-detours-" + name);
    std::string suppliers = ReadAll(folder + "/qvd_customers.xml");
    ReplaceAll(suppliers, "TableName=\"customers\"", "TableName=\"suppliers\"");
    ReplaceAll(suppliers, "<ov:Content>客户</ov:Content>", "<ov:Content>供应商</ov:Content>");
    std::ofstream(folder + "/qvd_suppliers.xml", std::ios::binary) << suppliers;
    std::string staff = ReadAll(folder + "/qvd_customers.xml");
    ReplaceAll(staff, "TableName=\"customers\"", "TableName=\"staff\"");
    ReplaceAll(staff, "<ov:Content>客户</ov:Content>", "<ov:Content>员工</ov:Content>");
    ReplaceAll(staff, "<ov:Content>客户名称</ov:Content>", "<ov:Content>员工姓名</ov:Content>");
    std::ofstream(folder + "/qvd_staff.xml", std::ios::binary) << staff;
    std::ofstream(folder + "/index.txt", std::ios::binary | std::ios::app)
        << "qvd_suppliers\t供应商\nqvd_staff\t员工\n";
    return folder;
}

std::string Played(const DetourCase& c, bool apply)
{
    std::string played = c.script;
    std::string applied = "click 5000\n";
    if (c.applyRefused)
        applied += "box \"" + std::string(c.applyRefused) + "\" ok\n";
    ReplaceAll(played, APPLY, apply ? applied : "");
    return played;
}

class DetourGiveBack : public testing::TestWithParam<std::pair<DetourCase, bool>> {};

TEST_P(DetourGiveBack, GivesBackOnlyWhatStillHoldsWhatLeavingSet)
{
    const DetourCase& c = GetParam().first;
    const bool apply = GetParam().second;
    const HostRun host{CaseRepository(), {}};
    std::string text = ReadAll(host.repository + "/" + c.document);
    for (const auto& [from, to] : c.replaced)
        ASSERT_TRUE(ReplaceAll(text, from, to)) << from;
    const std::string id = std::string(c.document).substr(0, std::string(c.document).find('.'));
    const Outcome run = OpenAndRunScript(c.kind, text, host, id, Played(c, apply));
    if (c.same) {
        const Outcome expected = OpenAndRunScript(c.kind, text, host, id, c.same);
        ASSERT_EQ(expected.saved, run.saved) << run.failure << "\n" << Joined(run.boxes, "\n");
        if (!expected.saved) {
            EXPECT_NE(expected.stoppingBox, "") << expected.failure;
            EXPECT_EQ(expected.stoppingBox, run.stoppingBox);
            return;
        }
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(expected.text, run.text, differences, error)) << error;
        EXPECT_TRUE(differences.empty()) << Joined(differences, "\n");
    }
    ASSERT_EQ(run.failure, "") << Joined(run.boxes, "\n");
    ASSERT_TRUE(run.saved);
    for (const char* pattern : c.holds)
        EXPECT_TRUE(std::regex_search(run.text, std::regex(pattern))) << pattern << "\n" << run.text;
    for (const char* pattern : c.lacks)
        EXPECT_FALSE(std::regex_search(run.text, std::regex(pattern))) << pattern << "\n" << run.text;
}

std::vector<std::pair<DetourCase, bool>> Played()
{
    std::vector<std::pair<DetourCase, bool>> played;
    for (const DetourCase& c : Cases()) {
        played.emplace_back(c, false);
        played.emplace_back(c, true);
    }
    return played;
}

std::string CaseName(const testing::TestParamInfo<std::pair<DetourCase, bool>>& info)
{
    std::string name;
    bool upper = true;
    for (const char* at = info.param.first.name; *at; ++at) {
        if (std::isalnum(static_cast<unsigned char>(*at))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*at))) : *at;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name + (info.param.second ? "Applied" : "");
}

INSTANTIATE_TEST_SUITE_P(Examples, DetourGiveBack, testing::ValuesIn(Played()), CaseName);

} // namespace

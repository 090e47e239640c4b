// The module designer's run keeps a choice's record only when the dialog
// that took it and every dialog above it end with OK: a choice changed in
// an opening ended with 取消 (at its own level or at a dialog above), then
// the same values chosen in a later opening, saves as the later opening
// alone. And the main metadata chosen back gives back only what leaving it
// took: a member absent as read stays absent, a stored value no entry
// offers comes back as stored. Each case is a run of the designer on an
// example through the entry point.

#include <gtest/gtest.h>

#include <algorithm>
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

struct OpeningCase {
    const char* name;
    const char* document; // an example
    // The user's steps, from the line after the designer's "dialog" line;
    // the save equals that of `alone`, or both are refused with the same
    // box.
    const char* run;
    const char* alone;
    std::vector<std::pair<std::string, std::string>> replaced = {};
    std::vector<const char*> holds = {}; // patterns the run's save holds
};

void PrintTo(const OpeningCase& played, std::ostream* out)
{
    *out << played.name;
}

#define CONFIRM_METADATA "box \"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？\" yes\n"
#define PICK(row) "  dialog 30001\n  row 1001 \"" row "\"\n  click IDOK\n"
#define MAIN_METADATA(row) "row 2179 btnSource\nclick 2046:2045:2007\n" PICK(row) CONFIRM_METADATA
#define DETAIL_METADATA(row) "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:5007\n" PICK(row) CONFIRM_METADATA
#define ROW_RIGHTS_SWITCHED(on)                                                                                        \
    "row 2179 btnAction\nclick 2059:2213\n  dialog 2094\n  check 2009 " #on "\n  click IDOK\n"
#define DETAIL_PAGE "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2215\n  dialog 2109\n"
#define DETAIL_STYLE(entry, then) "  click 2009\n    dialog 2127\n    select 2002 " entry "\n" then "    click IDOK\n"
#define MENU_STYLE_CHOSEN DETAIL_PAGE DETAIL_STYLE("下拉菜单显示", "") "  click IDOK\n"
// Row rights on the detail list switched on with a right added, from the
// list's operation settings.
#define DETAIL_ROW_RIGHTS_ADDED                                                                                        \
    "  click 2114:2019\n  click 2114:2008\n    dialog 2094\n    check 2009 1\n    select 2000 0\n    click 2007\n"     \
    "    cell 9179 1 1 vip\n    click 9179 1 2\n      dialog 2095\n      check 2005 0 1\n      click IDOK\n"           \
    "    click IDOK\n"
#define DETAIL_ROW_RIGHTS_CHOSEN DETAIL_LIST DETAIL_ROW_RIGHTS_ADDED "  click IDOK\n"
#define DETAIL_LIST "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2213\n  dialog 2112\n"

// The orders' detail list with a custom button and no row rights.
#define DETAIL_CUSTOM_BUTTON                                                                                           \
    {                                                                                                                  \
        "<ov:DeleteOperator/>\n\t\t\t\t\t\t</ov:StandardOperators>",                                                   \
            "<ov:DeleteOperator/><ov:Operator Id=\"jia\" Position=\"Row\"><ov:Caption><ov:Content>甲</ov:Content>"    \
            "</ov:Caption><ov:Content>jia.html</ov:Content></ov:Operator></ov:StandardOperators>"                      \
    }

// clang-format off
const std::vector<OpeningCase>& OpeningCases()
{
    static const std::vector<OpeningCase> cases = {
        // The detail list's menu style, left with a caption typed, in an
        // opening of its style dialog confirmed under a page dialog ended
        // with 取消: chosen in a later opening, it shows no caption.
        {"detail style left in an opening cancelled above", "qvm_orders.xml",
         DETAIL_PAGE DETAIL_STYLE("下拉菜单显示", "    text 2273 菜单甲\n") DETAIL_STYLE("平铺显示", "")
         "  click IDCANCEL\n" MENU_STYLE_CHOSEN,
         MENU_STYLE_CHOSEN},
        // The detail list's row rights switched on with a right and off
        // again, each confirmed, under operation settings ended with 取消:
        // switched on in a later opening, they show no right.
        {"detail row rights switched off in an opening cancelled above", "qvm_orders.xml",
         DETAIL_LIST DETAIL_ROW_RIGHTS_ADDED "  click 2114:2008\n    dialog 2094\n    check 2009 0\n    click IDOK\n"
         "  click IDCANCEL\n" DETAIL_ROW_RIGHTS_CHOSEN,
         DETAIL_ROW_RIGHTS_CHOSEN, {DETAIL_CUSTOM_BUTTON}},
    };
    return cases;
}
// clang-format on

class CancelledOpening : public testing::TestWithParam<OpeningCase> {};

// The host repository of the running case, with the suppliers (a copy of
// the customers' metadata under another table name).
std::string CaseRepository(const char* suite)
{
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const std::string folder = HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-" + suite + "-" + name);
    std::string suppliers = ReadAll(folder + "/qvd_customers.xml");
    ReplaceAll(suppliers, "TableName=\"customers\"", "TableName=\"suppliers\"");
    ReplaceAll(suppliers, "<ov:Content>客户</ov:Content>", "<ov:Content>供应商</ov:Content>");
    std::ofstream(folder + "/qvd_suppliers.xml", std::ios::binary) << suppliers;
    std::ofstream(folder + "/index.txt", std::ios::binary | std::ios::app) << "qvd_suppliers\t供应商\n";
    return folder;
}

void ExpectSameSave(const OpeningCase& c, const char* suite)
{
    const HostRun host{CaseRepository(suite), {}};
    std::string text = ReadAll(host.repository + "/" + c.document);
    for (const auto& [from, to] : c.replaced)
        ASSERT_TRUE(ReplaceAll(text, from, to)) << from;
    const std::string id = std::string(c.document).substr(0, std::string(c.document).find('.'));
    const host::DesignerKind kind = host::DesignerKind::Module;
    const Outcome run = OpenAndRunScript(kind, text, host, id, c.run);
    const Outcome expected = OpenAndRunScript(kind, text, host, id, c.alone);
    ASSERT_EQ(expected.saved, run.saved) << run.failure << "\n" << Joined(run.boxes, "\n");
    if (!expected.saved) {
        // Refused alike: the save's check stops both at the same box.
        EXPECT_NE(expected.stoppingBox, "") << expected.failure;
        EXPECT_EQ(expected.stoppingBox, run.stoppingBox);
        return;
    }
    ASSERT_EQ(run.failure, "") << Joined(run.boxes, "\n");
    std::vector<std::string> differences;
    std::string error;
    ASSERT_TRUE(saved_differences::Differences(expected.text, run.text, differences, error)) << error;
    EXPECT_TRUE(differences.empty()) << Joined(differences, "\n");
    for (const char* pattern : c.holds)
        EXPECT_TRUE(std::regex_search(run.text, std::regex(pattern))) << pattern << "\n" << run.text;
}

TEST_P(CancelledOpening, LeavesNoTraceInALaterOpening)
{
    ExpectSameSave(GetParam(), "openings");
}

// clang-format off
const std::vector<OpeningCase>& ChosenBackCases()
{
    static const std::vector<OpeningCase> cases = {
        // The customers' table holds no description as read; a document
        // the host names no display name left and the customers' chosen
        // back: none is written.
        {"main metadata chosen back writes no description the document lacked", "qvm_customers.xml",
         MAIN_METADATA("qvd_lines0") MAIN_METADATA("qvd_customers  客户"), ""},
        // The data right on a stored field no field of the metadata has:
        // kept as stored when the metadata comes back.
        {"main metadata chosen back gives back a stored data right field", "qvm_customers.xml",
         MAIN_METADATA("qvd_order_lines  订单明细") MAIN_METADATA("qvd_customers  客户"), "",
         {{"NickName=\"created\"", "NickName=\"ghost\""}}, {"NickName=\"ghost\""}},
        // A title typed while another metadata was chosen stays when the
        // metadata comes back.
        {"main metadata chosen back keeps a title typed on the way", "qvm_orders.xml",
         MAIN_METADATA("qvd_customers  客户") "row 2179 btnPcPage\ntext 2055:2004 客户1\n"
         MAIN_METADATA("qvd_orders  销售订单"),
         "row 2179 btnPcPage\ntext 2055:2004 客户1\n", {}, {"<ov:Content>客户1</ov:Content>"}},
        // Row rights on a stored field no field of the metadata has,
        // switched off and, in a later opening, on again: the field comes
        // back as stored.
        {"row rights switched back on give back a stored field", "qvm_customers.xml",
         ROW_RIGHTS_SWITCHED(0) ROW_RIGHTS_SWITCHED(1), "",
         {{"<ov:SimpleListOperateRight/>", "<ov:FieldOperateRight FieldName=\"ghost\"><ov:Item Value=\"x\">"
           "Update,Delete</ov:Item></ov:FieldOperateRight>"}}, {"FieldName=\"ghost\""}},
        // The same for a detail table: its title is then missing, and the
        // save is refused as the untouched one is.
        {"detail metadata chosen back writes no description the table lacked", "qvm_orders.xml",
         DETAIL_METADATA("qvd_lines0") DETAIL_METADATA("qvd_order_lines  订单明细"), "",
         {{"<ov:TableDesc>\n\t\t\t\t\t\t\t<ov:Content>订单明细</ov:Content>\n\t\t\t\t\t\t</ov:TableDesc>\n\t\t\t\t\t\t", ""}}},
    };
    return cases;
}
// clang-format on

class ChoiceChosenBack : public testing::TestWithParam<OpeningCase> {};

TEST_P(ChoiceChosenBack, GivesBackWhatLeavingItTookAsStored)
{
    ExpectSameSave(GetParam(), "chosen-back");
}

std::string CaseName(const testing::TestParamInfo<OpeningCase>& info)
{
    return TestNameOf(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Examples, CancelledOpening, testing::ValuesIn(OpeningCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Examples, ChoiceChosenBack, testing::ValuesIn(ChosenBackCases()), CaseName);

} // namespace

// A choice that resets other settings, chosen back, gives back a member only
// where it still holds what leaving set it to, and what a record names (a
// field, an operator, a table) only where that still exists and is offered
// now; an opening ended with 取消 at any level leaves no trace. Each case is
// a run of a designer (the module, the workflow creator, the table metadata,
// the easy search) on an example, as a user plays it through the entry
// point, once as written and once with 应用 between its steps (where the
// designer has 应用): its save equals the save of the `same` script (the
// one-step edit), or is refused with the same box, and holds (or lacks) the
// texts given.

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

// An entry lists its members by position in this order and may stop after `script`, since the
// later ones have defaults. An entry that needs a late member must spell out those before it: `{},
// {}, {}, nullptr, true` after `same` leaves the patterns, the replacements and the refusal empty
// and sets `withoutApply`. Moving a member therefore changes the meaning of the entries in
// Cases().
struct DetourCase {
    // CaseName turns these words into the end of the test's name, so they must stay unique once
    // joined and hold nothing but letters, digits and spaces; gtest rejects a duplicate or
    // malformed parameter name. The name must not differ from another's just by a final "applied"
    // either, because that suffix marks the run with 应用.
    const char* name;
    host::DesignerKind kind;
    // The file is read from the repository CaseRepository makes for the case, and its name up to
    // the first dot becomes the object id: "qvm_customers.xml" is opened as "qvm_customers".
    const char* document; // an example
    // The user's steps, from the line after the designer's "dialog" line;
    // each "@apply\n" is 应用 in the run with 应用, nothing in the other.
    const char* script;
    // The one-step edit whose save (or refusal) the run's equals; null: none.
    const char* same = nullptr;
    // Each entry is an ECMAScript regular expression searched anywhere in the saved text, so
    // braces and dots meant literally are escaped, as in ">\\{city\\}<". A dot does not cross a
    // line break, so a pattern that spans elements uses [\\s\\S] instead.
    std::vector<const char*> holds = {}; // patterns the save holds
    // Same kind of patterns as `holds`. Both lists are looked at after a save; a case whose run is
    // refused just as its `same` script is ends before them, so patterns given there would check
    // nothing.
    std::vector<const char*> lacks = {}; // patterns it must not hold
    // Literal text to find and its replacement, applied in order to the example before it is
    // opened, so a later pair sees what an earlier one wrote. A pair that crosses lines must
    // repeat the example's line breaks and tabs exactly. The played script and the `same` script
    // both open the rewritten text.
    std::vector<std::pair<std::string, std::string>> replaced = {};
    // What 应用 is where the case applies: the box a refused 应用 shows, or
    // null where it saves.
    const char* applyRefused = nullptr;
    // Played once: the designer has no 应用, or a step on the way leaves
    // the document one 应用 refuses.
    bool withoutApply = false;
};

// gtest finds this overload through DetourCase's namespace and uses it in failure messages and
// listings. Without it the pair's case would be printed as a dump of its bytes. It must stay in
// the same namespace as DetourCase.
void PrintTo(const std::pair<DetourCase, bool>& played, std::ostream* out)
{
    *out << played.first.name << (played.second ? ", applied" : "");
}

// A marker, not a script command: Played replaces it before the script is run. The line break
// belongs to it, so the run without 应用 is left with no empty line where it stood. As a string
// literal it joins the literals on either side of it.
#define APPLY "@apply\n"
// Answers the question asked when metadata already chosen is changed. MAIN_METADATA,
// DETAIL_METADATA and CREATOR_METADATA end with it, because a box the script does not answer stops
// the run. EASY_METADATA does without it, and so does a detail table newly added in the workflow
// creator, which uses PICK alone.
#define CONFIRM_METADATA "box \"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？\" yes\n"
// Chooses a row in the metadata picker. `row` must be a string literal, since it is joined with
// its neighbours, and reads as the list shows it: the name, two spaces and the caption, as in
// "qvd_customers  客户". The quotes around it keep the spaces inside one argument.
#define PICK(row) "  dialog 30001\n  row 1001 \"" row "\"\n  click IDOK\n"
// Changes the module's main metadata and confirms the loss of what was set on the old one. A
// detour plays it twice, for example to qvd_suppliers and then back to qvd_customers, with the
// settings under test typed in between.
#define MAIN_METADATA(row) "row 2179 btnSource\nclick 2046:2045:2007\n" PICK(row) CONFIRM_METADATA
// Changes the metadata of the first detail table; tabs are counted from 0. The detail page stays
// open afterwards, which DETAIL_RELATION counts on. The change leaves the table without a
// relation, so an 应用 straight after it is refused with "从表关联关系不能为空。" until a relation is given.
#define DETAIL_METADATA(row) "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:5007\n" PICK(row) CONFIRM_METADATA
// `entry` is a bare number that #entry turns into script text, so the style is chosen by its
// position and not by its caption. Entry 2 is the mixed style that CUSTOMERS_MIXED stores;
// choosing 0 and then 2 leaves it and comes back.
#define LIST_ROW_STYLE(entry)                                                                                          \
    "row 2179 btnPcPage\ntab 2055:2196 0\nclick 2055:2074:2007\n  dialog 2077\n  select 2002 " #entry "\n"             \
    "  click IDOK\n"
// Serves both as a step of the detour and as the whole one-step edit. With CUSTOMERS_MIXED the
// first row is the export: the fixed ids "export audit" must become "audit", and choosing the
// mixed style back must not bring "export" in again.
#define DELETE_FIRST_LIST_OPERATOR                                                                                     \
    "row 2179 btnAction\nclick 2059:2212\n  dialog 2067\n  row 9179 1\n  click 2173\n"                                 \
    "  box \"确定要删除选择的行吗？\" yes\n  click IDOK\n"
// The kind is chosen first and the field after it. On the suppliers, whose fields are those of the
// customers, "所在城市" is saved as NickName="city" and still exists when the customers are chosen
// back, so the right typed on the way stays.
#define DATA_RIGHT(kind, field)                                                                                        \
    "row 2179 btnSource\nclick 2056:2008\n  dialog 2069\n  select 2232 " kind "\n  select 2233 " field                 \
    "\n  click IDOK\n"
// 0 switches the row rights off and 1 switches them on again. With CUSTOMERS_CITY_RIGHTS the
// rights name the city; if the main metadata becomes the order lines in between, switching on has
// to name order_no, because the order lines have no city.
#define ROW_RIGHTS_SWITCHED(on)                                                                                        \
    "row 2179 btnAction\nclick 2059:2213\n  dialog 2094\n  check 2009 " #on "\n  click IDOK\n"
// Leaves and chooses back the custom operations of the first detail table. DETAIL_BUTTONS puts the
// rights on product; once the detail metadata is the suppliers, 自定义操作 must offer id instead, since
// product is not among their fields.
#define DETAIL_OPERATION_KIND(kind)                                                                                    \
    "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2213\n  dialog 2112\n  select 2000 " kind "\n  click IDOK\n"
// Works on the second detail tab. The table comes before its two columns because choosing a table
// sets the columns: after orders with order_no and customer_id, then order_lines, choosing orders
// again must show order_no and customer_id without selecting them, which the case checks with
// `expect`.
#define LINK_TABLE(table, master, detail)                                                                              \
    "row 2179 btnDetail\ntab 2108:9500 1\nclick 2108:2107:2212\n  dialog 2124\n  select 2002 " table "\n"              \
    "  select 2003 " master "\n  select 2004 " detail "\n  click IDOK\n"
// The workflow creator's counterpart of MAIN_METADATA. Changing the main metadata empties the
// detail keys' parameters that name its fields, and changing it back gives back those that nobody
// has set since; the creator cases check this key by key in dialog 2132.
#define CREATOR_METADATA(row) "click 2129:2007\n" PICK(row) CONFIRM_METADATA
// 从表设置 on the order lines: a key added as the second row, its field and
// its parameter chosen.
#define CREATOR_LINES_KEY_ADDED(field, param)                                                                          \
    "click 2129:2012\n  dialog 2132\n  row 2005 0\n  click 2008\n  cell 9179 2 1 " field "\n  cell 9179 2 2 " param    \
    "\n  click IDOK\n"
// The same, the order lines' key deleted first and added back naming the
// same field.
#define CREATOR_LINES_KEY_ADDED_BACK(param)                                                                                       \
    "click 2129:2012\n  dialog 2132\n  row 2005 0\n  row 9179 1\n  click 2174\n  box \"确定要执行删除操作吗？\" yes\n" \
    "  click 2008\n  cell 9179 1 1 订单号\n  cell 9179 1 2 " param "\n  click IDOK\n"
// The last step moves the focus away, because a typed text counts once its box loses the focus;
// without it the title could be missing from what the next step sees. The parameter `text` does
// not touch the word "text" inside the literal, as the preprocessor leaves strings alone.
#define DETAIL_TITLE(text) "row 2179 btnDetail\ntab 2108:9500 0\ntext 2108:2107:2006 " text "\nfocus 2108:9500\n"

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

// The style sits two dialogs deep, so there are two clicks on IDOK, the inner dialog's first. As
// in LIST_ROW_STYLE the entry is a bare number, and 2 is the mixed style, here the one
// DETAIL_MIXED stores.
#define DETAIL_ROW_STYLE(entry)                                                                                        \
    "row 2179 btnDetail\ntab 2108:9500 0\nclick 2108:2107:2215\n  dialog 2109\n  click 2009\n    dialog 2127\n"        \
    "    select 2002 " #entry "\n    click IDOK\n  click IDOK\n"
// The detail table's form of DELETE_FIRST_LIST_OPERATOR, reached through the operations dialog.
// With DETAIL_MIXED the first row is the custom operator jia, so the fixed ids "jia yi" must
// become "yi" and stay so after the style is left and chosen back.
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
// Tab 1 holds the page shown after inserting and tab 2 the one after updating: AFTER_SAVE(1,
// "列表页面") is saved as Style="Insert" with DestUrl="List", and AFTER_SAVE(2, "新增页面") as
// Style="Update" with DestUrl="Insert". The tab stays open, which INSERT_URL needs.
#define AFTER_SAVE(tab, entry) "row 2179 btnPcPage\ntab 2055:2196 " #tab "\nselect 2055:2072:2242 " entry "\n"
// 弹出窗口 resets the pages shown after saving, and 当前窗口 gives them back. Each page is judged on its
// own: one changed in between keeps the new choice while the other returns to what it was before
// the pop-up window.
#define OPEN_MODE(entry) "row 2179 btnPcPage\nselect 2055:2258 " entry "\n"
// Switching between 单表模型 and 主从模型 asks, in either direction, whether to keep the cross-device
// settings, so the answer is part of the step. The cases go through 主从模型 and back to change a page
// after saving while the pop-up window's record is still held.
#define MODEL(entry) "select 2312 " entry "\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes\n"
// Does no navigation of its own: it types into the tab that is open, so it has to follow
// AFTER_SAVE(1, "自定义页面"), which opens the insert tab and selects the page the address belongs to.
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
// Opens one operator of the list by its row number and plays `steps` in its dialog. The steps are
// whole script lines, each ending in a line break, and may hold `expect` lines. The row is the
// means of telling operators apart here: CUSTOMERS_TWIN_OPERATORS gives two rows the same id, so a
// record kept by id would mix them up.
#define LIST_OPERATOR(row, steps)                                                                                      \
    "row 2179 btnAction\nclick 2059:2212\n  dialog 2067\n  click 9179 " #row " 2\n    dialog 2068\n" steps             \
    "    click IDOK\n  click IDOK\n"
// The text goes in quotes, and its braces stay as typed: "{city}" must appear in the save as
// >{city}<. It names a field of the main metadata chosen at that moment.
#define MOBILE_ROW_LAYOUT(text) "row 2179 btnMobiPage\ntext 2135:2198 \"" text "\"\n"
// Adds a row and writes the field into row 1, so it relies on the new row being the first;
// anywhere else it would overwrite a statistic already there. On the customers "客户编号" is saved as
// NickName="id", which the orders lack, so it must go when the orders are chosen back.
#define STATISTIC_ADDED(field)                                                                                         \
    "row 2179 btnPcPage\ntab 2055:2196 0\nclick 2055:2074:5004\n  dialog 2078\n  click 2007\n"                         \
    "  cell 9179 1 2 " field "\n  click IDOK\n"
// Starts on the detail tab that DETAIL_METADATA has just left open and must follow it directly. It
// fills the relation which that change emptied: DETAIL_RELATION("订单号", "客户编号") relates the orders'
// number to the suppliers' id, without which neither 应用 nor OK would save.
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
// The approval's order lines keyed by a parameter no field of the orders
// has.
#define LINES_GHOST_PARAMETER                                                                                          \
    {                                                                                                                  \
        LINES_CONTENT, "FileName=\"qvd_order_lines\"></ov:KnVolumeDataXmlResolver>\n\t\t\t</ov:Resolver>\n"            \
                       "\t\t\t<ov:Record>\n\t\t\t\t<ov:Key NickName=\"order_no\" ParamName=\"gp1\"></ov:Key>"          \
    }
// The replacement begins with the text it looks for, so the first key stays as it was and the
// second is added behind it. With the order key deleted, line_no moves up to row 1 and must still
// show its own parameter, 金额, and not the one of the row that was there before.
#define LINES_TWO_KEYS                                                                                                 \
    {                                                                                                                  \
        LINES_CONTENT, LINES_CONTENT "<ov:Key NickName=\"line_no\" ParamName=\"amount\"></ov:Key>"                     \
    }
// Puts a second detail table in front of the variables, with the same metadata file as the first
// but keyed by line_no with the parameter amount. Since both tables share their metadata,
// parameters remembered by metadata name would cross over; the case sets a different one in each
// and expects both originals back.
#define LINES_TWICE                                                                                                    \
    {                                                                                                                  \
        "</ov:Content>\n\t\t<ov:ActivitiVariable",                                                                     \
            "</ov:Content><ov:Content IsMain=\"false\"><ov:Resolver><ov:KnVolumeDataXmlResolver "                      \
            "AutoUpdateKey=\"false\" "                                                                                 \
            "AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/></ov:Resolver><ov:Record>" \
            "<ov:Key NickName=\"line_no\" ParamName=\"amount\"/></ov:Record></ov:Content>\n\t\t<ov:ActivitiVariable"   \
    }

// The table-metadata designer's steps.
#define FIELD_ROW(row) "row 2299 " #row "\n"
// Acts on the field FIELD_ROW selected last. The type is quoted because its caption carries the
// name in brackets, as in "字符型(String)". Changing the type may reset the control kind; a kind
// chosen after that, such as 复选框, must survive when the first type is chosen back.
#define DATA_TYPE(type) "select 2001:2032 \"" type "\"\n"
// Returns to the first tab before choosing, because the hint, search box and validation steps
// leave the third one open. The kind decides which dialog the settings button opens next, so it
// comes before HINT_SETTINGS or SEARCH_BOX_SETTINGS.
#define CONTROL_KIND(kind) "tab 2006 0\nselect 2001:2020 " kind "\n"
// A text typed counts once the focus leaves its box.
#define IDENTIFIER(text) "tab 2006 0\ntext 2001:2027 " text "\nfocus 2299\n"
// Usable while the field's control is a text box such as 单行文本. The same button opens another
// dialog for a search box, and then the `dialog 2026` line would not fit and the script would
// stop.
#define HINT_SETTINGS(lines) "tab 2006 2\nclick 2151:5008\n  dialog 2026\n" lines "  click IDOK\n"
// Same tab and button as HINT_SETTINGS, for a field whose control is 单选搜索框. Both dialogs edit the
// hint through the same control ids, and the cases use them in turn to see that a hint removed in
// one is not given back over what the other set since.
#define SEARCH_BOX_SETTINGS(lines) "tab 2006 2\nclick 2151:5008\n  dialog 2008\n" lines "  click IDOK\n"
// Opens the validation dialog of the selected field, plays `lines` and confirms. `lines` may be a
// choice of kind, further dialogs opened from it, or both joined, as in the case that adds fields
// to 客户名称's rule after choosing 邮件.
#define VALIDATION(lines) "tab 2006 2\nclick 2151:5009\n  dialog 2023\n" lines "  click IDOK\n"
// For leaving a kind that has settings to lose, which is when the box asks for confirmation.
// Leaving 不校验 brings no such box, so the date rule case writes its `select 2075 日期` directly;
// using this macro there would wait for a box that does not come.
#define VALIDATION_KIND(kind)                                                                                          \
    "  select 2075 " kind "\n  box \"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？\" yes\n"
// The query settings' first row (客户名称) played by `lines`, both dialogs
// ended with `ending`.
#define QUERY_ROW(lines, ending)                                                                                       \
    "click 2296\n  dialog 2087\n  click 9179 1 3\n    dialog 2093\n" lines "    click " ending "\n  click " ending "\n"
// Deletes the row that QUERY_ROW edits, 客户名称. A case plays it while the field is a hidden one, so
// that choosing 单行文本 again must not bring the query back.
#define QUERY_ROW_REMOVED                                                                                              \
    "click 2296\n  dialog 2087\n  row 9179 1\n  click 2173\n  box \"确定要删除选择的行吗？\" yes\n  click IDOK\n"
// `ending` closes both dialogs, the inner one first. With IDCANCEL a value typed for 所在城市 must be
// forgotten altogether: after X1 and a cancel, choosing the same field in a later opening has to
// show an empty box.
#define SOFT_DELETE(lines, ending)                                                                                     \
    "click 5007\n  dialog 2150\n  click 2053\n    dialog 2017\n" lines "    click " ending "\n  click " ending "\n"
// 金额's list display as a number, played by `lines`, ended with `ending`.
#define AMOUNT_LIST_DISPLAY(lines, ending)                                                                             \
    "row 2299 3\ntab 2006 1\nclick 2134/5007\n  dialog 2005\n  select 2029 数字\n" lines "  click " ending "\n"
// Goes inside AMOUNT_LIST_DISPLAY as its `lines`. The dialog it opens is confirmed here whatever
// the outer ending is, so with IDCANCEL outside a case has an inner OK undone by the outer 取消: the
// separator ":" typed that way must not be offered again.
#define DISPLAY_OTHER(lines) "  click 2152:5004\n    dialog 2054\n" lines "    click IDOK\n"
// Also played inside AMOUNT_LIST_DISPLAY. Typing 3 gives the format "0.000"; choosing the other
// kind and then the first one again must give "0.000" back. If the other kind's format was edited
// in between, the record no longer applies and the result is "0.00".
#define NUMBER_FORMAT(lines) "  click 2014:3009\n    dialog 2092\n" lines "    click IDOK\n"
// A caption edited on another field, so that 应用 after an opening that
// ended with 取消 has a change to write.
#define CAPTION_ELSEWHERE(row, caption) FIELD_ROW(row) "tab 2006 0\ntext 2001:2028 " caption "\nfocus 2299\n"
// What a save holds inside the element of the field named `name`.
#define IN_FIELD(name, pattern) "<ov:FieldName>" name "</ov:FieldName>(?:(?!</ov:Field>)[\\s\\S])*" pattern
// The customers with 所在城市 not queried.
#define CITY_NOT_QUERIED                                                                                               \
    {                                                                                                                  \
        "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>", "<ov:ListDetail ListWidth=\"120\" Search=\"false\"/>"    \
    }
// The orders' 客户 with a custom hint inside the control.
#define CUSTOMER_HINT                                                                                                  \
    {                                                                                                                  \
        "<ov:Content>客户</ov:Content>\n\t\t\t</ov:DisplayName>",                                                      \
            "<ov:Content>客户</ov:Content>\n\t\t\t</ov:DisplayName><ov:Hint Position=\"PlaceHolder\">"               \
            "<ov:Content>请选择</ov:Content></ov:Hint>"                                                             \
    }
// The orders' 客户 with a custom hint in front of the control, the display
// name not its place holder.
#define CUSTOMER_FRONT_HINT                                                                                            \
    {"<ov:Field DataType=\"int\" IsEmpty=\"false\">",                                                                  \
     "<ov:Field DataType=\"int\" IsEmpty=\"false\" PlaceHolder=\"false\">"},                                           \
    {                                                                                                                  \
        "<ov:Content>客户</ov:Content>\n\t\t\t</ov:DisplayName>",                                                      \
            "<ov:Content>客户</ov:Content>\n\t\t\t</ov:DisplayName><ov:Hint Position=\"Front\">"                     \
            "<ov:Content>请选择</ov:Content></ov:Hint>"                                                             \
    }
// The orders with 开始 (start), a date before 下单日期, and 截止 (due), a
// date after 下单日期.
#define DUE_AFTER_ORDER_DATE                                                                                           \
    {"<ov:Field DataType=\"Date\" IsEmpty=\"true\">\n\t\t\t<ov:FieldName>order_date",                                  \
     "<ov:Field DataType=\"Date\" IsEmpty=\"true\"><ov:FieldName>start</ov:FieldName>"                                 \
     "<ov:NickName>start</ov:NickName><ov:DisplayName><ov:Content>开始</ov:Content></ov:DisplayName>"                \
     "<ov:Control Control=\"Date\" Order=\"25\" DefaultShow=\"All\"/></ov:Field>"                                      \
     "<ov:Field DataType=\"Date\" IsEmpty=\"true\">\n\t\t\t<ov:FieldName>order_date"},                                 \
    {                                                                                                                  \
        "<ov:ListDetail ListWidth=\"100\" Span=\"true\" Search=\"true\"/>\n\t\t</ov:Field>",                           \
            "<ov:ListDetail ListWidth=\"100\" Span=\"true\" Search=\"true\"/>\n\t\t</ov:Field>"                        \
            "<ov:Field DataType=\"Date\" IsEmpty=\"true\"><ov:FieldName>due</ov:FieldName>"                            \
            "<ov:NickName>due</ov:NickName><ov:DisplayName><ov:Content>截止</ov:Content></ov:DisplayName>"           \
            "<ov:Control Control=\"Date\" Order=\"35\" DefaultShow=\"All\"/><ov:Constraints>"                          \
            "<ov:DateAfter BeforeNickName=\"order_date\"/></ov:Constraints></ov:Field>"                                \
    }
// The customers' 客户名称 not empty together with 所在城市.
#define NAME_WITH_CITY                                                                                                 \
    {                                                                                                                  \
        "<ov:StringLength Length=\"100\"/>",                                                                           \
            "<ov:StringLength Length=\"100\"/><ov:MultipleNotEmpty OtherFields=\"city\"/>"                             \
    }

// The easy search's steps.
// The business table's first default value, its field chosen.
#define PROCESS_DEFAULT_VALUE(field)                                                                                   \
    "tab 2196 0\nclick 2141:2012\n  dialog 2146\n  click 9177 1 3\n    dialog 2147\n    select 2000 " field "\n"       \
    "    click IDOK\n  click IDOK\n"
// Its default values as a second one naming the same field.
#define REMARK_DEFAULT_TWICE                                                                                           \
    {                                                                                                                  \
        "<ov:DefaultValue NeedParse=\"true\" SQLInject=\"true\" NickName=\"remark\">${user}</ov:DefaultValue>",        \
            "<ov:DefaultValue NeedParse=\"true\" SQLInject=\"true\" NickName=\"remark\">${user}</ov:DefaultValue>"     \
            "<ov:DefaultValue NeedParse=\"false\" SQLInject=\"true\" NickName=\"remark\">x</ov:DefaultValue>"          \
    }
// No confirmation follows, unlike the module's and the creator's change of metadata: the easy
// search changes it without asking, and an extra `box` line would stop the script.
#define EASY_METADATA(row) "click 2035/2125\n" PICK(row)
// Replaces the filter in the dialog behind the settings button and confirms. A filter typed while
// other metadata is chosen is the user's own and must still be there when the first metadata is
// chosen back, the same as if it had been typed straight away.
#define EASY_FILTER(text) "click 2035/5004\n  dialog 2167\n  text 2128 " text "\n  click IDOK\n"
// Selects just the field and leaves the kind of right alone, so it suits a document that already
// holds an owner's right, such as the one rewritten to name "ghost". The first IDOK closes the
// data right dialog and the second the settings dialog beneath it.
#define EASY_DATA_RIGHT(field)                                                                                         \
    "click 2035/5004\n  dialog 2167\n  click 2010\n  dialog 2069\n  select 2233 " field "\n  click IDOK\n  click "     \
    "IDOK\n"
// `lines` are played in the tree's settings dialog. A case may also empty the leaf field there
// with `select 2000 0`; the leaf value typed before that must stay in the save.
#define TREE_SETTINGS(lines) "click 2035/5007\n  dialog 2176\n" lines "  click IDOK\n"

// clang-format off
const std::vector<DetourCase>& Cases()
{
    // A `same` script of "" differs from null: it has no steps, so the comparison is with opening
    // the document and pressing OK, which says that the detour must change nothing. Null skips the
    // comparison and leaves the patterns to decide. Being local and static, the list is built at
    // the first call, so the code that registers the tests can ask for it at any time.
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
        // An address stored beside the detail page is the custom page's:
        // reached through the list page, the custom page shows it as it
        // does chosen straight away.
        {"custom page reached on the way gives back the address stored beside another page",
         host::DesignerKind::Module, "qvm_customers.xml", AFTER_SAVE(1, "列表页面") APPLY AFTER_SAVE(1, "自定义页面"),
         AFTER_SAVE(1, "自定义页面"), {"DestUrl=\"Custom\"[^>]*>[^$]*>x\\.html</ov:CustomUrl>"}, {}, {
             {"<ov:Item Style=\"Insert\"/>",
              "<ov:Item Style=\"Insert\" UseDefaultConfig=\"false\" DestUrl=\"Detail\" UseRetUrlFirst=\"false\">"
              "<ov:CustomUrl NeedParse=\"false\" SQLInject=\"true\">x.html</ov:CustomUrl></ov:Item>"}}},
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
        // A statistic added on the way naming a field the metadata chosen
        // back lacks goes with the metadata it was added on.
        {"statistic added on another main metadata goes where the first lacks its field", host::DesignerKind::Module,
         "qvm_orders.xml", MAIN_METADATA("qvd_customers  客户") STATISTIC_ADDED("客户编号")
         MAIN_METADATA("qvd_orders  销售订单"), "", {"<ov:StatField NickName=\"amount\""}, {"NickName=\"id\""},
         {}, nullptr, true},
        // A statistic's field stored without an entry keeps one for the
        // whole run.
        {"statistic field stored without an entry is chosen back in a later opening", host::DesignerKind::Module,
         "qvm_orders.xml",
         "row 2179 btnPcPage\ntab 2055:2196 0\nclick 2055:2074:5004\n  dialog 2078\n  cell 9179 2 2 订单号\n"
         "  click IDOK\n" APPLY
         "row 2179 btnPcPage\ntab 2055:2196 0\nclick 2055:2074:5004\n  dialog 2078\n  cell 9179 2 2 ghost_no\n"
         "  click IDOK\n",
         "", {"NickName=\"ghost_no\" Method=\"CNT\""}, {},
         {{"<ov:StatField NickName=\"order_no\" Method=\"CNT\"/>", "<ov:StatField NickName=\"ghost_no\" Method=\"CNT\"/>"}}},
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
        {"link table read and left gives back the column typed before leaving", host::DesignerKind::Module,
         "qvm_order_overview.xml",
         "row 2179 btnDetail\ntab 2108:9500 1\nclick 2108:2107:2212\n  dialog 2124\n  select 2003 name\n  click IDOK\n"
         APPLY LINK_TABLE("order_lines", "order_no", "line_no") APPLY
         "click 2108:2107:2212\n  dialog 2124\n  select 2002 customers\n  expect 2003 name\n  expect 2004 id\n"
         "  click IDOK\n",
         "row 2179 btnDetail\ntab 2108:9500 1\nclick 2108:2107:2212\n  dialog 2124\n  select 2003 name\n  click IDOK\n",
         {"MasterField=\"name\""}, {}, {OVERVIEW_LINK_TABLE}},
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
        {"creator key added gets back its parameter", host::DesignerKind::WfCreator, "qvwc_order_approval.xml",
         CREATOR_LINES_KEY_ADDED("商品", "金额") APPLY CREATOR_METADATA("qvd_staff  员工") CREATOR_METADATA("qvd_orders  销售订单"),
         CREATOR_LINES_KEY_ADDED("商品", "金额"), {"<ov:Key NickName=\"product\" ParamName=\"amount\""}},
        {"creator key deleted and added back gets back its own parameter", host::DesignerKind::WfCreator,
         "qvwc_order_approval.xml",
         CREATOR_LINES_KEY_ADDED_BACK("下单日期") APPLY CREATOR_METADATA("qvd_staff  员工") CREATOR_METADATA("qvd_orders  销售订单"),
         CREATOR_LINES_KEY_ADDED_BACK("下单日期"), {"<ov:Key NickName=\"order_no\" ParamName=\"order_date\""},
         {"IsMain=\"false\">[\\s\\S]*ParamName=\"order_no\""}},
        {"creator parameter given back on one detour is given back on the next", host::DesignerKind::WfCreator,
         "qvwc_order_approval.xml",
         CREATOR_METADATA("qvd_staff  员工")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  cell 9179 1 2 员工姓名\n  click IDOK\n" APPLY
         CREATOR_METADATA("qvd_orders  销售订单") APPLY CREATOR_METADATA("qvd_staff  员工"),
         nullptr, {"IsMain=\"false\">[\\s\\S]*<ov:Key NickName=\"order_no\" ParamName=\"name\""}},
        {"creator key added on the way gets back its own parameter", host::DesignerKind::WfCreator,
         "qvwc_order_approval.xml",
         CREATOR_METADATA("qvd_staff  员工")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  cell 9179 1 2 员工姓名\n  click 2008\n  cell 9179 2 1 商品\n"
         "  cell 9179 2 2 所在城市\n  click IDOK\n" APPLY CREATOR_METADATA("qvd_orders  销售订单")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  expect 9179 1 2 订单号\n  expect 9179 2 2 \"\"\n"
         "  cell 9179 2 2 金额\n  click IDOK\n" APPLY CREATOR_METADATA("qvd_staff  员工")
         "click 2129:2012\n  dialog 2132\n  row 2005 0\n  expect 9179 1 2 员工姓名\n  expect 9179 2 2 所在城市\n"
         "  click IDOK\n",
         nullptr, {"<ov:Key NickName=\"order_no\" ParamName=\"name\"", "<ov:Key NickName=\"product\" ParamName=\"city\""}},
        {"creator stored parameter naming no field comes back with its metadata", host::DesignerKind::WfCreator,
         "qvwc_order_approval.xml", CREATOR_METADATA("qvd_staff  员工") APPLY CREATOR_METADATA("qvd_orders  销售订单"), "",
         {"<ov:Key NickName=\"order_no\" ParamName=\"gp1\""}, {}, {LINES_GHOST_PARAMETER}, "从表参数名称不能为空！"},
        {"metadata kind chosen after the data type left stays", host::DesignerKind::TableMetadata, "qvd_customers.xml",
         FIELD_ROW(2) DATA_TYPE("整型(Int)") "select 2001:2002:2020 复选框\n" APPLY DATA_TYPE("字符型(String)")
         "expect 2001:2002:2020 复选框\n",
         nullptr, {IN_FIELD("city", "Control=\"CheckBox\"")}, {IN_FIELD("city", "Control=\"Text\"")}},
        {"metadata list display chosen back keeps what other controls set", host::DesignerKind::TableMetadata,
         "qvd_orders.xml",
         AMOUNT_LIST_DISPLAY(DISPLAY_OTHER("    check 2049 1\n    select 2055 前缀\n    text 2056 -\n"
                                           "    select 2119 详情链接\n"), "IDOK")
         APPLY AMOUNT_LIST_DISPLAY("  select 2029 自动\n  select 2029 数字\n", "IDOK"),
         nullptr, {IN_FIELD("amount", "Style=\"Bold\""), IN_FIELD("amount", "Seperator=\"-\""),
                   IN_FIELD("amount", "<ov:ListRefDisplay")}},
        {"metadata search box hint is its own", host::DesignerKind::TableMetadata, "qvd_orders.xml",
         FIELD_ROW(1) CONTROL_KIND("单行文本") HINT_SETTINGS("  select 2071 前面\n  select 2070 不需要提示信息\n") APPLY
         CONTROL_KIND("单选搜索框") SEARCH_BOX_SETTINGS("  select 2070 自定义提示信息\n  text 2072 请选择客户\n"),
         nullptr, {IN_FIELD("customer_id", "<ov:Hint Position=\"PlaceHolder\">")},
         {IN_FIELD("customer_id", "Position=\"Front\"")}, {CUSTOMER_HINT}},
        {"metadata search box hint chosen back keeps a place holder the hint dialog set since",
         host::DesignerKind::TableMetadata, "qvd_orders.xml",
         FIELD_ROW(1) SEARCH_BOX_SETTINGS("  select 2070 不需要提示信息\n") APPLY CONTROL_KIND("单行文本")
         HINT_SETTINGS("  select 2070 显示名称作为提示信息\n") APPLY CONTROL_KIND("单选搜索框")
         SEARCH_BOX_SETTINGS("  select 2070 自定义提示信息\n  expect 2072 请选择\n"),
         nullptr, {"<ov:Field [^>]*PlaceHolder=\"true\"[^>]*>\\s*<ov:FieldName>customer_id"}, {}, {CUSTOMER_FRONT_HINT}},
        {"metadata date rule names the field as renamed", host::DesignerKind::TableMetadata, "qvd_orders.xml",
         FIELD_ROW(4) VALIDATION(VALIDATION_KIND("不校验")) APPLY FIELD_ROW(3) IDENTIFIER("d2") APPLY FIELD_ROW(4)
         VALIDATION("  select 2075 日期\n"),
         nullptr, {IN_FIELD("due", "BeforeNickName=\"d2\"")}, {}, {DUE_AFTER_ORDER_DATE}},
        {"metadata fields not empty together are named as renamed", host::DesignerKind::TableMetadata,
         "qvd_customers.xml",
         FIELD_ROW(1) VALIDATION(VALIDATION_KIND("邮件")) APPLY FIELD_ROW(2) IDENTIFIER("town") APPLY FIELD_ROW(1)
         VALIDATION(VALIDATION_KIND("常规")),
         nullptr, {IN_FIELD("name", "OtherFields=\"town\"")}, {}, {NAME_WITH_CITY}},
        {"metadata validation kind chosen back keeps fields not empty together chosen since",
         host::DesignerKind::TableMetadata, "qvd_customers.xml",
         FIELD_ROW(1) VALIDATION(VALIDATION_KIND("邮件") "  click 2066:5019\n    dialog 2024\n    click 2080\n"
                                 "      dialog 2019\n      check 2005 0 1\n      click IDOK\n    click IDOK\n")
         APPLY FIELD_ROW(1) VALIDATION(VALIDATION_KIND("常规")),
         nullptr, {IN_FIELD("name", "OtherFields=\"id,city\""), IN_FIELD("name", "<ov:StringLength Length=\"100\"")}, {},
         {NAME_WITH_CITY}},
        {"metadata query box ticked in a cancelled opening does not come back", host::DesignerKind::TableMetadata,
         "qvd_customers.xml",
         QUERY_ROW("    select 2000 所在城市\n    check 2009 1\n    select 2000 客户名称\n", "IDCANCEL")
         CAPTION_ELSEWHERE(3, "创建日期") APPLY QUERY_ROW("    select 2000 所在城市\n    expect 2009 0\n", "IDOK"),
         nullptr, {IN_FIELD("city", "Search=\"true\"")}, {IN_FIELD("city", "Search=\"only\"")}, {CITY_NOT_QUERIED}},
        {"metadata query records are the field's whatever it is named", host::DesignerKind::TableMetadata,
         "qvd_customers.xml",
         QUERY_ROW("    select 2000 所在城市\n    check 2009 1\n    select 2000 客户名称\n", "IDOK")
         CAPTION_ELSEWHERE(3, "创建日期") APPLY FIELD_ROW(2) "tab 2006 0\ntext 2001:2004 town\ntext 2001:2027 town\n"
         "text 2001:2028 城镇\nclick 5008\ntab 2006 0\ntext 2001:2004 city\ntext 2001:2027 city\ntext 2001:2028 新城市\n"
         APPLY QUERY_ROW("    select 2000 新城市\n    expect 2009 0\n    select 2000 城镇\n    expect 2009 1\n"
                         "    select 2000 新城市\n    expect 2009 0\n", "IDOK"),
         nullptr, {IN_FIELD("city", "Search=\"true\"")}, {IN_FIELD("city", "Search=\"only\"")}, {CITY_NOT_QUERIED}},
        {"metadata delete value typed in a cancelled opening does not come back", host::DesignerKind::TableMetadata,
         "qvd_customers.xml",
         SOFT_DELETE("    select 2003 所在城市\n    text 2051 X1\n    select 2003 0\n", "IDCANCEL")
         CAPTION_ELSEWHERE(3, "创建日期") APPLY
         SOFT_DELETE("    select 2003 所在城市\n    expect 2051 \"\"\n    text 2051 1\n", "IDOK"),
         nullptr, {"FieldName=\"city\""}, {"X1"}},
        {"metadata separator typed in a cancelled display opening does not come back",
         host::DesignerKind::TableMetadata, "qvd_orders.xml",
         AMOUNT_LIST_DISPLAY(DISPLAY_OTHER("    select 2055 后缀\n    text 2056 :\n    select 2055 0\n"), "IDCANCEL")
         CAPTION_ELSEWHERE(5, "附注") APPLY
         AMOUNT_LIST_DISPLAY(DISPLAY_OTHER("    select 2055 后缀\n    expect 2056 \"\"\n    text 2056 ~\n"), "IDOK"),
         nullptr, {IN_FIELD("amount", "Seperator=\"~\"")}, {"Seperator=\":\""}},
        {"metadata number format kind chosen back gives back its format", host::DesignerKind::TableMetadata,
         "qvd_orders.xml",
         AMOUNT_LIST_DISPLAY(NUMBER_FORMAT("    text 3128:3129 3\n"), "IDOK") APPLY
         AMOUNT_LIST_DISPLAY(NUMBER_FORMAT("    check 2019 1\n"), "IDOK") APPLY
         AMOUNT_LIST_DISPLAY(NUMBER_FORMAT("    check 2018 1\n"), "IDOK"),
         nullptr, {IN_FIELD("amount", "<ov:DoubleDisplay Format=\"0.000\"")}},
        {"metadata number format kind chosen back keeps a format changed since", host::DesignerKind::TableMetadata,
         "qvd_orders.xml",
         AMOUNT_LIST_DISPLAY(NUMBER_FORMAT("    text 3128:3129 3\n"), "IDOK") APPLY
         AMOUNT_LIST_DISPLAY(NUMBER_FORMAT("    check 2019 1\n"), "IDOK") APPLY
         AMOUNT_LIST_DISPLAY(NUMBER_FORMAT("    text 217:3137 1\n"), "IDOK") APPLY
         AMOUNT_LIST_DISPLAY(NUMBER_FORMAT("    check 2018 1\n"), "IDOK"),
         nullptr, {IN_FIELD("amount", "<ov:DoubleDisplay Format=\"0.00\"")}, {"Format=\"0.000\""}},
        {"metadata hint place chosen back keeps a separator changed since", host::DesignerKind::TableMetadata,
         "qvd_orders.xml",
         AMOUNT_LIST_DISPLAY(DISPLAY_OTHER("    select 2055 前缀\n    text 2056 -\n    select 2055 后缀\n"), "IDOK")
         APPLY AMOUNT_LIST_DISPLAY(DISPLAY_OTHER("    text 2056 \"\"\n    select 2055 前缀\n    expect 2056 \"\"\n"
                                                 "    text 2056 ~\n"), "IDOK"),
         nullptr, {IN_FIELD("amount", "Position=\"Head\" Seperator=\"~\"")}, {"Seperator=\"-\""}},
        {"metadata kind chosen back keeps a query removed since", host::DesignerKind::TableMetadata,
         "qvd_customers.xml",
         FIELD_ROW(1) CONTROL_KIND("隐藏域") APPLY QUERY_ROW_REMOVED APPLY FIELD_ROW(0) FIELD_ROW(1)
         CONTROL_KIND("单行文本"),
         nullptr, {IN_FIELD("name", "Control=\"Text\"")}, {IN_FIELD("name", "Search=\"(true|only)\"")}},
        {"easy search tree settings stay over a metadata detour", host::DesignerKind::EasySearch,
         "qves_order_lines.xml",
         EASY_METADATA("qvd_customers  客户") TREE_SETTINGS("  text 2004 Y\n  text 2005 0\n")
         EASY_METADATA("qvd_order_lines  订单明细"),
         nullptr, {"LeafValue=\"Y\"", "RootId=\"0\""}, {}, {}, nullptr, true},
        {"easy search empty leaf field leaves the leaf value", host::DesignerKind::EasySearch, "qves_order_lines.xml",
         TREE_SETTINGS("  select 2000 订单号\n  expect 2004 1\n  text 2004 Y\n  select 2000 0\n"),
         nullptr, {"LeafValue=\"Y\""}, {}, {}, nullptr, true},
        {"easy search simple tree takes no sort or filter", host::DesignerKind::EasySearch, "qves_order_lines.xml",
         "select 2000 列表展示\nclick 2035/5004\n  dialog 2167\n  text 2130 \"line_no desc\"\n"
         "  text 2128 \"line_no > 0\"\n  click IDOK\nselect 2000 树型展示（简单方式）\n",
         nullptr, {"<ov:PoorTreeEasySearch"}, {"OrderBy", "FilterSql"}, {}, nullptr, true},
        // The simple tree stores a filter of its own: one typed under the
        // list kind, the tree chosen back, leaves it as read.
        {"easy search tree keeps its stored filter over a filter typed under the list", host::DesignerKind::EasySearch,
         "qves_order_lines.xml",
         "select 2000 列表展示\nclick 2035/5004\n  dialog 2167\n  text 2128 \"line_no > 9\"\n  text 2130 \"line_no\"\n"
         "  click IDOK\nselect 2000 树型展示（简单方式）\n",
         "", {">line_no &gt; 0</ov:FilterSql>", "OrderBy=\"product\""}, {"line_no &gt; 9", "OrderBy=\"line_no\""},
         {{"<ov:PoorDbTree>", "<ov:FilterSql>line_no &gt; 0</ov:FilterSql><ov:PoorDbTree>"},
          {"OnlyLeafSelected=\"true\"", "OnlyLeafSelected=\"true\" OrderBy=\"product\""}},
         nullptr, true},
        {"related field stored without an entry of the list is chosen back", host::DesignerKind::TableMetadata,
         "qvd_orders.xml",
         FIELD_ROW(1) "tab 2006 2\nclick 2151:5008\n  dialog 2008\n  click 3199\n  dialog 2040\n"
         "  cell 9178 1 2 订单号\n  cell 9178 1 2 客户\n  click IDOK\n  click IDOK\n",
         "", {"DecoderNickName=\"id\" DataNickName=\"customer_id\""}, {}, {}, nullptr, true},
        {"related field stored without an entry of the list is chosen back in a later opening",
         host::DesignerKind::TableMetadata, "qvd_orders.xml",
         FIELD_ROW(1) "tab 2006 2\nclick 2151:5008\n  dialog 2008\n  click 3199\n  dialog 2040\n"
         "  cell 9178 1 2 订单号\n  click IDOK\n  click IDOK\n" APPLY FIELD_ROW(1)
         "tab 2006 2\nclick 2151:5008\n  dialog 2008\n  click 3199\n  dialog 2040\n"
         "  cell 9178 1 2 客户\n  click IDOK\n  click IDOK\n",
         "", {"DecoderNickName=\"id\" DataNickName=\"customer_id\""}},
        {"easy search data right field stored without an entry is chosen back in a later opening",
         host::DesignerKind::EasySearch, "qves_customers.xml",
         EASY_DATA_RIGHT("客户编号") EASY_DATA_RIGHT("ghost"), "", {"OwnerDataRight NickName=\"ghost\""}, {},
         {{"<ov:EmptyDataRight AllowAll=\"true\"/>", "<ov:OwnerDataRight NickName=\"ghost\"/>"}}, nullptr, true},
        {"process default value stored twice is chosen back in a later opening", host::DesignerKind::WfProcess,
         "qvwe_order_approval.xml",
         PROCESS_DEFAULT_VALUE("订单号") APPLY PROCESS_DEFAULT_VALUE("备注"), "", {}, {}, {REMARK_DEFAULT_TWICE}},
        {"detail title typed on the way stays", host::DesignerKind::Module, "qvm_orders.xml",
         DETAIL_METADATA("qvd_customers  客户") DETAIL_TITLE("明细1") DETAIL_METADATA("qvd_order_lines  订单明细"),
         DETAIL_TITLE("明细1"), {"<ov:Content>明细1</ov:Content>"}, {}, {}, nullptr, true},
        {"easy search filter typed on the way stays", host::DesignerKind::EasySearch, "qves_customers.xml",
         EASY_METADATA("qvd_order_lines  订单明细") EASY_FILTER("1") EASY_METADATA("qvd_customers  客户"),
         EASY_FILTER("1"), {">1</ov:FilterSql>"}, {}, {}, nullptr, true},
    };
    return cases;
}
// clang-format on

// The host repository of the running case, with the suppliers (a copy of
// the customers' metadata under another table name) and the staff.
std::string CaseRepository()
{
    // Valid while a test is running, as gtest has no current test outside one; this function is
    // therefore called from the test body and not while the cases are being listed. For a
    // parameterised test the name ends in a slash and the case's own name.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // A slash left in would be read as a folder separator, and the name would point into a
    // subfolder instead of naming one folder.
    std::replace(name.begin(), name.end(), '/', '-');
    // Each run has a folder of its own, the plain and the applied run of a case included, so the
    // files added below never land in a repository another run is using.
    const std::string folder = HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-detours-" + name);
    // Copying the customers gives the suppliers the same fields under another table. That is what
    // the detours need: a setting naming the city or the id still has its field there, while one
    // naming an order's field, such as order_no, does not.
    std::string suppliers = ReadAll(folder + "/qvd_customers.xml");
    ReplaceAll(suppliers, "TableName=\"customers\"", "TableName=\"suppliers\"");
    // The whole element is matched, so just the table's own caption changes. The field caption
    // 客户名称 is left as it is, since its element does not end after 客户.
    ReplaceAll(suppliers, "<ov:Content>客户</ov:Content>", "<ov:Content>供应商</ov:Content>");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before a designer opens it. Binary mode keeps the line breaks exactly as they were read.
    std::ofstream(folder + "/qvd_suppliers.xml", std::ios::binary) << suppliers;
    std::string staff = ReadAll(folder + "/qvd_customers.xml");
    ReplaceAll(staff, "TableName=\"customers\"", "TableName=\"staff\"");
    ReplaceAll(staff, "<ov:Content>客户</ov:Content>", "<ov:Content>员工</ov:Content>");
    // The staff also get a caption of their own for the name field, while the field stays `name`.
    // A creator case can thus choose "员工姓名", which the orders do not offer, and recognise it in
    // the save as ParamName="name".
    ReplaceAll(staff, "<ov:Content>客户名称</ov:Content>", "<ov:Content>员工姓名</ov:Content>");
    std::ofstream(folder + "/qvd_staff.xml", std::ios::binary) << staff;
    // Appends, so the entries HostRepository wrote stay. The names and captions must agree with
    // the rows the scripts pick, "qvd_suppliers  供应商" and "qvd_staff  员工"; a caption changed here
    // has to be changed in the cases as well.
    std::ofstream(folder + "/index.txt", std::ios::binary | std::ios::app)
        << "qvd_suppliers\t供应商\nqvd_staff\t员工\n";
    return folder;
}

// Turns a case's script into the one to run, with or without 应用. It is an overload beside the
// Played() that lists the runs; the arguments tell them apart.
std::string Played(const DetourCase& c, bool apply)
{
    std::string played = c.script;
    // Clicks 应用. The click is a full line with its line break, as it takes the place of a marker
    // that was one.
    std::string applied = "click 5000\n";
    // The same answer goes behind each 应用 of the case. A case therefore has to be refused at all
    // of its markers or at none; one where some would save and others be refused plays without 应用
    // instead.
    if (c.applyRefused)
        applied += "box \"" + std::string(c.applyRefused) + "\" ok\n";
    // The result is not checked, because a script without a marker is allowed: the easy search
    // cases have none and come out unchanged.
    ReplaceAll(played, APPLY, apply ? applied : "");
    return played;
}

// Holds no state and no set-up; each test takes everything from its parameter, the case and
// whether 应用 is played between the steps.
class DetourGiveBack : public testing::TestWithParam<std::pair<DetourCase, bool>> {};

// Rewrites the example, plays the detour, and then judges it in up to two ways: against the
// outcome of the one-step edit, if the case names one, and against the patterns. The edit is
// played without 应用 in both runs of a case, so the applied run is held to the same result as the
// plain one.
TEST_P(DetourGiveBack, GivesBackOnlyWhatStillHoldsWhatLeavingSet)
{
    const DetourCase& c = GetParam().first;
    const bool apply = GetParam().second;
    // The empty second member means that the owner is the one the document itself names. Both runs
    // below use this repository; the first cannot disturb the second, since a save is held and not
    // written.
    const HostRun host{CaseRepository(), {}};
    std::string text = ReadAll(host.repository + "/" + c.document);
    // A text that is not found ends the test. Otherwise the example would be played without the
    // condition the case is about, and could pass without having tested anything.
    for (const auto& [from, to] : c.replaced)
        ASSERT_TRUE(ReplaceAll(text, from, to)) << from;
    // Cuts at the first dot, giving "qvd_orders" for "qvd_orders.xml".
    const std::string id = std::string(c.document).substr(0, std::string(c.document).find('.'));
    const Outcome run = OpenAndRunScript(c.kind, text, host, id, Played(c, apply));
    // Tests for null, not for an empty script: with `same` set to "" the comparison takes place
    // against an untouched opening confirmed with OK.
    if (c.same) {
        const Outcome expected = OpenAndRunScript(c.kind, text, host, id, c.same);
        // Being refused is a valid outcome as long as both runs share it. The message carries the
        // detour's failure and the boxes it showed, which tell where a run that should have saved
        // came to a halt.
        ASSERT_EQ(expected.saved, run.saved) << run.failure << "\n" << Joined(run.boxes, "\n");
        if (!expected.saved) {
            // The refusal has to come from a box. Without this check two runs that stopped for
            // some other reason would both have an empty box text and count as equal.
            EXPECT_NE(expected.stoppingBox, "") << expected.failure;
            EXPECT_EQ(expected.stoppingBox, run.stoppingBox);
            // With both runs refused there is no saved text, so the checks below, which demand a
            // finished script and a save, would fail for a case that behaved as expected.
            return;
        }
        std::vector<std::string> differences;
        std::string error;
        // A false result means the two saves could not be compared, which is not the same as
        // finding them different; it ends the test with the reason instead of passing with an
        // empty list.
        ASSERT_TRUE(saved_differences::Differences(expected.text, run.text, differences, error)) << error;
        EXPECT_TRUE(differences.empty()) << Joined(differences, "\n");
    }
    // Also covers the `expect` lines: one that does not hold stops the script and leaves its text
    // here. For a case without a `same` script this is the first check of the run, so it comes
    // before the saved text is used.
    ASSERT_EQ(run.failure, "") << Joined(run.boxes, "\n");
    // A script can run to its end and the designer still not save, so the finished script alone is
    // not enough for the patterns to be meaningful.
    ASSERT_TRUE(run.saved);
    for (const char* pattern : c.holds)
        EXPECT_TRUE(std::regex_search(run.text, std::regex(pattern))) << pattern << "\n" << run.text;
    // An empty text would meet each of these patterns' absence without proof, which is why the
    // save is asserted first. The message prints the whole save, to show where the unwanted text
    // stands.
    for (const char* pattern : c.lacks)
        EXPECT_FALSE(std::regex_search(run.text, std::regex(pattern))) << pattern << "\n" << run.text;
}

// Lists the runs as copies of the cases with a flag beside each. The copies are cheap to keep, as
// the scripts and patterns they point to are string literals that last for the whole program.
std::vector<std::pair<DetourCase, bool>> Played()
{
    std::vector<std::pair<DetourCase, bool>> played;
    // A designer without 应用 (the easy search saves and closes) plays its
    // case once.
    for (const DetourCase& c : Cases()) {
        played.emplace_back(c, false);
        // A case that allows 应用 becomes two tests, the plain one first, and the flag selects what
        // Played(c, apply) puts in place of the markers. With `withoutApply` set there is one
        // test.
        if (!c.withoutApply)
            played.emplace_back(c, true);
    }
    return played;
}

// Both runs of a case share its words, so the suffix is what keeps their names apart: "detail
// title typed on the way stays" would give DetailTitleTypedOnTheWayStays, and a run with 应用 adds
// "Applied".
std::string CaseName(const testing::TestParamInfo<std::pair<DetourCase, bool>>& info)
{
    return TestNameOf(info.param.first.name) + (info.param.second ? "Applied" : "");
}

// Registers one test for each entry of Played(). A case can be run alone by a filter on its joined
// name, and the same name, with its slash replaced, ends the name of its repository folder.
INSTANTIATE_TEST_SUITE_P(Examples, DetourGiveBack, testing::ValuesIn(Played()), CaseName);

} // namespace

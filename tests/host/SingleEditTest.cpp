// One edit changes one thing. For each designer a table of cases, each one
// edit or one settings dialog confirmed without a change, run through the
// entry point over documents of its kind (the examples and the rich
// documents, sampled per case in a fixed order), as a user runs them: the
// document opened, the case's dialog script played, OK pressed. Each save is
// compared with the untouched save of the same document: a dialog confirmed
// without a change saves the same document, and an edit changes only what
// the case says it may.
//
// A case is a dialog script (platform/testing/ScriptParser.h) from the line
// after the designer's "dialog" line; the run adds the click on OK. "dialog
// 0" stands for whichever dialog opens there (a settings dialog whose kind
// depends on the document). A case applies to a document when its script
// runs to its end there; each case must apply to some document.
//
// A case of a fault someone is mending names that fault's issue: the cases
// of an issue form a test of their own that is skipped until the mend lands
// (LOOMER_RUN_MENDING=1 runs them, to see whether it has).
//
// Pairs: two of a designer's edits, on different pages or objects, made in
// one run of the designer; the save holds exactly the changes of the two
// edits' own saves, no more and no fewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "host/DocumentCheck.h"
#include "savediff/SavedDifferences.h"
#include "tests/host/CodeViewReasons.h"
#include "tests/host/DesignerRuns.h"

using namespace designer_runs;

namespace {

struct EditCase {
    const char* name;
    const char* script;
    // The differences the edit may make, as globs over the lines of the
    // comparison (SavedDifferences.h); none for a null edit.
    std::vector<std::string> may;
    // The issue of the fault that makes this case fail while it is mended
    // ("issue 82"); null for a case that runs.
    const char* mending = nullptr;
    // Whether the case runs on a document; null for every document.
    bool (*only)(const std::string& text) = nullptr;
};

struct DesignerCases {
    const char* kind; // the label of its rich documents: "module"
    host::DesignerKind designer;
    std::vector<EditCase> cases;
};

// Documents whose desktop list page holds settings of another kind than its
// own, which an edit of the list carries into its own kind; and the others.
bool DesktopListOfAnotherKind(const std::string& text)
{
    const std::vector<std::string> parts = code_view_reasons::PageDataOfAnotherKind(text);
    return std::any_of(parts.begin(), parts.end(), [](const std::string& part) {
        const std::string end = " of List";
        return part.rfind("desktop ", 0) == 0 && part.size() > end.size() &&
               part.compare(part.size() - end.size(), end.size(), end) == 0;
    });
}

bool DesktopListOfItsKind(const std::string& text)
{
    return !DesktopListOfAnotherKind(text);
}

// Documents with a detail table whose list offers the regular operations
// (one template form's new, edit and delete), which its dialog edits.
bool DetailTableWithRegularOperations(const std::string& text)
{
    for (const std::string name : {"ov:Detail", "ov:ChildTable"}) {
        for (size_t at = text.find("<" + name); at != std::string::npos; at = text.find("<" + name, at + 1)) {
            const size_t end = text.find("</" + name + ">", at);
            const size_t operators = text.find("SimpleDetailListOperators", at);
            if (end != std::string::npos && operators < end)
                return true;
        }
    }
    return false;
}

// How many documents each case runs on.
constexpr size_t kDocumentsPerCase = 6;
// How many documents a case is tried on before it gives up looking for ones
// it applies to.
constexpr size_t kTriesPerCase = 200;

// clang-format off
const std::vector<DesignerCases>& Tables()
{
    static const std::vector<DesignerCases> tables = {
        {"metadata", host::DesignerKind::TableMetadata, {
            {"table name typed",
             "text 2004 rich_renamed",
             {"changed attribute ov:Orvex/ov:Table/@TableName \"*\" -> \"rich_renamed\""}},
            {"field caption typed on the general tab",
             "row 2299 0\ntext 2001:2028 改过的标题",
             {"changed text ov:Orvex/ov:Table/ov:Field*/ov:DisplayName* \"*\" -> \"改过的标题\"",
              "changed text ov:Orvex/ov:Table/ov:Field*/ov:DisplayName*/ov:Content \"*\" -> \"改过的标题\""}},
            {"every field looked at, nothing changed",
             "row 2299 1\nrow 2299 0\ntab 2006 1\ntab 2006 2\ntab 2006 0",
             {}},
            {"query settings confirmed unchanged",
             "click 2296\n  dialog 2087\n  click IDOK",
             {}},
            {"other settings confirmed unchanged",
             "click 5007\n  dialog 2150\n  click IDOK",
             {}},
            {"field shown on the insert page or not",
             "row 2299 0\ntab 2006 1\nclick 2134:2035",
             {"changed attribute ov:Orvex/ov:Table/ov:Field*/ov:Control/@DefaultShow \"*\" -> \"*\""}},
            {"detail display confirmed unchanged",
             "row 2299 0\ntab 2006 1\nclick 2134:2012\n  dialog 2159\n  click IDOK",
             {}},
            {"validation range typed",
             "row 2299 数量\ntab 2006 2\nclick 2151/5009\n  dialog 2023\n  expect 2075 整型\n  text 2096 998\n  click IDOK",
             {"*/ov:Constraints*"}},
            {"list display confirmed unchanged",
             "row 2299 0\ntab 2006 1\nclick 2134/5007\n  dialog 2005\n  click IDOK",
             {}},
            {"list display alignment chosen",
             "row 2299 0\ntab 2006 1\nclick 2134/5007\n  dialog 2005\n  select 2001 居中\n  select 2001 左对齐\n"
             "  click IDOK",
             {"*/ov:ListDetail/*", "*/ov:Extension/@Align*"}},
            {"control settings confirmed unchanged",
             "row 2299 0\ntab 2006 2\nclick 2151/5008\n  dialog 0\n  click IDOK",
             {}},
            {"validation settings confirmed unchanged",
             "row 2299 0\ntab 2006 2\nclick 2151/5009\n  dialog 2023\n  click IDOK",
             {}},
            {"list page box clicked off and on",
             "row 2299 0\ntab 2006 1\nclick 2134:2037\nclick 2134:2037",
             {}},
            {"key and auto-increment boxes clicked twice",
             "row 2299 0\nclick 2001:2009\nclick 2001:2009\nclick 2001:2031\nclick 2001:2031",
             {}},
            {"first field moved down and up again",
             "row 2299 0\nclick 2011\nclick 2010",
             {}},
        }},
        {"codetable", host::DesignerKind::CodeTable, {
            {"filter and sort confirmed unchanged",
             "click 2032/5004\n  dialog 2166\n  click IDOK",
             {}},
            {"sort typed",
             "click 2032/5004\n  dialog 2166\n  text 2143 \"rich_sort desc\"\n  click IDOK",
             {"* ov:Orvex/*/@OrderBy *"}},
            {"filter typed",
             "click 2032/5004\n  dialog 2166\n  text 2144 \"rich_filter = 1\"\n  click IDOK",
             {"* ov:Orvex/*/ov:FilterSql*"}},
        }},
        {"easysearch", host::DesignerKind::EasySearch, {
            {"search settings confirmed unchanged",
             "click 2035/5004\n  dialog 2167\n  click IDOK",
             {}},
            {"data right confirmed unchanged",
             "click 2035/5004\n  dialog 2167\n  click 2010\n    dialog 2069\n    click IDOK\n  click IDOK",
             {}},
            {"row count typed",
             "click 2035/5004\n  dialog 2167\n  text 2008 37\n  click IDOK",
             {"* ov:Orvex/*/@TopCount *"}},
            {"direct subordinates ticked or cleared in the data right",
             "click 2035/5004\n  dialog 2167\n  click 2010\n    dialog 2069\n    click 2234\n    click IDOK\n"
             "  click IDOK",
             {"*@IsDirect*"}},
        }},
        {"module", host::DesignerKind::Module, {
            {"title typed",
             "text 2181 改过的模块",
             {"changed text ov:Orvex/ov:Module/ov:Title* \"*\" -> \"改过的模块\"",
              "changed text ov:Orvex/ov:Module/ov:Title*/ov:Content \"*\" -> \"改过的模块\""}},
            {"every page looked at, nothing changed",
             "row 2179 btnSource\nrow 2179 btnAction\nrow 2179 btnPcPage\nrow 2179 btnMobiPage\nrow 2179 btnSource",
             {}},
            {"other settings confirmed unchanged",
             "click 5007\n  dialog 2168\n  click IDOK",
             {}},
            {"advanced settings confirmed unchanged",
             "row 2179 btnSource\nclick 2056:2009\n  dialog 2060\n  click IDOK",
             {}},
            {"data right confirmed unchanged",
             "row 2179 btnSource\nclick 2056:2008\n  dialog 2069\n  click IDOK",
             {}},
            {"custom buttons confirmed unchanged",
             "row 2179 btnAction\nclick 2059:2212\n  dialog 2067\n  click IDOK",
             {}},
            {"row rights confirmed unchanged",
             "row 2179 btnAction\nclick 2059:2213\n  dialog 2094\n  click IDOK",
             {}},
            {"list operation column confirmed unchanged",
             "row 2179 btnPcPage\nclick 2074:2007\n  dialog 2077\n  click IDOK",
             {}},
            {"insert page message typed",
             "row 2179 btnPcPage\ntab 2055:2196 新增页面\ntext 2072:2008 已改的提示",
             {"*已改的提示*"}},
            {"mobile row layout typed",
             "row 2179 btnMobiPage\ntext 2135:2198 \"<b>{rich}</b>\"",
             {"*/ov:RowDisplay \"*\" -> \"<b>{rich}</b>\""}},
            {"list empty text typed",
             "row 2179 btnPcPage\ntext 2074:2253 暂无记录了",
             {"*\"暂无记录了\"*"},
             nullptr, DesktopListOfItsKind},
            // The settings read are carried into the list's own kind: what
            // the two kinds share stays, what the list's kind lacks goes,
            // its own defaults are written out.
            {"list empty text typed over list settings of another kind",
             "row 2179 btnPcPage\ntext 2074:2253 暂无记录了",
             {"*\"暂无记录了\"*",
              "changed element */ov:Item[Style=List]/ov:PageData \"ov:*\" -> \"ov:NormalStatListData\"",
              "added * */ov:Item[Style=List]/ov:PageData/ov:NormalStatListData/*",
              "removed * */ov:Item[Style=List]/ov:PageData/ov:NormalStatListData/*"},
             nullptr, DesktopListOfAnotherKind},
            {"detail table caption typed",
             "row 2179 btnDetail\ntext 2107:2006 改过的从表",
             {"*\"改过的从表\"*"}},
            // A tree read with a page maker of another kind gets a tree page
            // maker, the only one that holds the caption, with its items.
            {"tree page caption typed",
             "row 2179 btnTreePcPage\ntext 2126:2004 新建部门甲",
             {"*\"新建部门甲\"*", "changed element */ov:PageMaker* \"*\" -> \"ov:SingleTreeTemplateMarkerPageMaker\"",
              "added attribute */ov:SingleTreeTemplateMarkerPageMaker/@*"}},
            {"multi-delete ticked or cleared",
             "row 2179 btnAction\nclick 2059:2012",
             {"*@ShowMultiDelete \"*\" -> \"*\"", "*@ShowMultiDelete = \"*\""},
             nullptr, DesktopListOfItsKind},
            // The dialogs of the operations, data-source, detail-table and
            // tree pages: each confirmed unchanged, and one edit in each.
            {"detail custom buttons confirmed unchanged",
             "row 2179 btnAction\ntab 2169:2196 1\nclick 2062:2008\n  dialog 2067\n  click IDOK",
             {}},
            {"custom button confirmed unchanged",
             "row 2179 btnAction\nclick 2059:2212\n  dialog 2067\n  click 9179 1 2\n    dialog 2068\n    click IDOK\n"
             "  click IDOK",
             {}},
            {"custom button caption typed",
             "row 2179 btnAction\nclick 2059:2212\n  dialog 2067\n  click 9179 1 2\n    dialog 2068\n"
             "    text 2219 改过的按钮\n    click IDOK\n  click IDOK",
             {"*\"改过的按钮\"*"}},
            {"row rights switched off",
             "row 2179 btnAction\nclick 2059:2213\n  dialog 2094\n  check 2009 0\n  click IDOK",
             {"*OperateRight*"}},
            {"detail table operations confirmed unchanged",
             "row 2179 btnDetail\nclick 2107:2213\n  dialog 0\n  click IDOK",
             {}},
            {"detail table delete ticked or cleared",
             "row 2179 btnDetail\nclick 2107:2213\n  dialog 2112\n  click 2113:2011\n  click IDOK",
             {"* ov:Orvex/ov:Module/ov:Source/*/ov:ChildTable*/ov:Operators*",
              "* ov:Orvex/ov:Module/ov:Source/*/ov:Detail/ov:Operators*"},
             nullptr, DetailTableWithRegularOperations},
            // A tree form's other settings offer no page to forbid, so
            // there is no edit of them to make on a tree.
            {"tree other settings confirmed unchanged",
             "row 2179 btnTreePcPage\nclick 5007\n  dialog 2168\n  click IDOK",
             {}},
            {"delete forbidden or allowed in other settings",
             "click 5007\n  dialog 2168\n  click 2015\n  click IDOK\nrow 2179 btnAction",
             {"*@DisablePage*", "*DeleteOperator*", "*@ShowMultiDelete*", "*@ShowDeleteButton*",
              // A simple set says its operators in its text.
              "changed attribute */ov:Simple*ListOperators/@Operators \"*\" -> \"*\""},
             nullptr, DesktopListOfItsKind},
            {"page size typed in advanced settings",
             "row 2179 btnSource\nclick 2056:2009\n  dialog 2060\n  text 2212 37\n  click IDOK",
             {"*@PageSize *"}},
            {"direct subordinates ticked or cleared in the data right",
             "row 2179 btnSource\nclick 2056:2008\n  dialog 2069\n  click 2234\n  click IDOK",
             {"*@IsDirect*"}},
            {"operation column width typed",
             "row 2179 btnPcPage\nclick 2074:2007\n  dialog 2077\n  text 2257 137\n  click IDOK",
             {"*@OperatorWidth *"},
             nullptr, DesktopListOfItsKind},
            // Boxes changed and set back, in one page or across two runs
            // of a dialog: the save is the untouched save.
            {"list operation boxes cleared and ticked again",
             "row 2179 btnAction\nclick 2059:2011\nclick 2059:2011\nclick 2059:2009\nclick 2059:2009",
             {}},
            {"detail operations switched off and on again",
             "row 2179 btnAction\ntab 2169:2196 1\nclick 2062:2009\nclick 2062:2009",
             {}},
            {"delete forbidden, then allowed again in other settings",
             "click 5007\n  dialog 2168\n  click 2015\n  click IDOK\nclick 5007\n  dialog 2168\n  click 2015\n"
             "  click IDOK",
             {}},
            {"row right value typed",
             "row 2179 btnAction\nclick 2059:2213\n  dialog 2094\n  cell 9179 1 1 rich_right\n  click IDOK",
             {"changed attribute */ov:FieldOperateRight*/ov:Item*/@Value \"*\" -> \"rich_right\""}},
            // A model changed keeping the settings and set back: the form
            // is as it was, whatever the kinds on the way did to it.
            {"master-detail made a single table and set back",
             "expect 2312 主从模型\nselect 2312 单表模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes\n"
             "select 2312 主从模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes",
             {}},
            {"master-detail made a tree and set back",
             "expect 2312 主从模型\nselect 2312 树模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes\n"
             "select 2312 主从模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes",
             {}},
            {"single table made master-detail and set back",
             "expect 2312 单表模型\nselect 2312 主从模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes\n"
             "select 2312 单表模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes",
             {}},
            {"tree made a single table and set back",
             "expect 2312 树模型\nselect 2312 单表模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes\n"
             "select 2312 树模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes",
             {}},
            {"view model made a single table and set back",
             "expect 2312 视图模型\nselect 2312 单表模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes\n"
             "select 2312 视图模型\nbox \"是否保留之前跨设备表单设置的所有内容？\" yes",
             {}},
        }},
        {"wfcreator", host::DesignerKind::WfCreator, {
            {"process name typed",
             "text 2129:2219 改过的流程",
             {"* ov:Orvex/ov:Creator/ov:WorkflowName* \"*\" -> \"改过的流程\""}},
            {"main key settings confirmed unchanged",
             "click 2129:2011\n  dialog 2131\n  click IDOK",
             {}},
            {"detail table settings confirmed unchanged",
             "click 2129:2012\n  dialog 2132\n  click IDOK",
             {}},
            {"variables looked at, nothing changed",
             "tab 2196 1\ntab 2196 0",
             {}},
            {"variable added",
             "tab 2196 1\nclick 2130:2007\n  dialog 2149\n  text 2219 rich_var\n  text 2005 rich_value\n  click IDOK",
             {"added element ov:Orvex/ov:Creator/ov:ActivitiVariable* = \"*rich_var*\"",
              "added element ov:Orvex/ov:Creator/ov:ActivitiVariables* = \"*rich_var*\""}},
        }},
        {"wfcontent", host::DesignerKind::WfContent, {
            {"tables looked at, nothing changed",
             "row 2005 0",
             {}},
            {"table title typed",
             "row 2005 0\ntext 5092 改过的标题",
             {"*\"改过的标题\"*"}},
            {"list style chosen",
             "row 2005 0\nselect 2000 1\nselect 2000 0",
             {"* ov:Orvex/*@ListStyle *"}},
            {"excluded fields confirmed unchanged",
             "row 2005 0\nclick 2008\n  dialog 2145\n  click IDOK",
             {}},
        }},
        {"wfprocess", host::DesignerKind::WfProcess, {
            {"advanced settings confirmed unchanged",
             "click 2141:2012\n  dialog 2146\n  click IDOK",
             {}},
            {"tabs looked at, nothing changed",
             "tab 2196 1\ntab 2196 2\ntab 2196 0",
             {}},
            {"variable added",
             "tab 2196 2\nclick 2130:2007\n  dialog 2149\n  text 2219 rich_var\n  text 2005 rich_value\n  click IDOK",
             {"added element ov:Orvex/ov:ActivitiVariable* = \"*rich_var*\""}},
            {"fill mode chosen",
             "tab 2196 0\nselect 2141:2000 0",
             {"changed text ov:Orvex/ov:FillMode *", "added element ov:Orvex/ov:FillMode *"}},
            {"excluded fields confirmed unchanged",
             "click 2141:2012\n  dialog 2146\n  click 2007\n    dialog 2145\n    click IDOK\n  click IDOK",
             {}},
        }},
    };
    return tables;
}
// clang-format on

// The documents of a kind a case may run on: its examples and its rich
// documents.
std::vector<Document> DocumentsOfKind(const char* label)
{
    const rich_documents::Kind* kind = KindLabelled(label);
    if (!kind)
        return {};
    std::vector<Document> documents = ExamplesOf(*kind);
    for (Document& document : RichDocumentsLabelled(label))
        documents.push_back(std::move(document));
    return documents;
}

// Where a script names "dialog 0": the dialog that opened there instead.
bool ResolveAnyDialog(std::string& script, const std::string& failure)
{
    const std::string instead = " opened instead";
    if (failure.size() < instead.size() || failure.compare(failure.size() - instead.size(), instead.size(), instead))
        return false;
    int line = 0;
    if (std::sscanf(failure.c_str(), "line %d:", &line) != 1)
        return false;
    const size_t dialog = failure.rfind("dialog ");
    const std::string id = failure.substr(dialog + 7, failure.size() - instead.size() - dialog - 7);
    // The designer's own "dialog" line comes first.
    std::istringstream lines(script);
    std::string each;
    std::string resolved;
    int number = 1;
    bool replaced = false;
    while (std::getline(lines, each)) {
        ++number;
        if (number == line && each.find("dialog 0") != std::string::npos) {
            each.replace(each.find("dialog 0"), 8, "dialog " + id);
            replaced = true;
        }
        resolved += each + "\n";
    }
    script = resolved;
    return replaced;
}

bool Matches(const std::vector<std::string>& globs, const std::string& difference)
{
    return std::any_of(globs.begin(), globs.end(),
                       [&](const std::string& glob) { return saved_differences::GlobMatches(glob, difference); });
}

struct Group {
    const DesignerCases* table = nullptr;
    std::string mending; // empty: the cases that run
    // The cases that run of a long table are split into parts, tests of
    // their own side by side: the part holds every `parts`th case from
    // `part` on.
    int part = 0;
    int parts = 1;
};

// How many parts the cases that run of a designer's table are split into.
int PartsOf(const DesignerCases& table)
{
    return std::string(table.kind) == "module" ? 3 : 1;
}

std::vector<Group> Groups()
{
    std::vector<Group> groups;
    for (const DesignerCases& table : Tables()) {
        for (int part = 0; part < PartsOf(table); ++part)
            groups.push_back({&table, {}, part, PartsOf(table)});
        std::vector<std::string> issues;
        for (const EditCase& c : table.cases) {
            if (c.mending && std::find(issues.begin(), issues.end(), c.mending) == issues.end())
                issues.push_back(c.mending);
        }
        for (const std::string& issue : issues)
            groups.push_back({&table, issue});
    }
    return groups;
}

// "module_2" for a part of the cases that run, "module_mending..." for the
// cases waiting for a mend.
std::string GroupLabel(const Group& group)
{
    std::string name = group.table->kind;
    if (group.parts > 1)
        name += "_" + std::to_string(group.part + 1);
    for (const char ch : group.mending) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
    }
    if (!group.mending.empty())
        name.insert(std::string(group.table->kind).size(), "_");
    return name;
}

void PrintTo(const Group& group, std::ostream* out)
{
    *out << GroupLabel(group);
}

class SingleEdits : public testing::TestWithParam<Group> {};

// One case on one document: what its save changed beyond the untouched one.
struct CaseRun {
    bool applied = false;
    std::string why; // where it did not apply
    std::vector<std::string> unmeant;
    bool changed = false;
};

CaseRun RunCase(const EditCase& c, const DesignerCases& table, const Document& document, const Outcome& untouched,
                const HostRun& host)
{
    CaseRun run;
    std::string script = c.script;
    Outcome outcome = OpenAndRunScript(table.designer, document.text, host, document.id, script);
    for (int attempt = 0; attempt < 3 && ResolveAnyDialog(script, outcome.failure); ++attempt)
        outcome = OpenAndRunScript(table.designer, document.text, host, document.id, script);
    if (!outcome.failure.empty()) {
        run.why = outcome.failure;
        return run;
    }
    run.applied = true;
    if (!outcome.saved) {
        run.unmeant.push_back("the designer saved nothing");
        return run;
    }
    const host::DocumentKind kind = *host::KindOfDocument(document.id + ".xml", document.text);
    const host::ReformatResult check = host::Reformat(kind, outcome.text);
    if (!check.ok)
        run.unmeant.push_back("the save does not read back, line " + std::to_string(check.line) + ": " + check.error);
    std::vector<std::string> differences;
    std::string error;
    if (!saved_differences::Differences(untouched.text, outcome.text, differences, error)) {
        run.unmeant.push_back(error);
        return run;
    }
    run.changed = !differences.empty();
    for (const std::string& difference : differences) {
        if (!Matches(c.may, difference))
            run.unmeant.push_back(difference);
    }
    return run;
}

TEST_P(SingleEdits, ChangeOnlyWhatTheEditChanges)
{
    const Group& group = GetParam();
    const DesignerCases& table = *group.table;
    std::vector<const EditCase*> cases;
    for (const EditCase& c : table.cases) {
        if ((c.mending ? c.mending : "") == group.mending)
            cases.push_back(&c);
    }
    std::vector<const EditCase*> inPart;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (static_cast<int>(i % static_cast<size_t>(group.parts)) == group.part)
            inPart.push_back(cases[i]);
    }
    cases = inPart;
    if (!group.mending.empty() && !std::getenv("LOOMER_RUN_MENDING")) {
        std::string names;
        for (const EditCase* c : cases)
            names += std::string(names.empty() ? "" : "; ") + c->name;
        GTEST_SKIP() << "while " << group.mending << " is mended: " << names;
    }
    const std::vector<Document> documents = DocumentsOfKind(table.kind);
    ASSERT_FALSE(documents.empty());
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-edits-" + GroupLabel(group)), {}};
    std::map<std::string, Outcome> untouched;
    for (const EditCase* c : cases) {
        SCOPED_TRACE(c->name);
        // A fixed order of its own for each case, so that the cases together
        // see many documents.
        std::vector<const Document*> order;
        for (const Document& document : documents)
            order.push_back(&document);
        std::sort(order.begin(), order.end(), [&](const Document* a, const Document* b) {
            return Hash(std::string(c->name) + a->name) < Hash(std::string(c->name) + b->name);
        });
        size_t applied = 0;
        size_t tried = 0;
        size_t changed = 0;
        std::vector<std::string> notApplied;
        for (const Document* document : order) {
            if (applied == kDocumentsPerCase || tried == kTriesPerCase)
                break;
            if (c->only && !c->only(document->text))
                continue;
            auto found = untouched.find(document->name);
            if (found == untouched.end())
                found = untouched
                            .emplace(document->name, OpenAndPressOk(table.designer, document->text, host, document->id))
                            .first;
            const Outcome& base = found->second;
            // A document the designer does not save untouched, or saves only
            // after boxes, is the untouched-save test's to judge.
            if (!base.saved || base.codeView || !base.boxes.empty())
                continue;
            ++tried;
            const CaseRun run = RunCase(*c, table, *document, base, host);
            if (!run.applied) {
                notApplied.push_back(document->name + ": " + run.why);
                continue;
            }
            ++applied;
            changed += run.changed ? 1 : 0;
            EXPECT_TRUE(run.unmeant.empty()) << document->name << ": the save changed more than the edit:\n"
                                             << Joined(run.unmeant, "\n");
        }
        std::cout << table.kind << ": " << c->name << ": " << applied << " documents, " << changed << " changed\n";
        EXPECT_GT(applied, 0U) << "the case applies to no document tried:\n" << Joined(notApplied, "\n");
        if (!c->may.empty()) {
            EXPECT_GT(changed, 0U) << "the edit changed no document";
        }
    }
}

std::string GroupName(const testing::TestParamInfo<Group>& info)
{
    return GroupLabel(info.param);
}

INSTANTIATE_TEST_SUITE_P(Designers, SingleEdits, testing::ValuesIn(Groups()), GroupName);

// ---- Pairs

struct EditPair {
    const char* first; // the names of two edit cases of the designer's table
    const char* second;
};

struct DesignerPairs {
    const char* kind;
    std::vector<EditPair> pairs;
};

// Each pair's second edit starts from wherever the first left the designer,
// so it says which row, tab or page it acts on.
// clang-format off
const std::vector<DesignerPairs>& PairTables()
{
    static const std::vector<DesignerPairs> tables = {
        {"metadata", {
            {"table name typed", "field caption typed on the general tab"},
            {"field caption typed on the general tab", "validation range typed"},
            {"list display alignment chosen", "table name typed"},
            {"validation range typed", "field caption typed on the general tab"},
            {"field shown on the insert page or not", "list display alignment chosen"},
        }},
        {"codetable", {
            {"filter typed", "sort typed"},
        }},
        {"easysearch", {
            {"row count typed", "direct subordinates ticked or cleared in the data right"},
        }},
        {"module", {
            {"title typed", "insert page message typed"},
            {"custom button caption typed", "page size typed in advanced settings"},
            {"detail table caption typed", "title typed"},
            {"mobile row layout typed", "operation column width typed"},
            {"delete forbidden or allowed in other settings", "detail table caption typed"},
            {"multi-delete ticked or cleared", "list empty text typed"},
            {"row rights switched off", "detail table delete ticked or cleared"},
            {"direct subordinates ticked or cleared in the data right", "mobile row layout typed"},
        }},
        {"wfcreator", {
            {"process name typed", "variable added"},
        }},
        {"wfcontent", {
            {"table title typed", "list style chosen"},
        }},
        {"wfprocess", {
            {"variable added", "fill mode chosen"},
            {"fill mode chosen", "variable added"},
        }},
    };
    return tables;
}
// clang-format on

const EditCase* CaseNamed(const DesignerCases& table, const std::string& name)
{
    for (const EditCase& c : table.cases) {
        if (name == c.name)
            return &c;
    }
    return nullptr;
}

// The save of a script on a document ("dialog 0" resolved), or why it did
// not run.
Outcome Saved(const DesignerCases& table, const Document& document, const HostRun& host, std::string script)
{
    Outcome outcome = OpenAndRunScript(table.designer, document.text, host, document.id, script);
    for (int attempt = 0; attempt < 3 && ResolveAnyDialog(script, outcome.failure); ++attempt)
        outcome = OpenAndRunScript(table.designer, document.text, host, document.id, script);
    return outcome;
}

std::multiset<std::string> ChangesFrom(const std::string& untouched, const Outcome& outcome)
{
    std::vector<std::string> differences;
    std::string error;
    if (!saved_differences::Differences(untouched, outcome.text, differences, error))
        differences = {error};
    return {differences.begin(), differences.end()};
}

// The pairs of a designer, or a part of them (every `parts`th pair from
// `part` on) where they are many: tests of their own side by side.
struct PairPart {
    const DesignerPairs* pairs = nullptr;
    int part = 0;
    int parts = 1;
};

std::string PairLabel(const PairPart& pairs);

class EditPairs : public testing::TestWithParam<PairPart> {};

TEST_P(EditPairs, TwoEditsInOneRunSaveTheUnionOfTheirSaves)
{
    const PairPart& part = GetParam();
    const DesignerPairs& pairs = *part.pairs;
    const DesignerCases* table = nullptr;
    for (const DesignerCases& each : Tables()) {
        if (std::string(each.kind) == pairs.kind)
            table = &each;
    }
    ASSERT_NE(table, nullptr);
    const std::vector<Document> documents = DocumentsOfKind(pairs.kind);
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-pairs-" + PairLabel(part)), {}};
    for (size_t index = 0; index < pairs.pairs.size(); ++index) {
        if (static_cast<int>(index % static_cast<size_t>(part.parts)) != part.part)
            continue;
        const EditPair& pair = pairs.pairs[index];
        SCOPED_TRACE(std::string(pair.first) + " + " + pair.second);
        const EditCase* first = CaseNamed(*table, pair.first);
        const EditCase* second = CaseNamed(*table, pair.second);
        ASSERT_TRUE(first && second);
        std::vector<const Document*> order;
        for (const Document& document : documents)
            order.push_back(&document);
        const std::string name = std::string(pair.first) + pair.second;
        std::sort(order.begin(), order.end(),
                  [&](const Document* a, const Document* b) { return Hash(name + a->name) < Hash(name + b->name); });
        size_t applied = 0;
        size_t tried = 0;
        std::vector<std::string> notApplied;
        for (const Document* document : order) {
            if (applied == kDocumentsPerCase || tried == kTriesPerCase)
                break;
            if ((first->only && !first->only(document->text)) || (second->only && !second->only(document->text)))
                continue;
            const Outcome untouched = OpenAndPressOk(table->designer, document->text, host, document->id);
            if (!untouched.saved || untouched.codeView || !untouched.boxes.empty())
                continue;
            ++tried;
            const Outcome one = Saved(*table, *document, host, first->script);
            const Outcome other = Saved(*table, *document, host, second->script);
            const Outcome both = Saved(*table, *document, host, std::string(first->script) + "\n" + second->script);
            if (!one.failure.empty() || !other.failure.empty() || !both.failure.empty() || !one.saved || !other.saved) {
                notApplied.push_back(document->name + ": " + one.failure + " / " + other.failure + " / " +
                                     both.failure);
                continue;
            }
            ++applied;
            ASSERT_TRUE(both.saved) << document->name;
            std::multiset<std::string> expected = ChangesFrom(untouched.text, one);
            const std::multiset<std::string> second = ChangesFrom(untouched.text, other);
            expected.insert(second.begin(), second.end());
            const std::multiset<std::string> got = ChangesFrom(untouched.text, both);
            std::vector<std::string> missing;
            std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(), std::back_inserter(missing));
            std::vector<std::string> extra;
            std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(), std::back_inserter(extra));
            EXPECT_TRUE(missing.empty() && extra.empty()) << document->name << ":\nmissing from the pair's save:\n"
                                                          << Joined(missing, "\n") << "\nnot in either edit's save:\n"
                                                          << Joined(extra, "\n");
        }
        std::cout << pairs.kind << ": " << pair.first << " + " << pair.second << ": " << applied << " documents\n";
        EXPECT_GT(applied, 0U) << "the pair applies to no document tried:\n" << Joined(notApplied, "\n");
    }
}

std::vector<PairPart> PairParams()
{
    std::vector<PairPart> params;
    for (const DesignerPairs& each : PairTables()) {
        const int parts = std::string(each.kind) == "module" ? 2 : 1;
        for (int part = 0; part < parts; ++part)
            params.push_back({&each, part, parts});
    }
    return params;
}

std::string PairLabel(const PairPart& pairs)
{
    return pairs.parts == 1 ? pairs.pairs->kind : pairs.pairs->kind + std::string("_") + std::to_string(pairs.part + 1);
}

void PrintTo(const PairPart& pairs, std::ostream* out)
{
    *out << PairLabel(pairs);
}

std::string PairName(const testing::TestParamInfo<PairPart>& info)
{
    return PairLabel(info.param);
}

INSTANTIATE_TEST_SUITE_P(Designers, EditPairs, testing::ValuesIn(PairParams()), PairName);

} // namespace

// Every dialog and every control, as a new user would try them. For each
// designer the explorer (platform/testing/Explorer.h) walks the designer
// opened through its entry point on a fixed sample of documents (the
// examples, some rich documents of the kind and one sparse or boundary
// document of each sort): every page, tab and
// navigation item, every dialog a button or grid button opens, to a depth of
// four. Then, for the controls a person can change, it plays scripts as a
// user would, each from a fresh opening of the document:
//
//   set back     the control changed and set back, then OK at every level:
//                the save is the save of the same dialogs confirmed without
//                a change, byte for byte;
//   reopened     the control changed, then OK at every level: the save
//                reads back (`loomer-host check`), and opening the saved
//                document and the same dialog shows what the dialog showed
//                at OK;
//   changed once the save of the change differs from that of the place
//                confirmed without a change (of the untouched save, for a
//                dialog that adds something) only on the object the control
//                edits (a field, an operator, a page, a row) and in a
//                renamed identifier carried to what names it: a difference
//                inside another object of the same place, another object
//                added, removed or moved, or a difference outside every
//                repeated object beside an edit of one (a source's
//                attribute, a title) is a finding; so is, for a check box
//                or an edit, a member of its own object that another
//                control of the place changes alone (a click on one box
//                that writes another box's operator);
//   refused      the save of a change does not read back;
//   confirmed unchanged
//                the dialogs of a place confirmed without a change save
//                another document than the untouched save;
//   applied and set back, opened again and set back
//                the control changed, OK, then 应用 or the same dialog
//                opened again in the same run, set back and OK: the save
//                is that of the place confirmed without a change, and the
//                dialog opened again shows what it showed at OK;
//   applied      the control changed, OK, 应用, OK: the save is that of
//                the change alone;
//   applied then cancelled
//                the control changed, OK, 应用, changed again (another of
//                its changes, else set back), OK, then the designer's 取消
//                (its close question answered no): the save is that of the
//                change alone, and the entry point returns 1, as the run
//                saved;
//   selected again and set back
//                at a place reached through a row of a list (a field of the
//                field list, a grid row whose button opened the dialog): the
//                control changed, OK, another row chosen and then this one,
//                the same dialog opened, set back, OK: the save is that of
//                the place confirmed without a change. Where the list holds
//                one row, it is played on a document of the sample that
//                shows it with two, else on a copy of the document with
//                each custom button, report parameter and variable doubled;
//   new run and set back
//                the control changed, OK at every level (saved), then a new
//                run of that save sets it back, OK: the save is that of the
//                place confirmed without a change, but for a member the
//                document did not hold that the change added and the set
//                back changed (the control's own value, now held).
//
// The sample ends with documents whose values mean something in their
// document (references that name real fields, forbidden pages with their
// operators present, pop-ups with return pages, optional elements left
// out: RealValueDocuments): the controls of each place such a document
// shows otherwise than its example are played there too, after the
// others, within half the designer's runs more, so that each is played
// from the state those values give.
//
// What it cannot play is a finding too: a dialog that refuses OK as it
// opened, a change refused at OK, a box the designer's OK shows that no
// answer gets past to a save, a sample document whose untouched save shows
// a box.
//
// A change that shows a message box is played once for each answer the box
// offers ("set back after yes", "reopened after no", ...); so is a box the
// designer's own OK shows, for each answer after which the designer saves.
//
// The faults found are listed in ExplorerFindings.txt: a listed fault is
// expected, one not listed fails the test, and a listed one that no longer
// shows fails it too (remove its entry; LOOMER_EXPLORE_UPDATE=1 makes each
// designer's test rewrite its section of the list from what it finds, as
// after a merge that mended faults). So that the suite stays quick, each
// control is tried on one document with one of its changes, places in turn,
// within a number of designer runs per designer, the 应用, later-opening,
// selected-again and new-run shapes on a fixed share of the controls, and
// the long designers run in
// shards; LOOMER_EXPLORE_ALL=1 tries every change of every control in
// every shape on a larger sample, without a limit. LOOMER_EXPLORE_ONLY
// ("2168 | 2010;qvm_orders_rich1348.xml") keeps the controls and documents
// it names, to replay one finding in a minute. LOOMER_EXPLORE_PART=K/N
// plays the K-th of N parts of the shard's documents, so that a long whole
// exploration runs as N shorter runs (see InExplorePart).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "host/DocumentCheck.h"
#include "platform/core/Utf.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/PaintingOff.h"
#include "platform/testing/ScriptParser.h"
#include "platform/ui/MessageBox.h"
#include "savediff/SavedDifferences.h"
#include "tests/host/DesignerRuns.h"
#include "tests/host/ExplorerShared.h"

using namespace designer_runs;
using namespace explorer_shared;
using platform::testing::ChangesOf;
using platform::testing::ControlChange;
using platform::testing::ControlKind;
using platform::testing::Exploration;
using platform::testing::ExploredControl;
using platform::testing::ExploredPlace;
using platform::testing::ExploreOptions;
using platform::testing::ShownControl;

namespace {

// A dialog the designer opens, and why the explorer does not reach it (null
// when it does).
struct NamedDialog {
    int id;
    const char* name;
    const char* unreached = nullptr;
};

struct Plan : DesignerPlan {
    size_t richDocuments; // rich documents in the sample
    size_t runs;          // designer runs the sample may take
    std::vector<NamedDialog> dialogs;
    // The tests it runs as, side by side: each shard walks the whole sample
    // (what the walks reach is checked in each) and plays the changes of the
    // places whose key hashes to it, within its share of the runs.
    int shards = 1;
};

// The dialogs each designer opens, by the templates of its folder and the
// shared ones it uses.
const char* const kLeavesTheDesigner = "查看源码 ends the designer and opens the code view: the sessions test it";
const char* const kUnreadable = "shown instead of the designer for a document that does not read";

// clang-format off
const std::vector<Plan>& Plans()
{
    static const std::vector<Plan> plans = {
        {PlanOf("metadata"), 3, 2000, {
            {2000, "元数据设置"}, {2004, "控件高级设置 (下拉框)"}, {2005, "列表页面显示"},
            {2007, "控件高级设置 (复选框)"}, {2008, "控件高级设置 (搜索框)"}, {2017, "假删除字段设置"},
            {2019, "多字段选择"}, {2023, "校验设置"}, {2024, "其他校验设置"}, {2026, "控件高级设置 (提示)"},
            {2029, "数据库设置"}, {2040, "关联字段设置"}, {2048, "默认值设置"}, {2054, "其他设置 (显示)"},
            {2063, "高级设置 (显示)"}, {2081, "代码视图", kLeavesTheDesigner}, {2082, "源码视图", kUnreadable},
            {2084, "窗口设置 (链接)"}, {2085, "树设置"}, {2086, "控件高级设置 (文本)"}, {2087, "查询设置"},
            {2092, "格式设置"}, {2093, "查询条件设置"}, {2097, "表达式编辑"}, {2150, "其他设置"},
            {2153, "选择表或视图"}, {2159, "详情页面显示"}, {2162, "控件高级设置 (只读)"},
            {2164, "控件高级设置 (上传)"}, {2177, "自定义链接"}, {30001, "选择对象 (the host's)"},
         }, 6},
        {PlanOf("codetable"), 4, 200, {
            {2036, "代码表"}, {2166, "高级设置"}, {2097, "表达式编辑"}, {30001, "选择对象 (the host's)"},
         }},
        {PlanOf("easysearch"), 4, 200, {
            {2034, "简单搜索"}, {2167, "高级设置"}, {2069, "数据权限设置"}, {2176, "其他设置 (树)"},
            {30001, "选择对象 (the host's)"},
         }},
        {PlanOf("module"), 3, 5000, {
            {2044, "跨设备表单"}, {2060, "高级设置"}, {2064, "修改按钮配置"}, {2067, "自定义按钮设置"},
            {2068, "自定义按钮"}, {2069, "数据权限设置"}, {2073, "窗口设置 (按钮)"}, {2077, "操作栏配置"},
            {2078, "统计设置"}, {2079, "新增操作配置"}, {2081, "代码视图", kLeavesTheDesigner},
            {2083, "配置用户自定义文件"}, {2094, "行操作权限配置"}, {2095, "操作符选择"}, {2096, "模板向导"},
            {2097, "表达式编辑"}, {2109, "页面显示设置"}, {2111, "关联关系设置"}, {2112, "页面操作设置"},
            {2115, "窗口设置 (从表)"}, {2120, "高级设置 (从表)"}, {2124, "关联关系设置 (间接)"},
            {2127, "操作栏配置 (从表)"}, {2140, "自定义脚本设置"}, {2168, "其他设置"}, {2171, "其他设置 (移动)"},
            {2177, "自定义链接"}, {2182, "SQL"}, {2189, "脚本内容"}, {30001, "选择对象 (the host's)"},
         }, 12},
        {PlanOf("wfcreator"), 3, 250, {
            {2128, "创建工作流"}, {2131, "高级设置"}, {2132, "从表设置"}, {2149, "变量设置"},
            {2097, "表达式编辑"}, {2081, "代码视图", kLeavesTheDesigner}, {30001, "选择对象 (the host's)"},
         }},
        {PlanOf("wfcontent"), 3, 250, {
            {2144, "任务内容"}, {2145, "排除字段选择"}, {2081, "代码视图", kLeavesTheDesigner},
            {30001, "选择对象 (the host's)"},
         }},
        {PlanOf("wfprocess"), 3, 250, {
            {2142, "任务编辑内容"}, {2145, "排除字段选择"}, {2146, "高级设置"}, {2147, "变量设置 (默认值)"},
            {2149, "变量设置"}, {2097, "表达式编辑"}, {2081, "代码视图", kLeavesTheDesigner},
            {30001, "选择对象 (the host's)"},
         }},
    };
    return plans;
}
// clang-format on

std::vector<Document> Sample(const Plan& plan)
{
    // The boundary variants of the documents with real values only with
    // LOOMER_EXPLORE_ALL: the rows explorer, the untouched-save test and
    // the single edits play them by default. The documents with two detail
    // tables on one metadata are the shapes' of two steps (pairs, detours,
    // cancelled openings), not the single changes'.
    return explorer_shared::Sample(plan.kind, plan.richDocuments, true, true, ExploreAll(), false);
}

// ---- Findings

struct Finding {
    std::string key; // "DESIGNER | PLACE | CONTROL | SHAPE"
    std::string what;
};

std::string FindingKey(const Plan& plan, const std::string& place, const std::string& control, const std::string& shape)
{
    return std::string(plan.kind) + " | " + place + " | " + control + " | " + shape;
}

// ---- Runs

// Lines to play after the designer's own "dialog" line, and the one before
// which what the innermost dialog shows is read (lines.size(): the
// designer's OK, which the run adds).
struct Play {
    std::vector<std::string> lines;
    size_t observe = 0;
    std::string answers; // " after yes": the answers given to boxes on the way
    // A box with only OK was answered: a notice, often that what was asked
    // for was refused, so what the dialog showed is not what was kept.
    bool notice = false;
    // The lines end the designer themselves (its 取消): the run adds no OK.
    bool ownEnd = false;
};

struct Played {
    Outcome outcome;
    std::vector<ShownControl> shown;
    bool observed = false;
};

std::string Joined(const std::vector<std::string>& lines)
{
    return designer_runs::Joined(lines, "\n");
}

int FailureLine(const std::string& failure)
{
    int line = 0;
    return std::sscanf(failure.c_str(), "line %d:", &line) == 1 ? line : 0;
}

struct Runner {
    const Plan& plan;
    const HostRun& host;
    size_t runs = 0;

    Played Run(const Document& document, const std::string& text, const Play& play)
    {
        ++runs;
        Played played;
        // Line 1 is the designer's "dialog" line.
        const int observed = static_cast<int>(play.observe) + 2;
        played.outcome = OpenAndRunScript(
            plan.designer, text, host, document.id, Joined(play.lines),
            [&](const platform::testing::ScriptAction& next, platform::testing::DialogDriver& dialog) {
                if (next.line != observed)
                    return;
                played.shown = platform::testing::WhatTheDialogShows(dialog.Dialog());
                played.observed = true;
            },
            !play.ownEnd);
        return played;
    }

    // Plays the lines; a message box that stops them is answered each way
    // it offers, each in a run of its own (later boxes of that run as the
    // first where they can be), or only `only` when the box offers it.
    // A box the designer's own OK shows (the line the run adds) is answered
    // the same way, that OK then a line of the play: the answers after which
    // the designer saved are played, those that keep it open left out, as a
    // user who answered so goes on editing; when no answer lets it save, the
    // box stays unanswered, and the designer refuses the run.
    std::vector<std::pair<Play, Played>> RunAnswering(const Document& document, const std::string& text, Play play,
                                                      int boxes = 0, const char* only = nullptr)
    {
        Played played = Run(document, text, play);
        const int line = played.outcome.stoppingBoxAfter;
        const bool atDesignerOk = !play.ownEnd && line == static_cast<int>(play.lines.size()) + 2;
        if (played.outcome.stoppingBox.empty() || line < 2 ||
            (!atDesignerOk && static_cast<size_t>(line - 2) >= play.lines.size()) || boxes == 3)
            return {{play, played}};
        Play ending = play;
        if (atDesignerOk) {
            ending.lines.push_back("click " + std::to_string(DesignerDialog(plan.designer).second));
            ending.ownEnd = true;
        }
        std::vector<const char*> answers;
        switch (played.outcome.stoppingBoxButtons) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            answers = {"yes", "no"};
            break;
        case MB_OKCANCEL:
            answers = {"ok", "cancel"};
            break;
        default:
            answers = {"ok"};
        }
        if (only && std::find(answers.begin(), answers.end(), std::string(only)) != answers.end())
            answers = {only};
        if (boxes > 0) {
            const std::string first = play.answers.substr(play.answers.rfind(' ') + 1);
            const auto same = std::find(answers.begin(), answers.end(), first);
            answers = {same != answers.end() ? *same : answers.front()};
        }
        std::vector<std::pair<Play, Played>> all;
        // At the designer's OK: the answers that did not save and did not
        // only keep the designer open (a further box, a failed save), kept
        // to be judged beside those that saved.
        std::vector<std::pair<Play, Played>> failedAtOk;
        bool savedAtOk = false;
        for (const char* answer : answers) {
            Play answered = ending;
            const size_t after = static_cast<size_t>(line - 1); // lines index after the line that showed it
            answered.lines.insert(answered.lines.begin() + static_cast<long>(std::min(after, answered.lines.size())),
                                  "box " + platform::testing::ScriptValue(Utf8ToWideText(played.outcome.stoppingBox)) +
                                      " " + answer);
            if (after <= answered.observe)
                ++answered.observe;
            if (boxes == 0)
                answered.answers = std::string(" after ") + answer;
            // The designer's OK answered saves what the dialogs showed.
            answered.notice = answered.notice || (played.outcome.stoppingBoxButtons == MB_OK && !atDesignerOk);
            for (auto& each : RunAnswering(document, text, answered, boxes + 1, only)) {
                const Outcome& outcome = each.second.outcome;
                savedAtOk = savedAtOk || (atDesignerOk && outcome.saved);
                if (!atDesignerOk || outcome.saved)
                    all.push_back(std::move(each));
                else if (outcome.failure.find(" is still open") == std::string::npos)
                    failedAtOk.push_back(std::move(each));
            }
        }
        if (all.empty())
            return {{play, played}};
        if (savedAtOk)
            std::move(failedAtOk.begin(), failedAtOk.end(), std::back_inserter(all));
        return all;
    }
};

// The whole script of a play, as `loomer-host design FILE --script` runs it.
std::string Script(const Plan& plan, const Play& play)
{
    const auto [dialog, ok] = DesignerDialog(plan.designer);
    if (play.ownEnd)
        return "dialog " + std::to_string(dialog) + "\n" + Joined(play.lines);
    return "dialog " + std::to_string(dialog) + "\n" + Joined(play.lines) + (play.lines.empty() ? "" : "\n") +
           "click " + std::to_string(ok);
}

// What the save of a new run that set a change back differs in from the
// save of the place confirmed unchanged. A member the document did not hold
// that the change's save added is the control's own value: the new run read
// it and sets it back, and the save keeps it at the value set back (an
// attribute at its default, an empty text). Such a member is left out when
// the set back changed it; one the new run kept as the first save wrote it
// came with the change and stayed.
std::string NewRunDifferences(const std::string& base, const std::string& first, const std::string& second)
{
    std::vector<std::string> changed;
    std::vector<std::string> added;
    std::string error;
    if (!saved_differences::Differences(base, second, changed, error) ||
        !saved_differences::Differences(base, first, added, error))
        return error;
    // "added attribute PATH = VALUE": the kind and the path, and the value.
    const auto member = [](const std::string& line) -> std::pair<std::string, std::string> {
        if (line.rfind("added attribute ", 0) != 0 && line.rfind("added element ", 0) != 0)
            return {};
        const size_t value = line.find(" = ");
        return value == std::string::npos ? std::pair<std::string, std::string>()
                                          : std::make_pair(line.substr(0, value), line.substr(value));
    };
    std::map<std::string, std::string> addedFirst;
    for (const std::string& line : added) {
        const auto [path, value] = member(line);
        if (!path.empty())
            addedFirst[path] = value;
    }
    std::vector<std::string> kept;
    for (const std::string& line : changed) {
        const auto [path, value] = member(line);
        const auto first = addedFirst.find(path);
        if (path.empty() || first == addedFirst.end() || first->second == value)
            kept.push_back(line);
    }
    return FirstDifferences(std::move(kept));
}

// ---- One designer

// Where a control is named: a dialog's own control is the same at every
// place of the dialog, a page's control belongs to the place that shows it.
const std::string& ControlPlace(const ExploredPlace& place, const ExploredControl& control)
{
    return control.name.find(':') == std::string::npos ? place.dialogKey : place.key;
}

// A dialog for something to add ("+"): it opens afresh each time, and OK
// adds what it shows.
bool Adds(const ExploredPlace& place)
{
    // A dialog opened from one that adds something (the expression editor
    // of a new button) is confirmed with what is added.
    return std::any_of(place.openers.begin(), place.openers.end(), [](const std::wstring& caption) {
        return caption == L"+" || caption.rfind(L"添加", 0) == 0 || caption.rfind(L"新增", 0) == 0 ||
               caption.rfind(L"增加", 0) == 0;
    });
}

// Controls that choose what a dialog lists rather than hold a value of the
// document (a filter over a tree of tables), by dialog and name: reopening
// shows them empty again.
bool HoldsNoValue(const ExploredPlace& place, const std::string& control)
{
    static const std::set<std::pair<int, std::string>> filters = {{2182, "2004"}, {2153, "2004"}};
    return filters.count({place.dialogs.back(), control}) > 0;
}

// Controls that choose which object a grid row opened by its number holds:
// the query field dialog's field list. The chosen field takes its place in
// the table's field order, so the same row number reopened may hold another
// field: a change of it is set back like any other, but reopening that row
// is not expected to show it.
bool MovesItsRow(const ExploredPlace& place, const std::string& control)
{
    static const std::set<std::pair<int, std::string>> rowChoices = {{2093, "2000"}};
    return rowChoices.count({place.dialogs.back(), control}) > 0;
}

// The line that moves the focus onto the OK of the innermost dialog, as the
// mouse does before the click (edits check what was typed when they lose
// it); empty when it is closed by its close box.
// Controls that hold a look at the dialog, not a value of the document: the
// expression editor's search box filters its lists and opens empty. They
// are changed and set back like any other, but reopening is not expected to
// show them as they were at OK.
bool HoldsViewOnly(const std::string& place, const std::string& control)
{
    static const std::pair<const char*, const char*> kViewOnly[] = {{"2097", "2004"}};
    const size_t cut = place.rfind("> ");
    const std::string dialog = cut == std::string::npos ? place : place.substr(cut + 2);
    for (const auto& [viewDialog, viewControl] : kViewOnly) {
        if (dialog == viewDialog && control == viewControl)
            return true;
    }
    return false;
}

// Changes whose answer to a question discards what the form holds, at the
// user's explicit word: the module's form model asks whether to keep the
// settings, and "否" starts the form afresh. A model set back after that
// answer is not the document as it was, and is not expected to be; the
// same change answered "是" is checked like any other.
bool DiscardsOnAnswer(const std::string& place, const std::string& control, const std::string& answers)
{
    static const std::tuple<const char*, const char*, const char*> kDiscarding[] = {{"2044", "2312", " after no"}};
    for (const auto& [discardingPlace, discardingControl, answer] : kDiscarding) {
        if (place == discardingPlace && control == discardingControl && answers == answer)
            return true;
    }
    return false;
}

// The item a navigation strip shows chosen in a view of the dialog; empty
// when the strip is not shown or has none chosen.
std::wstring ChosenItem(const std::vector<ShownControl>& shown, const std::string& name)
{
    for (const ShownControl& control : shown) {
        if (control.name != name)
            continue;
        std::wistringstream lines(control.value);
        for (std::wstring line; std::getline(lines, line);) {
            if (line.rfind(L"> ", 0) == 0)
                return line.substr(2);
        }
    }
    return {};
}

std::string FocusOnOk(const Plan& plan, const ExploredPlace& place)
{
    const std::string confirm =
        place.confirm.empty() ? "click " + std::to_string(DesignerDialog(plan.designer).second) : place.confirm.front();
    return confirm.rfind("click ", 0) == 0 ? "focus " + confirm.substr(6) : std::string();
}

// Why a run stopped short where the walk expected none, as the shape of a
// finding and what shows it: "designer refuses" when the designer's OK
// shows a box that no answer gets past to a save (it refused or failed), "refused at OK" when a dialog
// stays open at its OK after a box, "box" for a box answered no way the
// run could go on, "left open" when a dialog stays open without one. A
// change refused is listed once, however many shapes played it. Empty for
// a line the document did not offer (a row gone, a cell that takes no such
// value), which is only not played.
std::pair<std::string, std::string> Unplayable(const Play& play, const Outcome& outcome)
{
    const int line = FailureLine(outcome.failure);
    if (!outcome.stoppingBox.empty())
        return {line == static_cast<int>(play.lines.size()) + 2 ? "designer refuses" : "box",
                "\"" + outcome.stoppingBox + "\" at " + outcome.failure.substr(0, outcome.failure.find(": "))};
    if (outcome.failure.find(" has no control ") == std::string::npos &&
        outcome.failure.find(" is still open") == std::string::npos)
        return {};
    const auto box = std::find_if(play.lines.rbegin(), play.lines.rend(),
                                  [](const std::string& each) { return each.rfind("box ", 0) == 0; });
    if (box == play.lines.rend())
        return {"left open", outcome.failure};
    return {"refused at OK", box->substr(4) + ", then " + outcome.failure};
}

// The row of a list that led to a place (the innermost), and another row
// of that list: a field of the field list, a row of a grid whose cell
// button opened the dialog.
struct OtherRow {
    size_t line = 0; // the place's line that chose the row
    std::string list;
    long other = 0; // a list's rows count from 0, a grid's from 1
    bool grid = false;
};

std::optional<OtherRow> OtherRowOf(const ExploredPlace& place)
{
    for (size_t i = place.lines.size(); i-- > 0;) {
        std::istringstream words(place.lines[i]);
        std::string verb, list, row, column;
        words >> verb >> list >> row >> column;
        if (row.empty() || !std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (verb == "row" && column.empty())
            return OtherRow{i, list, row == "0" ? 1 : 0, false};
        if (verb == "click" && !column.empty())
            return OtherRow{i, list, row == "1" ? 2 : 1, true};
    }
    return std::nullopt;
}

// The lines that reach a place again in the same run after another row of
// the list that led to it was chosen, and then its own row again. Empty
// when no row of a list leads to the place.
std::vector<std::string> SelectedAgain(const ExploredPlace& place)
{
    const std::optional<OtherRow> row = OtherRowOf(place);
    if (!row)
        return {};
    ExploredPlace other;
    other.lines = place.lines;
    other.lines.insert(other.lines.begin() + static_cast<long>(row->line),
                       "row " + row->list + " " + std::to_string(row->other));
    return ReachAgain(other);
}

// Whether the list that led to a place shows the other row of
// SelectedAgain, as the walk that found the place saw it at the place that
// shows the list (a grid holding one row has no other); true when the walk
// did not see the list.
bool ShowsOtherRow(const std::vector<ExploredPlace>& places, const ExploredPlace& place)
{
    const std::optional<OtherRow> row = OtherRowOf(place);
    if (!row)
        return false;
    const std::vector<std::string> before(place.lines.begin(), place.lines.begin() + static_cast<long>(row->line));
    for (const ExploredPlace& each : places) {
        if (each.lines != before)
            continue;
        for (const ExploredControl& list : each.controls) {
            if (list.name == row->list)
                return row->other < (row->grid ? list.rows : static_cast<long>(list.entries.size()));
        }
    }
    return true;
}

// A document with another row in the lists that hold objects of one kind
// by their element: each custom button, report parameter and variable is
// followed by a copy under another id or name ("export" and "export_2"), so that a list
// of them holds two rows. Empty when the document holds none.
std::string WithAnotherRow(const std::string& text)
{
    static const std::pair<const char*, const char*> kRows[] = {
        {"ov:Operator", "Id"},    {"ov:KnVolumeOperator", "Id"},   {"ov:KnVolumeReportOperator", "Id"},
        {"ov:Parameter", "Name"}, {"ov:ActivitiVariable", "Name"},
    };
    std::string more = text;
    bool any = false;
    for (const auto& [element, key] : kRows) {
        const std::string open = std::string("<") + element + " ";
        const std::string close = std::string("</") + element + ">";
        const std::string named = std::string(" ") + key + "=\"";
        for (size_t at = more.find(open); at != std::string::npos; at = more.find(open, at)) {
            const size_t tag = more.find('>', at);
            if (tag == std::string::npos)
                break;
            // An element without content ends with its start tag.
            const bool empty = more[tag - 1] == '/';
            const size_t end = empty ? tag + 1 : more.find(close, at);
            const size_t name = more.find(named, at);
            if (end == std::string::npos || name == std::string::npos || name > tag) {
                at = tag;
                continue;
            }
            const size_t after = empty ? end : end + close.size();
            std::string copy = more.substr(at, after - at);
            const size_t value = more.find('"', name + named.size()) - at;
            copy.insert(value, "_2");
            more.insert(after, copy);
            at = after + copy.size();
            any = true;
        }
    }
    return any ? more : std::string();
}

// A change of the control after `change` was made: another of its changes,
// else the one that sets it back.
std::vector<std::string> SecondChange(const ExploredControl& control, const ControlChange& change)
{
    std::string second = change.setBack;
    for (const ControlChange& each : ChangesOf(control)) {
        if (!each.navigation && each.change != change.change) {
            second = each.change;
            break;
        }
    }
    return LinesOf(second);
}

// The shapes that play a change with 应用, a later opening of the same
// dialog, another row chosen on the way or a new run take a run or two more
// each: they are played on a fixed share of the controls (every one with
// LOOMER_EXPLORE_ALL).
bool PlaysLaterShapes(const std::string& control)
{
    constexpr uint32_t kShare = 3;
    return ExploreAll() || Hash(control + " | later") % kShare == 0;
}

// The row buttons of a list at a place, and the lines of the shapes that
// are no change: "add then delete" (+, the row added chosen, then -),
// "down then up" (the first row chosen, then ↓ and ↑).
struct RowButtons {
    std::string list;
    std::vector<std::pair<std::string, std::vector<std::string>>> shapes;
};

std::vector<RowButtons> RowButtonsOf(const ExploredPlace& place, const std::vector<ExploredPlace>& places)
{
    const auto pageOf = [](const std::string& name) {
        const size_t cut = name.rfind(':');
        return cut == std::string::npos ? std::string() : name.substr(0, cut);
    };
    // A "+" that opens a dialog leads to a place of its own.
    const auto opensADialog = [&](const std::string& button) {
        const std::string opening = " > click " + button + " > ";
        return std::any_of(places.begin(), places.end(), [&](const ExploredPlace& each) {
            return each.key.find(opening) != std::string::npos && each.key.rfind(place.dialogKey, 0) == 0;
        });
    };
    std::vector<RowButtons> found;
    for (const ExploredControl& list : place.controls) {
        const bool rows = list.kind == ControlKind::ListView || list.kind == ControlKind::ListBox ||
                          list.kind == ControlKind::Grid || list.kind == ControlKind::CheckListBox;
        if (!rows || !list.enabled)
            continue;
        // The first button of each caption on the list's page: "-" and the
        // arrows may be greyed until a row is chosen, "+" is not.
        std::map<std::wstring, std::string> buttons;
        for (const ExploredControl& button : place.controls) {
            if (button.kind == ControlKind::Button && pageOf(button.name) == pageOf(list.name) &&
                (button.enabled || button.text != L"+"))
                buttons.emplace(button.text, button.name);
        }
        const auto named = [&](const wchar_t* caption) {
            const auto at = buttons.find(caption);
            return at == buttons.end() ? std::string() : at->second;
        };
        const std::string add = named(L"+");
        const std::string remove = named(L"-");
        const std::string down = named(L"↓");
        const std::string up = named(L"↑");
        RowButtons each{list.name, {}};
        // List rows count from 0, a grid's from 1.
        const bool grid = list.kind == ControlKind::Grid;
        const size_t count = grid ? static_cast<size_t>(std::max(0L, list.rows - 1)) : list.entries.size();
        const std::string first = "row " + list.name + (grid ? " 1" : " 0");
        const std::string added = "row " + list.name + " " + std::to_string(grid ? count + 1 : count);
        if (!add.empty() && !remove.empty() && !opensADialog(add))
            each.shapes.push_back({"add then delete", {"click " + add, added, "click " + remove}});
        if (!down.empty() && !up.empty() && count >= 2)
            each.shapes.push_back({"down then up", {first, "click " + down, "click " + up}});
        if (!each.shapes.empty())
            found.push_back(std::move(each));
    }
    return found;
}

// The member a difference names: its path, without what it says of it
// ("changed attribute ov:Orvex/.../@Length \"1\" -> \"2\"" names
// "ov:Orvex/.../@Length").
std::string MemberPath(const std::string& difference)
{
    for (const char* kind : {"changed attribute ", "added attribute ", "removed attribute ", "changed text ",
                             "added element ", "removed element ", "moved element ", "added text ", "removed text "}) {
        if (difference.rfind(kind, 0) == 0) {
            const size_t from = std::string(kind).size();
            return difference.substr(from, difference.find(' ', from) - from);
        }
    }
    return difference;
}

struct Candidate {
    size_t document;
    size_t place;
    const ExploredControl* control;
    ControlChange change;
};

struct Report : Findings {
    size_t tested = 0;
};

using Shard = explorer_shared::Shard<Plan>;

bool InShard(const Shard& shard, const std::string& placeKey)
{
    return Hash(placeKey) % static_cast<uint32_t>(shard.plan->shards) == static_cast<uint32_t>(shard.index);
}

class Explorer : public testing::TestWithParam<Shard> {};

struct PlaceRun {
    bool ok = false;
    std::string failure;
    std::string text; // the save of the place confirmed without a change
};

// The places of the documents with real values that show what their
// example does not: a place the example's walk did not reach by the same
// lines, or one where a control shows another value, entries, ticks or
// choice. Their controls are played from the state the real values give.
std::set<std::pair<size_t, size_t>> RealValuePlaces(const std::vector<Document>& documents,
                                                    const std::vector<Exploration>& walks)
{
    const auto view = [](const ExploredPlace& place) {
        std::vector<std::tuple<std::string, std::wstring, std::vector<std::wstring>, std::vector<int>, int, bool>> seen;
        for (const ExploredControl& control : place.controls)
            seen.emplace_back(control.name, control.value, control.entries, control.checks, control.current,
                              control.enabled);
        return seen;
    };
    std::set<std::pair<size_t, size_t>> places;
    for (size_t i = 0; i < documents.size() && i < walks.size(); ++i) {
        if (!HoldsRealValues(documents[i]))
            continue;
        const auto example = std::find_if(documents.begin(), documents.end(), [&](const Document& each) {
            return each.rich.empty() && each.id == documents[i].id;
        });
        std::map<std::vector<std::string>, const ExploredPlace*> byLines;
        if (example != documents.end()) {
            for (const ExploredPlace& place : walks[static_cast<size_t>(example - documents.begin())].places)
                byLines.emplace(place.lines, &place);
        }
        for (size_t p = 0; p < walks[i].places.size(); ++p) {
            const ExploredPlace& place = walks[i].places[p];
            const auto same = byLines.find(place.lines);
            if (same == byLines.end() || view(*same->second) != view(place))
                places.insert({i, p});
        }
    }
    return places;
}

TEST_P(Explorer, EveryControlChangedAndSetBackOrReopened)
{
    // Nothing the explorer reads is a pixel.
    const platform::testing::PaintingOff noPaint;
    const Shard& shard = GetParam();
    const Plan& plan = *shard.plan;
    std::vector<Document> documents = Sample(plan);
    ASSERT_FALSE(documents.empty());
    // The documents with another row that the runs add (WithAnotherRow)
    // come after the sample: the references the runs hold stay valid.
    const size_t sampled = documents.size();
    documents.reserve(2 * sampled);
    const HostRun host = HostFor(ShardName(shard), documents);
    const host::DocumentKind kind = *host::KindOfDocument(documents.front().id + ".xml", documents.front().text);
    ExploreOptions options;
    options.choices = plan.choices;

    // The walks. A document of the sample whose untouched save shows a box
    // or saves nothing is a finding of its own (the first shard's).
    Report report;
    const auto began = std::chrono::steady_clock::now();
    std::vector<Outcome> untouched(documents.size());
    std::vector<Exploration> walks(documents.size());
    untouched.reserve(2 * sampled);
    walks.reserve(2 * sampled);
    std::set<int> reached;
    size_t places = 0;
    size_t controls = 0;
    std::vector<std::string> skipped;
    for (size_t i = 0; i < documents.size(); ++i) {
        const Document& document = documents[i];
        untouched[i] = OpenAndPressOk(plan.designer, document.text, host, document.id);
        if (!untouched[i].saved || untouched[i].codeView || !untouched[i].boxes.empty()) {
            skipped.push_back(document.name);
            const std::string shape = !untouched[i].boxes.empty() ? "untouched save shows a box"
                                      : untouched[i].saved        ? ""
                                                                  : "untouched save saves nothing";
            if (shard.index == 0 && !untouched[i].codeView && !shape.empty()) {
                const std::string key = FindingKey(plan, document.name, "-", shape);
                report.tried.insert(key);
                report.Found(key, document.name + ": " + designer_runs::Joined(untouched[i].boxes, " / "),
                             Script(plan, Play{}));
            }
            continue;
        }
        walks[i] = ExploreDesigner(plan.designer, document.text, host, document.id, options);
    }
    // The dialogs a value chosen elsewhere decides, each on the first
    // document that opens it.
    std::vector<size_t> opened;
    for (size_t i = 0; i < documents.size(); ++i) {
        if (std::find(skipped.begin(), skipped.end(), documents[i].name) == skipped.end())
            opened.push_back(i);
    }
    WalkStarts(plan.designer, plan.starts, documents, opened, host, options, walks);
    const auto walked = std::chrono::steady_clock::now();
    for (const Exploration& walk : walks) {
        for (const ExploredPlace& place : walk.places) {
            reached.insert(place.dialogs.begin(), place.dialogs.end());
            ++places;
            controls += place.controls.size();
        }
    }

    // The controls to try: each (place, control) once, on one document, with
    // one of its changes (every change on every document with
    // LOOMER_EXPLORE_ALL), places in turn.
    std::map<std::string, std::vector<Candidate>> byControl;
    std::vector<std::string> controlOrder;
    std::map<std::string, std::string> placeOf;
    for (size_t i = 0; i < documents.size(); ++i) {
        for (size_t p = 0; p < walks[i].places.size(); ++p) {
            const ExploredPlace& place = walks[i].places[p];
            for (const ExploredControl& control : place.controls) {
                std::vector<ControlChange> changes = ChangesOf(control);
                if (changes.empty())
                    continue;
                const std::string id = ControlPlace(place, control) + " | " + control.name;
                if (!byControl.count(id)) {
                    controlOrder.push_back(id);
                    placeOf[id] = place.key;
                }
                for (ControlChange& change : changes)
                    byControl[id].push_back({i, p, &control, std::move(change)});
            }
        }
    }
    std::map<std::string, std::vector<Candidate>> byPlace;
    std::map<std::string, std::vector<Candidate>> byRealPlace;
    const std::set<std::pair<size_t, size_t>> realPlaces = RealValuePlaces(documents, walks);
    std::vector<std::string> placeOrder;
    const std::vector<std::string> only = ExploreOnly();
    for (const std::string& id : controlOrder) {
        std::vector<Candidate>& all = byControl[id];
        const std::string& key = placeOf[id];
        if (!InShard(shard, key))
            continue;
        if (!byPlace.count(key))
            placeOrder.push_back(key);
        if (!only.empty() || ExploresAPart()) {
            all.erase(std::remove_if(all.begin(), all.end(),
                                     [&](const Candidate& each) {
                                         const std::string& name = documents[each.document].name;
                                         return !ExploredOnly(only, id, name) || !InExplorePart(name);
                                     }),
                      all.end());
            if (all.empty())
                continue;
        }
        std::vector<Candidate>& chosen = byPlace[key];
        if (ExploreAll()) {
            chosen.insert(chosen.end(), all.begin(), all.end());
            continue;
        }
        // One document and one change, both of a fixed choice, among the
        // documents without real values; on each document with real
        // values that shows the place otherwise than its example, one
        // more, played after the others.
        std::vector<Candidate> regular;
        std::map<size_t, std::vector<Candidate>> real;
        for (const Candidate& each : all) {
            if (!HoldsRealValues(documents[each.document]))
                regular.push_back(each);
            else if (realPlaces.count({each.document, each.place}) || !only.empty())
                real[each.document].push_back(each);
        }
        if (!regular.empty())
            chosen.push_back(regular[Hash(id) % regular.size()]);
        for (const auto& [document, each] : real)
            byRealPlace[key].push_back(each[Hash(id + documents[document].name) % each.size()]);
    }
    // The places of controls with a consequence listed as meant come first:
    // every run plays them within its share of the runs, so what a listed
    // consequence lets pass is looked at by every run, not only by one
    // without a limit.
    std::stable_partition(placeOrder.begin(), placeOrder.end(), [&](const std::string& key) {
        return std::any_of(byPlace[key].begin(), byPlace[key].end(), [&](const Candidate& each) {
            const ExploredPlace& place = walks[each.document].places[each.place];
            return HasMeantConsequence(std::string(plan.kind) + " | " + ControlPlace(place, *each.control) + " | " +
                                       each.control->name);
        });
    });
    std::vector<Candidate> order;
    size_t realFrom = 0; // where the candidates on documents with real values begin
    // On those documents a combo box showing no entry (a stored value none
    // of its entries offers) is played first, within the share of runs.
    const auto showsNoEntry = [](const Candidate& each) {
        return each.control->kind == ControlKind::ComboBox && each.control->current < 0 && !each.control->editable;
    };
    for (std::map<std::string, std::vector<Candidate>>* places : {&byPlace, &byRealPlace}) {
        if (places == &byRealPlace) {
            for (const std::string& key : placeOrder)
                std::copy_if((*places)[key].begin(), (*places)[key].end(), std::back_inserter(order), showsNoEntry);
        }
        for (size_t round = 0;; ++round) {
            bool any = false;
            for (const std::string& key : placeOrder) {
                const std::vector<Candidate>& each = (*places)[key];
                if (round < each.size()) {
                    if (places == &byPlace || !showsNoEntry(each[round]))
                        order.push_back(each[round]);
                    any = true;
                }
            }
            if (!any)
                break;
        }
        if (places == &byPlace)
            realFrom = order.size();
    }

    Runner runner{plan, host};
    // The designer's 应用, when it has one, and its 取消, which ends it
    // without saving what is not saved yet.
    const std::string apply = DesignerButton(walks, L"应用");
    const std::string cancel = DesignerButton(walks, L"取消");
    std::map<std::pair<size_t, size_t>, PlaceRun> placeRuns;
    const auto confirmed = [&](size_t document, size_t index) -> const PlaceRun& {
        auto found = placeRuns.find({document, index});
        if (found != placeRuns.end())
            return found->second;
        const ExploredPlace& place = walks[document].places[index];
        Play play{place.lines, place.lines.size() + place.confirm.size(), {}};
        play.lines.insert(play.lines.end(), place.confirm.begin(), place.confirm.end());
        const Played played = runner.Run(documents[document], documents[document].text, play);
        PlaceRun run;
        run.ok = played.outcome.failure.empty() && played.outcome.saved;
        run.failure = played.outcome.failure.empty() ? "nothing saved" : played.outcome.failure;
        run.text = played.outcome.text;
        const std::string key = FindingKey(plan, place.key, "-", "confirmed unchanged");
        if (run.ok && !Adds(place) && !place.chosen && InShard(shard, place.key)) {
            report.tried.insert(key);
            if (run.text != untouched[document].text)
                report.Found(key, documents[document].name + ": " + Differences(untouched[document].text, run.text),
                             Script(plan, play));
        } else if (!run.ok) {
            // A dialog that OK refuses as it opened (one to add something,
            // with its name still empty) is reached all the same. One that
            // refuses what it showed of the document is a finding.
            const bool refused = !played.outcome.stoppingBox.empty() ||
                                 played.outcome.failure.find(" is still open") != std::string::npos ||
                                 played.outcome.failure.find(" has no control ") != std::string::npos;
            // The host's picker with nothing chosen takes no OK: a choice
            // is what it is for.
            const bool atOk = FailureLine(played.outcome.failure) >= static_cast<int>(place.lines.size()) + 2;
            const std::string shape = "not confirmed as it opened";
            if (refused && atOk && !Adds(place) && !place.chosen && place.dialogs.back() != 30001 &&
                InShard(shard, place.key)) {
                const std::string refusal = FindingKey(plan, place.key, "-", shape);
                report.tried.insert(refusal);
                report.Found(refusal, documents[document].name + ": " + run.failure, Script(plan, play));
            }
            report.unplayed.push_back(place.key + ": " + documents[document].name +
                                      (refused ? ": not confirmed as it opened: " : ": not reached: ") + run.failure);
        }
        return placeRuns.emplace(std::make_pair(document, index), std::move(run)).first->second;
    };

    const size_t budget = ExploreAll() ? SIZE_MAX : plan.runs / static_cast<size_t>(plan.shards);
    // "selected again" played on another document, and not played: the
    // list that led to the place holds one row on every document.
    size_t otherDocument = 0;
    size_t oneRow = 0;
    // A document of the sample with another row in its lists, walked when
    // a run needs it: its index, or SIZE_MAX when it has none.
    std::map<size_t, size_t> withAnotherRow;
    const auto anotherRow = [&](size_t i) {
        const auto known = withAnotherRow.find(i);
        if (known != withAnotherRow.end())
            return known->second;
        size_t& index = withAnotherRow[i] = SIZE_MAX;
        const std::string text = WithAnotherRow(documents[i].text);
        if (text.empty() || documents.size() >= 2 * sampled)
            return index;
        Document more = documents[i];
        more.name = more.name.substr(0, more.name.rfind(".xml")) + "_rows.xml";
        more.text = text;
        const Outcome saved = OpenAndPressOk(plan.designer, more.text, host, more.id);
        if (!saved.saved || saved.codeView || !saved.boxes.empty())
            return index;
        std::ofstream(host.repository + "/" + more.name, std::ios::binary) << more.text;
        walks.push_back(ExploreDesigner(plan.designer, more.text, host, more.id, options));
        untouched.push_back(saved);
        documents.push_back(std::move(more));
        return index = documents.size() - 1;
    };
    std::deque<Candidate> rowCandidates; // the candidates on those documents
    // The candidates on documents with real values take runs of their own,
    // half the budget, and leave the runs of the others as they were.
    size_t runsBeforeReal = SIZE_MAX;
    size_t realRuns = 0;
    // What each control's change changed on the object it edits, by
    // document and place: a member another control of the place changes
    // alone is that control's, and a change that makes that very change
    // besides its own changes a member it does not own (a member several
    // controls share, a list of tokens, each changes otherwise).
    struct Members {
        std::set<std::string> paths; // the differences
        ControlKind kind = ControlKind::Other;
        std::string what;
        std::string script;
    };
    std::map<std::pair<size_t, std::string>, std::map<std::string, Members>> members;
    for (size_t at = 0; at < order.size(); ++at) {
        const Candidate& candidate = order[at];
        if (at >= realFrom && runsBeforeReal == SIZE_MAX)
            runsBeforeReal = runner.runs;
        if (at < realFrom && runner.runs >= budget) {
            at = realFrom - 1;
            continue;
        }
        if (at >= realFrom && runner.runs - runsBeforeReal >= (ExploreAll() ? SIZE_MAX : budget / 2))
            break;
        const Document& document = documents[candidate.document];
        const ExploredPlace& place = walks[candidate.document].places[candidate.place];
        // A dialog that cannot be confirmed unchanged (a picker with nothing
        // chosen) can still be changed and confirmed.
        const PlaceRun& base = confirmed(candidate.document, candidate.place);
        ++report.tested;
        const std::string& name = candidate.control->name;
        const std::string& where = ControlPlace(place, *candidate.control);
        // A shape may be played with the same control on another document
        // (`on`, else the candidate's).
        const auto finding = [&](const std::string& shape, const std::string& what, const Play& shown,
                                 const Candidate* on = nullptr) {
            const Candidate& of = on ? *on : candidate;
            report.Found(FindingKey(plan, where, name, shape),
                         documents[of.document].name + ": " + of.change.what + ": " + what, Script(plan, shown));
        };
        // A run the walk expected to end that stopped short: a finding when
        // a dialog or the designer refused it, else only not played.
        const auto notPlayed = [&](const std::string& shape, const Play& shown, const Outcome& outcome,
                                   const Candidate* on = nullptr) {
            const Candidate& of = on ? *on : candidate;
            // A set back the control cannot take: what it showed is a value
            // a person cannot choose back.
            const std::string notTaken = NotTakenBack(outcome, LinesOf(of.change.setBack));
            if (!notTaken.empty()) {
                report.tried.insert(FindingKey(plan, where, name, shape));
                finding(shape, notTaken, shown, on);
                return;
            }
            // A place whose dialogs refuse OK as they opened (one to add
            // something, with its name still empty) refuses a change of
            // another control too.
            const auto [stopped, why] = confirmed(of.document, of.place).ok ? Unplayable(shown, outcome)
                                                                            : std::pair<std::string, std::string>();
            if (stopped.empty()) {
                report.unplayed.push_back(walks[of.document].places[of.place].key + " | " + name + " " + shape + ": " +
                                          documents[of.document].name + ": " + outcome.failure);
                return;
            }
            report.tried.insert(FindingKey(plan, where, name, stopped));
            finding(stopped, shape + ": " + why, shown, on);
        };
        const std::vector<std::string> change = LinesOf(candidate.change.change);

        // Changed and set back.
        if (base.ok && !candidate.change.setBack.empty()) {
            Play play{place.lines, 0, {}};
            play.lines.insert(play.lines.end(), change.begin(), change.end());
            play.lines.push_back(candidate.change.setBack);
            play.lines.insert(play.lines.end(), place.confirm.begin(), place.confirm.end());
            play.observe = play.lines.size();
            const int confirmLine = static_cast<int>(play.lines.size() - place.confirm.size()) + 2;
            for (const auto& [played, result] : runner.RunAnswering(document, document.text, play)) {
                const std::string shape = "set back" + played.answers;
                if (DiscardsOnAnswer(where, name, played.answers))
                    continue;
                // OK refuses what it took unchanged.
                if (!result.outcome.stoppingBox.empty() &&
                    FailureLine(result.outcome.failure) >=
                        confirmLine + static_cast<int>(played.lines.size() - play.lines.size())) {
                    report.tried.insert(FindingKey(plan, where, name, shape));
                    finding(shape, "OK shows \"" + result.outcome.stoppingBox + "\"", played);
                    continue;
                }
                if (!result.outcome.failure.empty()) {
                    notPlayed(shape, played, result.outcome);
                    continue;
                }
                report.tried.insert(FindingKey(plan, where, name, shape));
                if (!result.outcome.saved)
                    finding(shape, "nothing saved", played);
                else if (result.outcome.text != base.text)
                    finding(shape, Differences(base.text, result.outcome.text), played);
            }
        }
        // What a look at another row or tab changes is what "set back" saw.
        if (candidate.change.navigation || HoldsViewOnly(where, name))
            continue;

        // Changed, then reopened. What it saved, by the answers given on the
        // way, and what the dialog showed at OK when reopening is expected
        // to show it again.
        std::map<std::string, std::string> alone;
        std::map<std::string, std::string> aloneScripts; // the script that saved it, its answers with it
        std::set<std::string> noticed;                   // the answers after which a notice was answered
        std::optional<std::vector<ShownControl>> shownAtOk;
        Play play{place.lines, 0, {}};
        play.lines.insert(play.lines.end(), change.begin(), change.end());
        const std::string focus = FocusOnOk(plan, place);
        if (!focus.empty())
            play.lines.push_back(focus);
        play.observe = play.lines.size();
        play.lines.insert(play.lines.end(), place.confirm.begin(), place.confirm.end());
        for (const auto& [played, result] : runner.RunAnswering(document, document.text, play)) {
            const std::string shape = played.answers;
            if (!result.outcome.failure.empty() || !result.observed) {
                notPlayed("reopened" + shape, played, result.outcome);
                continue;
            }
            if (result.outcome.saved) {
                alone.emplace(shape, result.outcome.text);
                aloneScripts.emplace(shape, Script(plan, played));
            }
            // What the change does to the rest: its save differs from that
            // of the place confirmed unchanged only on the object the
            // control edits, and in what the change carries to others. A
            // dialog that adds something and refuses OK as it opened is
            // judged against the untouched save: the object added is the
            // one edited.
            if (result.outcome.saved && (base.ok || Adds(place))) {
                std::vector<std::string> differences;
                std::string error;
                const std::string& before = base.ok ? base.text : untouched[candidate.document].text;
                if (saved_differences::Differences(before, result.outcome.text, differences, error)) {
                    std::vector<std::string> others = saved_differences::OnOtherObjects(differences);
                    // Less what the control is meant to do to other objects.
                    const std::string control = std::string(plan.kind) + " | " + where + " | " + name;
                    const ConsequenceOf of =
                        ConsequenceOf::Of(document.text, *candidate.control, candidate.change.change);
                    others.erase(
                        std::remove_if(others.begin(), others.end(),
                                       [&](const std::string& other) { return MeantConsequence(control, other, of); }),
                        others.end());
                    report.tried.insert(FindingKey(plan, where, name, "changed once" + shape));
                    if (!others.empty())
                        finding("changed once" + shape, "on another object: " + FirstDifferences(others), played);
                    // The members it changed on its own object.
                    if (shape.empty() && base.ok) {
                        Members& mine = members[{candidate.document, where}][name];
                        mine.kind = candidate.control->kind;
                        mine.what = candidate.change.what;
                        mine.script = Script(plan, played);
                        for (const std::string& each : differences) {
                            if (std::find(others.begin(), others.end(), each) == others.end())
                                mine.paths.insert(each);
                        }
                    }
                }
            }
            if (played.notice)
                noticed.insert(shape);
            report.tried.insert(FindingKey(plan, where, name, "reopened" + shape));
            report.tried.insert(FindingKey(plan, where, name, "refused" + shape));
            if (!result.outcome.saved) {
                finding("reopened" + shape, "nothing saved", played);
                continue;
            }
            const host::ReformatResult check = host::Reformat(kind, result.outcome.text);
            if (!check.ok) {
                finding("refused" + shape, "line " + std::to_string(check.line) + ": " + check.error, played);
                continue;
            }
            // A dialog that starts afresh each time (one to add something,
            // a picker with nothing chosen) shows nothing of what was saved;
            // a question answered no or cancel took back what was shown.
            // A dialog without OK is only ever left.
            if (!base.ok || Adds(place) || shape == " after no" || shape == " after cancel" || played.notice ||
                (!place.confirm.empty() && place.confirm.front() == "close") || HoldsNoValue(place, name) ||
                MovesItsRow(place, name))
                continue;
            if (shape.empty())
                shownAtOk = result.shown;
            Play again;
            again.lines = ReachAgain(place);
            again.observe = again.lines.size();
            again.lines.insert(again.lines.end(), place.leave.begin(), place.leave.end());
            Played reopened = runner.Run(document, result.outcome.text, again);
            // A change that brings another page to the front (the module's
            // form model shows the data-source page of the new kind) is
            // looked at again on that page: which page is in front is no
            // part of the document.
            if (reopened.observed) {
                std::vector<std::string> front;
                for (const ExploredControl& control : place.controls) {
                    if (control.kind != ControlKind::Navigation)
                        continue;
                    const std::wstring atOk = ChosenItem(result.shown, control.name);
                    if (!atOk.empty() && atOk != ChosenItem(reopened.shown, control.name))
                        front.push_back("row " + control.name + " " + platform::testing::ScriptValue(atOk));
                }
                if (!front.empty()) {
                    again.lines.insert(again.lines.begin() + static_cast<long>(again.observe), front.begin(),
                                       front.end());
                    again.observe += front.size();
                    reopened = runner.Run(document, result.outcome.text, again);
                }
            }
            if (!reopened.observed) {
                // A change of kind may take the page away.
                const int line = FailureLine(reopened.outcome.failure);
                const bool navigation = line >= 2 && static_cast<size_t>(line - 2) < again.lines.size() &&
                                        (again.lines[static_cast<size_t>(line - 2)].rfind("row ", 0) == 0 ||
                                         again.lines[static_cast<size_t>(line - 2)].rfind("tab ", 0) == 0);
                if (navigation)
                    report.unplayed.push_back(place.key + " | " + name + " reopened" + shape + ": " + document.name +
                                              ": the page is gone: " + reopened.outcome.failure);
                else
                    finding("reopened" + shape, "the dialog is not reached again: " + reopened.outcome.failure, played);
                continue;
            }
            const std::vector<std::string> differences =
                platform::testing::ShownDifferences(result.shown, reopened.shown);
            if (!differences.empty())
                finding("reopened" + shape, designer_runs::Joined(differences, "; "), played);
        }

        // 应用 and a later opening of the same dialog in the same run: the
        // change applied and set back, or confirmed and set back in the
        // dialog opened again, saves what the place confirmed unchanged
        // saves; the change applied, then OK, saves what the change alone
        // saves.
        // Every control on a document with real values: few are played there.
        if (!base.ok || Adds(place) || !(PlaysLaterShapes(where + " | " + name) || HoldsRealValues(document)))
            continue;
        const auto check = [&](const std::string& shape, const Play& shapePlay, bool againstBase,
                               const Candidate* on = nullptr) {
            const Candidate& of = on ? *on : candidate;
            const Document& onDocument = documents[of.document];
            for (const auto& [played, result] : runner.RunAnswering(onDocument, onDocument.text, shapePlay)) {
                const std::string answered = shape + played.answers;
                if (DiscardsOnAnswer(where, name, played.answers))
                    continue;
                if (!result.outcome.failure.empty()) {
                    notPlayed(answered, played, result.outcome, on);
                    continue;
                }
                const auto expected = alone.find(played.answers);
                if (!againstBase && (on || expected == alone.end()))
                    continue;
                const std::string& wanted = againstBase ? confirmed(of.document, of.place).text : expected->second;
                report.tried.insert(FindingKey(plan, where, name, answered));
                if (!result.outcome.saved)
                    finding(answered, "nothing saved", played, on);
                else if (result.outcome.text != wanted)
                    finding(answered, Differences(wanted, result.outcome.text), played, on);
                // The dialog opened again shows what it showed at OK.
                if (shape == "opened again and set back" && result.observed && shownAtOk && played.answers.empty()) {
                    const std::vector<std::string> differences =
                        platform::testing::ShownDifferences(*shownAtOk, result.shown);
                    report.tried.insert(FindingKey(plan, where, name, "opened again"));
                    if (!differences.empty())
                        finding("opened again", designer_runs::Joined(differences, "; "), played);
                }
            }
        };
        const std::vector<std::string> reach = ReachAgain(place);
        // The change confirmed at every level but the designer's.
        const auto changed = [&](const Candidate& of) {
            const ExploredPlace& at = walks[of.document].places[of.place];
            Play play{at.lines, std::numeric_limits<int>::max() / 2, {}}; // nothing to look at
            const std::vector<std::string> lines = LinesOf(of.change.change);
            play.lines.insert(play.lines.end(), lines.begin(), lines.end());
            const std::string focusOnOk = FocusOnOk(plan, at);
            if (!focusOnOk.empty())
                play.lines.push_back(focusOnOk);
            play.lines.insert(play.lines.end(), at.confirm.begin(), at.confirm.end());
            return play;
        };
        const Play changedOnce = changed(candidate);
        if (!apply.empty()) {
            Play applied = changedOnce;
            applied.lines.push_back(apply);
            check("applied", applied, false);
            if (!candidate.change.setBack.empty()) {
                applied.lines.insert(applied.lines.end(), reach.begin(), reach.end());
                applied.lines.push_back(candidate.change.setBack);
                applied.lines.insert(applied.lines.end(), place.confirm.begin(), place.confirm.end());
                check("applied and set back", applied, true);
            }
        }
        // A dialog of the designer's, opened again after its OK.
        if (!place.confirm.empty() && place.confirm.front() != "close" && !candidate.change.setBack.empty()) {
            Play later = changedOnce;
            later.lines.insert(later.lines.end(), reach.begin(), reach.end());
            later.observe = later.lines.size();
            later.lines.push_back(candidate.change.setBack);
            later.lines.insert(later.lines.end(), place.confirm.begin(), place.confirm.end());
            check("opened again and set back", later, true);
        }
        // Another row of the list that led to the place chosen, then this
        // one again, and the same dialog opened again. Where the list holds
        // one row on this document, on the first document of the sample that
        // shows it with another, with the control's change there.
        if (!SelectedAgain(place).empty() && !MovesItsRow(place, name)) {
            const Candidate* on = &candidate;
            if (!ShowsOtherRow(walks[candidate.document].places, place)) {
                on = nullptr;
                for (const Candidate& other : byControl[where + " | " + name]) {
                    const ExploredPlace& at = walks[other.document].places[other.place];
                    if (!other.change.setBack.empty() && !SelectedAgain(at).empty() &&
                        ShowsOtherRow(walks[other.document].places, at) && confirmed(other.document, other.place).ok) {
                        on = &other;
                        break;
                    }
                }
                // The same place on the document with another row.
                const size_t more = on ? SIZE_MAX : anotherRow(candidate.document);
                for (size_t p = 0; more != SIZE_MAX && p < walks[more].places.size() && !on; ++p) {
                    const ExploredPlace& at = walks[more].places[p];
                    if (at.key != place.key || !ShowsOtherRow(walks[more].places, at) || !confirmed(more, p).ok)
                        continue;
                    for (const ExploredControl& control : at.controls) {
                        if (control.name != name)
                            continue;
                        // The change of the same value, else the first
                        // that can be set back.
                        std::optional<ControlChange> chosen;
                        for (const ControlChange& each : ChangesOf(control)) {
                            if (!each.setBack.empty() && (!chosen || each.what == candidate.change.what))
                                chosen = each;
                        }
                        if (chosen) {
                            rowCandidates.push_back({more, p, &control, *chosen});
                            on = &rowCandidates.back();
                        }
                    }
                }
                if (!on) {
                    ++oneRow;
                    report.unplayed.push_back(place.key + " | " + name +
                                              " selected again and set back: the list that led there holds one row "
                                              "on every document of the sample and on the copy of " +
                                              documents[candidate.document].name + " with more rows");
                } else {
                    ++otherDocument;
                }
            }
            if (on && !on->change.setBack.empty()) {
                const ExploredPlace& at = walks[on->document].places[on->place];
                const std::vector<std::string> selectedAgain = SelectedAgain(at);
                Play selected = changed(*on);
                selected.lines.insert(selected.lines.end(), selectedAgain.begin(), selectedAgain.end());
                selected.lines.push_back(on->change.setBack);
                selected.lines.insert(selected.lines.end(), at.confirm.begin(), at.confirm.end());
                check("selected again and set back", selected, true, on == &candidate ? nullptr : on);
            }
        }
        // 应用, another change, then the designer's 取消: the run saved what
        // 应用 saved, the change alone, and tells the host it saved. A close
        // question is answered no; yes saves the second change as well.
        const auto changeAlone = alone.find("");
        if (!apply.empty() && !cancel.empty() && changeAlone != alone.end()) {
            const std::vector<std::string> second = SecondChange(*candidate.control, candidate.change);
            Play cancelled = changedOnce;
            cancelled.lines.push_back(apply);
            cancelled.lines.insert(cancelled.lines.end(), reach.begin(), reach.end());
            cancelled.lines.insert(cancelled.lines.end(), second.begin(), second.end());
            cancelled.lines.insert(cancelled.lines.end(), place.confirm.begin(), place.confirm.end());
            cancelled.lines.push_back(cancel);
            cancelled.ownEnd = true;
            const std::string shape = "applied then cancelled";
            for (const auto& [played, result] : runner.RunAnswering(document, document.text, cancelled, 0, "no")) {
                if (!played.answers.empty() && played.answers != " after no")
                    continue;
                if (!result.outcome.failure.empty()) {
                    notPlayed(shape + played.answers, played, result.outcome);
                    continue;
                }
                report.tried.insert(FindingKey(plan, where, name, shape + played.answers));
                std::string what = !result.outcome.saved ? "nothing saved"
                                   : result.outcome.text != changeAlone->second
                                       ? Differences(changeAlone->second, result.outcome.text)
                                       : std::string();
                if (result.outcome.returned != 1)
                    what += (what.empty() ? "" : "; ") + std::string("the entry point returned ") +
                            std::to_string(result.outcome.returned) + " after a run that saved";
                if (!what.empty())
                    finding(shape + played.answers, what, played);
            }
        }
        // A new run of what the change saved sets it back: the save is that
        // of the place confirmed without a change.
        if (candidate.change.setBack.empty() || (!place.confirm.empty() && place.confirm.front() == "close") ||
            HoldsNoValue(place, name) || MovesItsRow(place, name))
            continue;
        for (const auto& [answered, saved] : alone) {
            // A question answered no or cancel, or a notice, took the change
            // back.
            if (answered == " after no" || answered == " after cancel" || noticed.count(answered))
                continue;
            Play back{ReachAgain(place), 0, {}};
            back.lines.push_back(candidate.change.setBack);
            back.lines.insert(back.lines.end(), place.confirm.begin(), place.confirm.end());
            back.observe = std::numeric_limits<int>::max() / 2;
            for (const auto& [played, result] : runner.RunAnswering(document, saved, back)) {
                if (DiscardsOnAnswer(where, name, played.answers))
                    continue;
                const std::string shape = "new run and set back" + answered + played.answers;
                const std::string key = FindingKey(plan, where, name, shape);
                const std::string script =
                    aloneScripts[answered] + "\n# a new run of its save:\n" + Script(plan, played);
                std::string what;
                // A stored value no entry offers that the first run replaced
                // is no longer stored: the new run cannot offer it, and a set
                // back it cannot take is only not played.
                if (!result.outcome.failure.empty()) {
                    const auto [stopped, why] = Unplayable(played, result.outcome);
                    if (stopped.empty()) {
                        report.unplayed.push_back(place.key + " | " + name + " " + shape + ": " + document.name + ": " +
                                                  result.outcome.failure);
                        continue;
                    }
                    what = stopped + ": " + why;
                } else if (!result.outcome.saved) {
                    what = "nothing saved";
                } else if (result.outcome.text != base.text) {
                    what = NewRunDifferences(base.text, saved, result.outcome.text);
                }
                report.tried.insert(key);
                if (!what.empty())
                    report.Found(key, document.name + ": " + candidate.change.what + ": " + what, script);
            }
        }
    }

    if (runsBeforeReal != SIZE_MAX) {
        realRuns = runner.runs - runsBeforeReal;
        runner.runs = runsBeforeReal;
    }

    // The buttons that add, delete and move rows: a row added and deleted,
    // or moved down and up, is no change. Each place once, on the first
    // document that confirms it unchanged; a "+" that opens a dialog adds
    // through it, which the changes above play.
    std::set<std::string> buttonPlaces;
    size_t rowShapes = 0;
    for (size_t i = 0; i < sampled && runner.runs < budget; ++i) {
        for (size_t p = 0; p < walks[i].places.size() && runner.runs < budget; ++p) {
            const ExploredPlace& place = walks[i].places[p];
            if (!InShard(shard, place.key) || buttonPlaces.count(place.key))
                continue;
            const std::vector<RowButtons> rows = RowButtonsOf(place, walks[i].places);
            if (rows.empty())
                continue;
            const PlaceRun& base = confirmed(i, p);
            if (!base.ok)
                continue;
            buttonPlaces.insert(place.key);
            for (const RowButtons& buttons : rows) {
                for (const auto& [shape, lines] : buttons.shapes) {
                    Play play{place.lines, 0, {}};
                    play.lines.insert(play.lines.end(), lines.begin(), lines.end());
                    play.lines.insert(play.lines.end(), place.confirm.begin(), place.confirm.end());
                    play.observe = std::numeric_limits<int>::max() / 2;
                    // A delete that asks is confirmed.
                    for (const auto& [answered, played] : runner.RunAnswering(documents[i], documents[i].text, play)) {
                        if (!answered.answers.empty() && answered.answers != " after yes" &&
                            answered.answers != " after ok")
                            continue;
                        const std::string key = FindingKey(plan, place.key, buttons.list, shape);
                        const std::string stopped = Unplayable(answered, played.outcome).second;
                        if (!stopped.empty()) {
                            // OK refuses what the buttons gave back.
                            report.tried.insert(key);
                            report.Found(key, documents[i].name + ": " + stopped, Script(plan, answered));
                            continue;
                        }
                        if (!played.outcome.failure.empty()) {
                            report.unplayed.push_back(place.key + " | " + buttons.list + " " + shape + ": " +
                                                      documents[i].name + ": " + played.outcome.failure);
                            continue;
                        }
                        report.tried.insert(key);
                        ++rowShapes;
                        const std::string what = !played.outcome.saved ? "nothing saved"
                                                 : played.outcome.text != base.text
                                                     ? Differences(base.text, played.outcome.text)
                                                     : std::string();
                        if (!what.empty())
                            report.Found(key, documents[i].name + ": " + what, Script(plan, answered));
                    }
                }
            }
        }
    }

    // A check box or an edit that changed, besides its own, a member that
    // another control of its place changes alone: a single edit that
    // writes a member it does not own (a click on one box that writes
    // another box's operator). A choice resets the members of its values
    // by design, and a listed consequence is meant.
    for (const auto& [at, controls] : members) {
        for (const auto& [name, mine] : controls) {
            if ((mine.kind != ControlKind::CheckBox && mine.kind != ControlKind::Edit &&
                 mine.kind != ControlKind::MultiLineEdit) ||
                mine.paths.size() < 2 || HasMeantConsequence(std::string(plan.kind) + " | " + at.second + " | " + name))
                continue;
            std::vector<std::string> foreign;
            for (const auto& [other, theirs] : controls) {
                if (other != name && theirs.paths.size() == 1 && mine.paths.count(*theirs.paths.begin()))
                    foreign.push_back(MemberPath(*theirs.paths.begin()) + " as " + other + " changes it");
            }
            if (!foreign.empty())
                report.Found(FindingKey(plan, at.second, name, "changed once"),
                             documents[at.first].name + ": " + mine.what +
                                 ": another member of the object: " + FirstDifferences(foreign),
                             mine.script);
        }
    }

    // The findings against the list.
    std::vector<std::string> sections;
    for (const Shard& each : ShardsOf(Plans(), ""))
        sections.push_back(ShardName(each));
    CheckFindings(ShardName(shard), sections, report, plan.kind);
    if (const char* path = std::getenv("LOOMER_EXPLORE_REPORT")) {
        std::ofstream walked(std::string(path) + "-" + ShardName(shard) + "-places.txt");
        std::set<std::string> listedPlaces;
        for (size_t i = 0; i < documents.size(); ++i) {
            for (const ExploredPlace& place : walks[i].places) {
                if (!listedPlaces.insert(place.key).second)
                    continue;
                walked << place.key << "    (" << documents[i].name << ")\n";
                for (const ExploredControl& control : place.controls)
                    walked << "    " << control.name << " " << platform::testing::ControlKindName(control.kind)
                           << (control.enabled ? "" : " (greyed)") << " "
                           << platform::testing::ScriptValue(control.value) << "\n";
            }
        }
        for (size_t i = 0; i < documents.size(); ++i) {
            for (const std::string& note : walks[i].notes)
                walked << "note: " << documents[i].name << ": " << note << "\n";
        }
    }
    PrintShardSummary(ShardName(shard),
                      std::to_string(sampled - skipped.size()) + " documents, " + std::to_string(reached.size()) +
                          " dialogs, " + std::to_string(places) + " places, " + std::to_string(controls) +
                          " controls; " + std::to_string(report.tested) + " of " + std::to_string(byControl.size()) +
                          " controls tried in " + std::to_string(runner.runs) + " runs (and " +
                          std::to_string(realRuns) + " on documents with real values)",
                      report, began, walked);
    std::cout << "  " << rowShapes << " rows added and deleted or moved down and up\n";
    std::cout << "  selected again on another document, where the list holds one row: " << otherDocument
              << "; on none: " << oneRow << "\n";
    std::cout << "  dialogs reached:";
    for (int id : reached)
        std::cout << " " << id;
    std::cout << "\n";
    // The dialogs the designer opens that the walk did not reach, and why.
    std::vector<std::string> unexplained;
    std::vector<std::string> staleReasons;
    for (const NamedDialog& dialog : plan.dialogs) {
        const bool found = reached.count(dialog.id) > 0;
        if (!found)
            std::cout << "  not reached: " << dialog.id << " " << dialog.name << ": "
                      << (dialog.unreached ? dialog.unreached : "(no reason given)") << "\n";
        if (!found && !dialog.unreached)
            unexplained.push_back(std::to_string(dialog.id) + " " + dialog.name);
        if (found && dialog.unreached && !ExploreAll())
            staleReasons.push_back(std::to_string(dialog.id) + " " + dialog.name);
    }
    size_t placesNotReached = 0;
    for (const std::string& line : report.unplayed) {
        if (line.find(": not reached: ") != std::string::npos) {
            std::cout << "  place not reached: " << line << "\n";
            ++placesNotReached;
        }
    }
    std::cout << "  " << report.unplayed.size() - placesNotReached
              << " changes not played (a box at OK refused them, a dialog stayed open, ...; LOOMER_EXPLORE_REPORT "
                 "lists them)\n";
    EXPECT_TRUE(unexplained.empty()) << "dialogs the walk did not reach, with no reason given:\n"
                                     << designer_runs::Joined(unexplained, "\n");
    EXPECT_TRUE(staleReasons.empty()) << "dialogs said to be out of reach that the walk reached:\n"
                                      << designer_runs::Joined(staleReasons, "\n");
}

// A box the designer's own OK shows is answered as a dialog's box is: a
// warning after which the designer saves is played with its answer, and
// that save is judged; a check that keeps the designer open whatever the
// answer leaves the run refused by the designer.
TEST(ExplorerShapes, ABoxAtTheDesignersOkIsAnsweredWhereAnAnswerLetsItSave)
{
    const Plan& plan = *std::find_if(Plans().begin(), Plans().end(),
                                     [](const Plan& each) { return std::string(each.kind) == "module"; });
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-explorer-answers"), {}};
    const std::vector<Document> examples = Examples();
    struct Case {
        const char* document;
        std::vector<std::string> lines;
        const char* answers; // of the one run played
        const char* box;     // the last line of that run, or the box it stopped at
        const char* stopped; // Unplayable's shape
    };
    const Case cases[] = {
        // 启动工作流 with no workflow definition warns, then saves.
        {"qvm_orders",
         {"row 2179 btnSource", "click 5007", "dialog 2168", "check 2009 1", "click IDOK"},
         " after ok",
         "box 目前还未设置流程定义名称，请在门户中设置工作流！ ok",
         ""},
        // A relation kind with no relation of its kind is refused.
        {"qvm_order_overview",
         {"row 2179 btnDetail", "tab 2108:9500 0", "check 2108:2107:2019 1"},
         "",
         "从表关联关系不能为空。",
         "designer refuses"},
    };
    Runner runner{plan, host};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.document);
        const auto document = std::find_if(examples.begin(), examples.end(),
                                           [&](const Document& example) { return example.id == each.document; });
        ASSERT_NE(document, examples.end());
        const Play play{each.lines, std::numeric_limits<int>::max() / 2, {}};
        const auto runs = runner.RunAnswering(*document, document->text, play);
        ASSERT_EQ(runs.size(), 1u);
        const auto& [played, result] = runs.front();
        EXPECT_EQ(played.answers, each.answers);
        EXPECT_EQ(result.outcome.saved, std::string(each.stopped).empty()) << result.outcome.failure;
        if (std::string(each.stopped).empty()) {
            EXPECT_TRUE(played.ownEnd);
            EXPECT_EQ(played.lines.back(), each.box);
            EXPECT_EQ(result.outcome.failure, "");
        } else {
            EXPECT_EQ(result.outcome.stoppingBox, each.box);
            EXPECT_EQ(Unplayable(played, result.outcome).first, each.stopped);
        }
    }
}

// "selected again" chooses another row of the list that led to a place
// only where the walk saw that list hold one: a grid of one row besides its
// header, or a list of one entry, sends it to another document.
// A consequence a control is meant to have accepts only the members it
// writes, on the objects it belongs to: forbidding the delete page takes the
// delete operator, not the rights or the custom operators beside it; the
// query condition's field box moves the condition between the field shown
// and the field chosen, no other field.
TEST(ExplorerShapes, AMeantConsequenceAcceptsOnlyWhatItWritesOnItsOwnObject)
{
    const std::string forbid = "module | 2044 > click 5007 > 2168 | 2015";
    const std::string query = "metadata | 2000 > click 2296 > 2087 > click 2007 > 2093 | 2000";
    const std::string operators = " ov:Orvex/ov:Module/ov:Source/ov:SingleDbStatSource/ov:Operators/";
    const std::string document = "<ov:Orvex xmlns:ov=\"urn:x\"><ov:Table>"
                                 "<ov:Field><ov:FieldName>id</ov:FieldName><ov:DisplayName><ov:Content>编号"
                                 "</ov:Content></ov:DisplayName></ov:Field>"
                                 "<ov:Field><ov:FieldName>city</ov:FieldName><ov:DisplayName><ov:Content>所在城市"
                                 "</ov:Content></ov:DisplayName></ov:Field>"
                                 "<ov:Field><ov:FieldName>name</ov:FieldName><ov:DisplayName><ov:Content>名称"
                                 "</ov:Content></ov:DisplayName></ov:Field></ov:Table></ov:Orvex>";
    platform::testing::ExploredControl box;
    box.entries = {L"编号", L"所在城市", L"名称"};
    box.current = 0;
    const ConsequenceOf chosen = ConsequenceOf::Of(document, box, "select 2000 1");
    const std::string search = " ov:Orvex/ov:Table/ov:Field[FieldName=";
    const struct {
        const std::string& control;
        std::string difference;
        bool meant;
    } cases[] = {
        {forbid, "removed element" + operators + "ov:StandardOperators/ov:DeleteOperator = \"<ov:DeleteOperator/>\"",
         true},
        {forbid, "changed attribute" + operators + "ov:SimpleListOperators/@Operators \"Delete \" -> \"\"", true},
        {forbid, "removed element" + operators + "ov:StandardOperators/ov:Right/ov:SimpleListOperateRight = \"\"",
         false},
        {forbid, "removed element" + operators + "ov:StandardOperators/ov:Operator[Id=export] = \"\"", false},
        {query, "changed attribute" + search + "id]/ov:ListDetail/@Search \"true\" -> \"false\"", true},
        {query, "changed attribute" + search + "city]/ov:ListDetail/@Search \"false\" -> \"true\"", true},
        {query, "changed attribute" + search + "name]/ov:ListDetail/@Search \"true\" -> \"false\"", false},
        {query, "changed attribute" + search + "city]/ov:ListDetail/@Span \"false\" -> \"true\"", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(MeantConsequence(each.control, each.difference, chosen), each.meant) << each.difference;
}

TEST(ExplorerShapes, AnotherRowIsChosenOnlyWhereTheListShowsOne)
{
    struct Case {
        const char* line; // the line that chose the row
        ControlKind kind;
        long rows;      // a grid's, its header with them
        size_t entries; // a list's
        const char* chosen;
        bool shown;
    };
    const Case cases[] = {
        {"click 9179 1 2", ControlKind::Grid, 2, 0, "row 9179 2", false},
        {"click 9179 1 2", ControlKind::Grid, 3, 0, "row 9179 2", true},
        {"row 2299 0", ControlKind::ListView, 0, 1, "row 2299 1", false},
        {"row 2299 1", ControlKind::ListView, 0, 2, "row 2299 0", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        ExploredPlace list;
        list.lines = {"row 2179 btnAction", "click 2169:2059:2212"};
        ExploredControl control;
        control.name = each.line[0] == 'c' ? "9179" : "2299";
        control.kind = each.kind;
        control.rows = each.rows;
        control.entries.assign(each.entries, L"a row");
        list.controls = {control};
        ExploredPlace place;
        place.lines = list.lines;
        place.lines.push_back(each.line);
        place.lines.push_back("dialog 2068");
        EXPECT_EQ(SelectedAgain(place), (std::vector<std::string>{"row 2179 btnAction", "click 2169:2059:2212",
                                                                  each.chosen, each.line, "dialog 2068"}));
        EXPECT_EQ(ShowsOtherRow({list, place}, place), each.shown);
    }
}

// A findings entry names a difference whole: two outcomes that differ
// only after their first few hundred bytes are two differences; only the
// time stamp of a button added now is masked, a boundary number is not.
TEST(ExplorerShapes, AFindingsEntryNamesTheWholeDifferenceAndMasksOnlyTimeStamps)
{
    const std::string head = "changed attribute m/ov:Op[Id=a]/@Text \"" + std::string(400, 'x') + "\" -> ";
    EXPECT_NE(FindingLine(head + "\"y\""), FindingLine(head + "\"z\""));
    EXPECT_EQ(FindingLine(head + "\"y\"\nmore"), head + "\"y\" more");
    const struct {
        const char* what;
        const char* line;
    } cases[] = {
        {"@Id \"export\" -> \"user_operator_2026_12_17080823123\"", "@Id \"export\" -> \"user_operator#\""},
        {"@Order \"2147483647\" -> \"10\"", "@Order \"2147483647\" -> \"10\""},
        {"@Max \"4294967295\" -> \"2147483647\"", "@Max \"4294967295\" -> \"2147483647\""},
        {"a_1_2 and user_operator_2026_12_17080823123_b", "a_1_2 and user_operator#b"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FindingLine(each.what), each.line) << each.what;
    EXPECT_NE(MaskStamps("W=\"2147483647\""), MaskStamps("W=\"4294967295\""));
}

TEST(ExplorerShapes, TheWholeExplorationAcceptsOnlyADifferenceOfANamedShape)
{
    // The same behaviour on another document, row, entry or value has one
    // shape; another box, another attribute or another kind of change has
    // another.
    const struct {
        const char* named;
        const char* found;
        bool same;
    } cases[] = {
        {"qvd_a.xml: entry 6 文件类型: reopened after ok: 删除值不允许为空！ ok, then line 13: click 2120: Dialog 2017 "
         "has no control 2120.",
         "qvd_b_rich110.xml: entry 2 客户: reopened after ok: 删除值不允许为空！ ok, then line 21: click 2120: Dialog "
         "2017 has no control 2120. (and qvd_c.xml: entry 1 订单号)",
         true},
        {"qvd_a.xml: row 1 deleted: saved: changed attribute "
         "ov:Orvex/ov:Table/ov:Field[FieldName=id]/ov:Control/@Order "
         "\"15\" -> \"20\"",
         "qvd_b.xml: row 3 deleted: saved: changed attribute "
         "ov:Orvex/ov:Table/ov:Field[FieldName=city]/ov:Control/@Order "
         "\"4294967295\" -> \"10\"",
         true},
        {"qvd_a.xml: entry 1 对话框: changed attribute ov:Orvex/ov:Table/ov:Field[FieldName=name]/ov:X/@Mode "
         "\"Dialog\" -> "
         "\"Normal\"",
         "qvd_a.xml: entry 1 对话框: changed attribute ov:Orvex/ov:Table/ov:Field[FieldName=name]/ov:X/@Width \"1\" -> "
         "\"2\"",
         false},
        {"qvd_a.xml: entry 0 x: reopened after ok: 删除值不允许为空！ ok",
         "qvd_a.xml: entry 0 x: reopened after ok: 窗口宽度不能超过2000！ ok", false},
        {"qvd_a.xml: typed: changed attribute ov:Orvex/ov:Table/@NameField \"name\" -> \"\"",
         "qvd_a.xml: typed: removed attribute ov:Orvex/ov:Table/@NameField = \"name\"", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(DifferenceShape(each.named) == DifferenceShape(each.found), each.same) << each.found;
}

// A rewrite of the findings list keeps what the entries say. In the whole
// exploration: what an entry names and its decision stay, a difference of
// a new shape is added once as the whole exploration's and one of a named
// shape is not, an entry only it finds keeps its mark, one that moves here
// from a sibling shard's section brings its decision, mark and named
// differences, and a new entry is marked undecided. A run without it keeps
// an entry it did not try and one only the whole exploration finds.
TEST(ExplorerShapes, ARewriteOfTheFindingsKeepsWhatTheEntriesSay)
{
    const std::string list = R"(# the findings

## module_1

module | A | 1 | changed once
    decided: meant A
    a.xml: x: changed attribute ov:M/@W "1" -> "2"
module | B | 1 | reopened
    decided: meant B
    only with LOOMER_EXPLORE_ALL
    b.xml: y: changed attribute ov:M/@H "1" -> "2"
module | C | 1 | set back
    decided: meant C
    c.xml: z: nothing saved

## module_2

module | D | 1 | set back
    decided: meant D
    only with LOOMER_EXPLORE_ALL
    d.xml: z: changed attribute ov:M/@Z "1" -> "2"
    in the whole exploration: d_rich1.xml: z: removed attribute ov:M/@Z = "1"
module | F | 1 | set back
    decided: meant F
    f.xml: z: nothing saved
)";
    const std::string a = "a.xml: x: changed attribute ov:M/@W \"1\" -> \"2\"";
    const std::string b = "b.xml: y: changed attribute ov:M/@H \"1\" -> \"2\"";
    const std::string d = "d.xml: z: changed attribute ov:M/@Z \"1\" -> \"2\"";
    const std::string e = "e.xml: z: nothing saved";
    const struct {
        bool all;
        std::set<std::string> tried;
        std::map<std::string, std::string> found;
        std::map<std::string, std::set<std::string>> named;
        std::string rewritten;
    } cases[] = {
        {true,
         {"module | A | 1 | changed once", "module | B | 1 | reopened", "module | D | 1 | set back",
          "module | E | 1 | changed once"},
         {{"module | A | 1 | changed once", a},
          {"module | B | 1 | reopened", b},
          {"module | D | 1 | set back", d},
          {"module | E | 1 | changed once", e}},
         {{"module | A | 1 | changed once",
           {a, "a_rich2.xml: x: changed attribute ov:M/@W \"7\" -> \"8\"",
            "a_rich2.xml: x: removed attribute ov:M/@W = \"7\"", "a_rich3.xml: x: removed attribute ov:M/@W = \"9\""}},
          {"module | D | 1 | set back", {d, "d_rich2.xml: z: removed attribute ov:M/@Z = \"2\""}}},
         R"(# the findings

## module_1

module | A | 1 | changed once
    decided: meant A
    a.xml: x: changed attribute ov:M/@W "1" -> "2"
    in the whole exploration: a_rich2.xml: x: removed attribute ov:M/@W = "7"
module | B | 1 | reopened
    decided: meant B
    only with LOOMER_EXPLORE_ALL
    b.xml: y: changed attribute ov:M/@H "1" -> "2"
module | C | 1 | set back
    decided: meant C
    c.xml: z: nothing saved
module | D | 1 | set back
    decided: meant D
    only with LOOMER_EXPLORE_ALL
    d.xml: z: changed attribute ov:M/@Z "1" -> "2"
    in the whole exploration: d_rich1.xml: z: removed attribute ov:M/@Z = "1"
module | E | 1 | changed once
    undecided: found by a rewrite; say why its control's behaviour is meant, or mend it
    e.xml: z: nothing saved

## module_2

module | F | 1 | set back
    decided: meant F
    f.xml: z: nothing saved
)"},
        {false,
         {"module | A | 1 | changed once", "module | B | 1 | reopened"},
         {{"module | A | 1 | changed once", a}},
         {{"module | A | 1 | changed once", {a}}},
         list},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.all ? "the whole exploration" : "a run without it");
        EXPECT_EQ(RewrittenFindings(list, "module_1", {"module_1", "module_2"}, each.found, &each.tried, &each.named,
                                    "module", each.all),
                  each.rewritten);
    }
}

INSTANTIATE_TEST_SUITE_P(Designers, Explorer, testing::ValuesIn(ShardsOf(Plans(), "")), ShardTestName());

} // namespace

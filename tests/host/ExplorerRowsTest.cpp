// The rows of every list of objects, as a new user handles them. For each
// designer the explorer (platform/testing/Explorer.h) walks the designer on
// the sample of its documents (ExplorerShared.h); then, for each list or
// grid with two rows or more at a place it reached, each from a fresh
// opening of the document:
//
//   row deleted  a row chosen and "-" pressed, then OK at every level: each
//                other row, chosen in turn, shows what it showed before, the
//                list shows its other rows as before, and the save differs
//                from the save of the place confirmed unchanged only by
//                what it removed;
//   row deleted, reopened
//                the save opened again and the place reached: each row shows
//                what it showed at OK;
//   arrow key    a row chosen with the arrow keys (the one above or below
//                chosen first) shows what a click on it shows;
//   arrow key then -, arrow key then edit
//                "-", or a change of the first control of the list's page
//                that takes one, acts on the row the arrow keys chose: the
//                save is that of the same row clicked;
//   deleted and added back
//                a grid's last row deleted, "+" pressed and the row's cells
//                typed, chosen and ticked as they showed: the save is that
//                of the place confirmed unchanged (a grid with cell buttons,
//                whose rows hold more than their cells, is left out);
//   cell button confirmed unchanged
//                a grid's cell button pressed on each row (the walk presses
//                the first row's), the dialog it opens confirmed without a
//                change: the save is that of the place confirmed unchanged.
//
// The deleted row is a fixed choice of each list (every row with
// LOOMER_EXPLORE_ALL=1), each list on the first document that shows it with
// two rows (every document of a larger sample with LOOMER_EXPLORE_ALL=1).
// The faults found are listed in ExplorerFindings.txt, in the sections
// "rows_KIND", as ExplorerTest.cpp lists its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/Utf.h"
#include "platform/testing/ModalDriver.h"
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
using platform::testing::GridCell;
using platform::testing::ShownControl;

namespace {

struct RowsPlan {
    const char* kind; // the label of its rich documents
    host::DesignerKind designer;
    // Lists and kind boxes whose entries lead to other dialogs.
    std::vector<ExploreOptions::Choice> choices;
    int shards;
};

// clang-format off
const std::vector<RowsPlan>& Plans()
{
    static const std::vector<RowsPlan> plans = {
        {"metadata", host::DesignerKind::TableMetadata,
         {{2000, "2299"}, {2005, "2029"}, {2159, "2029"}, {2023, "2075"}, {2054, "2119"}, {2054, "2115"}}, 1},
        {"codetable", host::DesignerKind::CodeTable, {}, 1},
        {"easysearch", host::DesignerKind::EasySearch, {}, 1},
        {"module", host::DesignerKind::Module,
         {{2044, "7170:2136:2236"}, {2112, "2000"}, {2112, "2113:2009"}, {2068, "2001"}}, 1},
        {"wfcreator", host::DesignerKind::WfCreator, {}, 1},
        {"wfcontent", host::DesignerKind::WfContent, {{2144, "2005"}}, 1},
        {"wfprocess", host::DesignerKind::WfProcess, {}, 1},
    };
    return plans;
}
// clang-format on

struct Shard {
    const RowsPlan* plan = nullptr;
    int index = 0;
};

std::string ShardName(const Shard& shard)
{
    return std::string("rows_") + shard.plan->kind +
           (shard.plan->shards == 1 ? std::string() : "_" + std::to_string(shard.index + 1));
}

std::vector<Shard> Shards()
{
    std::vector<Shard> shards;
    for (const RowsPlan& plan : Plans()) {
        for (int index = 0; index < plan.shards; ++index)
            shards.push_back({&plan, index});
    }
    return shards;
}

std::string Script(const RowsPlan& plan, const std::vector<std::string>& lines)
{
    const auto [dialog, ok] = DesignerDialog(plan.designer);
    return "dialog " + std::to_string(dialog) + "\n" + Joined(lines, "\n") + (lines.empty() ? "" : "\n") + "click " +
           std::to_string(ok);
}

// Whether a save is another save less some of its lines (the writer puts
// an element a line, so a row's own members taken out leave the other
// lines as they were, in order); else the first line kept that was not.
std::string NotOnlyTakenOut(const std::string& before, const std::string& after)
{
    std::istringstream was(before);
    std::istringstream now(after);
    std::string line;
    std::string kept;
    while (std::getline(now, kept)) {
        bool found = false;
        while (!found && std::getline(was, line))
            found = line == kept;
        if (!found)
            return kept.substr(kept.find_first_not_of(" \t") == std::string::npos ? 0 : kept.find_first_not_of(" \t"));
    }
    return {};
}

// The examples of the workflow designers hold one row in each of their
// tables: each is given a document of its own with more rows (keys,
// default values, variables, tables), so that deleting one leaves others
// and the arrow keys have rows to move between. Empty for other kinds.
std::string WithMoreRows(const Document& example)
{
    // After the `nth` occurrence of `after`, `added`.
    const auto insert = [](std::string& text, const std::string& after, int nth, const std::string& added) {
        size_t at = std::string::npos;
        for (int i = 0; i <= nth; ++i) {
            at = text.find(after, at == std::string::npos ? 0 : at + 1);
            if (at == std::string::npos)
                return false;
        }
        text.insert(at + after.size(), added);
        return true;
    };
    const std::string variables =
        "<ov:ActivitiVariable Name=\"deputy\"><ov:Value NeedParse=\"false\" SQLInject=\"true\">clerk</ov:Value>"
        "</ov:ActivitiVariable><ov:ActivitiVariable Name=\"level\"><ov:Value NeedParse=\"true\" "
        "SQLInject=\"true\">${amount}</ov:Value></ov:ActivitiVariable>";
    std::string text = example.text;
    bool ok = true;
    if (example.id.rfind("qvwc_", 0) == 0) {
        ok = insert(text, "ParamName=\"order_no\"></ov:Key>", 0,
                    "<ov:Key NickName=\"customer_id\" ParamName=\"customer_id\"></ov:Key>") &&
             insert(text, "ParamName=\"order_no\"></ov:Key>", 1,
                    "<ov:Key NickName=\"line_no\" ParamName=\"customer_id\"></ov:Key>") &&
             insert(text, "</ov:ActivitiVariable>", 0, variables);
    } else if (example.id.rfind("qvwe_", 0) == 0) {
        ok = insert(text, "</ov:Key>", 0,
                    "<ov:Key NickName=\"customer_id\"><ov:Value NeedParse=\"true\" "
                    "SQLInject=\"true\">${customer_id}</ov:Value></ov:Key>") &&
             insert(text, "</ov:DefaultValue>", 0,
                    "<ov:DefaultValue NeedParse=\"false\" SQLInject=\"true\" NickName=\"paid\">0</ov:DefaultValue>") &&
             insert(text, "</ov:ActivitiVariable>", 0, variables);
    } else if (example.id.rfind("qvwr_", 0) == 0) {
        ok = insert(text, "</ov:Table>", 1,
                    "<ov:Table ListStyle=\"Normal\" Action=\"List\"><ov:SingleKnXmlMetaData "
                    "FileName=\"qvd_customers\"></ov:SingleKnXmlMetaData></ov:Table>");
    } else {
        return {};
    }
    return ok ? text : std::string();
}

// ---- Runs

// A run of lines after the designer's "dialog" line, with what the
// innermost dialog shows after each line whose index is in `observe`.
struct RowsRun {
    Outcome outcome;
    std::map<size_t, std::vector<ShownControl>> shown; // by index into the lines asked for
    std::vector<std::string> lines;                    // the lines played, boxes answered among them
};

struct Runner {
    const RowsPlan& plan;
    const HostRun& host;
    size_t runs = 0;

    // Plays the lines; a box that one of them shows is answered as one who
    // meant the line answers it (yes, else OK), and the lines played again
    // with the answer.
    RowsRun Run(const Document& document, const std::string& text, std::vector<std::string> lines,
                const std::set<size_t>& observe = {})
    {
        RowsRun run;
        // The index of each line to look after as played now (boxes
        // answered before it), and as asked for.
        std::map<size_t, size_t> looked;
        for (size_t index : observe)
            looked[index] = index;
        for (int boxes = 0;; ++boxes) {
            ++runs;
            run.shown.clear();
            std::map<int, size_t> byLine; // the script line before which to look, and what it shows after
            for (const auto& [now, asked] : looked) {
                // A box line answers a box of the line before it: the look
                // comes after both.
                size_t next = now + 1;
                while (next < lines.size() && lines[next].rfind("box ", 0) == 0)
                    ++next;
                byLine[static_cast<int>(next) + 2] = asked;
            }
            run.outcome = OpenAndRunScript(
                plan.designer, text, host, document.id, Joined(lines, "\n"),
                [&](const platform::testing::ScriptAction& next, platform::testing::DialogDriver& dialog) {
                    const auto at = byLine.find(next.line);
                    if (at != byLine.end())
                        run.shown[at->second] = platform::testing::WhatTheDialogShows(dialog.Dialog());
                });
            run.lines = lines;
            const int after = run.outcome.stoppingBoxAfter;
            if (run.outcome.stoppingBox.empty() || after < 2 || static_cast<size_t>(after - 2) >= lines.size() ||
                boxes == 3)
                return run;
            const unsigned buttons = run.outcome.stoppingBoxButtons;
            const char* answer = buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? "yes" : "ok";
            const size_t at = static_cast<size_t>(after - 1);
            lines.insert(lines.begin() + static_cast<long>(at),
                         "box " + platform::testing::ScriptValue(Utf8ToWideText(run.outcome.stoppingBox)) + " " +
                             answer);
            std::map<size_t, size_t> moved;
            for (const auto& [now, asked] : looked)
                moved[now >= at ? now + 1 : now] = asked;
            looked = moved;
        }
    }
};

// Where the run stopped short: the box or the failure, else empty.
std::string Stopped(const Outcome& outcome)
{
    if (!outcome.stoppingBox.empty())
        return "\"" + outcome.stoppingBox + "\" at " + outcome.failure.substr(0, outcome.failure.find(": "));
    if (!outcome.failure.empty())
        return outcome.failure;
    return outcome.saved ? std::string() : "nothing saved";
}

std::string PageOf(const std::string& name)
{
    const size_t cut = name.rfind(':');
    return cut == std::string::npos ? std::string() : name.substr(0, cut);
}

std::string ControlOfLine(const std::string& line)
{
    const size_t start = line.find(' ') + 1;
    return line.substr(start, line.find(' ', start) - start);
}

// The lines that confirm the place's dialogs, with the focus moved onto the
// innermost OK first, as the mouse does before the click (edits check what
// was typed when they lose it).
std::vector<std::string> Confirm(const RowsPlan& plan, const ExploredPlace& place)
{
    const std::string ok =
        place.confirm.empty() ? "click " + std::to_string(DesignerDialog(plan.designer).second) : place.confirm.front();
    std::vector<std::string> lines;
    if (ok.rfind("click ", 0) == 0)
        lines.push_back("focus " + ok.substr(6));
    lines.insert(lines.end(), place.confirm.begin(), place.confirm.end());
    return lines;
}

// ---- The lists of a place

bool IsList(const ExploredControl& control)
{
    return control.kind == ControlKind::ListView || control.kind == ControlKind::ListBox ||
           control.kind == ControlKind::Grid || control.kind == ControlKind::CheckListBox;
}

// How many rows a list shows, and the line that chooses one (a list's rows
// count from 0, a grid's from 1).
size_t RowCount(const ExploredControl& list)
{
    return list.kind == ControlKind::Grid ? static_cast<size_t>(std::max(0L, list.rows - 1)) : list.entries.size();
}

std::string RowLine(const ExploredControl& list, size_t row)
{
    return "row " + list.name + " " + std::to_string(list.kind == ControlKind::Grid ? row + 1 : row);
}

// The rows a list shows in a view of the dialog, without the mark of the
// chosen one.
std::vector<std::wstring> ShownRows(const std::vector<ShownControl>& shown, const ExploredControl& list)
{
    std::vector<std::wstring> rows;
    for (const ShownControl& control : shown) {
        if (control.name != list.name)
            continue;
        std::wistringstream lines(control.value);
        for (std::wstring line; std::getline(lines, line);) {
            const bool marked = list.kind == ControlKind::ListBox || list.kind == ControlKind::CheckListBox;
            // A grid's first column may number its rows.
            const std::wstring number = std::to_wstring(rows.size() + 1) + L"\t";
            if (list.kind == ControlKind::Grid && line.rfind(number, 0) == 0)
                line = line.substr(number.size());
            rows.push_back(marked && line.size() >= 2 ? line.substr(2) : line);
        }
    }
    return rows;
}

std::vector<ShownControl> Without(std::vector<ShownControl> shown, const std::string& name)
{
    shown.erase(std::remove_if(shown.begin(), shown.end(), [&](const ShownControl& each) { return each.name == name; }),
                shown.end());
    return shown;
}

// A list at a place, with the buttons of its page and a change of the
// first control on its page that edits the row chosen.
struct Target {
    size_t document = 0;
    size_t place = 0;
    ExploredControl list;
    // The "-" buttons of its page ("click 2001:2010"): the one that deletes
    // a row of this list is found by trying them in turn.
    std::vector<std::string> removes;
    std::vector<std::string> edit;              // the lines of a change, or empty
    std::string editWhat;                       // what the change is
    std::vector<std::pair<long, long>> buttons; // the grid's cell buttons on its first row: (row, column)
    std::vector<std::string> adds;              // the "+" buttons of its page
};

std::vector<Target> TargetsOf(size_t document, size_t index, const ExploredPlace& place)
{
    std::vector<Target> targets;
    for (const ExploredControl& list : place.controls) {
        if (!IsList(list) || !list.enabled || RowCount(list) < 1)
            continue;
        // A place reached by choosing a row of this list is the list's own
        // place reached again.
        if (std::any_of(place.lines.begin(), place.lines.end(),
                        [&](const std::string& line) { return ControlOfLine(line) == list.name; }))
            continue;
        Target target{document, index, list, {}, {}, {}, {}, {}};
        for (const ExploredControl& control : place.controls) {
            if (PageOf(control.name) != PageOf(list.name) || control.name == list.name)
                continue;
            if (control.kind == ControlKind::Button && control.text == L"-")
                target.removes.push_back("click " + control.name);
            if (control.kind == ControlKind::Button && control.text == L"+")
                target.adds.push_back("click " + control.name);
            if (target.edit.empty() && control.kind != ControlKind::Button && !IsList(control)) {
                for (const ControlChange& change : ChangesOf(control)) {
                    if (change.navigation)
                        continue;
                    std::istringstream lines(change.change);
                    for (std::string line; std::getline(lines, line);)
                        target.edit.push_back(line);
                    target.editWhat = control.name + " " + change.what;
                    break;
                }
            }
        }
        for (const GridCell& cell : list.cells) {
            if (cell.kind == GridCell::Button && cell.row == 1)
                target.buttons.push_back({cell.row, cell.column});
        }
        targets.push_back(std::move(target));
    }
    return targets;
}

// Where a control is named: a dialog's own control is the same at every
// place of the dialog, a page's control belongs to the place that shows it.
std::string ListKey(const ExploredPlace& place, const ExploredControl& list)
{
    return (list.name.find(':') == std::string::npos ? place.dialogKey : place.key) + " | " + list.name;
}

struct Report {
    std::map<std::string, std::string> found;   // finding key → what changes
    std::map<std::string, std::string> scripts; // finding key → the script that shows it
    std::set<std::string> tried;
    std::vector<std::string> unplayed;

    void Tried(const std::string& key) { tried.insert(key); }
    void Found(const std::string& key, const std::string& what, const std::string& script)
    {
        tried.insert(key);
        found.emplace(key, what);
        scripts.emplace(key, script);
    }
};

class ExplorerRows : public testing::TestWithParam<Shard> {};

TEST_P(ExplorerRows, EveryRowDeletedChosenByKeysAndOpened)
{
    const Shard& shard = GetParam();
    const RowsPlan& plan = *shard.plan;
    std::vector<Document> documents = Sample(plan.kind, 3);
    for (size_t i = 0, examples = documents.size(); i < examples; ++i) {
        const std::string more = documents[i].rich.empty() ? WithMoreRows(documents[i]) : std::string();
        if (!more.empty())
            documents.push_back({documents[i].id + "_rows.xml", documents[i].id, more, plan.kind, {}});
    }
    ASSERT_FALSE(documents.empty());
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-explorer-" + ShardName(shard)), {}};
    for (const Document& document : documents) {
        if (!document.rich.empty())
            std::ofstream(host.repository + "/" + document.name, std::ios::binary) << document.text;
    }
    ExploreOptions options;
    options.choices = plan.choices;

    const auto began = std::chrono::steady_clock::now();
    std::vector<Exploration> walks(documents.size());
    for (size_t i = 0; i < documents.size(); ++i) {
        const Outcome untouched = OpenAndPressOk(plan.designer, documents[i].text, host, documents[i].id);
        if (untouched.saved && !untouched.codeView && untouched.boxes.empty())
            walks[i] = ExploreDesigner(plan.designer, documents[i].text, host, documents[i].id, options);
    }
    const auto walked = std::chrono::steady_clock::now();

    // Each list once, on the first document that shows it with the most
    // rows (on each with LOOMER_EXPLORE_ALL).
    std::vector<Target> targets;
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < documents.size(); ++i) {
        for (size_t p = 0; p < walks[i].places.size(); ++p) {
            const ExploredPlace& place = walks[i].places[p];
            for (Target& target : TargetsOf(i, p, place)) {
                const std::string key = ListKey(place, target.list);
                if (Hash(key) % static_cast<uint32_t>(plan.shards) != static_cast<uint32_t>(shard.index))
                    continue;
                const auto found = seen.find(key);
                if (found == seen.end() || ExploreAll()) {
                    seen[key] = targets.size();
                    targets.push_back(std::move(target));
                } else if (RowCount(target.list) > RowCount(targets[found->second].list)) {
                    targets[found->second] = std::move(target);
                }
            }
        }
    }

    Runner runner{plan, host};
    Report report;
    std::map<std::pair<size_t, size_t>, RowsRun> bases;
    const auto base = [&](size_t document, size_t index) -> const RowsRun& {
        const auto found = bases.find({document, index});
        if (found != bases.end())
            return found->second;
        const ExploredPlace& place = walks[document].places[index];
        std::vector<std::string> lines = place.lines;
        lines.insert(lines.end(), place.confirm.begin(), place.confirm.end());
        return bases
            .emplace(std::make_pair(document, index), runner.Run(documents[document], documents[document].text, lines))
            .first->second;
    };
    size_t rowsChecked = 0;
    size_t buttonRows = 0;
    size_t addedBack = 0;
    for (const Target& target : targets) {
        const Document& document = documents[target.document];
        const ExploredPlace& place = walks[target.document].places[target.place];
        const ExploredControl& list = target.list;
        const std::string where = ListKey(place, list);
        const auto key = [&](const std::string& shape) {
            return std::string(plan.kind) + " | " + where + " | " + shape;
        };
        const RowsRun& confirmed = base(target.document, target.place);
        if (!Stopped(confirmed.outcome).empty()) {
            report.unplayed.push_back(where + ": " + document.name +
                                      ": not confirmed as it opened: " + Stopped(confirmed.outcome));
            continue;
        }
        const std::vector<std::string> confirm = Confirm(plan, place);
        const size_t count = RowCount(list);
        std::string remove; // this list's "-"
        std::vector<size_t> deleted;
        for (size_t row = 0; row < count; ++row) {
            if (ExploreAll() || row == Hash(where) % count)
                deleted.push_back(row);
        }

        // Each row clicked in turn, then the row to delete reached with an
        // arrow key from its neighbour.
        std::vector<std::string> lines = place.lines;
        std::set<size_t> observe;
        for (size_t row = 0; row < count; ++row) {
            lines.push_back(RowLine(list, row));
            observe.insert(lines.size() - 1);
        }
        std::map<size_t, size_t> byKey; // the row reached by key → the index of its view
        for (size_t row : deleted) {
            if (count < 2)
                break;
            const bool down = row > 0;
            lines.push_back(RowLine(list, down ? row - 1 : row + 1));
            lines.push_back("key " + list.name + (down ? " down" : " up"));
            observe.insert(lines.size() - 1);
            byKey[row] = lines.size() - 1;
        }
        const RowsRun views = runner.Run(document, document.text, lines, observe);
        if (views.shown.size() != observe.size()) {
            report.unplayed.push_back(where + ": " + document.name + ": rows not reached: " + Stopped(views.outcome));
            continue;
        }
        std::vector<std::vector<ShownControl>> rowViews;
        for (size_t index : observe) {
            if (rowViews.size() < count)
                rowViews.push_back(views.shown.at(index));
        }
        for (const auto& [row, index] : byKey) {
            const std::vector<std::string> differences =
                platform::testing::ShownDifferences(rowViews[row], views.shown.at(index));
            report.Tried(key("arrow key"));
            if (!differences.empty())
                report.Found(key("arrow key"),
                             document.name + ": row " + std::to_string(row) + ": " + Joined(differences, "; "),
                             Script(plan, views.lines));
        }

        for (size_t row : deleted) {
            const bool down = row > 0;
            const std::vector<std::string> byArrow = {RowLine(list, down ? row - 1 : row + 1),
                                                      "key " + list.name + (down ? " down" : " up")};
            // An edit of the row chosen by click and by key.
            if (!target.edit.empty() && count >= 2) {
                std::vector<std::string> clicked = place.lines;
                clicked.push_back(RowLine(list, row));
                clicked.insert(clicked.end(), target.edit.begin(), target.edit.end());
                clicked.insert(clicked.end(), confirm.begin(), confirm.end());
                std::vector<std::string> keyed = place.lines;
                keyed.insert(keyed.end(), byArrow.begin(), byArrow.end());
                keyed.insert(keyed.end(), target.edit.begin(), target.edit.end());
                keyed.insert(keyed.end(), confirm.begin(), confirm.end());
                const RowsRun byClick = runner.Run(document, document.text, clicked);
                const RowsRun byKeys = runner.Run(document, document.text, keyed);
                if (Stopped(byClick.outcome).empty() && Stopped(byKeys.outcome).empty()) {
                    report.Tried(key("arrow key then edit"));
                    if (byClick.outcome.text != byKeys.outcome.text)
                        report.Found(key("arrow key then edit"),
                                     document.name + ": row " + std::to_string(row) + ": " + target.editWhat + ": " +
                                         Differences(byClick.outcome.text, byKeys.outcome.text),
                                     Script(plan, byKeys.lines));
                } else {
                    report.unplayed.push_back(where + " arrow key then edit: " + document.name + ": " +
                                              Stopped(byClick.outcome) + " / " + Stopped(byKeys.outcome));
                }
            }
            if (target.removes.empty())
                continue;
            remove.clear();
            // The row deleted, each other row looked at, OK; by each "-" of
            // the page in turn until one takes a row out of this list.
            RowsRun removed;
            std::set<size_t> after;
            for (const std::string& each : target.removes) {
                std::vector<std::string> deleting = place.lines;
                deleting.push_back(RowLine(list, row));
                deleting.push_back(each);
                after = {deleting.size() - 1};
                for (size_t other = 0; other + 1 < count; ++other) {
                    deleting.push_back(RowLine(list, other));
                    after.insert(deleting.size() - 1);
                }
                deleting.insert(deleting.end(), confirm.begin(), confirm.end());
                removed = runner.Run(document, document.text, deleting, after);
                // This list's "-" leaves it with a row less, and not greyed.
                const auto atDelete = removed.shown.find(*after.begin());
                const std::vector<std::wstring> left =
                    atDelete == removed.shown.end() ? std::vector<std::wstring>() : ShownRows(atDelete->second, list);
                if (left.size() + 1 == count &&
                    (left.empty() || left.back().find(L" (greyed)") == std::wstring::npos)) {
                    remove = each;
                    break;
                }
            }
            if (remove.empty()) {
                const auto atDelete = removed.shown.find(*after.begin());
                report.unplayed.push_back(where + " row deleted: " + document.name + ": no \"-\" deletes row " +
                                          std::to_string(row) + ": " + Stopped(removed.outcome) + " " +
                                          (atDelete == removed.shown.end()
                                               ? std::string("not looked at")
                                               : std::to_string(ShownRows(atDelete->second, list).size())) +
                                          " " + Joined(removed.lines, " / "));
                continue;
            }
            after.erase(after.begin());
            removed.shown.erase(removed.shown.begin());
            if (!Stopped(removed.outcome).empty() || removed.shown.size() != after.size()) {
                const bool refused = !removed.outcome.stoppingBox.empty();
                if (refused)
                    report.Found(key("row deleted"),
                                 document.name + ": row " + std::to_string(row) + ": " + Stopped(removed.outcome),
                                 Script(plan, removed.lines));
                else
                    report.unplayed.push_back(where + " row deleted: " + document.name + ": " +
                                              Stopped(removed.outcome) + ": " + Joined(removed.lines, " / "));
                continue;
            }
            ++rowsChecked;
            std::vector<std::string> what;
            std::vector<std::vector<ShownControl>> afterViews;
            for (size_t index : after)
                afterViews.push_back(removed.shown.at(index));
            for (size_t other = 0; other + 1 < count; ++other) {
                const size_t was = other < row ? other : other + 1;
                const std::vector<std::string> differences = platform::testing::ShownDifferences(
                    Without(rowViews[was], list.name), Without(afterViews[other], list.name));
                if (!differences.empty())
                    what.push_back("row " + std::to_string(was) + ": " + Joined(differences, "; "));
            }
            std::vector<std::wstring> rows = ShownRows(rowViews[row], list);
            if (row < rows.size())
                rows.erase(rows.begin() + static_cast<long>(row));
            if (!afterViews.empty() && ShownRows(afterViews.front(), list) != rows)
                what.push_back(list.name + ": the other rows are not shown as before");
            const std::string more = NotOnlyTakenOut(confirmed.outcome.text, removed.outcome.text);
            if (!more.empty())
                what.push_back("saved: not only taken out: " + more + ": " +
                               Differences(confirmed.outcome.text, removed.outcome.text));
            if (confirmed.outcome.text == removed.outcome.text)
                what.push_back("saved: nothing removed");
            if (!what.empty())
                report.Found(key("row deleted"),
                             document.name + ": row " + std::to_string(row) + " deleted: " + Joined(what, "; "),
                             Script(plan, removed.lines));
            else
                report.Tried(key("row deleted"));

            // The save opened again: each row shows what it showed at OK.
            if (removed.outcome.text != confirmed.outcome.text) {
                std::vector<std::string> again = ReachAgain(place);
                std::set<size_t> looked;
                for (size_t other = 0; other + 1 < count; ++other) {
                    again.push_back(RowLine(list, other));
                    looked.insert(again.size() - 1);
                }
                const RowsRun reopened = runner.Run(document, removed.outcome.text, again, looked);
                if (reopened.shown.size() == looked.size()) {
                    std::vector<std::string> changed;
                    size_t other = 0;
                    for (size_t index : looked) {
                        const std::vector<std::string> differences =
                            platform::testing::ShownDifferences(afterViews[other], reopened.shown.at(index));
                        if (!differences.empty())
                            changed.push_back("row " + std::to_string(other) + ": " + Joined(differences, "; "));
                        ++other;
                    }
                    report.Tried(key("row deleted, reopened"));
                    if (!changed.empty())
                        report.Found(key("row deleted, reopened"),
                                     document.name + ": row " + std::to_string(row) +
                                         " deleted: " + Joined(changed, "; "),
                                     Script(plan, removed.lines));
                } else {
                    report.Found(key("row deleted, reopened"),
                                 document.name + ": row " + std::to_string(row) +
                                     " deleted: the rows are not reached again: " + Stopped(reopened.outcome),
                                 Script(plan, removed.lines));
                }
            }

            // "-" on the row the arrow keys chose.
            if (count < 2)
                continue;
            std::vector<std::string> keyed = place.lines;
            keyed.insert(keyed.end(), byArrow.begin(), byArrow.end());
            keyed.push_back(remove);
            keyed.insert(keyed.end(), confirm.begin(), confirm.end());
            const RowsRun byKeys = runner.Run(document, document.text, keyed);
            report.Tried(key("arrow key then -"));
            if (!Stopped(byKeys.outcome).empty())
                report.Found(key("arrow key then -"),
                             document.name + ": row " + std::to_string(row) + ": " + Stopped(byKeys.outcome),
                             Script(plan, byKeys.lines));
            else if (byKeys.outcome.text != removed.outcome.text)
                report.Found(key("arrow key then -"),
                             document.name + ": row " + std::to_string(row) + ": " +
                                 Differences(removed.outcome.text, byKeys.outcome.text),
                             Script(plan, byKeys.lines));
        }

        // A grid's last row deleted and added again with what it showed: its
        // cells typed, chosen and ticked as they were. A grid whose rows
        // hold more than their cells (a cell button) is left out.
        const std::string shown = std::to_string(count);
        const bool cellsOnly = list.kind == ControlKind::Grid && target.buttons.empty() && !remove.empty() &&
                               std::any_of(list.cells.begin(), list.cells.end(),
                                           [&](const GridCell& cell) { return cell.row == static_cast<long>(count); });
        if (cellsOnly) {
            std::vector<std::string> again = place.lines;
            again.push_back(RowLine(list, count - 1));
            again.push_back(remove);
            const size_t addedAt = again.size();
            again.push_back(std::string());
            for (const GridCell& cell : list.cells) {
                if (cell.row != static_cast<long>(count))
                    continue;
                const std::string at = list.name + " " + shown + " " + std::to_string(cell.column) + " ";
                if (cell.kind == GridCell::Check)
                    again.push_back("check " + at + (cell.checked ? "1" : "0"));
                else if ((cell.kind == GridCell::Text || cell.kind == GridCell::List) && !cell.text.empty())
                    again.push_back("cell " + at + platform::testing::ScriptValue(cell.text));
            }
            again.insert(again.end(), confirm.begin(), confirm.end());
            for (const std::string& add : target.adds) {
                again[addedAt] = add;
                const RowsRun run = runner.Run(document, document.text, again, {addedAt});
                const auto atAdd = run.shown.find(addedAt);
                if (atAdd == run.shown.end() || ShownRows(atAdd->second, list).size() != count)
                    continue;
                ++addedBack;
                const std::string what = !Stopped(run.outcome).empty() ? Stopped(run.outcome)
                                         : run.outcome.text != confirmed.outcome.text
                                             ? Differences(confirmed.outcome.text, run.outcome.text)
                                             : std::string();
                report.Tried(key("deleted and added back"));
                if (!what.empty())
                    report.Found(key("deleted and added back"), document.name + ": row " + shown + ": " + what,
                                 Script(plan, run.lines));
                break;
            }
        }

        // A grid's cell buttons on each row after the first, each dialog
        // confirmed unchanged.
        for (const auto& [firstRow, column] : target.buttons) {
            const std::string opening = " > click " + list.name + " 1 " + std::to_string(column) + " > ";
            const auto opened = std::find_if(walks[target.document].places.begin(), walks[target.document].places.end(),
                                             [&](const ExploredPlace& each) {
                                                 return each.key.rfind(place.key + opening, 0) == 0 &&
                                                        each.dialogs.size() == place.dialogs.size() + 1;
                                             });
            if (opened == walks[target.document].places.end())
                continue;
            std::vector<std::string> bad;
            std::string script;
            for (size_t row = 1; row < count; ++row) {
                if (!ExploreAll() && row != 1 + Hash(where + std::to_string(column)) % (count - 1) && row != count - 1)
                    continue;
                std::vector<std::string> lines = place.lines;
                lines.push_back("click " + list.name + " " + std::to_string(row + 1) + " " + std::to_string(column));
                lines.push_back("dialog " + std::to_string(opened->dialogs.back()));
                lines.insert(lines.end(), opened->confirm.begin(), opened->confirm.end());
                const RowsRun run = runner.Run(document, document.text, lines);
                ++buttonRows;
                const std::string stopped = Stopped(run.outcome);
                const std::string what = !stopped.empty() ? stopped
                                         : run.outcome.text != confirmed.outcome.text
                                             ? Differences(confirmed.outcome.text, run.outcome.text)
                                             : std::string();
                if (!what.empty()) {
                    bad.push_back("row " + std::to_string(row + 1) + ": " + what);
                    if (script.empty())
                        script = Script(plan, run.lines);
                }
            }
            const std::string shapeKey = key("cell button " + std::to_string(column) + " confirmed unchanged");
            if (count > 1)
                report.Tried(shapeKey);
            if (!bad.empty())
                report.Found(shapeKey, document.name + ": " + Joined(bad, "; "), script);
        }
    }

    // The findings against the list.
    std::set<std::string> onlyAll; // marked as found only with LOOMER_EXPLORE_ALL
    const std::set<std::string> listed = ReadFindings(&onlyAll);
    std::vector<std::string> unlisted;
    for (const auto& [key, what] : report.found) {
        if (!listed.count(key))
            unlisted.push_back(key + "\n    " + what + "\n" + report.scripts[key]);
    }
    std::vector<std::string> stale;
    for (const std::string& key : listed) {
        if (report.tried.count(key) && !report.found.count(key) && (ExploreAll() || !onlyAll.count(key)))
            stale.push_back(key);
    }
    if (UpdateFindings()) {
        std::vector<std::string> order;
        RewriteFindings(ShardName(shard), order, report.found, &report.tried);
        std::cout << "  ExplorerFindings.txt rewritten: " << report.found.size() << " " << ShardName(shard)
                  << " entries\n";
        unlisted.clear();
        stale.clear();
    }
    if (const char* path = std::getenv("LOOMER_EXPLORE_REPORT")) {
        std::ofstream out(std::string(path) + "-" + ShardName(shard) + ".txt");
        for (const auto& [key, what] : report.found)
            out << key << "\n    " << what << "\n" << report.scripts[key] << "\n\n";
        for (const std::string& line : report.unplayed)
            out << "not played: " << line << "\n";
        for (const std::string& key : report.tried)
            out << "tried: " << key << "\n";
        for (size_t i = 0; i < documents.size(); ++i) {
            for (const ExploredPlace& place : walks[i].places) {
                for (const ExploredControl& control : place.controls) {
                    if (IsList(control) || control.kind == ControlKind::Button)
                        out << "control: " << documents[i].name << ": " << place.key << " | " << control.name << " "
                            << platform::testing::ControlKindName(control.kind) << " "
                            << platform::testing::ScriptValue(control.text) << " " << RowCount(control) << " rows\n";
                }
            }
        }
        for (const Target& target : targets)
            out << "list: " << ListKey(walks[target.document].places[target.place], target.list) << " ("
                << documents[target.document].name << ", " << RowCount(target.list) << " rows"
                << (target.removes.empty() ? "" : ", -") << (target.edit.empty() ? "" : ", edit")
                << (target.buttons.empty() ? "" : ", cell buttons") << ")\n";
    }
    std::cout << ShardName(shard) << ": " << targets.size() << " lists, " << rowsChecked << " rows deleted, "
              << buttonRows << " cell button rows, " << addedBack << " rows deleted and added back, in " << runner.runs
              << " runs; " << report.found.size() << " findings, " << report.unplayed.size() << " not played; walks "
              << std::chrono::duration<double>(walked - began).count() << " s, runs "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - walked).count() << " s\n";
    EXPECT_TRUE(unlisted.empty()) << "faults not in ExplorerFindings.txt:\n" << Joined(unlisted, "\n");
    EXPECT_TRUE(stale.empty()) << "entries of ExplorerFindings.txt that no longer fail (remove them):\n"
                               << Joined(stale, "\n");
}

void PrintTo(const Shard& shard, std::ostream* out)
{
    *out << ShardName(shard);
}

std::string ShardTestName(const testing::TestParamInfo<Shard>& info)
{
    return ShardName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Designers, ExplorerRows, testing::ValuesIn(Shards()), ShardTestName);

} // namespace

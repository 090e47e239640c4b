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
//   arrow key then OK, arrow key then Enter
//                in a list whose chosen row is its value (the host's pick
//                list), the row chosen with the arrow keys and confirmed by
//                OK or by Enter: the dialog above shows, and the save is,
//                what the row clicked and confirmed shows and saves;
//   deleted and added back
//                a grid's last row deleted, "+" pressed and the row's cells
//                typed, chosen and ticked as they showed, and the dialog of
//                each of its cell buttons (or the one "+" opens, where it
//                opens the same) filled as it showed for the row deleted:
//                the save is that of the place confirmed unchanged; a
//                dialog that holds what the explorer does not enter again (a
//                grid of rows), or that does not show, filled, what it
//                showed, makes the grid not played, with the reason;
//   renamed, 应用, deleted, added back as read
//                in such a grid, the last row's first text typed anew, the
//                dialogs confirmed, the designer's 应用, the place reached
//                again, the row deleted and added back as above: the save
//                is that of the row deleted and added back without them;
//   cell button confirmed unchanged
//                a grid's cell button pressed on each row (the walk presses
//                the first row's), the dialog it opens confirmed without a
//                change: the save is that of the place confirmed unchanged.
//
// The metadata designer's control settings of each control kind are
// walked too (each kind chosen for a field of a rich document, whose code
// table holds related pairs). A button deletes or adds a row by its sign or
// its word ("删除字段", "增加字段").
//
// The deleted row is a fixed choice of each list (every row with
// LOOMER_EXPLORE_ALL=1), each list on the first document that shows it with
// two rows (every document of a larger sample with LOOMER_EXPLORE_ALL=1).
// The module designer runs in three shards, each on a third of the
// documents.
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
#include "platform/testing/PaintingOff.h"
#include "platform/testing/ScriptParser.h"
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

struct RowsPlan : DesignerPlan {
    int shards;
};

// The module designer runs in three shards.
const std::vector<RowsPlan>& Plans()
{
    static const std::vector<RowsPlan> plans = [] {
        std::vector<RowsPlan> all;
        for (const DesignerPlan& plan : DesignerPlans())
            all.push_back({plan, std::string(plan.kind) == "module" ? 3 : 1});
        return all;
    }();
    return plans;
}

using Shard = explorer_shared::Shard<RowsPlan>;

// Whether a save is another save less some of its lines (the writer puts
// an element a line, so a row's own members taken out leave the other
// lines as they were, in order; an element whose members all went is
// written on one line, "<a ...></a>", where it opened and closed on two);
// else the first line kept that was not.
std::string NotOnlyTakenOut(const std::string& before, const std::string& after)
{
    std::istringstream was(before);
    std::istringstream now(after);
    std::string line;
    std::string kept;
    const auto trimmed = [](const std::string& text) {
        const size_t start = text.find_first_not_of(" \t");
        return start == std::string::npos ? std::string() : text.substr(start);
    };
    while (std::getline(now, kept)) {
        // An emptied element: its opening line, then its closing line.
        std::string opening = kept;
        std::string closing;
        const size_t close = kept.rfind("></");
        if (close != std::string::npos && kept.size() > 1 && kept.back() == '>') {
            const std::string tag = trimmed(kept).substr(1, trimmed(kept).find_first_of(" >") - 1);
            if (kept.compare(close + 1, std::string::npos, "</" + tag + ">") == 0) {
                opening = kept.substr(0, close + 1);
                closing = "</" + tag + ">";
            }
        }
        bool found = false;
        while (!found && std::getline(was, line)) {
            found = line == kept;
            if (!found && !closing.empty() && line == opening) {
                while (!found && std::getline(was, line))
                    found = trimmed(line) == closing;
            }
        }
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

using RowsRun = AnsweredRun;

struct Runner {
    const RowsPlan& plan;
    const HostRun& host;
    size_t runs = 0;

    // Plays the lines; a box that one of them shows is answered as one who
    // meant the line answers it (yes, else OK), and the lines played again
    // with the answer.
    RowsRun Run(const Document& document, const std::string& text, std::vector<std::string> lines,
                const std::set<size_t>& observe = {}, bool controls = false)
    {
        return RunAnswering(plan.designer, document, text, host, std::move(lines), runs, 3, observe, controls);
    }
};

std::string PageOf(const std::string& name)
{
    const size_t cut = name.rfind(':');
    return cut == std::string::npos ? std::string() : name.substr(0, cut);
}

// ---- The lists of a place

// The lines that choose a row with an arrow key from its neighbour.
std::vector<std::string> ByArrow(const ExploredControl& list, size_t row)
{
    const bool down = row > 0;
    return {ListRowLine(list, down ? row - 1 : row + 1), "key " + list.name + (down ? " down" : " up")};
}

std::string Or(const std::string& text, const std::string& otherwise)
{
    return text.empty() ? otherwise : text;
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

// Lines that reach a place, each tab chosen in its last dialog put on the
// tab `shown` shows selected ("> " before its entry).
std::vector<std::string> OnTabsShown(std::vector<std::string> lines, const std::vector<ShownControl>& shown)
{
    size_t last = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("dialog ", 0) == 0)
            last = i;
    }
    for (size_t i = last; i < lines.size(); ++i) {
        std::string& line = lines[i];
        if (line.rfind("tab ", 0) != 0)
            continue;
        const std::string name = line.substr(4, line.find(' ', 4) - 4);
        for (const ShownControl& each : shown) {
            if (each.name != name)
                continue;
            std::wistringstream entries(each.value);
            int index = 0;
            for (std::wstring entry; std::getline(entries, entry); ++index) {
                if (entry.rfind(L"> ", 0) == 0) {
                    line = "tab " + name + " " + std::to_string(index);
                    break;
                }
            }
        }
    }
    return lines;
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

// Whether a button deletes or adds a row by its caption: the sign, or a
// word ("删除字段", "增加字段") of a button that acts at once (not "...").
bool Captioned(const ExploredControl& button, const wchar_t* sign, const std::vector<std::wstring>& words)
{
    const std::wstring& text = button.text;
    if (text == sign)
        return true;
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, L"...") == 0)
        return false;
    return std::any_of(words.begin(), words.end(), [&](const std::wstring& word) { return text.rfind(word, 0) == 0; });
}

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
            if (control.kind == ControlKind::Button && Captioned(control, L"-", {L"删除"}))
                target.removes.push_back("click " + control.name);
            if (control.kind == ControlKind::Button && Captioned(control, L"+", {L"增加", L"新增", L"添加"}))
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

// The place a grid's cell button of `column` on its first row opened in
// the walk, or null.
const ExploredPlace* OpenedByCell(const Exploration& walk, const ExploredPlace& place, const ExploredControl& list,
                                  long column)
{
    const std::string opening = " > click " + list.name + " 1 " + std::to_string(column) + " > ";
    const auto opened = std::find_if(walk.places.begin(), walk.places.end(), [&](const ExploredPlace& each) {
        return each.key.rfind(place.key + opening, 0) == 0 && each.dialogs.size() == place.dialogs.size() + 1;
    });
    return opened == walk.places.end() ? nullptr : &*opened;
}

// The lines that give a dialog's controls the values they show in
// `controls`, as a person enters them again: ticks and choices first (they
// may enable the others), then texts. Empty with `why` set where the dialog
// holds what a person does not enter so: rows of a grid of its own. (A
// list's rows are taken as its choices, and a tab's pages other than the
// one shown as what the values shown decide: the dialog filled shows
// whether they are.)
std::vector<std::string> Refill(const std::vector<ExploredControl>& controls, std::string& why)
{
    std::vector<std::string> choices;
    std::vector<std::string> texts;
    for (const ExploredControl& control : controls) {
        if (!control.visible)
            continue;
        if (control.kind == ControlKind::Grid && control.rows > 1) {
            why = control.name + " (" + platform::testing::ControlKindName(control.kind) +
                  ") holds what is not entered again by its values";
            return {};
        }
        if (!control.enabled || control.readOnly)
            continue;
        const std::string& name = control.name;
        // The ticks of a list's rows (a check list, a list view).
        for (size_t entry = 0; entry < control.checks.size(); ++entry)
            choices.push_back("check " + name + " " + std::to_string(entry) + " " +
                              std::to_string(control.checks[entry]));
        switch (control.kind) {
        case ControlKind::CheckBox:
            choices.push_back("check " + name + (control.value == L"1" ? " 1" : " 0"));
            break;
        case ControlKind::Radio:
            if (control.value == L"1")
                choices.push_back("check " + name + " 1");
            break;
        case ControlKind::ComboBox:
            if (control.editable)
                texts.push_back("text " + name + " " + platform::testing::ScriptValue(control.text));
            else if (control.current >= 0)
                choices.push_back("select " + name + " " + std::to_string(control.current));
            else
                // Showing no entry: the value read is chosen again as a
                // person would, by the empty entry (one it lacks cannot take
                // it: the row is not added back as read).
                choices.push_back("select " + name + " \"\"");
            break;
        case ControlKind::ListView:
        case ControlKind::ListBox:
        case ControlKind::Tree:
            if (control.current >= 0)
                choices.push_back("row " + name + " " + std::to_string(control.current));
            break;
        case ControlKind::ColorButton:
            choices.push_back("colour " + name + " " + WideToUtf8Text(control.value));
            break;
        case ControlKind::Edit:
        case ControlKind::MultiLineEdit:
        case ControlKind::RichEdit:
            texts.push_back("text " + name + " " + platform::testing::ScriptValue(control.text));
            break;
        case ControlKind::Date:
            if (!control.value.empty())
                texts.push_back("text " + name + " " + platform::testing::ScriptValue(control.value));
            break;
        default:
            break;
        }
    }
    choices.insert(choices.end(), texts.begin(), texts.end());
    return choices;
}

// Where a control is named: a dialog's own control is the same at every
// place of the dialog, a page's control belongs to the place that shows it.
std::string ListKey(const ExploredPlace& place, const ExploredControl& list)
{
    return (list.name.find(':') == std::string::npos ? place.dialogKey : place.key) + " | " + list.name;
}

// A save less a row's lines is told from a save that changed a line kept,
// an element emptied of its members among the first.
TEST(ExplorerRowsSaves, AreTheSaveLessTheRowsLinesOrNameTheFirstLineChanged)
{
    const std::string before = "<a>\n\t<b K=\"1\">\n\t\t<c/>\n\t</b>\n\t<d/>\n</a>";
    const struct {
        const char* after;
        const char* changed;
    } cases[] = {
        {"<a>\n\t<b K=\"1\">\n\t</b>\n</a>", ""},                    // lines taken out
        {"<a>\n\t<b K=\"1\"></b>\n\t<d/>\n</a>", ""},                // emptied on one line
        {"<a>\n\t<b K=\"2\"></b>\n\t<d/>\n</a>", "<b K=\"2\"></b>"}, // and changed
        {"<a>\n\t<d/>\n\t<b K=\"1\"></b>\n</a>", "<b K=\"1\"></b>"}, // moved
        {"<a>\n\t<b K=\"1\">\n\t\t<e/>\n\t</b>\n</a>", "<e/>"},      // a line added
    };
    for (const auto& each : cases)
        EXPECT_EQ(NotOnlyTakenOut(before, each.after), each.changed) << each.after;
}

class ExplorerRows : public testing::TestWithParam<Shard> {};

TEST_P(ExplorerRows, EveryRowDeletedChosenByKeysAndOpened)
{
    // Nothing the explorer reads is a pixel.
    const platform::testing::PaintingOff noPaint;
    const Shard& shard = GetParam();
    const RowsPlan& plan = *shard.plan;
    std::vector<Document> documents = Sample(plan.kind, 3, false, true, true);
    for (size_t i = 0, examples = documents.size(); i < examples; ++i) {
        const std::string more = documents[i].rich.empty() ? WithMoreRows(documents[i]) : std::string();
        if (!more.empty())
            documents.push_back({documents[i].id + "_rows.xml", documents[i].id, more, plan.kind, {}});
    }
    // A designer in shards: each walks and plays a share of the documents
    // (a walk costs most).
    documents.erase(std::remove_if(documents.begin(), documents.end(),
                                   [&](const Document& document) {
                                       return Hash(document.name) % static_cast<uint32_t>(plan.shards) !=
                                              static_cast<uint32_t>(shard.index);
                                   }),
                    documents.end());
    ASSERT_FALSE(documents.empty());
    const HostRun host = HostFor(ShardName(shard), documents);
    ExploreOptions options;
    options.choices = plan.choices;

    const auto began = std::chrono::steady_clock::now();
    std::vector<Exploration> walks(documents.size());
    WalkUntouched(plan, documents, host, options, walks);
    // The dialogs a value chosen elsewhere decides, each on the first
    // document that opens it, the rich documents first: they hold a list
    // for each kind (a code table's pairs).
    std::vector<size_t> richFirst;
    for (size_t i = 0; i < documents.size(); ++i) {
        if (!walks[i].places.empty())
            richFirst.push_back(i);
    }
    std::stable_partition(richFirst.begin(), richFirst.end(), [&](size_t i) { return !documents[i].rich.empty(); });
    WalkStarts(plan.designer, plan.starts, documents, richFirst, host, options, walks);
    const auto walked = std::chrono::steady_clock::now();
    // The designer's 应用, when it has one.
    const std::string apply = DesignerButton(walks, L"应用");

    // Each list once, on the first document that shows it with the most
    // rows (on each with LOOMER_EXPLORE_ALL), and once more on each
    // document with real values that shows it.
    std::vector<Target> targets;
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < documents.size(); ++i) {
        for (size_t p = 0; p < walks[i].places.size(); ++p) {
            const ExploredPlace& place = walks[i].places[p];
            for (Target& target : TargetsOf(i, p, place)) {
                const std::string key = ListKey(place, target.list);
                // And each list of a document with real values, as it shows
                // there.
                if (HoldsRealValues(documents[i]) && !ExploreAll()) {
                    targets.push_back(std::move(target));
                    continue;
                }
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
    Findings report;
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
        const std::vector<std::string> confirm = Confirm(plan.designer, place);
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
            lines.push_back(ListRowLine(list, row));
            observe.insert(lines.size() - 1);
        }
        std::map<size_t, size_t> byKey; // the row reached by key → the index of its view
        for (size_t row : deleted) {
            if (count < 2)
                break;
            const std::vector<std::string> arrow = ByArrow(list, row);
            lines.insert(lines.end(), arrow.begin(), arrow.end());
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
                             Script(plan.designer, views.lines));
        }

        // A list whose chosen row is its value (the host's pick list): the
        // row chosen with the arrow keys and confirmed by OK, or by Enter,
        // shows in the dialog above and saves what the row clicked and
        // confirmed shows and saves (where the dialogs above refuse OK, as
        // one opened to add something, what they show is compared alone).
        // The row is the one the list shows chosen where it shows one: the
        // same choice confirmed (another object chosen may empty what the
        // dialogs above hold for the old one).
        if (list.kind == ControlKind::ListBox && count >= 2) {
            const std::vector<size_t> chosen =
                list.current >= 0 ? std::vector<size_t>{static_cast<size_t>(list.current)} : deleted;
            const bool above = !place.confirm.empty() && place.confirm.front().rfind("click ", 0) == 0;
            for (size_t row : chosen) {
                std::vector<std::string> clicked = place.lines;
                clicked.push_back(ListRowLine(list, row));
                clicked.insert(clicked.end(), confirm.begin(), confirm.end());
                // The look after the line that closes the list's dialog.
                const size_t closed = clicked.size() - place.confirm.size();
                const RowsRun byClick =
                    runner.Run(document, document.text, clicked, above ? std::set<size_t>{closed} : std::set<size_t>{});
                std::vector<std::pair<std::string, std::vector<std::string>>> byKeys = {{"arrow key then OK", confirm}};
                if (above) {
                    std::vector<std::string> enter = {"key " + list.name + " enter"};
                    enter.insert(enter.end(), place.confirm.begin() + 1, place.confirm.end());
                    byKeys.push_back({"arrow key then Enter", enter});
                }
                for (const auto& [shape, confirming] : byKeys) {
                    std::vector<std::string> keyed = place.lines;
                    const std::vector<std::string> arrow = ByArrow(list, row);
                    keyed.insert(keyed.end(), arrow.begin(), arrow.end());
                    keyed.insert(keyed.end(), confirming.begin(), confirming.end());
                    const size_t keyClosed = keyed.size() - place.confirm.size();
                    const RowsRun run = runner.Run(document, document.text, keyed,
                                                   above ? std::set<size_t>{keyClosed} : std::set<size_t>{});
                    const std::string byClickStopped = Stopped(byClick.outcome);
                    const std::string byKeysStopped = Stopped(run.outcome);
                    const bool looked = above && byClick.shown.count(closed) && run.shown.count(keyClosed);
                    const bool saved = byClickStopped.empty() || byKeysStopped.empty();
                    if (!saved && !looked) {
                        report.unplayed.push_back(where + " " + shape + ": " + document.name + ": row " +
                                                  std::to_string(row) + ": by click: " + byClickStopped +
                                                  "; by keys: " + byKeysStopped);
                        continue;
                    }
                    report.Tried(key(shape));
                    std::vector<std::string> what;
                    if (looked) {
                        const std::vector<std::string> differences =
                            platform::testing::ShownDifferences(byClick.shown.at(closed), run.shown.at(keyClosed));
                        if (!differences.empty())
                            what.push_back("shown above: " + Joined(differences, "; "));
                    }
                    if (saved && byClickStopped.empty() != byKeysStopped.empty())
                        what.push_back("by click: " + Or(byClickStopped, "saved") +
                                       "; by keys: " + Or(byKeysStopped, "saved"));
                    else if (saved && byClick.outcome.text != run.outcome.text)
                        what.push_back(Differences(byClick.outcome.text, run.outcome.text));
                    if (!what.empty())
                        report.Found(key(shape),
                                     document.name + ": row " + std::to_string(row) + ": " + Joined(what, "; "),
                                     Script(plan.designer, run.lines));
                }
            }
        }

        // A list with nothing to delete, edit or press has no more shapes.
        if (target.removes.empty() && target.edit.empty() && target.buttons.empty())
            continue;
        const RowsRun& confirmed = base(target.document, target.place);
        if (!Stopped(confirmed.outcome).empty()) {
            report.unplayed.push_back(where + ": " + document.name +
                                      ": not confirmed as it opened: " + Stopped(confirmed.outcome));
            continue;
        }
        for (size_t row : deleted) {
            const std::vector<std::string> byArrow = ByArrow(list, row);
            // An edit of the row chosen by click and by key.
            if (!target.edit.empty() && count >= 2) {
                std::vector<std::string> clicked = place.lines;
                clicked.push_back(ListRowLine(list, row));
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
                                     Script(plan.designer, byKeys.lines));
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
                deleting.push_back(ListRowLine(list, row));
                deleting.push_back(each);
                after = {deleting.size() - 1};
                for (size_t other = 0; other + 1 < count; ++other) {
                    deleting.push_back(ListRowLine(list, other));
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
                                 Script(plan.designer, removed.lines));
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
                             Script(plan.designer, removed.lines));
            else
                report.Tried(key("row deleted"));

            // The save opened again: each row shows what it showed at OK,
            // on the tabs the "-" left shown.
            if (removed.outcome.text != confirmed.outcome.text) {
                std::vector<std::string> again = OnTabsShown(
                    ReachAgain(place), afterViews.empty() ? std::vector<ShownControl>() : afterViews.front());
                std::set<size_t> looked;
                for (size_t other = 0; other + 1 < count; ++other) {
                    again.push_back(ListRowLine(list, other));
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
                                     Script(plan.designer, removed.lines));
                } else {
                    report.Found(key("row deleted, reopened"),
                                 document.name + ": row " + std::to_string(row) +
                                     " deleted: the rows are not reached again: " + Stopped(reopened.outcome),
                                 Script(plan.designer, removed.lines));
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
                             Script(plan.designer, byKeys.lines));
            else if (byKeys.outcome.text != removed.outcome.text)
                report.Found(key("arrow key then -"),
                             document.name + ": row " + std::to_string(row) + ": " +
                                 Differences(removed.outcome.text, byKeys.outcome.text),
                             Script(plan.designer, byKeys.lines));
        }

        // A grid's last row deleted and added again with what it showed: its
        // cells typed, chosen and ticked as they were, and the dialog of
        // each of its cell buttons filled as it showed for the row deleted.
        const std::string shown = std::to_string(count);
        const bool lastRowCells = list.kind == ControlKind::Grid && !remove.empty() &&
                                  std::any_of(list.cells.begin(), list.cells.end(), [&](const GridCell& cell) {
                                      return cell.row == static_cast<long>(count);
                                  });
        if (list.kind == ControlKind::Grid && !remove.empty() && !target.adds.empty() && !lastRowCells)
            report.unplayed.push_back(where + " deleted and added back: " + document.name + ": row " + shown +
                                      " has no cell a person acts on" +
                                      (count > 3 ? " among those read (the first three rows)" : ""));
        if (lastRowCells) {
            // What the last row's cell dialogs show, each opened and left.
            struct CellDialog {
                long column;
                const ExploredPlace* opened;
                size_t looked;
            };
            std::vector<CellDialog> cellDialogs;
            std::vector<std::string> reading = place.lines;
            std::set<size_t> looks;
            for (const auto& [firstRow, column] : target.buttons) {
                const ExploredPlace* opened = OpenedByCell(walks[target.document], place, list, column);
                if (!opened)
                    continue;
                reading.push_back("click " + list.name + " " + shown + " " + std::to_string(column));
                reading.push_back("dialog " + std::to_string(opened->dialogs.back()));
                looks.insert(reading.size() - 1);
                cellDialogs.push_back({column, opened, reading.size() - 1});
                reading.push_back(opened->leave.front());
            }
            reading.insert(reading.end(), confirm.begin(), confirm.end());
            std::string unfillable;
            std::vector<std::vector<std::string>> fills;
            RowsRun read;
            if (!cellDialogs.empty()) {
                read = runner.Run(document, document.text, reading, looks, true);
                for (const CellDialog& each : cellDialogs) {
                    const auto found = read.controls.find(each.looked);
                    std::string why = found == read.controls.end()
                                          ? "not opened on row " + shown + ": " + Or(Stopped(read.outcome), "no view")
                                          : std::string();
                    fills.push_back(why.empty() ? Refill(found->second, why) : std::vector<std::string>());
                    if (!why.empty() && unfillable.empty())
                        unfillable = "cell button " + std::to_string(each.column) + " dialog " +
                                     std::to_string(each.opened->dialogs.back()) + ": " + why;
                }
            }
            // A cell dialog's lines: opened, filled, looked at, confirmed.
            std::set<size_t> observe;
            std::map<size_t, size_t> filledAt; // index of the look → index into cellDialogs
            const auto fill = [&](std::vector<std::string>& lines, size_t i, const std::string& opening) {
                const ExploredPlace& opened = *cellDialogs[i].opened;
                lines.push_back(opening);
                lines.push_back("dialog " + std::to_string(opened.dialogs.back()));
                lines.insert(lines.end(), fills[i].begin(), fills[i].end());
                observe.insert(lines.size() - 1);
                filledAt[lines.size() - 1] = i;
                if (opened.confirm.front().rfind("click ", 0) == 0)
                    lines.push_back("focus " + opened.confirm.front().substr(6));
                lines.push_back(opened.confirm.front());
            };
            bool added = false;
            std::vector<std::string> notAdded = {"no \"+\" adds a row after row " + shown + " deleted"};
            for (const std::string& add : target.adds) {
                if (!unfillable.empty()) {
                    report.unplayed.push_back(where + " deleted and added back: " + document.name +
                                              ": the added row's " + unfillable);
                    break;
                }
                // A "+" that opens a dialog adds the row at its OK: the
                // dialog is the one a cell button of the row opens, filled
                // as it showed for the row deleted.
                const std::string opening = place.key + " > " + add + " > ";
                const auto addDialog = std::find_if(
                    walks[target.document].places.begin(), walks[target.document].places.end(),
                    [&](const ExploredPlace& each) {
                        return each.key.rfind(opening, 0) == 0 && each.dialogs.size() == place.dialogs.size() + 1;
                    });
                size_t filledByAdd = cellDialogs.size();
                if (addDialog != walks[target.document].places.end()) {
                    for (size_t i = 0; i < cellDialogs.size(); ++i) {
                        if (cellDialogs[i].opened->dialogs.back() == addDialog->dialogs.back())
                            filledByAdd = i;
                    }
                    if (filledByAdd == cellDialogs.size()) {
                        notAdded.push_back(add + " opens dialog " + std::to_string(addDialog->dialogs.back()) +
                                           ", which no cell button of the row opens");
                        continue;
                    }
                }
                observe.clear();
                filledAt.clear();
                std::vector<std::string> again = place.lines;
                again.push_back(ListRowLine(list, count - 1));
                again.push_back(remove);
                if (filledByAdd < cellDialogs.size())
                    fill(again, filledByAdd, add);
                else
                    again.push_back(add);
                const size_t addedAt = again.size() - 1;
                observe.insert(addedAt);
                for (const GridCell& cell : list.cells) {
                    if (cell.row != static_cast<long>(count))
                        continue;
                    const std::string at = list.name + " " + shown + " " + std::to_string(cell.column) + " ";
                    if (cell.kind == GridCell::Check)
                        again.push_back("check " + at + (cell.checked ? "1" : "0"));
                    else if ((cell.kind == GridCell::Text || cell.kind == GridCell::List) && !cell.text.empty())
                        again.push_back("cell " + at + platform::testing::ScriptValue(cell.text));
                }
                for (size_t i = 0; i < cellDialogs.size(); ++i) {
                    if (i != filledByAdd)
                        fill(again, i,
                             "click " + list.name + " " + shown + " " + std::to_string(cellDialogs[i].column));
                }
                again.insert(again.end(), confirm.begin(), confirm.end());
                const RowsRun run = runner.Run(document, document.text, again, observe);
                const auto atAdd = run.shown.find(addedAt);
                if (atAdd == run.shown.end() || ShownRows(atAdd->second, list).size() != count)
                    continue;
                added = true;
                // A dialog that does not show what it showed for the row
                // deleted holds what the explorer does not give again.
                std::vector<std::string> notAsShown;
                for (const auto& [index, i] : filledAt) {
                    const auto filled = run.shown.find(index);
                    const std::vector<std::string> differences =
                        filled == run.shown.end()
                            ? std::vector<std::string>{"not reached: " + Or(Stopped(run.outcome), "no view")}
                            : platform::testing::ShownDifferences(read.shown.at(cellDialogs[i].looked), filled->second);
                    if (!differences.empty())
                        notAsShown.push_back("cell button " + std::to_string(cellDialogs[i].column) + " dialog " +
                                             std::to_string(cellDialogs[i].opened->dialogs.back()) + ": " +
                                             Joined(differences, "; "));
                }
                if (!notAsShown.empty()) {
                    report.unplayed.push_back(where + " deleted and added back: " + document.name +
                                              ": the added row's dialogs are not filled as they showed: " +
                                              Joined(notAsShown, "; ") + ": " + Joined(run.lines, " / "));
                    break;
                }
                ++addedBack;
                const std::string what = !Stopped(run.outcome).empty() ? Stopped(run.outcome)
                                         : run.outcome.text != confirmed.outcome.text
                                             ? Differences(confirmed.outcome.text, run.outcome.text)
                                             : std::string();
                report.Tried(key("deleted and added back"));
                if (!what.empty())
                    report.Found(key("deleted and added back"), document.name + ": row " + shown + ": " + what,
                                 Script(plan.designer, run.lines));

                // The row's name typed anew (its first text cell, else the
                // first text of its first cell dialog that shows one), 应用,
                // the place reached again, then the row deleted and added
                // back as read: 应用 leaves nothing of the new name behind,
                // so the save is the one of the row deleted and added back
                // without it.
                std::vector<std::string> rename;
                for (const GridCell& cell : list.cells) {
                    if (rename.empty() && cell.row == static_cast<long>(count) && cell.kind == GridCell::Text &&
                        !cell.text.empty())
                        rename = {"cell " + list.name + " " + shown + " " + std::to_string(cell.column) + " " +
                                  platform::testing::ScriptValue(cell.text + L"x")};
                }
                for (const CellDialog& each : cellDialogs) {
                    const auto shownThere = read.controls.find(each.looked);
                    if (!rename.empty() || shownThere == read.controls.end())
                        continue;
                    for (const ExploredControl& control : shownThere->second) {
                        if (!rename.empty() || control.kind != ControlKind::Edit || !control.enabled ||
                            !control.visible || control.readOnly || control.text.empty())
                            continue;
                        const std::string ok = each.opened->confirm.front();
                        rename = {"click " + list.name + " " + shown + " " + std::to_string(each.column),
                                  "dialog " + std::to_string(each.opened->dialogs.back()),
                                  "text " + control.name + " " + platform::testing::ScriptValue(control.text + L"x")};
                        if (ok.rfind("click ", 0) == 0)
                            rename.push_back("focus " + ok.substr(6));
                        rename.push_back(ok);
                    }
                }
                if (apply.empty() || rename.empty() || !Stopped(run.outcome).empty()) {
                    report.unplayed.push_back(where + " renamed, 应用, deleted, added back as read: " + document.name +
                                              ": " +
                                              (apply.empty()    ? "the designer has no 应用"
                                               : rename.empty() ? "row " + shown + " has no text to rename"
                                                                : "added back without it: " + Stopped(run.outcome)));
                    break;
                }
                std::vector<std::string> renamed = place.lines;
                renamed.insert(renamed.end(), rename.begin(), rename.end());
                if (place.confirm.empty())
                    renamed.push_back("focus " + apply.substr(6));
                else
                    renamed.insert(renamed.end(), confirm.begin(), confirm.end());
                renamed.push_back(apply);
                const std::vector<std::string> reach = ReachAgain(place);
                renamed.insert(renamed.end(), reach.begin(), reach.end());
                renamed.insert(renamed.end(), again.begin() + static_cast<long>(place.lines.size()), again.end());
                const RowsRun applied = runner.Run(document, document.text, renamed);
                const std::string appliedKey = key("renamed, 应用, deleted, added back as read");
                // A value of the row read that a cell or a combo box cannot
                // take back is a finding; a line the place reached again
                // does not offer (a row, a control) is not played, which is
                // no finding.
                const std::string notTaken = NotTakenBack(
                    applied.outcome,
                    std::vector<std::string>(again.begin() + static_cast<long>(place.lines.size()), again.end()));
                if (!notTaken.empty()) {
                    report.Found(key("renamed, 应用, deleted, added back as read"),
                                 document.name + ": row " + shown + ": " + notTaken,
                                 Script(plan.designer, applied.lines));
                    break;
                }
                if (applied.outcome.stoppingBox.empty() &&
                    (applied.outcome.failure.find(" has no ") != std::string::npos ||
                     applied.outcome.failure.find(" does not take ") != std::string::npos)) {
                    report.unplayed.push_back(where + " renamed, 应用, deleted, added back as read: " + document.name +
                                              ": " + applied.outcome.failure + ": " + Joined(applied.lines, " / "));
                    break;
                }
                // A button added back gets an id of the time it was added in
                // both runs.
                const std::string appliedWhat = !Stopped(applied.outcome).empty() ? Stopped(applied.outcome)
                                                : MaskStamps(applied.outcome.text) != MaskStamps(run.outcome.text)
                                                    ? Differences(run.outcome.text, applied.outcome.text)
                                                    : std::string();
                report.Tried(appliedKey);
                if (!appliedWhat.empty())
                    report.Found(appliedKey, document.name + ": row " + shown + ": " + appliedWhat,
                                 Script(plan.designer, applied.lines));
                break;
            }
            if (!added && unfillable.empty())
                report.unplayed.push_back(where + " deleted and added back: " + document.name + ": " +
                                          Joined(notAdded, "; "));
        }

        // A grid's cell buttons on each row after the first, each dialog
        // confirmed unchanged.
        for (const auto& [firstRow, column] : target.buttons) {
            const ExploredPlace* opened = OpenedByCell(walks[target.document], place, list, column);
            if (!opened)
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
                        script = Script(plan.designer, run.lines);
                }
            }
            const std::string shapeKey = key("cell button " + std::to_string(column) + " confirmed unchanged");
            if (count > 1)
                report.Tried(shapeKey);
            if (!bad.empty())
                report.Found(shapeKey, document.name + ": " + Joined(bad, "; "), script);
        }
    }

    // What could not be played, with its reason, in the test's output.
    for (const std::string& line : report.unplayed)
        std::cout << "  not played: " << line << "\n";
    PrintShardSummary(ShardName(shard),
                      std::to_string(targets.size()) + " lists, " + std::to_string(rowsChecked) + " rows deleted, " +
                          std::to_string(buttonRows) + " cell button rows, " + std::to_string(addedBack) +
                          " rows deleted and added back, in " + std::to_string(runner.runs) + " runs",
                      report, began, walked);
    CheckFindings(ShardName(shard), {}, report);
    // The lists and the controls that could be lists, beside what was found.
    if (const char* path = std::getenv("LOOMER_EXPLORE_REPORT")) {
        std::ofstream out(std::string(path) + "-" + ShardName(shard) + ".txt", std::ios::app);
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
}

INSTANTIATE_TEST_SUITE_P(Designers, ExplorerRows, testing::ValuesIn(ShardsOf(Plans(), "rows_")), ShardTestName());

} // namespace

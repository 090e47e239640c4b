// Shapes that play a value on its way somewhere else, as a new user tries
// them. For each designer the explorer (platform/testing/Explorer.h) walks
// the designer on the sample of its documents (the examples, its rich
// documents with every member and one other: ExplorerShared.h); then,
// each from a fresh opening of the document:
//
//   detour       a combo box or radio group of three entries or more that
//                shows A: B chosen, then C, OK at every level: the save is
//                the save of C chosen directly (A → B → C against A → C); a
//                detour refused where the direct change saves is a finding
//                too;
//   on two rows set back
//                at a place reached through a row of a list (a field of the
//                field list, a grid's row whose cell button opened the
//                dialog: the walk presses the first row's, the second row's
//                dialog is opened and looked at), where another row of the
//                list shows the control as this one does (a grid's other
//                row, its button another object, however it shows it):
//                the control changed on this row, then on the other (each
//                with its own change), set back on this one, then on the other
//                (in the same opening when the list is in the control's
//                dialog), OK at every level: the save is that of the place
//                confirmed unchanged (a dialog that keeps one value for all
//                its rows gives the second row what the first held);
//   under KIND, kind set back
//                at a place a kind box shows only for an entry the document
//                does not hold (the walk chose it on the way: "select 2000
//                1"), on its page or in a dialog opened from it: a control
//                that only that kind shows changed (and the dialogs opened
//                since confirmed), the kind chosen back as its dialog
//                opened, OK at every level: the save is that of that dialog
//                confirmed unchanged. A dialog for something to add, and a
//                change that OK refuses (a form link without its form
//                file), are not played.
//   another document picked, picked back [in a later opening]
//                at the host's picker of a document (the metadata a form or
//                table rests on, a code table's view): another row chosen
//                and confirmed, the picker opened again by the same button
//                (in the same opening of the dialog that opened it, or after
//                that dialog was confirmed, or the designer's 应用, and the
//                place reached again) and the row it showed chosen, OK at
//                every level: the save is that of the picker confirmed
//                unchanged. Another row by a fixed choice (each with
//                LOOMER_EXPLORE_ALL), on every document: the designers of
//                one shard play their documents with real values too (a
//                view's column no entry offers), every designer those with
//                two detail tables on one metadata document.
//
// A box a line shows is answered as one who meant the line answers it (yes,
// else OK). A number box is given 900 (700 where it shows 900), a number
// most dialogs take. The kind boxes (those whose entries lead to places of
// their own, those chosen on the way to a place, and the boxes that decide
// what the document holds: the form kind, a field's data type) are played
// on every pair of their entries (each entry on the way once where they
// have many), the last on each example besides; another box of three
// entries or more with one pair on a fixed share of the controls; the
// two-row shape on a fixed share of the controls; a kind's control once
// (on each example on the kind's own page). Every pair, control and
// document with LOOMER_EXPLORE_ALL=1. The metadata and module designers run
// in two shards, each on half of the documents. The faults found are listed in
// ExplorerFindings.txt, in the sections "detours_KIND", as ExplorerTest.cpp
// lists its own; LOOMER_EXPLORE_ONLY keeps the controls and documents it
// names.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/core/Utf.h"
#include "platform/testing/PaintingOff.h"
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

namespace {

struct DetoursPlan : DesignerPlan {
    int shards;
    // Kind boxes that decide what the rest of the document holds (the form
    // kind, a field's data type): played on each example besides.
    std::vector<ExploreOptions::Choice> kinds = {};
    // Kind boxes the walk chooses each entry of besides the designer's own
    // lists (the kind a pick list is stored as), so that a control only
    // another kind shows is played under it.
    std::vector<ExploreOptions::Choice> walked = {};
};

// The metadata and module designers run in two shards; the kind boxes
// that decide what they hold (a field's data type, the form kind) are
// played on each example.
const std::vector<DetoursPlan>& Plans()
{
    static const std::vector<DetoursPlan> plans = [] {
        const std::map<std::string, std::vector<ExploreOptions::Choice>> kinds = {
            {"metadata", {{2000, "2001:2032"}}},
            {"module", {{2044, "2312"}}},
        };
        const std::map<std::string, std::vector<ExploreOptions::Choice>> walked = {
            {"easysearch", {{2034, "2035:2000"}}},
        };
        std::vector<DetoursPlan> all;
        for (const DesignerPlan& plan : DesignerPlans()) {
            const auto own = kinds.find(plan.kind);
            const auto walk = walked.find(plan.kind);
            all.push_back({plan, own == kinds.end() ? 1 : 2,
                           own == kinds.end() ? std::vector<ExploreOptions::Choice>() : own->second,
                           walk == walked.end() ? std::vector<ExploreOptions::Choice>() : walk->second});
        }
        return all;
    }();
    return plans;
}

using Shard = explorer_shared::Shard<DetoursPlan>;

// The long designers run in shards, each on a share of the documents (a
// walk of a document costs most).
bool InShard(const Shard& shard, const Document& document)
{
    return Hash(document.name) % static_cast<uint32_t>(shard.plan->shards) == static_cast<uint32_t>(shard.index);
}

// Where a control is named: a dialog's own control is the same at every
// place of the dialog, a page's control belongs to the place that shows it.
const std::string& ControlPlace(const ExploredPlace& place, const std::string& control)
{
    return control.find(':') == std::string::npos ? place.dialogKey : place.key;
}

// ---- Runs

using explorer_shared::Stopped;

struct PlayedRun {
    Outcome outcome;
    std::vector<std::string> lines; // the lines played, boxes answered among them
};

struct Runner {
    const DetoursPlan& plan;
    const HostRun& host;
    size_t runs = 0;
    // The runs already played, by document and lines: the direct change and
    // the place confirmed unchanged serve several shapes.
    std::map<std::pair<std::string, std::string>, PlayedRun> played;

    // The box line that answered the box the last of some lines showed, by
    // those lines: a later run with the same lines answers it at once.
    std::map<std::string, std::string> boxAfter;

    // Plays the lines; a box that one of them shows is answered as one who
    // meant the line answers it (yes, else OK), and the lines played again
    // with the answer.
    const PlayedRun& Play(const Document& document, std::vector<std::string> asked)
    {
        const auto key = std::make_pair(document.name, Joined(asked, "\n"));
        const auto known = played.find(key);
        if (known != played.end())
            return known->second;
        // The boxes known to follow a line, answered.
        std::vector<std::string> lines;
        std::string prefix = document.name;
        for (const std::string& line : asked) {
            lines.push_back(line);
            prefix += "\n" + line;
            for (auto box = boxAfter.find(prefix); box != boxAfter.end(); box = boxAfter.find(prefix)) {
                lines.push_back(box->second);
                prefix += "\n" + box->second;
            }
        }
        AnsweredRun answered = RunAnswering(plan.designer, document, document.text, host, lines, runs, 4);
        PlayedRun run{std::move(answered.outcome), std::move(answered.lines)};
        // The boxes answered, each known to follow the lines before it.
        for (size_t i = 0; i < run.lines.size(); ++i) {
            if (run.lines[i].rfind("box ", 0) == 0)
                boxAfter[document.name + "\n" +
                         Joined(std::vector<std::string>(run.lines.begin(), run.lines.begin() + static_cast<long>(i)),
                                "\n")] = run.lines[i];
        }
        return played.emplace(key, std::move(run)).first->second;
    }
};

// A dialog left open after a box the run answered: OK refused what the
// shape did.
bool RefusedAfterBox(const PlayedRun& run)
{
    return run.outcome.stoppingBox.empty() &&
           (run.outcome.failure.find(" has no control ") != std::string::npos ||
            run.outcome.failure.find(" is still open") != std::string::npos) &&
           std::any_of(run.lines.begin(), run.lines.end(),
                       [](const std::string& line) { return line.rfind("box ", 0) == 0; });
}

// Where a run stopped short, a box answered before a refusal with it.
std::string Stopped(const PlayedRun& run)
{
    if (!RefusedAfterBox(run))
        return Stopped(run.outcome);
    const auto box = std::find_if(run.lines.rbegin(), run.lines.rend(),
                                  [](const std::string& line) { return line.rfind("box ", 0) == 0; });
    return "refused at OK: " + box->substr(4) + ", then " + run.outcome.failure;
}

// A line the document did not offer (a row gone, a control a kind hid):
// the shape is not played there, which is no finding.
bool NotOffered(const Outcome& outcome)
{
    return outcome.stoppingBox.empty() && (outcome.failure.find(" has no control ") != std::string::npos ||
                                           outcome.failure.find(" has no row ") != std::string::npos ||
                                           outcome.failure.find(" has no embedded page ") != std::string::npos ||
                                           outcome.failure.find(" no entry ") != std::string::npos ||
                                           outcome.failure.find(" is greyed") != std::string::npos ||
                                           outcome.failure.find(" is disabled") != std::string::npos ||
                                           outcome.failure.find(" is hidden") != std::string::npos);
}

// ---- The shapes' choices

// The entry changes of a box of three entries or more, as the lines that
// choose each other entry: a combo box's entries, a radio group's other
// buttons. Empty for any other control.
struct Entries {
    std::string control;                                     // the combo box, or the group's first button
    std::vector<std::pair<std::string, std::string>> others; // what, line
};

std::optional<Entries> EntriesOf(const ExploredControl& control, const std::vector<ExploredControl>& controls)
{
    if (!control.enabled || !control.visible)
        return std::nullopt;
    Entries entries;
    if (control.kind == ControlKind::ComboBox && control.entries.size() >= 3) {
        entries.control = control.name;
        for (const ControlChange& change : ChangesOf(control)) {
            if (change.change.rfind("select ", 0) == 0)
                entries.others.emplace_back(change.what, change.change);
        }
    } else if (control.kind == ControlKind::Radio && control.group.size() >= 3 && !control.groupChecked.empty() &&
               control.group.front() == control.name) {
        entries.control = control.name;
        for (const std::string& member : control.group) {
            const auto button = std::find_if(controls.begin(), controls.end(),
                                             [&](const ExploredControl& each) { return each.name == member; });
            if (member == control.groupChecked || button == controls.end() || !button->enabled)
                continue;
            entries.others.emplace_back("\"" + WideToUtf8Text(button->text) + "\"", "check " + member + " 1");
        }
    }
    if (entries.others.size() < 2)
        return std::nullopt;
    return entries;
}

// The line of a place that chose the row of a list (the innermost), and
// the list: a field of the field list, a row of a grid whose cell button
// opened the dialog.
struct RowLine {
    size_t line = 0;
    std::string list;
};

std::optional<RowLine> RowLineOf(const ExploredPlace& place)
{
    for (size_t i = place.lines.size(); i-- > 0;) {
        std::istringstream words(place.lines[i]);
        std::string verb, list, row, column;
        words >> verb >> list >> row >> column;
        if (row.empty() || !std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if ((verb == "row" && column.empty()) || (verb == "click" && !column.empty()))
            return RowLine{i, list};
    }
    return std::nullopt;
}

// Whether a place is the same place as `place` on another row of the same
// list: the same lines but the one that chose the row.
bool OnAnotherRow(const ExploredPlace& place, const RowLine& row, const ExploredPlace& other)
{
    if (other.key != place.key || other.lines.size() != place.lines.size() || other.lines == place.lines)
        return false;
    for (size_t i = 0; i < place.lines.size(); ++i) {
        if (i != row.line && other.lines[i] != place.lines[i])
            return false;
    }
    const std::optional<RowLine> otherRow = RowLineOf(other);
    return otherRow && otherRow->line == row.line && otherRow->list == row.list;
}

// The lines that reach a place reached through a grid's cell button on
// its first row ("click 2179 1 3") through the same button on the grid's
// second row; none for another place.
std::optional<std::vector<std::string>> OnAnotherGridRow(const ExploredPlace& place, const RowLine& row)
{
    std::istringstream words(place.lines[row.line]);
    std::string verb, list, shown, column;
    words >> verb >> list >> shown >> column;
    if (verb != "click" || shown != "1" || column.empty())
        return std::nullopt;
    std::vector<std::string> lines = place.lines;
    lines[row.line] = "click " + list + " 2 " + column;
    return lines;
}

// The dialog a line of a place is played in: the index of the last
// "dialog" line before it (0 for the designer's own), and how many dialogs
// are open there.
std::pair<size_t, size_t> DialogOfLine(const ExploredPlace& place, size_t line)
{
    size_t opened = 0;
    size_t dialogs = 1;
    for (size_t i = 0; i < line; ++i) {
        if (place.lines[i].rfind("dialog ", 0) == 0) {
            opened = i + 1;
            ++dialogs;
        }
    }
    return {opened, dialogs};
}

// The line of a place that chooses `control` in the `dialogs`th dialog
// open (1 for the designer's own), if any.
std::optional<size_t> ChosenAt(const ExploredPlace& place, size_t dialogs, const std::string& control)
{
    size_t open = 1;
    for (size_t i = 0; i < place.lines.size(); ++i) {
        const std::string& line = place.lines[i];
        if (line.rfind("dialog ", 0) == 0)
            ++open;
        else if (open == dialogs && (line.rfind("select ", 0) == 0 || line.rfind("check ", 0) == 0) &&
                 line.find(" " + control + " ") != std::string::npos)
            return i;
    }
    return std::nullopt;
}

// The "row" lines among lines [from, to): the rows chosen in a dialog.
std::vector<std::string> RowLines(const std::vector<std::string>& lines, size_t from, size_t to)
{
    std::vector<std::string> rows;
    for (size_t i = from; i < to && i < lines.size(); ++i) {
        if (lines[i].rfind("row ", 0) == 0)
            rows.push_back(lines[i]);
    }
    return rows;
}

// The place of the walk that shows the dialog of a place's line `line` as
// it opened: the first reached by the same lines up to that dialog, with
// nothing chosen in it, on the rows the place chose in it before that line
// (a kind box shows the kind of the row chosen).
std::optional<size_t> OpeningOf(const Exploration& walk, const ExploredPlace& place, size_t line)
{
    const auto [from, dialogs] = DialogOfLine(place, line);
    const std::vector<std::string> rows = RowLines(place.lines, from, line);
    for (size_t p = 0; p < walk.places.size(); ++p) {
        const ExploredPlace& each = walk.places[p];
        if (each.dialogs.size() != dialogs || each.lines.size() < from ||
            !std::equal(place.lines.begin(), place.lines.begin() + static_cast<long>(from), each.lines.begin()) ||
            RowLines(each.lines, from, each.lines.size()) != rows)
            continue;
        const bool chose =
            std::any_of(each.lines.begin() + static_cast<long>(from), each.lines.end(), [](const std::string& each) {
                return each.rfind("select ", 0) == 0 || each.rfind("check ", 0) == 0;
            });
        if (!chose)
            return p;
    }
    return std::nullopt;
}

struct KindChoice {
    size_t line = 0;    // the place's line that chose it
    size_t opening = 0; // the place of its dialog as it opened
    std::string back;   // the line that chooses back what it showed there
    // Every value chosen in that dialog ("select 2119 1, select 2115 1"),
    // and the lines that choose them back, the last chosen first.
    std::string chosen;
    std::vector<std::string> backs;
};

// The line that sets a control back to what it showed at the dialog's
// opening place, when it is a box whose value a walk chooses; empty when
// that place does not show it.
std::string AsOpened(const ExploredPlace& opening, const std::string& control)
{
    for (const ExploredControl& each : opening.controls) {
        if (each.name != control)
            continue;
        if (each.kind == ControlKind::CheckBox)
            return "check " + each.name + (each.value == L"1" ? " 1" : " 0");
        // A combo box that showed no entry is chosen back by its empty
        // entry, as a person would (one that lacks it cannot take it); one
        // greyed or hidden there comes back with the kind that greyed it.
        if (each.current < 0)
            return each.kind == ControlKind::ComboBox && !each.editable && each.enabled && each.visible
                       ? "select " + each.name + " \"\""
                       : std::string();
        return (each.kind == ControlKind::ComboBox ? "select " : "row ") + each.name + " " +
               std::to_string(each.current);
    }
    return {};
}

// The change a shape makes of a control: its first that is no look at
// another row or page and that can be set back; a number box is given a
// number most take (the explorer's own typed number is beyond the ranges
// dialogs accept).
std::optional<ControlChange> ShapeChange(const ExploredControl& control)
{
    for (ControlChange each : ChangesOf(control)) {
        if (each.navigation || each.setBack.empty())
            continue;
        if (control.digitsOnly && each.change.rfind("text ", 0) == 0) {
            each.what = control.text == L"900" ? "typed 700" : "typed 900";
            each.change = "text " + control.name + (control.text == L"900" ? " 700" : " 900");
        }
        return each;
    }
    return std::nullopt;
}

// A dialog for something to add ("+"), or opened from one: it opens afresh
// each time, and OK adds what it shows.
bool Adds(const ExploredPlace& place)
{
    return std::any_of(place.openers.begin(), place.openers.end(), [](const std::wstring& caption) {
        return caption == L"+" || caption.rfind(L"添加", 0) == 0 || caption.rfind(L"新增", 0) == 0 ||
               caption.rfind(L"增加", 0) == 0;
    });
}

// The host's picker of a document (the metadata a form rests on, the view
// of a code table).
constexpr int kHostPicker = 30001;

// The lines that open a place's innermost dialog again from the dialog
// below it, as the place opened it: the button and the boxes it showed.
std::optional<std::vector<std::string>> PickerOpener(const ExploredPlace& place)
{
    size_t dialog = place.lines.size();
    while (dialog-- > 0 && place.lines[dialog].rfind("dialog ", 0) != 0) {
    }
    if (dialog >= place.lines.size() || dialog == 0)
        return std::nullopt;
    size_t opener = dialog - 1;
    while (opener > 0 && place.lines[opener].rfind("box ", 0) == 0)
        --opener;
    if (place.lines[opener].rfind("click ", 0) != 0)
        return std::nullopt;
    return std::vector<std::string>(place.lines.begin() + static_cast<long>(opener),
                                    place.lines.begin() + static_cast<long>(dialog) + 1);
}

// The shapes other than the kind boxes' are played on a fixed share of the
// controls (every one with LOOMER_EXPLORE_ALL).
bool InShare(const std::string& control, const char* shape)
{
    constexpr uint32_t kShare = 3;
    return ExploreAll() || Hash(control + " | " + shape) % kShare == 0;
}

// A kind box of up to this many other entries is played on every pair of
// them; one of more on each entry on the way once.
constexpr size_t kEveryPair = 4;

class ExplorerDetours : public testing::TestWithParam<Shard> {};

TEST_P(ExplorerDetours, EveryDetourTwoRowsAndKindSetBack)
{
    // Nothing the explorer reads is a pixel.
    const platform::testing::PaintingOff noPaint;
    const Shard& shard = GetParam();
    const DetoursPlan& plan = *shard.plan;
    // The designers of one shard play the documents with real values too
    // (stored values no entry offers: a view's column, picked away and back),
    // and every designer those with two detail tables on one metadata.
    std::vector<Document> documents = Sample(plan.kind, 1, false, plan.shards == 1);
    if (plan.shards > 1) {
        const std::vector<Document> twins = TwinDetailSample(plan.kind);
        documents.insert(documents.end(), twins.begin(), twins.end());
    }
    documents.erase(std::remove_if(documents.begin(), documents.end(),
                                   [&](const Document& document) { return !InShard(shard, document); }),
                    documents.end());
    ASSERT_FALSE(documents.empty());
    const HostRun host = HostFor(ShardName(shard), documents);
    ExploreOptions options;
    options.choices = plan.choices;
    options.choices.insert(options.choices.end(), plan.walked.begin(), plan.walked.end());
    options.walkUnderEachChoice = !plan.walked.empty();

    const auto began = std::chrono::steady_clock::now();
    std::vector<Exploration> walks(documents.size());
    const std::vector<size_t> opened = WalkUntouched(plan, documents, host, options, walks);
    WalkStarts(plan.designer, plan.starts, documents, opened, host, options, walks);
    const auto walked = std::chrono::steady_clock::now();
    const std::vector<std::string> only = ExploreOnly();
    const auto kept = [&](const std::string& control, size_t document) {
        return only.empty() || ExploredOnly(only, control, documents[document].name);
    };

    const std::set<std::pair<int, std::string>> kindBoxes = KindBoxes(plan.choices, plan.kinds, walks);

    Runner runner{plan, host};
    Findings report;
    const auto key = [&](const std::string& where, const std::string& control, const std::string& shape) {
        return std::string(plan.kind) + " | " + where + " | " + control + " | " + shape;
    };
    // A shape played: where it stopped, or how its save differs from the
    // save of the place confirmed unchanged, is a finding.
    const auto judge = [&](const std::string& findingKey, const Document& document, const std::string& change,
                           const PlayedRun& base, const PlayedRun& played, const std::vector<std::string>& setBacks) {
        report.tried.insert(findingKey);
        const std::string notTaken = NotTakenBack(played.outcome, setBacks);
        const std::string stopped = !notTaken.empty() ? notTaken : Stopped(played);
        const std::string what = !stopped.empty() ? stopped
                                 : played.outcome.text != base.outcome.text
                                     ? Differences(base.outcome.text, played.outcome.text)
                                     : std::string();
        if (!what.empty())
            report.Found(findingKey, document.name + ": " + change + ": " + what, Script(plan.designer, played.lines));
    };
    // The save of the place's dialogs confirmed unchanged.
    const auto confirmedAt = [&](size_t document, const ExploredPlace& place) -> const PlayedRun& {
        std::vector<std::string> lines = place.lines;
        const std::vector<std::string> confirm = Confirm(plan.designer, place);
        lines.insert(lines.end(), confirm.begin(), confirm.end());
        return runner.Play(documents[document], lines);
    };

    // ---- Detours: A → B → C against A → C.
    struct Detour {
        size_t document;
        size_t place;
        Entries entries;
        bool kind;
        bool everyExample;
    };
    std::set<std::pair<int, std::string>> everyExample; // (dialog, control)
    for (const ExploreOptions::Choice& choice : plan.kinds)
        everyExample.insert({choice.dialog, choice.control});
    std::map<std::string, std::vector<Detour>> detours; // by control
    std::vector<std::string> detourOrder;
    for (size_t i = 0; i < documents.size(); ++i) {
        for (size_t p = 0; p < walks[i].places.size(); ++p) {
            const ExploredPlace& place = walks[i].places[p];
            for (const ExploredControl& control : place.controls) {
                std::optional<Entries> entries = EntriesOf(control, place.controls);
                if (!entries)
                    continue;
                const std::string id = ControlPlace(place, control.name) + " | " + control.name;
                if (!kept(id, i))
                    continue;
                const bool kind = kindBoxes.count({place.dialogs.back(), control.name}) > 0;
                if (!detours.count(id))
                    detourOrder.push_back(id);
                // A place of each document, one where no kind was chosen
                // on the way where there is one.
                std::vector<Detour>& each = detours[id];
                const auto onDocument =
                    std::find_if(each.begin(), each.end(), [&](const Detour& detour) { return detour.document == i; });
                const bool examples = everyExample.count({place.dialogs.back(), control.name}) > 0;
                if (onDocument == each.end())
                    each.push_back({i, p, std::move(*entries), kind, examples});
                else if (walks[i].places[onDocument->place].chosen && !place.chosen)
                    *onDocument = {i, p, std::move(*entries), kind, examples};
            }
        }
    }
    // The kind boxes first.
    std::stable_partition(detourOrder.begin(), detourOrder.end(), [&](const std::string& id) {
        return detours[id].front().kind || detours[id].front().everyExample;
    });
    size_t detoursPlayed = 0;
    for (const std::string& id : detourOrder) {
        const std::vector<Detour>& all = detours[id];
        const bool kind = all.front().kind || all.front().everyExample;
        if (!kind && !InShare(id, "detour"))
            continue;
        // One document by a fixed choice; a box that decides what the
        // document holds on each example too, whose kinds differ (every
        // document with LOOMER_EXPLORE_ALL).
        std::vector<const Detour*> chosen;
        const Detour* fixed = &all[Hash(id) % all.size()];
        for (const Detour& each : all) {
            if (ExploreAll() || &each == fixed || (each.everyExample && documents[each.document].rich.empty()))
                chosen.push_back(&each);
        }
        const std::string name = id.substr(id.rfind(" | ") + 3);
        const std::string where = id.substr(0, id.rfind(" | "));
        const std::string findingKey = key(where, name, "detour");
        std::vector<std::string> bad;
        std::vector<std::string> also;
        std::string script;
        for (const Detour* detour : chosen) {
            const Document& document = documents[detour->document];
            const ExploredPlace& place = walks[detour->document].places[detour->place];
            const auto& others = detour->entries.others;
            const std::vector<std::string> confirm = Confirm(plan.designer, place);
            // The pairs: every one for a kind box or with
            // LOOMER_EXPLORE_ALL, else one by a fixed choice.
            std::vector<std::pair<size_t, size_t>> pairs;
            for (size_t b = 0; b < others.size(); ++b) {
                for (size_t c = 0; c < others.size(); ++c) {
                    if (b != c)
                        pairs.emplace_back(b, c);
                }
            }
            // A box of many entries: each entry on the way once, to an
            // entry of a fixed choice.
            if (kind && !ExploreAll() && others.size() > kEveryPair) {
                std::vector<std::pair<size_t, size_t>> some;
                for (size_t b = 0; b < others.size(); ++b) {
                    const size_t c = (b + 1 + Hash(id + std::to_string(b)) % (others.size() - 1)) % others.size();
                    some.emplace_back(b, c);
                }
                pairs = some;
            }
            if (!kind && !ExploreAll())
                pairs = {pairs[Hash(id + document.name) % pairs.size()]};
            for (const auto& [b, c] : pairs) {
                std::vector<std::string> direct = place.lines;
                direct.push_back(others[c].second);
                direct.insert(direct.end(), confirm.begin(), confirm.end());
                std::vector<std::string> detourLines = place.lines;
                detourLines.push_back(others[b].second);
                detourLines.push_back(others[c].second);
                detourLines.insert(detourLines.end(), confirm.begin(), confirm.end());
                const PlayedRun& straight = runner.Play(document, direct);
                const PlayedRun& around = runner.Play(document, detourLines);
                const std::string stoppedStraight = Stopped(straight);
                const std::string stoppedAround = Stopped(around);
                if ((!stoppedStraight.empty() && !stoppedAround.empty()) ||
                    (NotOffered(around.outcome) && !RefusedAfterBox(around)) ||
                    (NotOffered(straight.outcome) && !RefusedAfterBox(straight))) {
                    report.unplayed.push_back(id + " detour " + others[b].first + " → " + others[c].first + ": " +
                                              document.name + ": " + (stoppedAround.empty() ? "" : stoppedAround) +
                                              (stoppedStraight.empty() ? "" : " / directly: " + stoppedStraight) +
                                              "\n" + Script(plan.designer, around.lines));
                    continue;
                }
                report.tried.insert(findingKey);
                ++detoursPlayed;
                std::string what;
                if (!stoppedAround.empty())
                    what = "the detour stopped: " + stoppedAround;
                else if (!stoppedStraight.empty())
                    what = "the direct change stopped, the detour saved: " + stoppedStraight;
                else if (around.outcome.text != straight.outcome.text)
                    what = Differences(straight.outcome.text, around.outcome.text);
                if (what.empty())
                    continue;
                bad.push_back(document.name + ": " + others[b].first + " then " + others[c].first + ": " + what);
                if (bad.size() > 1)
                    also.push_back(document.name + ": " + others[b].first + " then " + others[c].first);
                if (script.empty())
                    script = "# the detour:\n" + Script(plan.designer, around.lines) + "\n# directly:\n" +
                             Script(plan.designer, straight.lines);
            }
        }
        // The first detour that differs, and where the others are.
        if (!bad.empty())
            report.Found(findingKey, bad.front() + (bad.size() == 1 ? "" : " (and " + Joined(also, ", ") + ")"),
                         script);
    }

    // ---- A control changed on two rows and set back on both.
    size_t twoRowsPlayed = 0;
    std::set<std::string> twoRowsDone;
    std::deque<ExploredPlace> gridRows; // places on a grid's other row, looked at
    for (size_t i = 0; i < documents.size(); ++i) {
        for (size_t p = 0; p < walks[i].places.size(); ++p) {
            const ExploredPlace& place = walks[i].places[p];
            // A kind chosen on the way would be chosen on one row only.
            if (place.chosen)
                continue;
            const std::optional<RowLine> row = RowLineOf(place);
            if (!row)
                continue;
            std::vector<const ExploredPlace*> otherRows;
            for (const ExploredPlace& each : walks[i].places) {
                if (OnAnotherRow(place, *row, each))
                    otherRows.push_back(&each);
            }
            // The walk presses a grid's cell buttons on its first row only:
            // the dialog is opened on another row of the grid and looked at.
            const std::optional<std::vector<std::string>> second = OnAnotherGridRow(place, *row);
            if (otherRows.empty() && second &&
                std::any_of(place.controls.begin(), place.controls.end(), [&](const ExploredControl& control) {
                    const std::string id = ControlPlace(place, control.name) + " | " + control.name;
                    return control.name != row->list && !twoRowsDone.count(id) && kept(id, i) &&
                           InShare(id, "two rows") && ShapeChange(control);
                })) {
                const AnsweredRun looked = RunAnswering(plan.designer, documents[i], documents[i].text, host, *second,
                                                        runner.runs, 4, {second->size() - 1}, true);
                const auto shown = looked.controls.find(second->size() - 1);
                if (shown != looked.controls.end()) {
                    ExploredPlace there = place;
                    there.lines = *second;
                    there.controls = shown->second;
                    gridRows.push_back(std::move(there));
                    otherRows.push_back(&gridRows.back());
                }
            }
            for (const ExploredControl& control : place.controls) {
                const std::string id = ControlPlace(place, control.name) + " | " + control.name;
                if (control.name == row->list || twoRowsDone.count(id) || !kept(id, i) || !InShare(id, "two rows"))
                    continue;
                // Another row that shows the control as this one does.
                const ExploredPlace* thereAt = nullptr;
                const ExploredControl* same = nullptr;
                for (const ExploredPlace* each : otherRows) {
                    for (const ExploredControl& candidate : each->controls) {
                        if (candidate.name == control.name && candidate.value == control.value &&
                            candidate.text == control.text) {
                            thereAt = each;
                            same = &candidate;
                            break;
                        }
                    }
                    if (same)
                        break;
                }
                // A grid's rows are objects of their own (the buttons of a
                // list): the other row's control is played with its own
                // change where it shows another value.
                const bool alike = same != nullptr;
                for (const ExploredPlace& each : gridRows) {
                    if (same || std::find(otherRows.begin(), otherRows.end(), &each) == otherRows.end())
                        continue;
                    for (const ExploredControl& candidate : each.controls) {
                        if (!same && candidate.name == control.name && candidate.kind == control.kind) {
                            thereAt = &each;
                            same = &candidate;
                        }
                    }
                }
                if (!same)
                    continue;
                const ExploredPlace& there = *thereAt;
                const std::optional<ControlChange> change = ShapeChange(control);
                if (!change)
                    continue;
                const std::optional<ControlChange> changeThere = ShapeChange(*same);
                if (!changeThere ||
                    (alike && (changeThere->change != change->change || changeThere->setBack != change->setBack)))
                    continue;
                twoRowsDone.insert(id);
                // A row of a list in the control's own dialog is changed to
                // in the same opening, the focus on the list first (what is
                // typed is checked as the focus leaves it); a row that opened
                // the control's dialog is left by the dialog's OK and chosen
                // again from the designer's dialog.
                const bool sameOpening =
                    std::none_of(place.lines.begin() + static_cast<long>(row->line) + 1, place.lines.end(),
                                 [](const std::string& line) { return line.rfind("dialog ", 0) == 0; });
                const std::vector<std::string> confirm = Confirm(plan.designer, place);
                const auto reach = [&](const ExploredPlace& at) {
                    return sameOpening ? std::vector<std::string>(at.lines.begin() + static_cast<long>(row->line),
                                                                  at.lines.end())
                                       : ReachAgain(at);
                };
                std::vector<std::string> lines = place.lines;
                const auto step = [&](const std::vector<std::string>& reached, const std::string& text, bool last) {
                    lines.insert(lines.end(), reached.begin(), reached.end());
                    const std::vector<std::string> changeLines = LinesOf(text);
                    lines.insert(lines.end(), changeLines.begin(), changeLines.end());
                    if (sameOpening && !last)
                        lines.push_back("focus " + row->list);
                    else
                        lines.insert(lines.end(), confirm.begin(), confirm.end());
                };
                step({}, change->change, false);
                step(reach(there), changeThere->change, false);
                step(reach(place), change->setBack, false);
                step(reach(there), changeThere->setBack, true);
                const PlayedRun& base = confirmedAt(i, place);
                const PlayedRun& played = runner.Play(documents[i], lines);
                const std::string stopped = Stopped(played);
                const std::string findingKey =
                    key(ControlPlace(place, control.name), control.name, "on two rows set back");
                const std::vector<std::string> setBacks = {change->setBack, changeThere->setBack};
                if ((NotOffered(played.outcome) && NotTakenBack(played.outcome, setBacks).empty() &&
                     !RefusedAfterBox(played)) ||
                    !Stopped(base.outcome).empty()) {
                    report.unplayed.push_back(id + " on two rows: " + documents[i].name + ": " + stopped);
                    continue;
                }
                ++twoRowsPlayed;
                judge(findingKey, documents[i], change->what, base, played, setBacks);
            }
        }
    }

    // ---- A kind chosen on the way, a control only it shows changed (on
    // its page, or in a dialog opened from it), the kind chosen back.
    size_t kindPlayed = 0;
    std::set<std::string> kindDone;
    std::map<std::string, int> kindTries;
    for (size_t i = 0; i < documents.size(); ++i) {
        for (size_t p = 0; p < walks[i].places.size(); ++p) {
            const ExploredPlace& place = walks[i].places[p];
            // A dialog for something to add starts afresh and refuses OK
            // until it names what it adds.
            if (!place.chosen || Adds(place))
                continue;
            // The last line that chose a value other than the one its dialog
            // opened with, that dialog's place as it opened, and the line
            // that chooses that value back.
            std::optional<KindChoice> kind;
            for (size_t l = 0; l < place.lines.size(); ++l) {
                if (!Chooses(place.lines[l]))
                    continue;
                const std::optional<size_t> opening = OpeningOf(walks[i], place, l);
                if (!opening)
                    continue;
                const std::string back = AsOpened(walks[i].places[*opening], ControlOfLine(place.lines[l]));
                if (back.empty() || back == place.lines[l])
                    continue;
                // The other values chosen in the same dialog are chosen
                // back too, the last first.
                if (kind && DialogOfLine(place, kind->line).first == DialogOfLine(place, l).first) {
                    kind->line = l;
                    kind->back = back;
                    kind->chosen += ", " + place.lines[l];
                    kind->backs.insert(kind->backs.begin(), back);
                } else {
                    kind = KindChoice{l, *opening, back, place.lines[l], {back}};
                }
            }
            if (!kind)
                continue;
            const std::string& kindLine = place.lines[kind->line];
            const std::string kindControl = ControlOfLine(kindLine);
            const size_t dialogsAfter = static_cast<size_t>(
                std::count_if(place.lines.begin() + static_cast<long>(kind->line), place.lines.end(),
                              [](const std::string& line) { return line.rfind("dialog ", 0) == 0; }));
            // The controls the innermost dialog shows, enabled, where the
            // kind is not chosen on the way.
            std::set<std::string> shownOtherwise;
            for (const ExploredPlace& each : walks[i].places) {
                if (each.dialogKey != place.dialogKey)
                    continue;
                const std::optional<size_t> at = ChosenAt(each, DialogOfLine(place, kind->line).second, kindControl);
                if (at && each.lines[*at] != kind->back)
                    continue;
                for (const ExploredControl& control : each.controls) {
                    if (!ChangesOf(control).empty())
                        shownOtherwise.insert(control.name);
                }
            }
            for (const ExploredControl& control : place.controls) {
                if ((dialogsAfter == 0 && control.name == kindControl) || shownOtherwise.count(control.name))
                    continue;
                const std::optional<ControlChange> change = ShapeChange(control);
                if (!change)
                    continue;
                const std::string shape = "under " + kind->chosen + ", kind set back";
                const std::string id = place.key + " | " + control.name + " | " + shape;
                // Each once, on the first document that plays it; a control
                // of the kind's own dialog on each example too, whose kinds
                // hold different sets (every document with
                // LOOMER_EXPLORE_ALL).
                const std::string done = ExploreAll() || (dialogsAfter == 0 && documents[i].rich.empty())
                                             ? documents[i].name + " | " + id
                                             : id;
                // One not played (refused, a line not offered) is tried on
                // one other document.
                if (kindDone.count(done) || kindTries[done] >= 2 || !kept(place.key + " | " + control.name, i))
                    continue;
                ++kindTries[done];
                // The change, the dialogs opened after the kind was chosen
                // confirmed, the kind chosen back, the rest confirmed.
                const std::vector<std::string> confirm = Confirm(plan.designer, place);
                const size_t focus = confirm.size() - place.confirm.size();
                std::vector<std::string> lines = place.lines;
                const std::vector<std::string> changeLines = LinesOf(change->change);
                lines.insert(lines.end(), changeLines.begin(), changeLines.end());
                lines.insert(lines.end(), confirm.begin(), confirm.begin() + static_cast<long>(focus + dialogsAfter));
                if (dialogsAfter == 0)
                    lines.push_back("focus " + kindControl);
                lines.insert(lines.end(), kind->backs.begin(), kind->backs.end());
                ExploredPlace outer;
                outer.confirm.assign(place.confirm.begin() + static_cast<long>(dialogsAfter), place.confirm.end());
                const std::vector<std::string> rest = Confirm(plan.designer, outer);
                lines.insert(lines.end(), rest.begin(), rest.end());
                const PlayedRun& base = confirmedAt(i, walks[i].places[kind->opening]);
                const PlayedRun& played = runner.Play(documents[i], lines);
                const std::string stopped = Stopped(played);
                // A refusal at OK is what the dialog asks of the kind chosen
                // (a form file for a form link), which a change of one
                // control does not give: not played.
                std::vector<std::string> setBacks = kind->backs;
                setBacks.push_back(change->setBack);
                if ((NotOffered(played.outcome) && NotTakenBack(played.outcome, setBacks).empty()) ||
                    RefusedAfterBox(played) || !Stopped(base.outcome).empty()) {
                    report.unplayed.push_back(id + ": " + documents[i].name + ": " +
                                              (stopped.empty() ? Stopped(base.outcome) : stopped) + "\n" +
                                              Script(plan.designer, played.lines));
                    continue;
                }
                // Played: not again on another document.
                kindDone.insert(done);
                const std::string findingKey = key(place.key, control.name, shape);
                ++kindPlayed;
                judge(findingKey, documents[i], change->what, base, played, setBacks);
            }
        }
    }

    // ---- Another document picked in the host's picker, then the one it
    // showed picked back.
    size_t pickedPlayed = 0;
    const std::string apply = DesignerButton(walks, L"应用");
    for (size_t i = 0; i < documents.size(); ++i) {
        for (const ExploredPlace& place : walks[i].places) {
            if (place.dialogs.size() < 2 || place.dialogs.back() != kHostPicker || Adds(place))
                continue;
            const std::optional<std::vector<std::string>> reopen = PickerOpener(place);
            if (!reopen)
                continue;
            for (const ExploredControl& control : place.controls) {
                if (control.kind != ControlKind::ListBox || !control.enabled || control.current < 0 ||
                    control.entries.size() < 2 || !kept(place.key + " | " + control.name, i))
                    continue;
                const std::string shown =
                    "row " + control.name + " " + platform::testing::ScriptValue(control.entries[control.current]);
                // Another document by a fixed choice (every other one with
                // LOOMER_EXPLORE_ALL).
                std::vector<size_t> others;
                for (size_t entry = 0; entry < control.entries.size(); ++entry) {
                    if (static_cast<int>(entry) != control.current)
                        others.push_back(entry);
                }
                if (!ExploreAll())
                    others = {others[Hash(place.key + documents[i].name) % others.size()]};
                const std::vector<std::string> confirm = Confirm(plan.designer, place);
                const size_t focus = confirm.size() - place.confirm.size();
                const std::vector<std::string> confirmPicker(confirm.begin(),
                                                             confirm.begin() + static_cast<long>(focus + 1));
                for (size_t entry : others) {
                    const std::string picked =
                        "row " + control.name + " " + platform::testing::ScriptValue(control.entries[entry]);
                    // Picked back in the same opening of the dialog that
                    // opened the picker; then in a later opening of it (the
                    // designer's 应用 between, where the picker opens from
                    // the designer's own dialog).
                    for (const bool later : {false, true}) {
                        if (later && place.dialogs.size() == 2 && apply.empty())
                            continue;
                        std::vector<std::string> lines = place.lines;
                        lines.push_back(picked);
                        if (!later) {
                            lines.insert(lines.end(), confirmPicker.begin(), confirmPicker.end());
                            lines.insert(lines.end(), reopen->begin(), reopen->end());
                        } else {
                            lines.insert(lines.end(), confirm.begin(), confirm.end());
                            if (place.dialogs.size() == 2)
                                lines.push_back(apply);
                            const std::vector<std::string> again = ReachAgain(place);
                            lines.insert(lines.end(), again.begin(), again.end());
                        }
                        lines.push_back(shown);
                        lines.insert(lines.end(), confirm.begin(), confirm.end());
                        const PlayedRun& base = confirmedAt(i, place);
                        const PlayedRun& played = runner.Play(documents[i], lines);
                        const std::string shape = later ? "another document picked, picked back in a later opening"
                                                        : "another document picked, picked back";
                        // 应用 is off where the pick was refused and nothing
                        // changed: no later opening to play.
                        const bool applyOff = later && place.dialogs.size() == 2 &&
                                              played.outcome.failure.find(": " + apply + ": ") != std::string::npos;
                        if ((NotOffered(played.outcome) && NotTakenBack(played.outcome, {shown}).empty() &&
                             !RefusedAfterBox(played)) ||
                            applyOff || !Stopped(base.outcome).empty()) {
                            report.unplayed.push_back(
                                place.key + " | " + control.name + " | " + shape + ": " + documents[i].name + ": " +
                                (Stopped(base.outcome).empty() ? Stopped(played) : Stopped(base.outcome)));
                            continue;
                        }
                        ++pickedPlayed;
                        judge(key(place.key, control.name, shape), documents[i],
                              "entry " + std::to_string(entry) + " " +
                                  platform::testing::ScriptValue(control.entries[entry]) + " picked",
                              base, played, {shown});
                    }
                }
            }
        }
    }

    PrintShardSummary(ShardName(shard),
                      std::to_string(detourOrder.size()) + " boxes of three entries or more, " +
                          std::to_string(detoursPlayed) + " detours, " + std::to_string(twoRowsPlayed) +
                          " controls on two rows, " + std::to_string(kindPlayed) + " controls under another kind, " +
                          std::to_string(pickedPlayed) + " documents picked and picked back, in " +
                          std::to_string(runner.runs) + " runs",
                      report, began, walked);
    CheckFindings(ShardName(shard), {}, report);
}

INSTANTIATE_TEST_SUITE_P(Designers, ExplorerDetours, testing::ValuesIn(ShardsOf(Plans(), "detours_")), ShardTestName());

TEST(ExplorerDetoursLines, APickerIsOpenedAgainByItsButtonWithTheBoxesItShowed)
{
    ExploredPlace place;
    place.lines = {"row 2179 btnSource", "click 2046:2045:2007", "box 修改？ yes", "dialog 30001"};
    EXPECT_EQ((std::vector<std::string>{"click 2046:2045:2007", "box 修改？ yes", "dialog 30001"}),
              PickerOpener(place).value_or(std::vector<std::string>{}));
    place.lines = {"tab 2196 0", "click 2129:2007", "dialog 30001"};
    EXPECT_EQ((std::vector<std::string>{"click 2129:2007", "dialog 30001"}),
              PickerOpener(place).value_or(std::vector<std::string>{}));
    // A dialog opened otherwise than by a button, or none open: nothing to
    // open it again by.
    place.lines = {"dblclick 2005 1", "dialog 30001"};
    EXPECT_FALSE(PickerOpener(place));
    place.lines = {"row 2179 btnSource"};
    EXPECT_FALSE(PickerOpener(place));
}

} // namespace

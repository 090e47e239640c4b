// Two controls, and objects renamed first, as a new user meets them. For
// each designer the explorer (platform/testing/Explorer.h) walks the
// designer on the sample of its documents (ExplorerShared.h); then, each
// from a fresh opening of the document:
//
//   after another's edit, set back
//                at a place, a real edit of another control Y of the same
//                object (a control of the place, or of a dialog opened from
//                it, or of another tab of the same dialog), then this
//                control X changed and set back, OK at every level: the save
//                is the save of Y's edit alone;
//   after another's edit, applied and set back
//                X changed, Y's real edit, OK, the designer's 应用 (where it
//                has none, the dialog opened again), the place reached
//                again, X set back, OK at every level: the save is the save
//                of Y's edit alone;
//   after a real edit elsewhere, set back
//                across pages: a real edit at another place of the document,
//                confirmed, then a choice that resets other settings (a
//                kind box: the metadata chosen in the host's picker, the
//                form kind, an operation kind, a tick that switches rights
//                or the workflow) changed and set back (in the same opening
//                for a box of the designer's own dialog, else confirmed,
//                opened again, set back), OK at every level: the save is
//                the save of the real edit alone;
//   after a real edit elsewhere, set back in the same opening
//                the same for a box of a dialog opened from the designer's,
//                set back before its OK (which may refuse the choice alone:
//                rights switched on with none defined, an operation kind
//                without its template);
//   renamed first, set back; renamed first, applied and set back
//                at a place reached through a row of a list (or a tab of a
//                strip whose tabs are objects: the module's detail tables,
//                named by their title) whose row's page, or whose row's
//                text cell in a grid, names its object
//                by an identifier (a field's name, a variable's, an
//                operator's id: an edit or cell holding a name the document
//                holds), else by a name the document holds as a text (a
//                button's caption), the object renamed first, then the
//                control changed and set back (in the same opening, or
//                across 应用 and the place reached again): the save is the
//                save of the rename alone;
//   renamed and named back first, applied and set back
//                the same after the object was renamed and named back: the
//                save is that of the place confirmed unchanged.
//
// Where a dialog offers few pairs (up to kEveryPair), every pair is played;
// in a larger one each control is X once, with a Y of a fixed choice (a
// kind box with kKindPartners of them, kind boxes first). The
// cross-page shape plays each resetting choice once with a real edit of a
// fixed choice at another place; the renamed shapes play each control once.
// Each designer's runs stay within a number per shard (no limit with
// LOOMER_EXPLORE_ALL=1), the metadata and module designers in shards, each
// on a share of the documents. The faults found are listed in
// ExplorerFindings.txt, in the sections "pairs_KIND", as ExplorerTest.cpp
// lists its own; LOOMER_EXPLORE_ONLY keeps the controls and documents it
// names.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/core/Utf.h"
#include "platform/testing/PaintingOff.h"
#include "tests/host/DesignerRuns.h"
#include "tests/host/ExplorerRenames.h"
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

struct PairsPlan : DesignerPlan {
    int shards;
    size_t runs; // per shard
    // Kind boxes that reset what other pages hold (the form kind, a field's
    // data type), besides the lists that lead to places and the boxes
    // chosen on the way.
    std::vector<ExploreOptions::Choice> kinds = {};
};

const std::vector<PairsPlan>& Plans()
{
    static const std::vector<PairsPlan> plans = [] {
        const std::map<std::string, std::vector<ExploreOptions::Choice>> kinds = {
            {"metadata", {{2000, "2001:2032"}}},
            // The form kind; switches that reset other settings: the row
            // rights, the workflow, the operation column's style.
            {"module", {{2044, "2312"}, {2094, "2009"}, {2168, "2009"}, {2077, "2002"}}},
        };
        const std::map<std::string, std::pair<int, size_t>> sizes = {{"metadata", {3, 650}}, {"module", {6, 260}}};
        std::vector<PairsPlan> all;
        for (const DesignerPlan& plan : DesignerPlans()) {
            const auto own = kinds.find(plan.kind);
            const auto size = sizes.find(plan.kind);
            all.push_back({plan, size == sizes.end() ? 1 : size->second.first,
                           size == sizes.end() ? 200 : size->second.second,
                           own == kinds.end() ? std::vector<ExploreOptions::Choice>() : own->second});
        }
        return all;
    }();
    return plans;
}

using Shard = explorer_shared::Shard<PairsPlan>;

bool InShard(const Shard& shard, const Document& document)
{
    return Hash(document.name + " | pairs") % static_cast<uint32_t>(shard.plan->shards) ==
           static_cast<uint32_t>(shard.index);
}

const std::string& ControlPlace(const ExploredPlace& place, const std::string& control)
{
    return control.find(':') == std::string::npos ? place.dialogKey : place.key;
}

// ---- Runs

struct PlayedRun {
    Outcome outcome;
    std::vector<std::string> lines; // the lines played, boxes answered among them
};

struct Runner {
    const PairsPlan& plan;
    const HostRun& host;
    size_t runs = 0;
    std::map<std::pair<std::string, std::string>, PlayedRun> played;

    // Plays the lines (each set of lines once); a box that one of them shows
    // is answered as one who meant the line answers it (yes, else OK).
    const PlayedRun& Play(const Document& document, const std::vector<std::string>& asked)
    {
        const auto key = std::make_pair(document.name, Joined(asked, "\n"));
        const auto known = played.find(key);
        if (known != played.end())
            return known->second;
        AnsweredRun answered = RunAnswering(plan.designer, document, document.text, host, asked, runs, 4);
        return played.emplace(key, PlayedRun{std::move(answered.outcome), std::move(answered.lines)}).first->second;
    }
};

// A line the document did not offer (a row gone, a control a change hid):
// the shape is not played there, which is no finding.
bool NotOffered(const Outcome& outcome)
{
    return outcome.stoppingBox.empty() && (outcome.failure.find(" has no control ") != std::string::npos ||
                                           outcome.failure.find(" has no row ") != std::string::npos ||
                                           outcome.failure.find(" has no embedded page ") != std::string::npos ||
                                           outcome.failure.find(" no entry ") != std::string::npos ||
                                           outcome.failure.find(" has no button") != std::string::npos ||
                                           outcome.failure.find(" is greyed") != std::string::npos ||
                                           outcome.failure.find(" is disabled") != std::string::npos ||
                                           outcome.failure.find(" is hidden") != std::string::npos ||
                                           outcome.failure.find("disabled or hidden") != std::string::npos ||
                                           outcome.failure.find(" shows no item ") != std::string::npos ||
                                           outcome.failure.find(" opened unexpectedly") != std::string::npos ||
                                           outcome.failure.find(" did not open") != std::string::npos);
}

// ---- The shapes' choices

// A dialog for something to add ("+"), or opened from one: it opens afresh
// each time, and OK adds what it shows.
bool Adds(const ExploredPlace& place)
{
    return std::any_of(place.openers.begin(), place.openers.end(), [](const std::wstring& caption) {
        return caption == L"+" || caption.rfind(L"添加", 0) == 0 || caption.rfind(L"新增", 0) == 0 ||
               caption.rfind(L"增加", 0) == 0;
    });
}

// The change a shape makes of a control: its first that is no look at
// another row or page and that can be set back (with `rows`, a row of a
// list too: the host's picker, whose chosen row is its value); a number box
// is given a number most take.
std::optional<ControlChange> ShapeChange(const ExploredControl& control, bool rows = false)
{
    for (ControlChange each : ChangesOf(control)) {
        if ((each.navigation && !(rows && each.change.rfind("row ", 0) == 0)) || each.setBack.empty())
            continue;
        if (control.digitsOnly && each.change.rfind("text ", 0) == 0) {
            each.what = control.text == L"900" ? "typed 700" : "typed 900";
            each.change = "text " + control.name + (control.text == L"900" ? " 700" : " 900");
        }
        return each;
    }
    return std::nullopt;
}

// The index just after the last "dialog" line of some lines (0 when the
// lines open none): where the lines of the innermost dialog begin.
size_t InnermostFrom(const std::vector<std::string>& lines)
{
    for (size_t i = lines.size(); i-- > 0;) {
        if (lines[i].rfind("dialog ", 0) == 0)
            return i + 1;
    }
    return 0;
}

bool StartsWith(const std::vector<std::string>& lines, const std::vector<std::string>& prefix)
{
    return lines.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), lines.begin());
}

// Another control Y that edits the object X's place edits, and the lines
// that reach it from X's place and come back.
struct Other {
    const ExploredPlace* place = nullptr;
    const ExploredControl* control = nullptr;
    ControlChange change;
    std::vector<std::string> reach; // from X's place, as X's place shows it
    std::vector<std::string> back;  // from Y's place after Y's edit, to X's place
};

std::vector<Other> OthersOf(host::DesignerKind designer, const Exploration& walk, const ExploredPlace& place,
                            const ExploredControl& x, const std::set<std::pair<int, std::string>>& kindBoxes)
{
    const std::string& control = x.name;
    std::vector<Other> others;
    const size_t from = InnermostFrom(place.lines);
    const std::vector<std::string> dialogLines(place.lines.begin(), place.lines.begin() + static_cast<long>(from));
    const std::vector<std::string> navigation(place.lines.begin() + static_cast<long>(from), place.lines.end());
    for (const ExploredPlace& each : walk.places) {
        if (Adds(each) || each.chosen != place.chosen)
            continue;
        Other other;
        other.place = &each;
        if (each.lines == place.lines) {
            // The same place.
        } else if (StartsWith(each.lines, place.lines) && each.dialogs.size() > place.dialogs.size()) {
            // A dialog opened from the place: confirmed back to it.
            other.reach.assign(each.lines.begin() + static_cast<long>(place.lines.size()), each.lines.end());
            const std::vector<std::string> confirm = Confirm(designer, each);
            other.back.assign(confirm.begin(),
                              confirm.begin() + static_cast<long>(1 + each.dialogs.size() - place.dialogs.size()));
        } else if (place.dialogs.size() >= 2 && each.dialogs == place.dialogs && InnermostFrom(each.lines) == from &&
                   StartsWith(each.lines, dialogLines)) {
            // Another tab of the same dialog (no row chosen there: the same
            // object).
            const std::vector<std::string> there(each.lines.begin() + static_cast<long>(from), each.lines.end());
            const auto moves = [](const std::vector<std::string>& lines) {
                return std::all_of(lines.begin(), lines.end(),
                                   [](const std::string& line) { return line.rfind("tab ", 0) == 0; });
            };
            if (!moves(there) || !moves(navigation))
                continue;
            other.reach = there;
            other.back = navigation;
        } else {
            continue;
        }
        for (const ExploredControl& candidate : each.controls) {
            if (&each == &place && candidate.name == control)
                continue;
            if (candidate.name == control && each.dialogs == place.dialogs)
                continue;
            // A spin and its box hold one value; a kind box changes what the
            // dialog shows (a shape of its own, across pages).
            if (each.dialogs == place.dialogs && (candidate.buddy == control || x.buddy == candidate.name))
                continue;
            if (kindBoxes.count({each.dialogs.back(), candidate.name}))
                continue;
            const std::optional<ControlChange> change = ShapeChange(candidate);
            if (!change)
                continue;
            Other one = other;
            one.control = &candidate;
            one.change = *change;
            others.push_back(std::move(one));
        }
    }
    return others;
}

// The boxes that reset what other pages hold: the lists and kind boxes that
// lead to places of their own, those a walk chose on the way, and every
// control of the host's picker (the metadata a form rests on).
bool Resets(const std::set<std::pair<int, std::string>>& kindBoxes, const ExploredPlace& place,
            const ExploredControl& control)
{
    if (place.dialogs.back() == 30001)
        return control.kind == ControlKind::Tree || control.kind == ControlKind::ListView ||
               control.kind == ControlKind::ListBox;
    return (control.kind == ControlKind::ComboBox || control.kind == ControlKind::Radio ||
            control.kind == ControlKind::CheckBox) &&
           kindBoxes.count({place.dialogs.back(), control.name}) > 0;
}

// A dialog with up to this many pairs of controls is played on every pair;
// in a larger one a kind box is played with this many others.
constexpr size_t kEveryPair = 12;
constexpr size_t kKindPartners = 6;

class ExplorerPairs : public testing::TestWithParam<Shard> {};

TEST_P(ExplorerPairs, AnotherControlsEditAndARenameComeBeforeTheSetBack)
{
    // Nothing the explorer reads is a pixel.
    const platform::testing::PaintingOff noPaint;
    const Shard& shard = GetParam();
    const PairsPlan& plan = *shard.plan;
    std::vector<Document> documents = Sample(plan.kind, 1, false, true);
    documents.erase(std::remove_if(documents.begin(), documents.end(),
                                   [&](const Document& document) { return !InShard(shard, document); }),
                    documents.end());
    if (documents.empty())
        GTEST_SKIP() << "no document of the sample falls to this shard";
    const HostRun host = HostFor(ShardName(shard), documents);
    ExploreOptions options;
    options.choices = plan.choices;

    const auto began = std::chrono::steady_clock::now();
    std::vector<Exploration> walks(documents.size());
    const std::vector<size_t> opened = WalkUntouched(plan, documents, host, options, walks);
    WalkStarts(plan.designer, plan.starts, documents, opened, host, options, walks);
    const auto walked = std::chrono::steady_clock::now();
    const std::vector<std::string> only = ExploreOnly();
    const auto kept = [&](const std::string& control, size_t document) {
        return only.empty() || ExploredOnly(only, control, documents[document].name);
    };
    const std::string apply = DesignerButton(walks, L"应用");

    const std::set<std::pair<int, std::string>> kindBoxes = KindBoxes(plan.choices, plan.kinds, walks);

    Runner runner{plan, host, 0, {}};
    Findings report;
    const size_t budget = ExploreAll() ? SIZE_MAX : plan.runs;
    const auto key = [&](const std::string& where, const std::string& control, const std::string& shape) {
        return std::string(plan.kind) + " | " + where + " | " + control + " | " + shape;
    };
    // A shape played against the save it should equal: where it stopped
    // (the base saved), or how the saves differ, is a finding; so is a set
    // back (`setBack`) the control cannot take.
    const auto judge = [&](const std::string& findingKey, const Document& document, const std::string& what,
                           const PlayedRun& base, const PlayedRun& played, const std::string& shape,
                           const std::string& setBack) -> bool {
        const std::string notTaken = NotTakenBack(played.outcome, LinesOf(setBack));
        if (!Stopped(base.outcome).empty() ||
            (notTaken.empty() && NotOffered(played.outcome) && played.outcome.stoppingBox.empty())) {
            report.unplayed.push_back(
                findingKey + ": " + document.name + ": " +
                (Stopped(base.outcome).empty() ? Stopped(played.outcome) : "the base: " + Stopped(base.outcome)));
            return false;
        }
        report.Tried(findingKey);
        const std::string stopped = !notTaken.empty() ? notTaken : Stopped(played.outcome);
        const std::string found = !stopped.empty() ? "stopped: " + stopped
                                  : played.outcome.text != base.outcome.text
                                      ? Differences(base.outcome.text, played.outcome.text)
                                      : std::string();
        if (!found.empty())
            report.Found(findingKey, document.name + ": " + what + ": " + found,
                         "# " + shape + ":\n" + Script(plan.designer, played.lines) + "\n# against:\n" +
                             Script(plan.designer, base.lines));
        return true;
    };
    const auto append = [](std::vector<std::string>& lines, const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
    };

    // One document for each place key: a fixed choice among those that show
    // it with a control to change, documents with real values first.
    std::map<std::string, std::vector<std::pair<size_t, size_t>>> byKey;
    std::vector<std::string> keyOrder;
    for (size_t i = 0; i < documents.size(); ++i) {
        for (size_t p = 0; p < walks[i].places.size(); ++p) {
            const ExploredPlace& place = walks[i].places[p];
            if (Adds(place))
                continue;
            if (!byKey.count(place.key))
                keyOrder.push_back(place.key);
            byKey[place.key].emplace_back(i, p);
        }
    }
    // A place reached without a kind chosen on the way first: its kind
    // boxes show what the document holds.
    const auto chosenOf = [&](const std::string& placeKey) {
        const auto& all = byKey[placeKey];
        std::vector<std::pair<size_t, size_t>> best;
        for (int rank = 0; rank < 4 && best.empty(); ++rank) {
            for (const auto& each : all) {
                const bool unchosen = !walks[each.first].places[each.second].chosen;
                const bool real = HoldsRealValues(documents[each.first]);
                if ((rank == 0 && unchosen && real) || (rank == 1 && unchosen) || (rank == 2 && real) || rank == 3)
                    best.push_back(each);
            }
        }
        return best[Hash(placeKey) % best.size()];
    };

    // ---- Another control's real edit, then this control changed and set
    // back. The places in turn, so that every place has its first controls
    // played within the budget.
    struct PairRun {
        size_t document;
        const ExploredPlace* place;
        const ExploredControl* control;
        ControlChange change;
        Other other;
    };
    std::vector<std::vector<PairRun>> perPlace;
    for (const std::string& placeKey : keyOrder) {
        const auto [i, p] = chosenOf(placeKey);
        const ExploredPlace& place = walks[i].places[p];
        std::vector<std::pair<const ExploredControl*, ControlChange>> xs;
        for (const ExploredControl& control : place.controls) {
            const std::optional<ControlChange> change = ShapeChange(control);
            if (change && kept(ControlPlace(place, control.name) + " | " + control.name, i))
                xs.emplace_back(&control, *change);
        }
        // The kind boxes first: a set back of a kind is what gives back a
        // whole record.
        std::stable_partition(xs.begin(), xs.end(), [&](const auto& each) {
            return kindBoxes.count({place.dialogs.back(), each.first->name}) > 0;
        });
        std::vector<PairRun> runs;
        for (const auto& [control, change] : xs) {
            const std::vector<Other> others = OthersOf(plan.designer, walks[i], place, *control, kindBoxes);
            if (others.empty())
                continue;
            const std::string id = ControlPlace(place, control->name) + " | " + control->name;
            if (ExploreAll() || xs.size() * others.size() <= kEveryPair) {
                for (const Other& other : others)
                    runs.push_back({i, &place, control, change, other});
            } else {
                // A kind box with several others of a fixed choice, another
                // control with one.
                const bool kind = kindBoxes.count({place.dialogs.back(), control->name}) > 0;
                const size_t count = std::min(others.size(), kind ? kKindPartners : size_t{1});
                const size_t first = Hash(id + " | pair") % others.size();
                for (size_t k = 0; k < count; ++k)
                    runs.push_back(
                        {i, &place, control, change, others[(first + k * others.size() / count) % others.size()]});
            }
        }
        if (!runs.empty())
            perPlace.push_back(std::move(runs));
    }
    std::vector<PairRun> pairOrder;
    for (size_t round = 0;; ++round) {
        bool any = false;
        for (const auto& runs : perPlace) {
            if (round < runs.size()) {
                pairOrder.push_back(runs[round]);
                any = true;
            }
        }
        if (!any)
            break;
    }
    size_t pairsPlayed = 0;
    // The pairs take half the budget, the resetting choices half the rest,
    // the renamed objects what is left.
    size_t shapeBudget = budget == SIZE_MAX ? SIZE_MAX : budget / 2;
    for (const PairRun& run : pairOrder) {
        if (runner.runs >= shapeBudget)
            break;
        const Document& document = documents[run.document];
        const ExploredPlace& place = *run.place;
        const Other& other = run.other;
        const std::string where = ControlPlace(place, run.control->name);
        const std::string what = run.change.what + " after " + other.control->name + " " + other.change.what;
        // Y's edit alone.
        std::vector<std::string> alone = other.place->lines;
        append(alone, LinesOf(other.change.change));
        append(alone, Confirm(plan.designer, *other.place));
        const PlayedRun& base = runner.Play(document, alone);
        // Y's edit, then X changed and set back in the same opening.
        std::vector<std::string> lines = other.place->lines;
        append(lines, LinesOf(other.change.change));
        append(lines, other.back);
        append(lines, LinesOf(run.change.change));
        append(lines, LinesOf(run.change.setBack));
        append(lines, Confirm(plan.designer, place));
        if (judge(key(where, run.control->name, "after another's edit, set back"), document, what, base,
                  runner.Play(document, lines), "Y's edit, X changed and set back", run.change.setBack))
            ++pairsPlayed;
        // X changed, Y's edit, OK, 应用 (or the dialog opened again), X set
        // back.
        if (apply.empty() && place.confirm.empty())
            continue;
        lines = place.lines;
        append(lines, LinesOf(run.change.change));
        append(lines, other.reach);
        append(lines, LinesOf(other.change.change));
        append(lines, other.back);
        append(lines, Confirm(plan.designer, place));
        if (!apply.empty())
            lines.push_back(apply);
        append(lines, ReachAgain(place));
        append(lines, LinesOf(run.change.setBack));
        append(lines, Confirm(plan.designer, place));
        judge(key(where, run.control->name, "after another's edit, applied and set back"), document, what, base,
              runner.Play(document, lines), "X changed, Y's edit, OK, applied, X set back", run.change.setBack);
    }

    // ---- Across pages: a real edit at another place, then a choice that
    // resets other settings changed and set back.
    shapeBudget = budget == SIZE_MAX ? SIZE_MAX : runner.runs + (budget - std::min(budget, runner.runs)) / 2;
    size_t resetsPlayed = 0;
    std::set<std::string> resetsDone;
    for (const std::string& placeKey : keyOrder) {
        if (runner.runs >= shapeBudget)
            break;
        // Named, not bound: a lambda below takes them, which C++17 allows
        // for variables only.
        const auto chosen = chosenOf(placeKey);
        const size_t i = chosen.first;
        const ExploredPlace& place = walks[i].places[chosen.second];
        if (place.chosen)
            continue;
        for (const ExploredControl& control : place.controls) {
            if (runner.runs >= shapeBudget)
                break;
            const std::string id = ControlPlace(place, control.name) + " | " + control.name;
            if (!Resets(kindBoxes, place, control) || resetsDone.count(id) || !kept(id, i))
                continue;
            const std::optional<ControlChange> change = ShapeChange(control, true);
            if (!change)
                continue;
            resetsDone.insert(id);
            // A real edit at another place of the same document, outside the
            // choice's dialogs: a fixed choice.
            std::vector<std::pair<const ExploredPlace*, ControlChange>> edits;
            for (const ExploredPlace& each : walks[i].places) {
                if (Adds(each) || each.chosen || each.key == place.key || StartsWith(each.lines, place.lines) ||
                    each.dialogs.back() == 30001)
                    continue;
                for (const ExploredControl& candidate : each.controls) {
                    const std::optional<ControlChange> edit = ShapeChange(candidate);
                    if (edit && !Resets(kindBoxes, each, candidate))
                        edits.emplace_back(&each, *edit);
                }
            }
            if (edits.empty())
                continue;
            const ExploredPlace* const at = edits[Hash(id + " | across") % edits.size()].first;
            const ControlChange& edit = edits[Hash(id + " | across") % edits.size()].second;
            std::vector<std::string> alone = at->lines;
            append(alone, LinesOf(edit.change));
            append(alone, Confirm(plan.designer, *at));
            const PlayedRun& base = runner.Play(documents[i], alone);
            // The real edit, back at the designer's own dialog, then the
            // choice changed; set back in the same opening, or (for a box of
            // a dialog opened from the designer's) after OK and the dialog
            // opened again.
            const auto played = [&](bool reopened) {
                std::vector<std::string> lines = at->lines;
                append(lines, LinesOf(edit.change));
                append(lines, Confirm(plan.designer, *at));
                append(lines, place.lines);
                append(lines, LinesOf(change->change));
                if (reopened) {
                    append(lines, Confirm(plan.designer, place));
                    append(lines, ReachAgain(place));
                }
                append(lines, LinesOf(change->setBack));
                append(lines, Confirm(plan.designer, place));
                return runner.Play(documents[i], lines);
            };
            const std::string what = change->what + " and back after " + at->key + " | " + edit.what;
            const std::string where = ControlPlace(place, control.name);
            const bool inner = place.dialogs.size() >= 2;
            if (judge(key(where, control.name, "after a real edit elsewhere, set back"), documents[i], what, base,
                      played(inner), "a real edit elsewhere, then the choice changed and set back", change->setBack))
                ++resetsPlayed;
            // A choice its dialog's OK refuses until something else is set
            // is set back before that OK, as its user does.
            if (inner &&
                judge(key(where, control.name, "after a real edit elsewhere, set back in the same opening"),
                      documents[i], what, base, played(false),
                      "a real edit elsewhere, then the choice changed and set back before OK", change->setBack))
                ++resetsPlayed;
        }
    }

    // ---- Renamed first.
    size_t renamedPlayed = 0;
    std::set<std::string> renamedDone;
    for (const std::string& placeKey : keyOrder) {
        if (runner.runs >= budget)
            break;
        const auto [i, p] = chosenOf(placeKey);
        const ExploredPlace& place = walks[i].places[p];
        const std::optional<Rename> rename = RenameOf(walks[i], place, documents[i].text);
        if (!rename)
            continue;
        const std::vector<std::string> upTo(place.lines.begin(),
                                            place.lines.begin() + static_cast<long>(rename->prefix));
        const std::vector<std::string> rest(place.lines.begin() + static_cast<long>(rename->prefix), place.lines.end());
        const std::string renamed = WideToUtf8Text(rename->renamed);
        const std::vector<std::string>& renaming = rename->renaming;
        const std::vector<std::string>& namingBack = rename->namingBack;
        std::vector<const ExploredControl*> controls;
        for (const ExploredControl& control : place.controls)
            controls.push_back(&control);
        std::stable_partition(controls.begin(), controls.end(), [&](const ExploredControl* each) {
            return kindBoxes.count({place.dialogs.back(), each->name}) > 0;
        });
        for (const ExploredControl* each : controls) {
            const ExploredControl& control = *each;
            if (runner.runs >= budget)
                break;
            const std::string id = ControlPlace(place, control.name) + " | " + control.name;
            if (control.name == rename->control || renamedDone.count(id) || !kept(id, i))
                continue;
            const std::optional<ControlChange> change = ShapeChange(control);
            if (!change)
                continue;
            renamedDone.insert(id);
            const std::string what = "renamed " + WideToUtf8Text(rename->name) + " to " + renamed + ", " + change->what;
            std::vector<std::string> alone = upTo;
            append(alone, renaming);
            append(alone, rest);
            append(alone, Confirm(plan.designer, place));
            const PlayedRun& base = runner.Play(documents[i], alone);
            std::vector<std::string> lines = upTo;
            append(lines, renaming);
            append(lines, rest);
            append(lines, LinesOf(change->change));
            append(lines, LinesOf(change->setBack));
            append(lines, Confirm(plan.designer, place));
            if (judge(key(ControlPlace(place, control.name), control.name, "renamed first, set back"), documents[i],
                      what, base, runner.Play(documents[i], lines), "renamed, then changed and set back",
                      change->setBack))
                ++renamedPlayed;
            if (apply.empty() && place.confirm.empty())
                continue;
            const auto appliedAfter = [&](const std::vector<std::string>& first) {
                std::vector<std::string> applied = upTo;
                append(applied, first);
                append(applied, rest);
                append(applied, LinesOf(change->change));
                append(applied, Confirm(plan.designer, place));
                if (!apply.empty())
                    applied.push_back(apply);
                append(applied, ReachAgain(place));
                append(applied, LinesOf(change->setBack));
                append(applied, Confirm(plan.designer, place));
                return applied;
            };
            judge(key(ControlPlace(place, control.name), control.name, "renamed first, applied and set back"),
                  documents[i], what, base, runner.Play(documents[i], appliedAfter(renaming)),
                  "renamed, changed, OK, applied, set back", change->setBack);
            std::vector<std::string> both = renaming;
            append(both, namingBack);
            std::vector<std::string> unchanged = place.lines;
            append(unchanged, Confirm(plan.designer, place));
            judge(key(ControlPlace(place, control.name), control.name,
                      "renamed and named back first, applied and set back"),
                  documents[i], what + " (named back first)", runner.Play(documents[i], unchanged),
                  runner.Play(documents[i], appliedAfter(both)),
                  "renamed and named back, changed, OK, applied, set back", change->setBack);
        }
    }

    PrintShardSummary(ShardName(shard),
                      std::to_string(documents.size()) + " documents, " + std::to_string(pairOrder.size()) +
                          " pairs, " + std::to_string(pairsPlayed) + " played, " + std::to_string(resetsPlayed) +
                          " resetting choices, " + std::to_string(renamedPlayed) + " controls renamed first, in " +
                          std::to_string(runner.runs) + " runs",
                      report, began, walked);
    CheckFindings(ShardName(shard), {}, report);
}

// The object a place edits is renamed where a person names it: a detail
// table by its title, on the page of the strip tab that chose it (not the
// form's title beside it); a dialog's page tab chooses no object.
TEST(ExplorerPairsRename, ATabOfAStripOfObjectsIsRenamedByTheEditThatShowsItsName)
{
    const auto edit = [](const std::string& name, const std::wstring& text) {
        ExploredControl control;
        control.name = name;
        control.kind = ControlKind::Edit;
        control.enabled = control.visible = true;
        control.text = text;
        return control;
    };
    const auto tabs = [](const std::string& name, ControlKind kind) {
        ExploredControl control;
        control.name = name;
        control.kind = kind;
        control.enabled = control.visible = true;
        control.entries = {L"订单明细", L"付款"};
        return control;
    };
    const std::string document = "<ov:Content>销售订单</ov:Content><ov:Content>订单明细</ov:Content>";
    struct Case {
        ControlKind kind;
        std::vector<std::string> renaming; // empty: no rename
    };
    const Case cases[] = {
        {ControlKind::TabStrip, {"text 2108:2107:2006 订单明细_r", "focus 2108:9500"}},
        {ControlKind::Tab, {}},
    };
    for (const Case& c : cases) {
        ExploredPlace page;
        page.lines = {"row 2179 btnDetail"};
        page.controls = {edit("2181", L"销售订单"), tabs("2108:9500", c.kind)};
        ExploredPlace tab = page;
        tab.lines.push_back("tab 2108:9500 0");
        tab.controls.push_back(edit("2108:2107:2006", L"订单明细"));
        Exploration walk;
        walk.places = {page, tab};
        const std::optional<Rename> rename = RenameOf(walk, tab, document);
        EXPECT_EQ(rename ? rename->renaming : std::vector<std::string>(), c.renaming);
    }
}

INSTANTIATE_TEST_SUITE_P(Designers, ExplorerPairs, testing::ValuesIn(ShardsOf(Plans(), "pairs_")), ShardTestName());

} // namespace

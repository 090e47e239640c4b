// Shapes that carry a value over several openings of a dialog, as a user
// comes back to a setting later in the run. For each designer the explorer
// (platform/testing/Explorer.h) walks the designer on the examples and the
// documents with real values (ExplorerShared.h; the rich, sparse and
// boundary documents too with LOOMER_EXPLORE_ALL=1); then, each from a
// fresh opening of the document:
//
//   detour across openings
//                at a place showing a choice (a combo box, a radio group, or
//                the list of a dialog that picks a value for the page that
//                opened it) at A, a member A owns (a control that shows
//                otherwise, or not at all, once B is chosen) edited, OK at
//                every level; in a later opening B chosen, OK; in another, A
//                chosen back, OK: the save is the save of the edit alone
//                (", applied" with the designer's 应用 after each opening);
//   from a reached state, chosen back / left
//                B chosen and a member B owns edited (on the members' page
//                or in a dialog opened from it), OK; in a later opening A
//                chosen, OK; in another, B chosen back, OK: the save is the
//                save of B and its edit alone ("chosen back"); without the
//                last opening, the save of the place confirmed unchanged
//                ("left": what A held comes back). A value OK refuses as it
//                is chosen (a form link without its form file) is not
//                played, but where the boxes the choice leaves empty, each
//                given an entry, make OK take it (a link table and its
//                columns): B is chosen with them. A place that a document's
//                values keep from being confirmed unchanged is played on
//                the next document that shows it. For a kind box whose
//                entries lead to places of their own, the dialogs opened
//                from its page are played too (those the walk reached only
//                under another entry of it among them), and where none of
//                their members shows otherwise under A, a member both show
//                is edited and only "chosen back" is judged;
//   consequence held while another moves
//                at a place holding a control with a consequence on other
//                objects (the forbidden pages, the list's operations:
//                ExplorerShared.cpp's MeantConsequence), a box changed, OK;
//                at another such place, a box the change leaves alone
//                toggled and set back, OK; the box set back, OK: the save is
//                that of the box's place confirmed unchanged (", after its
//                box's edit": with a box the change switches edited first,
//                the save of that edit alone);
//   refused value, OK / 应用 / 取消
//                an edit given a value its check refuses (emptied, or the
//                text the same edit shows on another row of the list that
//                opened it), the focus moved on: a box with OK only says
//                it is refused; then OK at every level: nothing is saved;
//                on the designer's own page, 应用 then OK: nothing is saved;
//                the designer's 取消: a question is asked;
//   stored field in a grid, kept untouched / another cell edited / chosen back
//                on documents whose grid row names a field the metadata
//                does not have (rich_documents::StoredFieldDocuments), at
//                each place of the example's walk that shows a grid: its
//                dialogs confirmed unchanged save what the designer's OK
//                alone saves; another cell of the first row changed keeps
//                the stored name; a list cell changed and chosen back saves
//                what the designer's OK alone saves.
//
// A box a line shows is answered as one who meant the line answers it (yes,
// else OK); a dialog left open after a box is a refusal, and found. The
// examples are walked in every shard, which share out the controls they
// show; the other documents are shared out. A choice is played on the first
// document and on the first two rows that show it, with two other entries
// in the metadata and module designers (every entry elsewhere), with 应用
// between the openings on the first (every entry both ways with
// LOOMER_EXPLORE_ALL). The findings are listed in ExplorerFindings.txt, in
// the sections "journeys_KIND"; LOOMER_EXPLORE_ONLY keeps the controls and
// documents it names.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "platform/core/Utf.h"
#include "platform/testing/PaintingOff.h"
#include "savediff/RichDocuments.h"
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

struct JourneysPlan : DesignerPlan {
    int shards;
};

// The metadata and module designers run in shards, each on a share of the
// documents (a walk of a document costs most).
const std::vector<JourneysPlan>& Plans()
{
    static const std::vector<JourneysPlan> plans = [] {
        const std::map<std::string, int> shards = {{"metadata", 3}, {"module", 8}};
        std::vector<JourneysPlan> all;
        for (const DesignerPlan& plan : DesignerPlans()) {
            const auto own = shards.find(plan.kind);
            all.push_back({plan, own == shards.end() ? 1 : own->second});
        }
        return all;
    }();
    return plans;
}

using Shard = explorer_shared::Shard<JourneysPlan>;

bool InShard(const Shard& shard, size_t document)
{
    return document % static_cast<size_t>(shard.plan->shards) == static_cast<size_t>(shard.index);
}

const std::string& ControlPlace(const ExploredPlace& place, const std::string& control)
{
    return control.find(':') == std::string::npos ? place.dialogKey : place.key;
}

// A dialog for something to add ("+"), or opened from one: it opens afresh
// each time.
bool Adds(const ExploredPlace& place)
{
    return std::any_of(place.openers.begin(), place.openers.end(), [](const std::wstring& caption) {
        return caption == L"+" || caption.rfind(L"添加", 0) == 0 || caption.rfind(L"新增", 0) == 0 ||
               caption.rfind(L"增加", 0) == 0;
    });
}

// A line the document did not offer (a row gone, a control a kind hid).
bool NotOffered(const Outcome& outcome)
{
    return outcome.stoppingBox.empty() && (outcome.failure.find(" has no control ") != std::string::npos ||
                                           outcome.failure.find(" has no row ") != std::string::npos ||
                                           outcome.failure.find(" has no embedded page ") != std::string::npos ||
                                           outcome.failure.find(" no entry ") != std::string::npos ||
                                           outcome.failure.find(" is greyed") != std::string::npos ||
                                           outcome.failure.find(" is disabled") != std::string::npos ||
                                           outcome.failure.find(" is hidden") != std::string::npos ||
                                           outcome.failure.find(" does not take ") != std::string::npos ||
                                           outcome.failure.find(" cannot be clicked ") != std::string::npos ||
                                           outcome.failure.find(" shows no item ") != std::string::npos);
}

// A dialog left open after a box the run answered with OK: OK refused what
// the shape did. Where it stopped, as a finding says it; empty for another
// run.
std::string RefusedAfterBox(const AnsweredRun& run)
{
    if (!run.outcome.stoppingBox.empty() || (run.outcome.failure.find(" has no control ") == std::string::npos &&
                                             run.outcome.failure.find(" is still open") == std::string::npos))
        return {};
    const auto box = std::find_if(run.lines.rbegin(), run.lines.rend(),
                                  [](const std::string& line) { return line.rfind("box ", 0) == 0; });
    if (box == run.lines.rend())
        return {};
    return "refused at OK: " + box->substr(4) + ", then " + run.outcome.failure;
}

// The boxes a choice leaves empty (the combo boxes of the place, `before`,
// that show no entry once it was made, `after`), each given its first entry
// that reads as something, chosen by its text: what a person fills in once
// OK asks for them.
std::vector<std::string> EmptiedBoxesFilled(const std::vector<ExploredControl>& before,
                                            const std::vector<ExploredControl>& after)
{
    std::vector<std::string> lines;
    for (const ExploredControl& each : after) {
        if (each.kind != ControlKind::ComboBox || !each.enabled || !each.visible || !each.value.empty())
            continue;
        if (std::none_of(before.begin(), before.end(),
                         [&](const ExploredControl& old) { return old.name == each.name; }))
            continue;
        const auto entry = std::find_if(each.entries.begin(), each.entries.end(),
                                        [](const std::wstring& text) { return !text.empty(); });
        if (entry == each.entries.end())
            continue;
        const std::string value = platform::testing::ScriptValue(*entry);
        lines.push_back("select " + each.name + " " + (value.rfind('"', 0) == 0 ? value : "\"" + value + "\""));
    }
    return lines;
}

// The change a shape makes of a control: its first that is no look at
// another row or page and can be set back; a number box is given a number
// most dialogs take.
std::optional<ControlChange> ShapeChange(const ExploredControl& control)
{
    if (!control.enabled || !control.visible || control.readOnly)
        return std::nullopt;
    for (ControlChange each : ChangesOf(control)) {
        if (each.navigation || each.setBack.empty())
            continue;
        if (control.digitsOnly && each.change.rfind("text ", 0) == 0) {
            each.what = control.text == L"77" ? "typed 66" : "typed 77";
            each.change = "text " + control.name + (control.text == L"77" ? " 66" : " 77");
        }
        return each;
    }
    return std::nullopt;
}

// A choice: a combo box one cannot type into or a radio group, of two
// entries or more, showing one: the lines that choose each other entry, and
// the one that chooses back the entry shown.
struct Choice {
    std::string control; // the combo box, or the group's first button
    std::vector<std::string> group;
    std::string back;
    std::vector<std::pair<std::string, std::string>> others; // what, line
};

std::optional<Choice> ChoiceOf(const ExploredControl& control, const std::vector<ExploredControl>& controls)
{
    if (!control.enabled || !control.visible)
        return std::nullopt;
    Choice choice;
    choice.control = control.name;
    if (control.kind == ControlKind::ComboBox && !control.editable && control.entries.size() >= 2) {
        // One that shows no entry is chosen back by its empty entry, as a
        // person would; one without an empty entry cannot take it back.
        choice.back = "select " + control.name + " " +
                      (control.current >= 0 ? std::to_string(control.current) : std::string("\"\""));
        for (const ControlChange& change : ChangesOf(control)) {
            if (change.change.rfind("select ", 0) == 0)
                choice.others.emplace_back(change.what, change.change);
        }
    } else if (control.kind == ControlKind::Radio && control.group.size() >= 2 && !control.groupChecked.empty() &&
               control.group.front() == control.name) {
        choice.group = control.group;
        choice.back = "check " + control.groupChecked + " 1";
        for (const std::string& member : control.group) {
            const auto button = std::find_if(controls.begin(), controls.end(),
                                             [&](const ExploredControl& each) { return each.name == member; });
            if (member == control.groupChecked || button == controls.end() || !button->enabled)
                continue;
            choice.others.emplace_back("\"" + WideToUtf8Text(button->text) + "\"", "check " + member + " 1");
        }
    }
    if (choice.others.empty())
        return std::nullopt;
    return choice;
}

const ExploredControl* Named(const std::vector<ExploredControl>& controls, const std::string& name)
{
    for (const ExploredControl& each : controls) {
        if (each.name == name)
            return &each;
    }
    return nullptr;
}

// Whether a control shows alike in two views of a dialog: shown, enabled,
// with the same value.
bool ShowsAlike(const ExploredControl& one, const ExploredControl* other)
{
    if (!other || other->visible != one.visible || other->enabled != one.enabled || other->value != one.value ||
        other->text != one.text || other->entries != one.entries || other->current != one.current ||
        other->checks != one.checks || other->cells.size() != one.cells.size())
        return false;
    for (size_t i = 0; i < one.cells.size(); ++i) {
        if (one.cells[i].text != other->cells[i].text || one.cells[i].choices != other->cells[i].choices ||
            one.cells[i].checked != other->cells[i].checked)
            return false;
    }
    return true;
}

// The members a value of a choice owns at a place: the controls `mine`
// shows, a person can change, and `theirs` (the place with another value
// chosen) shows otherwise or not at all. Edits first, then the rest, in
// window order.
// With `alike`, every control a person can change, those shown alike too.
std::vector<const ExploredControl*> Owned(const std::vector<ExploredControl>& mine,
                                          const std::vector<ExploredControl>& theirs, const Choice& choice,
                                          bool alike = false)
{
    std::vector<const ExploredControl*> edits, rest;
    for (const ExploredControl& each : mine) {
        if (each.name == choice.control ||
            std::find(choice.group.begin(), choice.group.end(), each.name) != choice.group.end() ||
            !ShapeChange(each) || (!alike && ShowsAlike(each, Named(theirs, each.name))) ||
            each.kind == ControlKind::Radio)
            continue;
        (each.kind == ControlKind::Edit || each.kind == ControlKind::MultiLineEdit || each.kind == ControlKind::Grid
             ? edits
             : rest)
            .push_back(&each);
    }
    edits.insert(edits.end(), rest.begin(), rest.end());
    return edits;
}

// A place of the walk below `place`: a dialog opened from it, its lines
// those of `place` and more.
bool Below(const ExploredPlace& place, const ExploredPlace& other)
{
    return other.dialogs.size() > place.dialogs.size() && other.lines.size() > place.lines.size() &&
           std::equal(place.lines.begin(), place.lines.end(), other.lines.begin()) &&
           other.key.rfind(place.key + " > ", 0) == 0;
}

// The lines that reach `other`, a place below `place`, from there, less
// those that choose an entry of `control` (the choice played chooses its
// own).
std::vector<std::string> LinesBelow(const ExploredPlace& place, const ExploredPlace& other, const std::string& control)
{
    std::vector<std::string> lines;
    for (size_t i = place.lines.size(); i < other.lines.size(); ++i) {
        if (!(Chooses(other.lines[i]) && ControlOfLine(other.lines[i]) == control))
            lines.push_back(other.lines[i]);
    }
    return lines;
}

// Whether the only values chosen on the way from `place` to `other`, a
// place below it, are entries of `control`, and none before.
bool ChosenOnlyBy(const ExploredPlace& place, const ExploredPlace& other, const std::string& control)
{
    if (place.chosen)
        return false;
    for (size_t i = place.lines.size(); i < other.lines.size(); ++i) {
        if (Chooses(other.lines[i]) && ControlOfLine(other.lines[i]) != control)
            return false;
    }
    return true;
}

// For a place in a dialog that holds only a list and its OK (a picker of
// a value), the place of the page that opened it; none for another place.
const ExploredPlace* PickedFor(const Exploration& walk, const ExploredPlace& place)
{
    if (place.dialogs.size() < 2 || place.confirm.empty() || place.confirm.front().rfind("click ", 0) != 0)
        return nullptr;
    size_t lists = 0;
    for (const ExploredControl& each : place.controls) {
        if (each.kind == ControlKind::ListBox)
            ++lists;
        else if (each.kind != ControlKind::Button && each.kind != ControlKind::Static)
            return nullptr;
    }
    if (lists != 1)
        return nullptr;
    // The lines less the click that opened the dialog and its "dialog" line.
    size_t opened = place.lines.size();
    while (opened > 0 && place.lines[opened - 1].rfind("dialog ", 0) != 0)
        --opened;
    if (opened < 2)
        return nullptr;
    const std::vector<std::string> parent(place.lines.begin(), place.lines.begin() + static_cast<long>(opened) - 2);
    for (const ExploredPlace& each : walk.places) {
        if (each.lines == parent && each.dialogs.size() + 1 == place.dialogs.size())
            return &each;
    }
    return nullptr;
}

std::vector<std::string> Plus(std::vector<std::string> lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

std::vector<std::string> Plus(std::vector<std::string> lines, const std::string& more)
{
    const std::vector<std::string> each = LinesOf(more);
    lines.insert(lines.end(), each.begin(), each.end());
    return lines;
}

size_t Count(const std::string& text, const std::string& word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

// The first "box TEXT ok" line after `from`: a notice, the refusal of what
// was typed.
std::optional<size_t> NoticeAfter(const std::vector<std::string>& lines, size_t from)
{
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].rfind("box ", 0) == 0 && lines[i].size() > 3 &&
            lines[i].compare(lines[i].size() - 3, 3, " ok") == 0)
            return i;
    }
    return std::nullopt;
}

class ExplorerJourneys : public testing::TestWithParam<Shard> {};

TEST_P(ExplorerJourneys, AcrossOpeningsRefusedValuesAndStoredFields)
{
    // Nothing the explorer reads is a pixel.
    const platform::testing::PaintingOff noPaint;
    const Shard& shard = GetParam();
    const JourneysPlan& plan = *shard.plan;
    std::vector<Document> documents = Sample(plan.kind, ExploreAll() ? 1 : 0, ExploreAll(), true, ExploreAll());
    {
        // The examples in every shard, which share out the controls they
        // show (Owns below); the other documents of the sample in turn.
        std::vector<Document> mine;
        for (size_t i = 0, other = 0; i < documents.size(); ++i) {
            if (documents[i].rich.empty() || InShard(shard, other++))
                mine.push_back(std::move(documents[i]));
        }
        documents = std::move(mine);
    }
    ASSERT_FALSE(documents.empty());
    // The documents whose grid rows name a field the metadata lacks, made
    // from the examples of the shard.
    std::vector<Document> ghosts;
    {
        std::vector<rich_documents::Example> examples;
        for (const Document& document : documents) {
            if (document.rich.empty())
                examples.push_back({document.id, document.text});
        }
        std::vector<std::string> dropped;
        for (const rich_documents::RichDocument& each : rich_documents::StoredFieldDocuments(examples, dropped))
            ghosts.push_back({each.name, each.name.substr(0, each.name.rfind("_rich")), each.text, plan.kind, {}});
        EXPECT_TRUE(dropped.empty()) << Joined(dropped, "\n");
    }
    std::vector<Document> all = documents;
    all.insert(all.end(), ghosts.begin(), ghosts.end());
    const HostRun host = HostFor(ShardName(shard), all);
    ExploreOptions options;
    options.choices = plan.choices;

    const auto began = std::chrono::steady_clock::now();
    std::vector<Exploration> walks(documents.size());
    const std::vector<size_t> opened = WalkUntouched(plan, documents, host, options, walks);
    WalkStarts(plan.designer, plan.starts, documents, opened, host, options, walks);
    const auto walked = std::chrono::steady_clock::now();
    const std::vector<std::string> only = ExploreOnly();
    const auto kept = [&](const std::string& control, const Document& document) {
        return only.empty() || ExploredOnly(only, control, document.name);
    };
    // A control the examples show is played in one shard, on an example;
    // another on the first document of the shard that shows it.
    std::set<std::string> onExamples;
    for (size_t i = 0; i < documents.size(); ++i) {
        if (!documents[i].rich.empty())
            continue;
        for (const ExploredPlace& place : walks[i].places) {
            for (const ExploredControl& control : place.controls)
                onExamples.insert(ControlPlace(place, control.name) + " | " + control.name);
        }
    }
    const auto owns = [&](const std::string& id, size_t document) {
        if (!onExamples.count(id))
            return true;
        return documents[document].rich.empty() &&
               Hash(id) % static_cast<uint32_t>(plan.shards) == static_cast<uint32_t>(shard.index);
    };
    const std::string apply = DesignerButton(walks, L"应用");
    const std::string cancel = DesignerButton(walks, L"取消");

    size_t runs = 0;
    std::map<std::pair<std::string, std::string>, AnsweredRun> played;
    const auto play = [&](const Document& document, const std::vector<std::string>& lines) -> const AnsweredRun& {
        const auto key = std::make_pair(document.name, Joined(lines, "\n"));
        const auto known = played.find(key);
        if (known != played.end())
            return known->second;
        return played.emplace(key, RunAnswering(plan.designer, document, document.text, host, lines, runs, 4))
            .first->second;
    };
    const auto look = [&](const Document& document, const std::vector<std::string>& lines) {
        const AnsweredRun run =
            RunAnswering(plan.designer, document, document.text, host, lines, runs, 4, {lines.size() - 1}, true);
        const auto shown = run.controls.find(lines.size() - 1);
        return shown == run.controls.end() ? std::vector<ExploredControl>() : shown->second;
    };

    Findings report;
    const auto key = [&](const std::string& where, const std::string& control, const std::string& shape) {
        return std::string(plan.kind) + " | " + where + " | " + control + " | " + shape;
    };
    // A shape played against the run it should equal: where it stopped, or
    // how its save differs, is a finding; a line not offered, or a base that
    // did not save, leaves it unplayed.
    // A line of `setBacks` the control cannot take is a finding.
    const auto judge = [&](const std::string& findingKey, const Document& document, const std::string& what,
                           const AnsweredRun& base, const AnsweredRun& run,
                           const std::vector<std::string>& setBacks = {}) {
        const std::string stoppedBase = Stopped(base.outcome);
        const std::string refused = RefusedAfterBox(run);
        const std::string notTaken = NotTakenBack(run.outcome, setBacks);
        const std::string stopped = !refused.empty() ? refused : !notTaken.empty() ? notTaken : Stopped(run.outcome);
        if (!stoppedBase.empty() || (refused.empty() && notTaken.empty() && NotOffered(run.outcome) &&
                                     stopped.find("box") == std::string::npos)) {
            report.unplayed.push_back(findingKey + ": " + document.name + ": " +
                                      (stoppedBase.empty() ? stopped : "base: " + stoppedBase) + "\n" +
                                      Script(plan.designer, (stoppedBase.empty() ? run : base).lines));
            return;
        }
        report.Tried(findingKey);
        const std::string found = !stopped.empty() ? stopped
                                  : run.outcome.text != base.outcome.text
                                      ? Differences(base.outcome.text, run.outcome.text)
                                      : std::string();
        if (!found.empty())
            report.Found(findingKey, document.name + ": " + what + ": " + found,
                         "# played:\n" + Script(plan.designer, run.lines) + "\n# against:\n" +
                             Script(plan.designer, base.lines));
    };
    const auto confirmed = [&](const Document& document, const ExploredPlace& place) -> const AnsweredRun& {
        return play(document, Plus(place.lines, Confirm(plan.designer, place)));
    };
    // The lines that end an opening: the place's dialogs confirmed, and the
    // designer's 应用 where asked.
    const auto close = [&](const ExploredPlace& place, bool applied) {
        std::vector<std::string> lines = Confirm(plan.designer, place);
        if (applied)
            lines.push_back(apply);
        return lines;
    };

    // The first change of the first members (a few) whose lines, as
    // `linesOf` makes them, save: a member, its change, the lines.
    using EditedMember = std::tuple<const ExploredControl*, ControlChange, std::vector<std::string>>;
    const auto changesOf = [](const ExploredControl& member) {
        std::vector<ControlChange> changes;
        for (const ControlChange& each : ChangesOf(member)) {
            if (!each.navigation && !each.setBack.empty())
                changes.push_back(each);
        }
        if (const std::optional<ControlChange> first = ShapeChange(member); first && !changes.empty())
            changes.front() = *first;
        return changes;
    };
    const Document* editing = nullptr;
    const auto Edited = [&](const std::vector<const ExploredControl*>& members,
                            const std::function<std::vector<std::string>(const ControlChange&)>& linesOf)
        -> std::optional<EditedMember> {
        size_t tried = 0;
        for (const ExploredControl* member : members) {
            if (tried >= 12)
                break;
            const std::vector<ControlChange> changes = changesOf(*member);
            for (size_t c = 0; c < changes.size() && c < 8 && tried < 12; ++c, ++tried) {
                std::vector<std::string> lines = linesOf(changes[c]);
                if (Stopped(play(*editing, lines).outcome).empty())
                    return EditedMember{member, changes[c], std::move(lines)};
            }
        }
        return std::nullopt;
    };

    // ---- Choices: a member of the value shown edited and the value left
    // and chosen back in later openings; a member of another value edited
    // and left, and chosen back. A choice is a combo box or radio group of
    // the members' own page, or the list of a dialog that picks a value for
    // the page that opened it (a metadata chosen with 选择...), confirmed
    // there.
    size_t choicesPlayed = 0;
    std::set<std::string> choicesDone;
    std::map<std::string, int> choiceRows;
    std::map<std::string, size_t> choiceDocument;
    for (size_t i = 0; i < documents.size(); ++i) {
        const Document& document = documents[i];
        for (const ExploredPlace& place : walks[i].places) {
            if (Adds(place))
                continue;
            const ExploredPlace* picked = PickedFor(walks[i], place);
            for (const ExploredControl& control : place.controls) {
                // A box chosen on the way is played where it was chosen.
                if (std::any_of(place.lines.begin(), place.lines.end(), [&](const std::string& each) {
                        return (each.rfind("select ", 0) == 0 || each.rfind("check ", 0) == 0) &&
                               ControlOfLine(each) == control.name;
                    }))
                    continue;
                std::optional<Choice> choice = ChoiceOf(control, place.controls);
                if (!choice && picked && control.kind == ControlKind::ListBox && control.enabled && control.visible &&
                    control.current >= 0 && control.entries.size() >= 2) {
                    choice =
                        Choice{control.name, {}, "row " + control.name + " " + std::to_string(control.current), {}};
                    for (size_t e = 0; e < control.entries.size(); ++e) {
                        if (static_cast<int>(e) != control.current)
                            choice->others.emplace_back("entry " + std::to_string(e) + " " +
                                                            WideToUtf8Text(control.entries[e]),
                                                        "row " + control.name + " " + std::to_string(e));
                    }
                }
                if (!choice || choice->others.empty())
                    continue;
                const bool picker = control.kind == ControlKind::ListBox;
                // The page whose members the choice decides.
                const ExploredPlace& host = picker ? *picked : place;
                const std::string id = ControlPlace(place, control.name) + " | " + control.name;
                // On the first document that shows it, on its first two
                // rows of the list that opened it (a field of each data
                // type owns other members).
                std::string rows;
                for (const std::string& each : place.lines) {
                    if (each.rfind("row ", 0) == 0)
                        rows += " / " + each;
                }
                if (!kept(id, document) || !owns(id, i) || choicesDone.count(id + rows) || choiceRows[id] >= 2 ||
                    (choiceDocument.count(id) && choiceDocument[id] != i))
                    continue;
                // A place whose dialogs this document's values keep from
                // being confirmed unchanged (a value stored that its boxes
                // show no entry for) is played on the next document that
                // shows it.
                if (!choiceDocument.count(id) && !Stopped(confirmed(document, place).outcome).empty())
                    continue;
                choicesDone.insert(id + rows);
                ++choiceRows[id];
                choiceDocument.emplace(id, i);
                std::vector<size_t> entries(choice->others.size());
                for (size_t e = 0; e < entries.size(); ++e)
                    entries[e] = e;
                // Two entries of a choice of the long designers (the
                // workflow designers', few and cheap, every one).
                const bool few =
                    plan.designer != host::DesignerKind::TableMetadata && plan.designer != host::DesignerKind::Module;
                if (!ExploreAll() && !few && entries.size() > 2) {
                    std::rotate(entries.begin(), entries.begin() + static_cast<long>(Hash(id) % entries.size()),
                                entries.end());
                    entries.resize(2);
                }
                // The dialogs opened from the members' page, where a member
                // of another value may stand.
                // A dialog the walk reached only after it chose an entry of
                // this choice is reached under each entry played.
                std::vector<const ExploredPlace*> below;
                for (const ExploredPlace& each : walks[i].places) {
                    if (Below(host, each) && (!each.chosen || ChosenOnlyBy(host, each, control.name)) && !Adds(each) &&
                        each.dialogs.size() == host.dialogs.size() + 1 && each.key != place.key)
                        below.push_back(&each);
                }
                // A kind box whose entries lead to places of their own resets
                // what the dialogs of its page hold too.
                const bool kindBox =
                    std::any_of(plan.choices.begin(), plan.choices.end(), [&](const ExploreOptions::Choice& each) {
                        return each.dialog == place.dialogs.back() && each.control == control.name;
                    });
                const size_t belowWanted =
                    ExploreAll() || picker || kindBox || plan.designer == host::DesignerKind::WfCreator ? below.size()
                                                                                                        : 0;
                below.resize(std::min(below.size(), belowWanted));
                // The lines that choose an entry and come back to the
                // members' page: the picker confirmed.
                const auto choose = [&](const std::string& line) {
                    std::vector<std::string> lines = Plus(place.lines, line);
                    if (picker)
                        lines.push_back(place.confirm.front());
                    return lines;
                };
                const std::string where = ControlPlace(place, control.name);
                const AnsweredRun& untouchedHere = confirmed(document, place);
                editing = &document;
                for (size_t e : entries) {
                    // Named, not bound: a lambda below takes `line`, which C++17
                    // does not allow of a structured binding.
                    std::string what = choice->others[e].first;
                    std::string line = choice->others[e].second;
                    const std::vector<ExploredControl> there = look(document, choose(line));
                    if (there.empty())
                        continue;
                    // A value OK refuses as it is chosen (a form link without
                    // its form file) is not left in a later opening; one it
                    // takes once the boxes the choice emptied are given an
                    // entry (a link table's columns) is chosen with them.
                    if (!picker) {
                        std::string refused = RefusedAfterBox(play(document, Plus(choose(line), close(place, false))));
                        if (const std::vector<std::string> fills = EmptiedBoxesFilled(place.controls, there);
                            !refused.empty() && !fills.empty()) {
                            const std::string filled = line + "\n" + Joined(fills, "\n");
                            if (RefusedAfterBox(play(document, Plus(choose(filled), close(place, false)))).empty()) {
                                line = filled;
                                what += " with " + Joined(fills, ", ");
                                refused.clear();
                            }
                        }
                        if (!refused.empty()) {
                            report.unplayed.push_back(id + " " + what + ": " + document.name +
                                                      ": refused as chosen: " + refused);
                            continue;
                        }
                    }
                    ++choicesPlayed;
                    for (const bool applied : {false, true}) {
                        // With 应用 between the openings on the first entry.
                        if (applied && (apply.empty() || (e != entries.front() && !ExploreAll())))
                            continue;
                        const std::string suffix = applied ? ", applied" : "";
                        // A member the value shown owns, edited; the value
                        // left and chosen back in later openings.
                        const std::vector<const ExploredControl*> mine = Owned(host.controls, there, *choice);
                        const auto edited = Edited(mine, [&](const ControlChange& change) {
                            return Plus(Plus(host.lines, change.change), close(host, applied));
                        });
                        if (edited) {
                            const auto& [member, change, edit] = *edited;
                            std::vector<std::string> journey =
                                Plus(Plus(Plus(edit, ReachAgain(place)), line), close(place, applied));
                            journey = Plus(Plus(Plus(journey, ReachAgain(place)), choice->back), close(place, false));
                            judge(key(where, control.name, "detour across openings" + suffix), document,
                                  member->name + " " + change.what + ", " + what + " then back", play(document, edit),
                                  play(document, journey), {choice->back});
                        }
                        // A member the value chosen owns, edited; another
                        // value chosen in a later opening; in another, the
                        // value chosen back.
                        std::vector<std::pair<const ExploredPlace*, std::vector<ExploredControl>>> views = {
                            {&host, there}};
                        for (const ExploredPlace* each : below)
                            views.emplace_back(
                                each, look(document, Plus(choose(line), LinesBelow(host, *each, control.name))));
                        for (const auto& [at, shown] : views) {
                            std::vector<const ExploredControl*> theirs = Owned(shown, at->controls, *choice);
                            // A dialog opened from the page whose members show
                            // alike under both values (a display's bold, its
                            // appended hint): a member the choice may reset
                            // all the same, chosen back only (what another
                            // value leaves there may be its own).
                            const bool shared = theirs.empty() && at != &host;
                            if (shared)
                                theirs = Owned(shown, at->controls, *choice, true);
                            const ExploredPlace* const atPlace = at;
                            const auto edited = Edited(theirs, [&](const ControlChange& change) {
                                std::vector<std::string> lines = choose(line);
                                if (atPlace != &host)
                                    lines = Plus(lines, LinesBelow(host, *atPlace, control.name));
                                return Plus(Plus(lines, change.change), close(*atPlace, applied));
                            });
                            if (!edited)
                                continue;
                            const auto& [member, change, reached] = *edited;
                            const std::vector<std::string> left =
                                Plus(Plus(Plus(reached, ReachAgain(place)), choice->back), close(place, applied));
                            const std::vector<std::string> back =
                                Plus(Plus(Plus(left, ReachAgain(place)), line), close(place, false));
                            const std::string told =
                                what + ", " + member->name + " " + change.what + " (" + at->key + ")";
                            if (!shared)
                                judge(key(where, control.name, "from a reached state, left" + suffix), document,
                                      told + ", then back", untouchedHere, play(document, left), {choice->back});
                            judge(key(where, control.name, "from a reached state, chosen back" + suffix), document,
                                  told + ", left and chosen again", play(document, reached), play(document, back),
                                  {choice->back});
                        }
                    }
                }
            }
        }
    }

    // ---- A consequence held while another control moves: the boxes of a
    // place that holds a control with a consequence on other objects (the
    // forbidden pages, the list's operations), each changed; at another
    // such place, a box the change leaves alone toggled and set back; the
    // box set back. Also with a box the change switches edited first.
    size_t heldPlayed = 0;
    std::set<std::string> heldDone;
    const auto holdsConsequence = [&](const ExploredPlace& at) {
        return std::any_of(at.controls.begin(), at.controls.end(), [&](const ExploredControl& each) {
            return HasMeantConsequence(std::string(plan.kind) + " | " + ControlPlace(at, each.name) + " | " +
                                       each.name);
        });
    };
    for (size_t i = 0; i < documents.size(); ++i) {
        const Document& document = documents[i];
        for (const ExploredPlace& place : walks[i].places) {
            if (place.chosen || !holdsConsequence(place))
                continue;
            for (const ExploredControl& control : place.controls) {
                const std::string id = ControlPlace(place, control.name) + " | " + control.name;
                // The page's own boxes, not the designer's around it.
                if (control.kind != ControlKind::CheckBox || !kept(id, document) ||
                    (place.dialogs.size() == 1 && control.name.find(':') == std::string::npos))
                    continue;
                const std::optional<ControlChange> change = ShapeChange(control);
                if (!change)
                    continue;
                const AnsweredRun& base = confirmed(document, place);
                const std::vector<std::string> changed =
                    Plus(Plus(place.lines, change->change), Confirm(plan.designer, place));
                for (const ExploredPlace& other : walks[i].places) {
                    if (other.key == place.key || other.chosen || !holdsConsequence(other) || Below(place, other) ||
                        Below(other, place))
                        continue;
                    const std::string done = id + " | " + other.key;
                    if (heldDone.count(done) || !owns(id, i))
                        continue;
                    // What the change switches there.
                    const std::vector<ExploredControl> switched =
                        look(document, Plus(Plus(changed, ReachAgain(other)), std::vector<std::string>{}));
                    if (switched.empty())
                        continue;
                    heldDone.insert(done);
                    const ExploredControl* moved = nullptr;       // a box the change leaves alone
                    const ExploredControl* switchedBox = nullptr; // one it switches
                    for (const ExploredControl& each : other.controls) {
                        if (each.kind != ControlKind::CheckBox || !ShapeChange(each) ||
                            (other.dialogs.size() == 1 && each.name.find(':') == std::string::npos))
                            continue;
                        const ExploredControl* now = Named(switched, each.name);
                        if (ShowsAlike(each, now)) {
                            // A box of its own, not one that switches others.
                            if (!moved && now->enabled &&
                                !HasMeantConsequence(std::string(plan.kind) + " | " + ControlPlace(other, each.name) +
                                                     " | " + each.name))
                                moved = &each;
                        } else if (!switchedBox) {
                            switchedBox = &each;
                        }
                    }
                    if (!moved)
                        continue;
                    const ControlChange toggle = *ShapeChange(*moved);
                    const auto journey = [&](std::vector<std::string> lines) {
                        lines =
                            Plus(Plus(Plus(lines, ReachAgain(place)), change->change), Confirm(plan.designer, place));
                        lines = Plus(Plus(Plus(Plus(lines, ReachAgain(other)), toggle.change), toggle.setBack),
                                     Confirm(plan.designer, other));
                        return Plus(Plus(Plus(lines, ReachAgain(place)), change->setBack),
                                    Confirm(plan.designer, place));
                    };
                    const std::string told =
                        change->what + ", " + moved->name + " toggled and set back (" + other.key + "), set back";
                    ++heldPlayed;
                    judge(key(ControlPlace(place, control.name), control.name, "consequence held while another moves"),
                          document, told, base, play(document, journey({})), {toggle.setBack, change->setBack});
                    if (!switchedBox)
                        continue;
                    const ControlChange first = *ShapeChange(*switchedBox);
                    const std::vector<std::string> alone =
                        Plus(Plus(other.lines, first.change), Confirm(plan.designer, other));
                    judge(key(ControlPlace(place, control.name), control.name,
                              "consequence held while another moves, after its box's edit"),
                          document, switchedBox->name + " " + first.what + " first, " + told, play(document, alone),
                          play(document, journey(alone)), {toggle.setBack, change->setBack});
                }
            }
        }
    }

    // ---- A value the edit's check refuses: never saved past.
    size_t refusedPlayed = 0;
    std::set<std::string> refusedDone;
    for (size_t i = 0; i < documents.size(); ++i) {
        const Document& document = documents[i];
        for (const ExploredPlace& place : walks[i].places) {
            if (Adds(place))
                continue;
            for (const ExploredControl& control : place.controls) {
                if ((control.kind != ControlKind::Edit) || !control.enabled || !control.visible || control.readOnly ||
                    control.digitsOnly)
                    continue;
                const std::string id = ControlPlace(place, control.name) + " | " + control.name;
                if (!kept(id, document))
                    continue;
                // Emptied, and the text the same edit shows on another row.
                std::vector<std::wstring> values;
                if (!control.text.empty())
                    values.push_back(L"");
                for (const ExploredPlace& other : walks[i].places) {
                    if (other.key != place.key || other.lines == place.lines)
                        continue;
                    const ExploredControl* same = Named(other.controls, control.name);
                    if (same && !same->text.empty() && same->text != control.text &&
                        std::find(values.begin(), values.end(), same->text) == values.end()) {
                        values.push_back(same->text);
                        break;
                    }
                }
                for (const std::wstring& value : values) {
                    const std::string done = id + " | " + (value.empty() ? "empty" : "another row's");
                    if (refusedDone.count(done) || !owns(id, i))
                        continue;
                    const std::string typed = "text " + control.name + " " + platform::testing::ScriptValue(value);
                    const std::string what = value.empty() ? "emptied" : "typed " + WideToUtf8Text(value);
                    const std::vector<std::string> lines =
                        Plus(Plus(place.lines, typed), Confirm(plan.designer, place));
                    const AnsweredRun& run = play(document, lines);
                    const std::optional<size_t> notice = NoticeAfter(run.lines, place.lines.size() + 1);
                    // Taken: no refused value.
                    if (!notice)
                        continue;
                    refusedDone.insert(done);
                    ++refusedPlayed;
                    const std::string where = ControlPlace(place, control.name);
                    const std::string box = run.lines[*notice].substr(4);
                    // What a save past the refusal holds against the place
                    // confirmed unchanged.
                    const auto pastIt = [&](const AnsweredRun& at) {
                        if (!at.outcome.saved)
                            return std::string();
                        const std::string& before = confirmed(document, place).outcome.text;
                        return "saved past the refusal: " + (before == at.outcome.text
                                                                 ? std::string("the value read kept, the dialog closed")
                                                                 : Differences(before, at.outcome.text));
                    };
                    const auto found = [&](const std::string& shape, const std::string& text, const AnsweredRun& at) {
                        const std::string findingKey = key(where, control.name, shape);
                        report.Tried(findingKey);
                        if (!text.empty())
                            report.Found(findingKey, document.name + ": " + what + ", " + box + ": " + text,
                                         Script(plan.designer, at.lines));
                    };
                    found("refused value, OK", pastIt(run), run);
                    if (!place.confirm.empty())
                        continue;
                    // The refusal, then the designer's 应用 and OK.
                    const std::vector<std::string> refused(run.lines.begin(),
                                                           run.lines.begin() + static_cast<long>(*notice) + 1);
                    if (!apply.empty()) {
                        const AnsweredRun& applied = play(document, Plus(refused, apply));
                        found("refused value, 应用", pastIt(applied), applied);
                    }
                    // The refusal, then the designer's 取消: it asks.
                    if (!cancel.empty()) {
                        AnsweredRun left;
                        left.lines = Plus(refused, cancel);
                        ++runs;
                        left.outcome = OpenAndRunScript(plan.designer, document.text, host, document.id,
                                                        Joined(left.lines, "\n"), {}, false);
                        const bool asked = !left.outcome.stoppingBox.empty() &&
                                           left.outcome.stoppingBoxAfter == static_cast<int>(left.lines.size()) + 1;
                        found("refused value, 取消",
                              asked ? std::string()
                                    : "取消 asked nothing" +
                                          (left.outcome.saved ? std::string(", and saved") : std::string()) +
                                          (left.outcome.stoppingBox.empty() ? ""
                                                                            : ": \"" + left.outcome.stoppingBox + "\""),
                              left);
                    }
                }
            }
        }
    }

    // ---- A grid row that names a field the metadata lacks.
    size_t gridsPlayed = 0;
    for (const Document& ghost : ghosts) {
        if (Hash(ghost.name) % static_cast<uint32_t>(plan.shards) != static_cast<uint32_t>(shard.index))
            continue;
        const auto example = std::find_if(documents.begin(), documents.end(), [&](const Document& document) {
            return document.rich.empty() && document.id == ghost.id;
        });
        if (example == documents.end())
            continue;
        const Exploration& walk = walks[static_cast<size_t>(example - documents.begin())];
        const AnsweredRun& untouched = play(ghost, {});
        const size_t stored = Count(ghost.text, "ghost_");
        for (const ExploredPlace& place : walk.places) {
            if (place.chosen || Adds(place))
                continue;
            const bool hasGrid =
                std::any_of(place.controls.begin(), place.controls.end(), [](const ExploredControl& each) {
                    return each.kind == ControlKind::Grid && !each.cells.empty();
                });
            if (!hasGrid || !kept(place.key, ghost))
                continue;
            const std::vector<ExploredControl> shown = look(ghost, place.lines);
            const AnsweredRun& base = confirmed(ghost, place);
            for (const ExploredControl& grid : shown) {
                if (grid.kind != ControlKind::Grid || grid.cells.empty() || !grid.enabled || !grid.visible)
                    continue;
                ++gridsPlayed;
                const std::string where = ControlPlace(place, grid.name);
                judge(key(where, grid.name, "stored field in a grid, kept untouched"), ghost, "confirmed unchanged",
                      untouched, base);
                for (const platform::testing::GridCell& cell : grid.cells) {
                    if (cell.row != 1)
                        continue;
                    ExploredControl one = grid;
                    one.cells = {cell};
                    const std::vector<ControlChange> changes = ChangesOf(one);
                    if (changes.empty())
                        continue;
                    const ControlChange& change = changes.front();
                    const bool fieldCell =
                        cell.kind == platform::testing::GridCell::List &&
                        (cell.text.empty() || WideToUtf8Text(cell.text).find("ghost_") != std::string::npos);
                    if (fieldCell) {
                        judge(key(where, grid.name, "stored field in a grid, chosen back"), ghost,
                              change.what + " and back", untouched,
                              play(ghost, Plus(Plus(Plus(place.lines, change.change), change.setBack),
                                               Confirm(plan.designer, place))),
                              {change.setBack});
                        continue;
                    }
                    const AnsweredRun& run =
                        play(ghost, Plus(Plus(place.lines, change.change), Confirm(plan.designer, place)));
                    const std::string findingKey = key(where, grid.name, "stored field in a grid, another cell edited");
                    const std::string refused = RefusedAfterBox(run);
                    const std::string stopped = refused.empty() ? Stopped(run.outcome) : refused;
                    if (refused.empty() && NotOffered(run.outcome) && stopped.find("box") == std::string::npos) {
                        report.unplayed.push_back(findingKey + ": " + ghost.name + ": " + stopped);
                        continue;
                    }
                    report.Tried(findingKey);
                    const std::string what =
                        !stopped.empty() ? stopped
                        : Count(run.outcome.text, "ghost_") < stored
                            ? "the stored field is gone: " +
                                  Differences(base.outcome.text.empty() ? untouched.outcome.text : base.outcome.text,
                                              run.outcome.text)
                            : std::string();
                    if (!what.empty())
                        report.Found(findingKey, ghost.name + ": " + change.what + ": " + what,
                                     Script(plan.designer, run.lines));
                }
            }
        }
    }

    PrintShardSummary(ShardName(shard),
                      std::to_string(choicesPlayed) + " choices, " + std::to_string(heldPlayed) +
                          " consequences held, " + std::to_string(refusedPlayed) + " refused values, " +
                          std::to_string(gridsPlayed) + " grids with a stored field, in " + std::to_string(runs) +
                          " runs",
                      report, began, walked);
    CheckFindings(ShardName(shard), {}, report);
}

// Every entry of the findings list, of every section, says why it stays:
// an entry without a decision (one a rewrite added, marked undecided) fails
// until it is decided or its fault mended.
TEST(ExplorerFindingsList, EveryEntryCarriesADecision)
{
    const std::vector<std::string> undecided = UndecidedEntries();
    EXPECT_TRUE(undecided.empty()) << "entries of ExplorerFindings.txt without a decision:\n"
                                   << Joined(undecided, "\n");
}

// The boxes a choice leaves empty are given their first entry that reads
// as something, by its text (quoted, so that a number is no index); a box
// that shows a value, or that the place does not show, is left alone.
TEST(ExplorerJourneysLines, TheBoxesAChoiceLeavesEmptyAreGivenTheirFirstEntry)
{
    const auto box = [](const std::string& name, const std::wstring& value, std::vector<std::wstring> entries) {
        ExploredControl control;
        control.name = name;
        control.kind = ControlKind::ComboBox;
        control.enabled = control.visible = true;
        control.value = value;
        control.entries = std::move(entries);
        return control;
    };
    const std::vector<ExploredControl> before = {box("2002", L"customers", {L"customers", L"order_lines"}),
                                                 box("2003", L"id", {L"id", L"name"}), box("2004", L"id", {L"id"})};
    const std::vector<ExploredControl> after = {box("2002", L"order_lines", {L"customers", L"order_lines"}),
                                                box("2003", L"", {L"", L"10", L"order_no"}),
                                                box("2004", L"line_no", {L"line_no"}), box("2005", L"", {L"x"})};
    EXPECT_EQ(EmptiedBoxesFilled(before, after), (std::vector<std::string>{"select 2003 \"10\""}));
}

INSTANTIATE_TEST_SUITE_P(Designers, ExplorerJourneys, testing::ValuesIn(ShardsOf(Plans(), "journeys_")),
                         ShardTestName());

} // namespace

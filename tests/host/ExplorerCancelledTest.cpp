// Shapes of a run that leaves a value and comes back to it, as a new user
// does: a choice changed in an opening the user then cancels, and an edit
// made while a choice is left. For each designer the explorer
// (platform/testing/Explorer.h) walks the designer on the examples and the
// documents with real values (ExplorerShared.h); then, each from a fresh
// opening of the document:
//
//   cancelled, chosen again
//                at a place in a dialog opened from the designer's, a
//                choice of that dialog (a combo box, a radio group, a row of
//                one of its lists) changed from A to B, another control the
//                dialog shows then edited, the choice set back to A (B is
//                left), the dialog left with 取消; the place reached again,
//                B chosen, OK at every level: the save is that of B chosen
//                and confirmed alone; the other control is also a member B
//                enabled (greyed or hidden under A); where B alone is
//                refused at its dialog's OK (a value it asks for), the
//                dialog shows, once B is chosen again, what it shows with B
//                chosen in an opening of its own;
//   cancelled above, chosen again
//                the same with the dialog confirmed and a dialog above it
//                left with 取消 (each of them in turn), the place reached
//                again from there;
//   changed, another's edit, set back
//                a choice that resets other settings (a kind box, a switch,
//                a box chosen on the way to a place) or whose value is
//                saved changed, another control of its dialog edited (one
//                whose value the change moved first, as the dialog shows it
//                then), the choice set back, OK at every level: the save is
//                that of the other control's edit alone (a box that only
//                picks which object the dialog shows is not played);
//   changed, a real edit elsewhere, set back
//                the choice changed (and its dialog confirmed), a real edit
//                at another place (a dialog of the same object first: one
//                the choice's page opens), the choice reached again and set
//                back, OK at every level: the save is that of the real edit
//                alone;
//                The real edit may also be a row of a list deleted, or
//                deleted and added back under its name ("+", the name typed
//                where the walk showed it), the lists nearest the choice's
//                place first: what its record names (a field, an operator,
//                a key) gone, or a new object of the same name; every
//                choice with a record is played so once more with a row of
//                a list that stands for a name its change alone takes out
//                of the save (the row shows it, or deleted alone takes it
//                out too: an operator a style fixes), on the first document
//                that has such a row;
//   changed, metadata changed elsewhere, set back
//                the same with another metadata chosen in the host's picker
//                at another place: the save is that of the metadata chosen
//                alone, or the designer's refusal of it (the same box); the
//                metadata is a document neither the choice nor that place
//                showed, one the picker takes alone, and a choice of a
//                picker moves to another document than it. Every choice
//                with a record is played so with each other picker, on the
//                first document where its dialog takes it alone and the
//                metadata chosen alone saves (runs of their own);
//   changed, a real edit, changed again, set back
//                in the host's picker, a metadata chosen, a real edit at
//                another place (a row deleted first), a third metadata
//                chosen, the first chosen back: the save is that of the
//                real edit alone;
//   changed, renamed, set back
//                the same with the object the place edits renamed
//                (ExplorerRenames.h): the save is that of the rename alone;
//   changed, another renamed, set back
//                the choice changed (its dialog confirmed), another object of
//                the designer's list renamed (every edit of its page that
//                holds its name), one the document refers to in an
//                attribute (the field another field's rule names), the
//                choice set back on its own object, OK: the save is that of
//                the rename alone; on the first document that shows the
//                place with such an object, and with every such object on
//                the documents with real values;
//   changed, its name given to another
//                a choice whose value B is an object of the designer's list
//                (a field, by its display name): B chosen, a member B shows
//                that A shows again once chosen back edited, A chosen back,
//                OK; the object renamed (every edit of its page that holds
//                its name) and a row added under its old name; the place
//                reached again and the new object chosen, OK: the save is
//                that of the rename, the row added and the new object
//                chosen alone (a record is the object's, not its name's);
//   changed, chosen in another kind's dialog
//                two dialogs one button opens under two kinds chosen on the
//                way (a field's hint and its search box's hint), showing a
//                box of the same entries: in the first, B chosen, a member
//                B resets edited, A chosen back, OK (or a member A owns
//                edited and B chosen, OK); the kind switched and, in the
//                other dialog, B chosen (A), OK: the save is that of the
//                same without the member's edit (each dialog's value is its
//                own);
//   changed, deleted and added back
//                the choice changed (or a tick or a text of its place), the
//                object the place edits deleted and added back under its
//                name, the place reached on the row added, OK: the save is
//                that of the row deleted and added back alone (nothing of
//                the old object's choice reaches the new one).
//   changed, a row added elsewhere, completed, set back
//                in the host's picker, another metadata chosen; at another
//                place a row added ("+", or a row of the picker that button
//                opens; also after a row of its list deleted), the dialog
//                completed as a person completes what it asks for (each
//                empty list cell of its grids given the first entry no
//                other row of its column shows, its OK, again while the OK
//                refuses with a box: the parameters the metadata chosen
//                reset), the first metadata chosen back, the place reached
//                again and completed alike, OK: the save is that of the row
//                added and completed alone (what the records of the objects
//                there before give back is each one's own; a row added while
//                the other metadata was chosen is a new object). Played for each metadata choice, and on the
//                documents with two detail tables on one metadata document
//                for each of their pickers besides.
//
// A box a line shows is answered as one who meant the line answers it (yes,
// else OK). A line of the shape up to the set back (or, for a cancelled
// opening, up to the later opening) that the document does not offer
// leaves the shape unplayed; from there on, a line that fails (a set back
// the control cannot take, a place no longer reached) is a finding, but
// for a control the other edit disabled, or a value the other edit alone
// takes away from it. The choice alone refused at its own dialog's OK
// leaves the shapes that confirm it unplayed; an edit elsewhere is the
// change of its control as it shows once the choice was left, and one that
// moves the choice's place to another object is not played. The kind boxes come first; each choice is played once, on
// one document, with one other control (two for the edit beside it), two real edits of the same object and two
// elsewhere, one metadata; within a number of runs per shard (no limit, and more of each, with LOOMER_EXPLORE_ALL=1).
// The rows deleted, the metadata chosen twice and the own objects added back follow, within as many runs again:
// one list's row for each choice (three for a metadata), and one row deleted and one real edit between the metadata
// chosen twice.
// The rows added elsewhere follow, within half as many runs again: four rows added (each also after a row of its list
// deleted) for each metadata, at the places whose dialog the choice leaves asking, the nearest first.
// The findings are listed in ExplorerFindings.txt, in the sections "cancelled_KIND"; LOOMER_EXPLORE_ONLY keeps the
// controls and documents it names.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cwctype>
#include <functional>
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

struct CancelledPlan : DesignerPlan {
    int shards;
    size_t runs;      // per shard
    size_t elsewhere; // real edits of the same object, and elsewhere, for each choice
    size_t besides;   // other controls edited beside each choice
    // Kind boxes that reset what other pages hold, besides the lists that
    // lead to places and the boxes chosen on the way.
    std::vector<ExploreOptions::Choice> kinds = {};
};

const std::vector<CancelledPlan>& Plans()
{
    static const std::vector<CancelledPlan> plans = [] {
        const std::map<std::string, std::vector<ExploreOptions::Choice>> kinds = {
            {"metadata", {{2000, "2001:2032"}}},
            {"module", {{2044, "2312"}, {2094, "2009"}, {2168, "2009"}, {2077, "2002"}}},
        };
        const std::map<std::string, std::pair<int, size_t>> sizes = {{"metadata", {3, 480}}, {"module", {6, 220}}};
        std::vector<CancelledPlan> all;
        for (const DesignerPlan& plan : DesignerPlans()) {
            const auto own = kinds.find(plan.kind);
            const auto size = sizes.find(plan.kind);
            all.push_back({plan, size == sizes.end() ? 1 : size->second.first,
                           size == sizes.end() ? 260 : size->second.second, size == sizes.end() ? size_t{6} : 2,
                           size == sizes.end() ? size_t{3} : 1,
                           own == kinds.end() ? std::vector<ExploreOptions::Choice>() : own->second});
        }
        return all;
    }();
    return plans;
}

using Shard = explorer_shared::Shard<CancelledPlan>;

bool InShard(const Shard& shard, const Document& document)
{
    return Hash(document.name + " | cancelled") % static_cast<uint32_t>(shard.plan->shards) ==
           static_cast<uint32_t>(shard.index);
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

bool StartsWith(const std::vector<std::string>& lines, const std::vector<std::string>& prefix)
{
    return lines.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), lines.begin());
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

std::vector<std::string> Plus(std::vector<std::string> lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The script line a run stopped at ("line 12: ..."; the designer's
// "dialog" line is line 1), 0 when it did not stop at one.
int FailedLine(const Outcome& outcome)
{
    int line = 0;
    return std::sscanf(outcome.failure.c_str(), "line %d:", &line) == 1 ? line : 0;
}

// A line before `judged` (an index into the lines played) that the
// document did not offer (a row gone, a control a change hid): the shape is
// not played there, which is no finding. From `judged` on, a control the
// shape's other edit disabled or hid is not played either; any other line
// that fails there (a value chosen back that the control no longer offers
// or does not take) is a finding.
bool NotOffered(const Outcome& outcome, size_t judged)
{
    if (!outcome.stoppingBox.empty())
        return false;
    const int line = FailedLine(outcome);
    if (line == 0)
        return false;
    const bool before = static_cast<size_t>(line) < judged + 2;
    for (const char* failure : {" has no control ", " has no row ", " has no data cell ", " has no embedded page ",
                                " no entry ", " has no button", " shows no item ", " opened unexpectedly",
                                " did not open", " opened instead", " does not take "}) {
        if (before && outcome.failure.find(failure) != std::string::npos)
            return true;
    }
    for (const char* failure : {" is greyed", " is disabled", " is hidden", "disabled or hidden"}) {
        if (outcome.failure.find(failure) != std::string::npos)
            return true;
    }
    return false;
}

// A text as a script quotes it, always quoted: "select 2001 \"10\"" picks
// the entry that reads 10, not the eleventh.
std::string Quoted(const std::wstring& text)
{
    const std::string value = platform::testing::ScriptValue(text);
    return value.rfind('"', 0) == 0 ? value : "\"" + value + "\"";
}

// A combo box's entry chosen by its text ("select 2001 \"整型\""), so that
// the line chooses the same value where the box offers other entries.
std::string ByText(const ExploredControl& control, const std::string& line)
{
    std::istringstream words(line);
    std::string verb, name, index;
    words >> verb >> name >> index;
    if (verb != "select" || control.kind != ControlKind::ComboBox || index.empty() ||
        !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return line;
    const size_t entry = std::stoul(index);
    return entry < control.entries.size() ? "select " + name + " " + Quoted(control.entries[entry]) : line;
}

// The change a shape makes of a control: its first that is no look at
// another row or page and that can be set back (with `rows`, a row of a
// list too: the host's picker, whose chosen row is its value); a number box
// is given a number most take, a combo box's entry is chosen by its text.
std::optional<ControlChange> ShapeChange(const ExploredControl& control, bool rows = false)
{
    for (ControlChange each : ChangesOf(control)) {
        if ((each.navigation && !(rows && each.change.rfind("row ", 0) == 0)) || each.setBack.empty())
            continue;
        if (control.digitsOnly && each.change.rfind("text ", 0) == 0) {
            each.what = control.text == L"900" ? "typed 700" : "typed 900";
            each.change = "text " + control.name + (control.text == L"900" ? " 700" : " 900");
        }
        each.change = ByText(control, each.change);
        each.setBack = ByText(control, each.setBack);
        return each;
    }
    return std::nullopt;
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

// The row of a list of the place's innermost dialog that the place chose
// (a field of a dialog's list of fields): its line and the list.
struct RowChoice {
    size_t line = 0;
    std::string list;
    long row = 0;
};

std::optional<RowChoice> RowOfInnermost(const ExploredPlace& place)
{
    const size_t from = InnermostFrom(place.lines);
    for (size_t i = place.lines.size(); i-- > from;) {
        std::istringstream words(place.lines[i]);
        std::string verb, list, row, more;
        words >> verb >> list >> row >> more;
        if (verb == "row" && more.empty() && !row.empty() &&
            std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return RowChoice{i, list, std::stol(row)};
    }
    return std::nullopt;
}

// The lines of an object's page: a place's lines up to the row of a list
// (or a grid's cell button) that chose its object, none when no row did.
std::vector<std::string> ObjectLines(const ExploredPlace& place)
{
    for (size_t i = place.lines.size(); i-- > 0;) {
        std::istringstream words(place.lines[i]);
        std::string verb, list, row, column;
        words >> verb >> list >> row >> column;
        if (row.empty() || !std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if ((verb == "row" && column.empty()) || (verb == "click" && !column.empty()))
            return std::vector<std::string>(place.lines.begin(), place.lines.begin() + static_cast<long>(i + 1));
    }
    return {};
}

// The lines that leave the place's dialogs up to the `level`th above the
// innermost (0: the innermost) with 取消, those inside it confirmed first.
std::vector<std::string> CancelAt(const ExploredPlace& place, size_t level)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < level; ++i) {
        if (i == 0 && place.confirm[0].rfind("click ", 0) == 0)
            lines.push_back("focus " + place.confirm[0].substr(6));
        lines.push_back(place.confirm[i]);
    }
    lines.push_back(place.leave[level]);
    return lines;
}

// The lines that reach the place again once the `level`th dialog above the
// innermost was left: the place's lines from where the dialog that opened
// it began.
std::vector<std::string> ReachAgainFrom(const ExploredPlace& place, size_t level)
{
    const size_t opened = place.dialogs.size() - 1 - level; // the cancelled dialog, 1 for the first opened
    size_t start = 0;
    size_t dialogs = 0;
    for (size_t i = 0; i < place.lines.size() && dialogs + 1 < opened; ++i) {
        if (place.lines[i].rfind("dialog ", 0) == 0) {
            ++dialogs;
            start = i + 1;
        }
    }
    return std::vector<std::string>(place.lines.begin() + static_cast<long>(start), place.lines.end());
}

// A control of the dialog a choice left, another than the choice, that a
// person can edit there: those whose value the choice moved first (a
// member the choice resets), then the others, each list by a fixed choice.
struct Beside {
    const ExploredControl* control = nullptr;
    ControlChange change;
};

std::vector<Beside> EditsBeside(const std::vector<ExploredControl>& after, const std::vector<ExploredControl>& before,
                                const ExploredControl& choice, bool shownBefore, const std::string& salt, size_t count)
{
    std::vector<Beside> moved, others;
    for (const ExploredControl& each : after) {
        if (each.name == choice.name || each.buddy == choice.name || choice.buddy == each.name ||
            (choice.kind == ControlKind::Radio &&
             std::find(choice.group.begin(), choice.group.end(), each.name) != choice.group.end()))
            continue;
        const auto was = std::find_if(before.begin(), before.end(),
                                      [&](const ExploredControl& old) { return old.name == each.name; });
        const bool shown = was != before.end() && was->visible && was->enabled && !was->readOnly;
        if (shownBefore && !shown)
            continue;
        const std::optional<ControlChange> change = ShapeChange(each);
        if (!change)
            continue;
        (shown && was->value != each.value ? moved : others).push_back({&each, *change});
    }
    std::vector<Beside> chosen;
    for (std::vector<Beside>* list : {&moved, &others}) {
        for (size_t k = 0; k < list->size() && chosen.size() < count; ++k) {
            const size_t first = Hash(salt) % list->size();
            chosen.push_back((*list)[(first + k) % list->size()]);
            if (list == &moved)
                break; // one moved member, then the others in turn
        }
    }
    return chosen;
}

// A control the choice enabled or showed (greyed or hidden before it, one a
// person can edit after), other than those in `chosen`: a member the choice
// owns, which its record may hold; none where every such control is chosen.
std::optional<Beside> EnabledBy(const std::vector<ExploredControl>& after, const std::vector<ExploredControl>& before,
                                const ExploredControl& choice, const std::vector<Beside>& chosen)
{
    for (const ExploredControl& each : after) {
        if (each.name == choice.name || each.buddy == choice.name || choice.buddy == each.name ||
            (choice.kind == ControlKind::Radio &&
             std::find(choice.group.begin(), choice.group.end(), each.name) != choice.group.end()) ||
            std::any_of(chosen.begin(), chosen.end(),
                        [&](const Beside& other) { return other.control->name == each.name; }))
            continue;
        const auto was = std::find_if(before.begin(), before.end(),
                                      [&](const ExploredControl& old) { return old.name == each.name; });
        if (was != before.end() && was->visible && was->enabled && !was->readOnly)
            continue;
        if (const std::optional<ControlChange> change = ShapeChange(each))
            return Beside{&each, *change};
    }
    return std::nullopt;
}

// An edit of a place that names its object: an identifier the document
// holds ("city"), shown where the place was reached again after an edit
// elsewhere other than the place showed at first ("city -> name"); empty
// when every such edit shows what it showed.
std::string MovedName(const std::vector<ExploredControl>& first, const std::vector<ExploredControl>& again,
                      const std::string& text, const std::string& edited)
{
    for (const ExploredControl& each : first) {
        if (each.kind != ControlKind::Edit || !each.visible || each.name == edited || each.text.empty() ||
            each.text.size() > 40 || !(std::iswalpha(each.text[0]) || each.text[0] == L'_') ||
            !std::all_of(each.text.begin(), each.text.end(),
                         [](wchar_t c) { return c < 128 && (std::iswalnum(c) || c == L'_'); }))
            continue;
        const std::string name = WideToUtf8Text(each.text);
        if (text.find("\"" + name + "\"") == std::string::npos && text.find(">" + name + "<") == std::string::npos)
            continue;
        for (const ExploredControl& shown : again) {
            if (shown.name == each.name && shown.text != each.text)
                return name + " -> " + WideToUtf8Text(shown.text);
        }
    }
    return {};
}

// Whether a box was answered after one of the lines [from, to) asked for
// (indices into the lines asked for; `played` holds them with the boxes
// answered among them).
bool BoxAnsweredWithin(const std::vector<std::string>& played, size_t from, size_t to)
{
    size_t asked = 0; // the lines asked for before the one at hand
    for (const std::string& line : played) {
        if (line.rfind("box ", 0) == 0) {
            if (asked > from && asked <= to)
                return true;
            continue;
        }
        ++asked;
    }
    return false;
}

// What a control of those shown shows ("" where none is so named).
std::wstring ValueOf(const std::vector<ExploredControl>& controls, const std::string& name)
{
    for (const ExploredControl& each : controls) {
        if (each.name == name)
            return each.value;
    }
    return {};
}

// The row a list of the designer's own dialog shows chosen as the
// designer opened (as the walk found it where no line chose one).
std::optional<long> CurrentRow(const Exploration& walk, const std::string& list)
{
    for (const ExploredPlace& each : walk.places) {
        if (each.dialogs.size() != 1 || std::any_of(each.lines.begin(), each.lines.end(), [&](const std::string& line) {
                return line.rfind("row " + list + " ", 0) == 0;
            }))
            continue;
        for (const ExploredControl& control : each.controls) {
            if (control.name == list && control.current >= 0)
                return control.current;
        }
    }
    return std::nullopt;
}

// Whether a run stopped at a line before the designer's own OK (a box
// after it, or a line that failed): its dialogs refused what it did.
bool RefusedBeforeTheSave(const AnsweredRun& run)
{
    const int ok = static_cast<int>(run.lines.size()) + 2; // the designer's "dialog" line is line 1
    const int line = FailedLine(run.outcome);
    return (!run.outcome.stoppingBox.empty() && run.outcome.stoppingBoxAfter < ok) || (line != 0 && line < ok);
}

// ---- Rows deleted, and added back under their name

// Whether a row is the one the list shows chosen (its current row, as a
// row line chooses it).
bool IsCurrent(const ExploredControl& list, size_t row)
{
    return list.current >= 0 && ListRowLine(list, row) == "row " + list.name + " " + std::to_string(list.current);
}

// The page a control of a dialog's page belongs to ("2055:2074" for
// "2055:2074:5004"); empty for a dialog's own control.
std::string PageOf(const std::string& name)
{
    const size_t cut = name.rfind(':');
    return cut == std::string::npos ? std::string() : name.substr(0, cut);
}

// Whether `edit` is a shown, editable edit of the page `page` (of the
// dialog itself where `page` is empty, its tabs' edits named with a ":")
// holding an identifier: letters, digits and "_", not starting with a
// digit.
bool EditsAnIdentifier(const ExploredControl& edit, const std::string& page)
{
    return edit.kind == ControlKind::Edit && edit.enabled && edit.visible && !edit.readOnly &&
           (page.empty() ? edit.name.find(':') != std::string::npos : edit.name.rfind(page + ":", 0) == 0) &&
           !edit.text.empty() && edit.text.size() <= 40 && (std::iswalpha(edit.text[0]) || edit.text[0] == L'_') &&
           std::all_of(edit.text.begin(), edit.text.end(),
                       [](wchar_t c) { return c < 128 && (std::iswalnum(c) || c == L'_'); });
}

// A button of the list's page that deletes or adds a row at once, by its
// sign or its word ("删除字段", "增加字段"; not one that opens a dialog, "...").
std::string RowButton(const ExploredPlace& place, const ExploredControl& list, const wchar_t* sign,
                      const std::vector<std::wstring>& words)
{
    for (const ExploredControl& button : place.controls) {
        if (button.kind != ControlKind::Button || !button.visible || PageOf(button.name) != PageOf(list.name))
            continue;
        const std::wstring& text = button.text;
        const bool opens = text.size() >= 3 && text.compare(text.size() - 3, 3, L"...") == 0;
        if (text == sign || (!opens && std::any_of(words.begin(), words.end(),
                                                   [&](const std::wstring& word) { return text.rfind(word, 0) == 0; })))
            return "click " + button.name;
    }
    return {};
}

// A row of a list deleted where a person deletes it (the list's "-"), and,
// where the walk shows what names the row (RenameOf: a text cell of the
// grid's row, or an edit of the page the row shows), added back under the
// same name: "+" and the name typed, the row added chosen.
struct Removal {
    const ExploredPlace* at = nullptr; // the list's place
    std::string list;
    size_t count = 0; // the rows the list showed
    size_t row = 0;   // the row deleted, as RowLine counts it
    std::vector<std::string> deleting;
    std::vector<std::string> addingBack; // after `deleting`; empty where no name or no "+" is known
    std::string added;                   // the line that chooses the row added back
    std::wstring name;
    std::vector<std::wstring> texts = {}; // what the row shows: its entry, or its grid cells' texts
};

// What a row of a list shows, as RowLine counts its rows: a list's entry,
// a grid's cells (a grid counts its rows from 1).
std::vector<std::wstring> RowTexts(const ExploredControl& list, size_t row)
{
    if (list.kind != ControlKind::Grid)
        return row < list.entries.size() ? std::vector<std::wstring>{list.entries[row]} : std::vector<std::wstring>();
    std::vector<std::wstring> texts;
    for (const platform::testing::GridCell& cell : list.cells) {
        if (cell.row == static_cast<long>(row) + 1 && !cell.text.empty())
            texts.push_back(cell.text);
    }
    return texts;
}

// The names a save holds fewer times than `before` did: the words of its
// quoted values (an id list "export audit" is two), but for numbers, the
// booleans and the shortest words, which name nothing.
std::set<std::string> LostValues(const std::string& before, const std::string& after)
{
    const auto count = [](const std::string& text) {
        std::map<std::string, size_t> words;
        for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
            const size_t close = text.find('"', open + 1);
            if (close == std::string::npos)
                break;
            std::istringstream value(text.substr(open + 1, close - open - 1));
            for (std::string word; value >> word;) {
                if (word.size() >= 3 && word != "true" && word != "false" &&
                    !std::all_of(word.begin(), word.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; }))
                    ++words[word];
            }
            open = close;
        }
        return words;
    };
    const std::map<std::string, size_t> was = count(before);
    std::map<std::string, size_t> now = count(after);
    std::set<std::string> lost;
    for (const auto& [word, times] : was) {
        if (now[word] < times)
            lost.insert(word);
    }
    return lost;
}

// Whether the change of a choice alone took a row's name out of the save
// (`base` names it more often than `changed`): the row is one the choice's
// record names (an operator its style fixes, a field its rights test).
bool NamedByRecord(const Removal& removal, const std::string& base, const std::string& changed)
{
    const auto count = [](const std::string& text, const std::string& word) {
        size_t n = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
            ++n;
        return n;
    };
    return std::any_of(removal.texts.begin(), removal.texts.end(), [&](const std::wstring& text) {
        const std::string word = WideToUtf8Text(text);
        return word.size() >= 2 && count(changed, word) < count(base, word);
    });
}

std::optional<Removal> RemovalAt(const Exploration& walk, const ExploredPlace& place, const ExploredControl& list,
                                 size_t row, const std::string& text)
{
    const std::string remove = RowButton(place, list, L"-", {L"删除"});
    const size_t count = RowCount(list);
    if (remove.empty() || row >= count)
        return std::nullopt;
    Removal removal{&place, list.name, count, row, {ListRowLine(list, row), remove}, {}, ListRowLine(list, count - 1),
                    {}};
    removal.texts = RowTexts(list, row);
    const std::string add = RowButton(place, list, L"+", {L"增加", L"新增", L"添加"});
    ExploredPlace chosen;
    chosen.lines = Plus(place.lines, {ListRowLine(list, row)});
    std::optional<Rename> rename = RenameOf(walk, chosen, text);
    // The rename begins at the row (a grid's cell) or just after it (the
    // page the row shows).
    if (rename && (rename->prefix < place.lines.size() || rename->prefix > chosen.lines.size()))
        rename.reset();
    // A list whose chosen row's page the place shows beside it (the
    // designer's list of fields): the row chosen is named by an edit of
    // that page (of a page of the list's own page; of a tab's page for a
    // list of the dialog itself, whose own edits name the document) that
    // holds an identifier of the document.
    if (!rename && IsCurrent(list, row)) {
        const std::string page = PageOf(list.name);
        for (const ExploredControl& edit : place.controls) {
            const std::string name = WideToUtf8Text(edit.text);
            if (!EditsAnIdentifier(edit, page) || text.find("\"" + name + "\"") == std::string::npos)
                continue;
            rename = Rename{
                chosen.lines.size(),
                {"text " + edit.name + " " + platform::testing::ScriptValue(edit.text + L"_r"), "focus " + list.name},
                {},
                edit.name,
                edit.text,
                edit.text + L"_r"};
            break;
        }
    }
    if (add.empty() || !rename)
        return removal;
    // The lines that renamed the row, typing its name instead; a grid's
    // cell typed on the row added, its last.
    removal.name = rename->name;
    removal.addingBack.push_back(add);
    const std::string renamed = platform::testing::ScriptValue(rename->renamed);
    for (std::string line : rename->renaming) {
        if (line.size() > renamed.size() && line.compare(line.size() - renamed.size(), renamed.size(), renamed) == 0)
            line = line.substr(0, line.size() - renamed.size()) + platform::testing::ScriptValue(rename->name);
        std::istringstream words(line);
        std::string verb, grid, cellRow, column;
        words >> verb >> grid >> cellRow >> column;
        if (verb == "cell" && grid == list.name)
            line = "cell " + grid + " " + std::to_string(count) + " " + column + " " +
                   platform::testing::ScriptValue(rename->name);
        removal.addingBack.push_back(line);
    }
    return removal;
}

// The rows a person can delete at the places of a walk: of each list with
// a "-" on its page, one row by a fixed choice (among the first three rows
// of a grid, whose cells the walk reads), more with `rows`. A list that a
// line of its own place chooses a row of is left to that row's place.
std::vector<Removal> RemovalsOf(const Exploration& walk, const std::string& text, size_t rows)
{
    std::vector<Removal> removals;
    for (const ExploredPlace& place : walk.places) {
        if (Adds(place) || place.chosen)
            continue;
        for (const ExploredControl& list : place.controls) {
            const size_t count = RowCount(list);
            if (!IsList(list) || !list.enabled || !list.visible || count == 0 ||
                std::any_of(place.lines.begin(), place.lines.end(),
                            [&](const std::string& line) { return ControlOfLine(line) == list.name; }))
                continue;
            // Rows other than the one chosen, whose page the place may be;
            // the row chosen is deleted and added back.
            const size_t readable = list.kind == ControlKind::Grid ? std::min<size_t>(count, 3) : count;
            std::vector<size_t> others;
            for (size_t row = 0; row < readable; ++row) {
                if (!IsCurrent(list, row))
                    others.push_back(row);
            }
            for (size_t k = 0; k < std::min(rows, others.size()); ++k) {
                if (std::optional<Removal> removal = RemovalAt(
                        walk, place, list, others[(Hash(place.key + " | " + list.name) + k) % others.size()], text))
                    removals.push_back(std::move(*removal));
            }
            for (size_t row = 0; row < readable; ++row) {
                if (others.size() == readable || std::count(others.begin(), others.end(), row) > 0)
                    continue;
                if (std::optional<Removal> removal = RemovalAt(walk, place, list, row, text);
                    removal && !removal->addingBack.empty())
                    removals.push_back(std::move(*removal));
            }
        }
    }
    return removals;
}

// The row a row line chooses ("row 2299 3": 3).
long RowNumber(const std::string& line)
{
    const size_t cut = line.rfind(' ');
    return cut == std::string::npos ? -1 : std::atol(line.c_str() + cut + 1);
}

// Whether a box with OK alone (a refusal, a notice) was answered after a
// line asked for from the index `from` on (`played` holds the lines asked
// for with the boxes answered among them).
bool NoticeWithin(const std::vector<std::string>& played, size_t from)
{
    size_t asked = 0;
    for (const std::string& line : played) {
        if (line.rfind("box ", 0) != 0) {
            ++asked;
            continue;
        }
        if (asked > from && line.size() > 3 && line.compare(line.size() - 3, 3, " ok") == 0)
            return true;
    }
    return false;
}

// The rows of the host's picker another place's metadata is chosen from
// while a choice is left, by the documents they show: none the choice's
// own picker showed as it opened (a table never rests on the document
// another table of the form holds, so the choice's set back would be
// refused by that rule alone), those shown with a display name first (a
// document without one leaves the form's title empty, which the save
// refuses before anything else).
std::vector<ControlChange> OtherMetadataChanges(const ExploredControl& picker, const std::wstring& left)
{
    std::vector<ControlChange> named, others;
    for (const ControlChange& each : ChangesOf(picker)) {
        const long row = RowNumber(each.change);
        if (each.change.rfind("row ", 0) != 0 || each.setBack.empty() || row < 0 ||
            static_cast<size_t>(row) >= picker.entries.size() || picker.entries[static_cast<size_t>(row)] == left)
            continue;
        (picker.entries[static_cast<size_t>(row)].find(L"  ") != std::wstring::npos ? named : others).push_back(each);
    }
    named.insert(named.end(), others.begin(), others.end());
    return named;
}

// A change of a picker's choice to another document than `other` (the one
// another place takes meanwhile), keeping the document it showed: `change`
// itself where it chose another.
std::optional<ControlChange> ChoiceBeside(const ExploredControl& picker, const ControlChange& change,
                                          const std::wstring& other)
{
    const long chosen = RowNumber(change.change);
    if (chosen < 0 || static_cast<size_t>(chosen) >= picker.entries.size() ||
        picker.entries[static_cast<size_t>(chosen)] != other)
        return change;
    for (const ControlChange& each : ChangesOf(picker)) {
        const long row = RowNumber(each.change);
        if (each.change.rfind("row ", 0) == 0 && !each.setBack.empty() && row >= 0 &&
            static_cast<size_t>(row) < picker.entries.size() && picker.entries[static_cast<size_t>(row)] != other)
            return each;
    }
    return std::nullopt;
}

// How many lines two places share from the first: the nearer a list's
// place is to a choice's, the likelier its rows are what the choice's
// record names (the operators of the list page a style was chosen on).
size_t SharedLines(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// ---- Another object renamed, one the choice's record may name

// Whether the document refers to `name` in an attribute: its whole value,
// or one of a list of names ("customer_id,order_date").
bool Referenced(const std::string& text, const std::string& name)
{
    for (const std::string& form : {"=\"" + name + "\"", "=\"" + name + ",", "," + name + "\"", "," + name + ","}) {
        if (text.find(form) != std::string::npos)
            return true;
    }
    return false;
}

// The row a line of the designer's own dialog chooses of `list` ("row 2299
// 3": 3), -1 for another line.
long RowOf(const std::string& line, const std::string& list)
{
    const std::string prefix = "row " + list + " ";
    if (line.rfind(prefix, 0) != 0 || line.size() == prefix.size() ||
        !std::all_of(line.begin() + static_cast<long>(prefix.size()), line.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return RowNumber(line);
}

// The list of the designer's own dialog whose rows are the objects its
// pages edit (the field list): the first whose row the walk chose to reach
// a page of the designer's own dialog; empty for none.
std::string ObjectList(const Exploration& walk)
{
    for (const ExploredPlace& each : walk.places) {
        if (each.dialogs.size() != 1 || each.lines.empty() || each.lines.front().rfind("row ", 0) != 0)
            continue;
        const std::string list = ControlOfLine(each.lines.front());
        if (RowOf(each.lines.front(), list) >= 0)
            return list;
    }
    return {};
}

// Another row of `list` than `row` renamed where its page names it by an
// identifier the document refers to elsewhere (a field another field's
// rule names): the lines from the designer's dialog as it opened.
struct OtherRename {
    std::vector<std::string> lines;
    std::string what;
};

std::vector<OtherRename> ReferencedRenames(const Exploration& walk, const std::string& list, long row,
                                           const std::string& text)
{
    std::vector<OtherRename> renames;
    std::set<long> rows;
    for (const ExploredPlace& each : walk.places) {
        if (each.dialogs.size() != 1 || each.chosen || each.lines.empty())
            continue;
        const long other = RowOf(each.lines.front(), list);
        if (other < 0 || other == row || rows.count(other) ||
            !std::all_of(each.lines.begin() + 1, each.lines.end(),
                         [](const std::string& line) { return line.rfind("tab ", 0) == 0; }))
            continue;
        // An edit of the row's page (a tab's page, for a list of the dialog
        // itself, whose own edits name the document).
        const std::string page = PageOf(list);
        for (const ExploredControl& edit : each.controls) {
            const std::string name = WideToUtf8Text(edit.text);
            if (!EditsAnIdentifier(edit, page) || !Referenced(text, name))
                continue;
            // Every edit of the page that holds the name (a field's name and
            // its identifier) is renamed.
            std::vector<std::string> lines = each.lines;
            for (const ExploredControl& same : each.controls) {
                if (same.kind == ControlKind::Edit && same.enabled && same.visible && !same.readOnly &&
                    same.text == edit.text && PageOf(same.name) == PageOf(edit.name))
                    lines.push_back("text " + same.name + " " + name + "_r");
            }
            lines.push_back("focus " + list);
            rows.insert(other);
            renames.push_back({lines, "row " + std::to_string(other) + " renamed " + name + " to " + name + "_r"});
            break;
        }
    }
    return renames;
}

// A row of the designer's list whose page shows `caption` in an edit (a
// field's display name), renamed where its page names it by identifiers
// the document holds, and a row added under those names: the lines from
// the designer's dialog as it opened. None where no such row, no
// identifier or no "+" is found.
struct NameGivenAway {
    std::vector<std::string> lines;
    std::string what;
};

std::optional<NameGivenAway> NameGivenAwayOf(const Exploration& walk, const std::string& list,
                                             const std::wstring& caption, const std::string& text)
{
    const std::string page = PageOf(list);
    const auto onPage = [&](const ExploredControl& edit) {
        return edit.kind == ControlKind::Edit && edit.enabled && edit.visible && !edit.readOnly &&
               (page.empty() ? edit.name.find(':') != std::string::npos : edit.name.rfind(page + ":", 0) == 0);
    };
    for (const ExploredPlace& each : walk.places) {
        if (each.dialogs.size() != 1 || each.chosen || each.lines.empty() || RowOf(each.lines.front(), list) < 0 ||
            !std::all_of(each.lines.begin() + 1, each.lines.end(),
                         [](const std::string& line) { return line.rfind("tab ", 0) == 0; }) ||
            std::none_of(each.controls.begin(), each.controls.end(),
                         [&](const ExploredControl& edit) { return onPage(edit) && edit.text == caption; }))
            continue;
        const auto listControl = std::find_if(each.controls.begin(), each.controls.end(),
                                              [&](const ExploredControl& control) { return control.name == list; });
        if (listControl == each.controls.end())
            return std::nullopt;
        const std::string add = RowButton(each, *listControl, L"+", {L"增加", L"新增", L"添加"});
        std::vector<std::string> renaming = each.lines;
        std::vector<std::string> adding = {add};
        adding.insert(adding.end(), each.lines.begin() + 1, each.lines.end());
        std::string name;
        for (const ExploredControl& edit : each.controls) {
            const std::string held = WideToUtf8Text(edit.text);
            if (!onPage(edit) || edit.text.empty() || edit.text.size() > 40 ||
                !(std::iswalpha(edit.text[0]) || edit.text[0] == L'_') ||
                !std::all_of(edit.text.begin(), edit.text.end(),
                             [](wchar_t c) { return c < 128 && (std::iswalnum(c) || c == L'_'); }) ||
                (text.find("\"" + held + "\"") == std::string::npos &&
                 text.find(">" + held + "<") == std::string::npos))
                continue;
            name = held;
            renaming.push_back("text " + edit.name + " " + held + "_r");
            adding.push_back("text " + edit.name + " " + held);
        }
        if (add.empty() || name.empty())
            return std::nullopt;
        renaming.push_back("focus " + list);
        adding.push_back("focus " + list);
        return NameGivenAway{Plus(renaming, adding), "row " + std::to_string(RowNumber(each.lines.front())) +
                                                         " renamed " + name + " to " + name + "_r, a row added as " +
                                                         name};
    }
    return std::nullopt;
}

// The index of the one line two places' lines differ at, where each
// chooses another value of the same box on the way (a field's control
// kind), the last line (the dialog each opened) aside; none for another
// pair.
std::optional<size_t> OneKindApart(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::optional<size_t> at;
    for (size_t k = 0; k + 1 < a.size() && k + 1 < b.size(); ++k) {
        if (a[k] == b[k])
            continue;
        if (at || !Chooses(a[k]) || ControlOfLine(a[k]) != ControlOfLine(b[k]))
            return std::nullopt;
        at = k;
    }
    return at;
}

// ---- Runs

struct Runner {
    const CancelledPlan& plan;
    const HostRun& host;
    size_t runs = 0;
    std::map<std::pair<std::string, std::string>, AnsweredRun> played;

    // Plays the lines (each set of lines once); a box that one of them shows
    // is answered as one who meant the line answers it. With `look`, the
    // controls of the innermost dialog after the last line are kept.
    const AnsweredRun& Play(const Document& document, const std::vector<std::string>& lines, bool look = false)
    {
        const auto key = std::make_pair(document.name, Joined(lines, "\n"));
        const auto known = played.find(key);
        if (known != played.end() && (!look || !known->second.controls.empty()))
            return known->second;
        AnsweredRun run =
            look ? RunAnswering(plan.designer, document, document.text, host, lines, runs, 4, {lines.size() - 1}, true)
                 : RunAnswering(plan.designer, document, document.text, host, lines, runs, 4);
        return played[key] = std::move(run);
    }
};

// ---- A row added elsewhere, the dialog completed

// A button that adds a row to a list at once or through the host's picker
// ("+", "增加", "新增", "添加").
bool AddsARow(const ExploredControl& button)
{
    const std::wstring& text = button.text;
    return button.kind == ControlKind::Button && button.visible && button.enabled &&
           (text == L"+" || text.rfind(L"增加", 0) == 0 || text.rfind(L"新增", 0) == 0 || text.rfind(L"添加", 0) == 0);
}

// A row added at a place: the button's click and, where it opens the host's
// picker, a row of the picker chosen (by a fixed choice, another than the
// one it shows) and confirmed.
struct Addition {
    const ExploredPlace* at = nullptr;
    std::vector<std::string> adding;
    std::string what;
    // Where the button opens the picker: its list, the rows it offers
    // besides the one it shows (in a fixed order), and its OK.
    std::string picker;
    std::vector<std::wstring> rows;
    std::string confirm;

    // The lines that add the row: a row of the picker other than those
    // named in `besides` (the metadata a choice shows and picks).
    std::optional<std::vector<std::string>> Lines(const std::vector<std::wstring>& besides, std::string& picked) const
    {
        if (picker.empty())
            return adding;
        for (const std::wstring& row : rows) {
            if (std::find(besides.begin(), besides.end(), row) != besides.end())
                continue;
            picked = " (" + WideToUtf8Text(row) + ")";
            return Plus(adding, {"row " + picker + " " + Quoted(row), confirm});
        }
        return std::nullopt;
    }
};

// The rows a person can add at the places of a walk, each button of a
// dialog once. A button that opens another dialog than the picker (one that
// asks what to add) is left out.
std::vector<Addition> AdditionsOf(const Exploration& walk)
{
    std::vector<Addition> additions;
    std::set<std::pair<int, std::string>> buttons;
    for (const ExploredPlace& place : walk.places) {
        if (Adds(place) || place.chosen || place.dialogs.back() == 30001)
            continue;
        for (const ExploredControl& button : place.controls) {
            if (!AddsARow(button) || !buttons.insert({place.dialogs.back(), button.name}).second)
                continue;
            const std::string click = "click " + button.name;
            Addition addition{&place, {click}, "a row added by " + button.name};
            const auto opened = std::find_if(walk.places.begin(), walk.places.end(), [&](const ExploredPlace& each) {
                return each.lines.size() == place.lines.size() + 2 && StartsWith(each.lines, place.lines) &&
                       each.lines[place.lines.size()] == click;
            });
            if (opened != walk.places.end()) {
                if (opened->dialogs.back() != 30001 || opened->confirm.empty())
                    continue;
                const auto list =
                    std::find_if(opened->controls.begin(), opened->controls.end(), [](const ExploredControl& each) {
                        return each.kind == ControlKind::ListBox && each.enabled && each.visible &&
                               !each.entries.empty();
                    });
                if (list == opened->controls.end())
                    continue;
                std::vector<std::wstring> others;
                for (size_t entry = 0; entry < list->entries.size(); ++entry) {
                    if (static_cast<int>(entry) != list->current)
                        others.push_back(list->entries[entry]);
                }
                if (others.empty())
                    continue;
                std::rotate(others.begin(), others.begin() + Hash(place.key + " | " + click) % others.size(),
                            others.end());
                addition.adding.push_back(opened->lines.back());
                addition.picker = list->name;
                addition.rows = others;
                addition.confirm = opened->confirm.front();
            }
            // The same after a row of the button's list deleted: the "-"
            // beside the button (after it in the dialog's window order,
            // before another "+"), and the list after them.
            const auto own = std::find_if(place.controls.begin(), place.controls.end(),
                                          [&](const ExploredControl& each) { return each.name == button.name; });
            const auto minus = std::find_if(own, place.controls.end(), [](const ExploredControl& each) {
                return each.kind == ControlKind::Button && each.visible && each.text == L"-";
            });
            const auto list = std::find_if(minus, place.controls.end(), [](const ExploredControl& each) {
                return IsList(each) && each.visible && each.enabled && RowCount(each) > 0;
            });
            if (list != place.controls.end() && std::none_of(own + 1, minus, [](const ExploredControl& each) {
                    return each.kind == ControlKind::Button && each.text == L"+";
                })) {
                const size_t rows =
                    list->kind == ControlKind::Grid ? std::min<size_t>(RowCount(*list), 3) : RowCount(*list);
                const size_t row = Hash(place.key + " | " + minus->name) % rows;
                Addition removing = addition;
                removing.adding = Plus({ListRowLine(*list, row), "click " + minus->name}, addition.adding);
                removing.what = "row " + std::to_string(row) + " of " + list->name + " deleted, " + addition.what;
                additions.push_back(std::move(addition));
                additions.push_back(std::move(removing));
                continue;
            }
            additions.push_back(std::move(addition));
        }
    }
    return additions;
}

// The lines that fill what a dialog shows empty: each list cell of its
// grids without a text given the first entry that no other row of its
// column shows (the first entry where each is shown), as a person completes
// a row the dialog asks for.
std::vector<std::string> FillLines(const std::vector<ExploredControl>& controls)
{
    std::vector<std::string> lines;
    for (const ExploredControl& grid : controls) {
        if (grid.kind != ControlKind::Grid || !grid.visible || !grid.enabled)
            continue;
        std::map<long, std::set<std::wstring>> shown; // by column
        for (const platform::testing::GridCell& cell : grid.cells)
            shown[cell.column].insert(cell.text);
        for (const platform::testing::GridCell& cell : grid.cells) {
            if (cell.kind != platform::testing::GridCell::List || !cell.text.empty())
                continue;
            std::wstring chosen;
            for (const std::wstring& choice : cell.choices) {
                if (!choice.empty() && (chosen.empty() || !shown[cell.column].count(choice))) {
                    chosen = choice;
                    if (!shown[cell.column].count(choice))
                        break;
                }
            }
            if (chosen.empty())
                continue;
            shown[cell.column].insert(chosen);
            lines.push_back("cell " + grid.name + " " + std::to_string(cell.row) + " " + std::to_string(cell.column) +
                            " " + platform::testing::ScriptValue(chosen));
        }
    }
    return lines;
}

// The lines that complete the innermost dialog `lines` end in and confirm
// it by `ok`: what it shows empty filled (FillLines), then its OK; where the
// OK shows a box and the dialog stays open (showing what it asks for),
// filled and confirmed again, four times at most. None where the dialog
// still refuses, or where the lines stop short.
std::optional<std::vector<std::string>> Completed(Runner& runner, const Document& document,
                                                  std::vector<std::string> lines, const std::string& ok)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const AnsweredRun& looked = runner.Play(document, lines, true);
        if (looked.controls.empty())
            return std::nullopt;
        const std::vector<ExploredControl> shown = looked.controls.begin()->second;
        const std::vector<std::string> fills = FillLines(shown);
        // The boxes answered on the way are kept with the lines, so that
        // each run answers only the boxes of its own last lines.
        lines = Plus(looked.lines, fills);
        if (ok.rfind("click ", 0) == 0)
            lines.push_back("focus " + ok.substr(6));
        lines.push_back(ok);
        const AnsweredRun& confirmed = runner.Play(document, lines, true);
        if (confirmed.controls.empty())
            return std::nullopt;
        const std::vector<ExploredControl>& after = confirmed.controls.begin()->second;
        const bool open =
            after.size() == shown.size() &&
            std::equal(after.begin(), after.end(), shown.begin(),
                       [](const ExploredControl& a, const ExploredControl& b) { return a.name == b.name; });
        lines = confirmed.lines;
        if (!open) {
            // A box after the last line is the designer's own OK's, which
            // the lines do not reach.
            while (!lines.empty() && lines.back().rfind("box ", 0) == 0)
                lines.pop_back();
            return lines;
        }
        // The first OK may show what the dialog asks for elsewhere (another
        // table of its list); nothing to fill after that is a refusal.
        if (fills.empty() && attempt > 0)
            return std::nullopt;
    }
    return std::nullopt;
}

// How a shape played against a base is judged (the test's own judge):
// the finding key, the document, what was done, the base and the run
// played, the index from which a failing line is found, the shape, and with
// `refused` a base the designer refuses played too.
using Judge = std::function<bool(const std::string& findingKey, const Document& document, const std::string& what,
                                 const AnsweredRun& base, const AnsweredRun& played, size_t judged,
                                 const std::string& shape, bool refused)>;

// A metadata chosen in the host's picker (at `place`, by `change`), a row
// added at another place whose dialog the choice leaves asking for what it
// reset (the parameters of keys named on the metadata left), that dialog
// completed as a person completes it (FillLines) and confirmed, the first
// metadata chosen back, the place of the row reached again and completed,
// OK: the save is that of the row added and completed alone (the place
// reached again and confirmed). A key of a table added while another
// metadata is chosen is a new object, which nothing of the first metadata's
// records gives a parameter; the records of the objects there before give
// back each object's own.
bool PlayRowAddedAndCompleted(const DesignerPlan& plan, Runner& runner, const Document& document,
                              const ExploredPlace& place, const ExploredControl& control, const ControlChange& change,
                              const Addition& addition, const std::string& findingKey, const Judge& judge,
                              std::vector<std::string>& unplayed)
{
    const ExploredPlace& at = *addition.at;
    const auto notPlayed = [&](const std::string& why) {
        unplayed.push_back(findingKey + ": " + document.name + ": " + at.key + " | " + addition.what + ": " + why);
        return false;
    };
    if (at.confirm.empty())
        return notPlayed("a list of the designer's own dialog, which has no OK of its own to ask");
    // Another document than the choice's two, where the row is picked.
    std::vector<std::wstring> besides;
    if (control.current >= 0 && static_cast<size_t>(control.current) < control.entries.size())
        besides.push_back(control.entries[static_cast<size_t>(control.current)]);
    const size_t picked = static_cast<size_t>(std::max(0L, RowNumber(change.change)));
    if (picked < control.entries.size())
        besides.push_back(control.entries[picked]);
    std::string what;
    const std::optional<std::vector<std::string>> adding = addition.Lines(besides, what);
    if (!adding)
        return notPlayed("the picker offers no other document");
    // The addition's place reached, the row added (`add`), the dialog
    // completed and its dialogs confirmed.
    const auto reachAndComplete = [&](std::vector<std::string> lines,
                                      bool add) -> std::optional<std::vector<std::string>> {
        lines = Plus(lines, at.lines);
        if (add)
            lines = Plus(lines, *adding);
        if (at.confirm.empty()) {
            const AnsweredRun& looked = runner.Play(document, lines, true);
            if (looked.controls.empty())
                return std::nullopt;
            return Plus(looked.lines, FillLines(looked.controls.begin()->second));
        }
        const std::optional<std::vector<std::string>> done = Completed(runner, document, lines, at.confirm.front());
        if (!done)
            return std::nullopt;
        return Plus(*done, std::vector<std::string>(at.confirm.begin() + 1, at.confirm.end()));
    };
    const std::optional<std::vector<std::string>> alone =
        reachAndComplete(Plus(place.lines, Confirm(plan.designer, place)), true);
    const std::optional<std::vector<std::string>> aloneAgain =
        alone ? reachAndComplete(*alone, false) : std::optional<std::vector<std::string>>();
    std::vector<std::string> lines = Plus(place.lines, LinesOf(change.change));
    lines = Plus(lines, Confirm(plan.designer, place));
    // Only a dialog that the choice leaves asking (its OK, before anything
    // is added, refused with a box and the dialog still open) is
    // completed: what another dialog holds is the other shapes' edit.
    {
        const std::vector<std::string> reached = Plus(lines, at.lines);
        const AnsweredRun& shown = runner.Play(document, reached, true);
        const std::string ok = at.confirm.front();
        std::vector<std::string> confirmed = reached;
        if (ok.rfind("click ", 0) == 0)
            confirmed.push_back("focus " + ok.substr(6));
        confirmed.push_back(ok);
        const AnsweredRun& after = runner.Play(document, confirmed, true);
        if (shown.controls.empty() || after.controls.empty())
            return notPlayed("the place is not reached once the choice was left");
        const std::vector<ExploredControl>& before = shown.controls.begin()->second;
        const std::vector<ExploredControl>& then = after.controls.begin()->second;
        if (then.size() != before.size() ||
            !std::equal(then.begin(), then.end(), before.begin(),
                        [](const ExploredControl& a, const ExploredControl& b) { return a.name == b.name; }))
            return notPlayed("its dialog asks for nothing once the choice was left");
    }
    const std::optional<std::vector<std::string>> left = reachAndComplete(lines, true);
    if (!aloneAgain || !left)
        return notPlayed("not completed");
    lines = Plus(*left, ReachAgain(place));
    lines.push_back("focus " + control.name);
    // The value chosen back may have gone with the metadata: the set back
    // is then not played.
    const size_t judged = lines.size() + 1;
    lines = Plus(lines, LinesOf(change.setBack));
    lines = Plus(lines, Confirm(plan.designer, place));
    what = change.what + ", " + at.key + " | " + addition.what + what + ", completed, set back";
    // Completed again where it can be; else reached and confirmed as it
    // shows, which the judge then finds stopped.
    const std::optional<std::vector<std::string>> back = reachAndComplete(lines, false);
    lines = back ? *back : Plus(Plus(lines, at.lines), at.confirm);
    return judge(findingKey, document, what, runner.Play(document, *aloneAgain), runner.Play(document, lines), judged,
                 "changed, a row added elsewhere, completed, set back", true);
}

class ExplorerCancelled : public testing::TestWithParam<Shard> {};

TEST_P(ExplorerCancelled, ACancelledOpeningAndAnEditInsideADetourLeaveOnlyTheNetChange)
{
    // Nothing the explorer reads is a pixel.
    const platform::testing::PaintingOff noPaint;
    const Shard& shard = GetParam();
    const CancelledPlan& plan = *shard.plan;
    std::vector<Document> documents = Sample(plan.kind, ExploreAll() ? 1 : 0, ExploreAll(), true, ExploreAll());
    // Each choice is played on the first document that shows it: the whole
    // exploration puts the documents of the default sample first, so that
    // it plays every choice where the default run does, and more.
    if (ExploreAll()) {
        std::set<std::string> sampled;
        for (const Document& document : Sample(plan.kind, 0, false, true, false))
            sampled.insert(document.name);
        std::stable_partition(documents.begin(), documents.end(),
                              [&](const Document& document) { return sampled.count(document.name) != 0; });
    }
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

    const std::set<std::pair<int, std::string>> kindBoxes = KindBoxes(plan.choices, plan.kinds, walks);

    Runner runner{plan, host, 0, {}};
    Findings report;
    const size_t budget = ExploreAll() ? SIZE_MAX : plan.runs;
    const auto key = [&](const std::string& where, const std::string& control, const std::string& shape) {
        return std::string(plan.kind) + " | " + where + " | " + control + " | " + shape;
    };
    // A shape played against the save it should equal: where it stopped
    // (the base saved), or how the saves differ, is a finding; a line before
    // `judged` the document did not offer leaves it unplayed.
    //
    // A value chosen back that the other edit alone takes away from the
    // choice's control (`without`: the lines of that edit alone, up to the
    // choice's place) is not played either: the other edit decides what the
    // control offers.
    const auto judge = [&](const std::string& findingKey, const Document& document, const std::string& what,
                           const AnsweredRun& base, const AnsweredRun& played, size_t judged, const std::string& shape,
                           const std::string& setBack = {}, const std::vector<std::string>& without = {},
                           bool refused = false) -> bool {
        // With `refused`, a net change whose save the designer refuses is
        // played too: the shape is to be refused by the same box.
        if (refused && !base.outcome.stoppingBox.empty() && !NotOffered(played.outcome, judged)) {
            report.Tried(findingKey);
            const bool alike =
                played.outcome.stoppingBox == base.outcome.stoppingBox ||
                std::find(played.outcome.boxes.begin(), played.outcome.boxes.end(), base.outcome.stoppingBox) !=
                    played.outcome.boxes.end() ||
                std::any_of(played.lines.begin(), played.lines.end(), [&](const std::string& line) {
                    return line.rfind(
                               "box " + platform::testing::ScriptValue(Utf8ToWideText(base.outcome.stoppingBox)) + " ",
                               0) == 0;
                });
            if (!alike)
                report.Found(findingKey,
                             document.name + ": " + what + ": " +
                                 (Stopped(played.outcome).empty() ? std::string("saved")
                                                                  : "stopped: " + Stopped(played.outcome)) +
                                 " where the net change alone is refused: \"" + base.outcome.stoppingBox + "\"",
                             "# " + shape + ":\n" + Script(plan.designer, played.lines) + "\n# against:\n" +
                                 Script(plan.designer, base.lines));
            return true;
        }
        bool takenAway = false;
        if (!without.empty() && played.outcome.failure.find(" no entry ") != std::string::npos &&
            played.outcome.failure.find(": " + setBack + ": ") != std::string::npos) {
            const AnsweredRun& alone = runner.Play(document, without, true);
            const std::string control = ControlOfLine(setBack);
            takenAway = true;
            if (!alone.controls.empty()) {
                for (const ExploredControl& each : alone.controls.begin()->second) {
                    for (const std::wstring& entry : each.entries) {
                        if (each.name == control && setBack == "select " + control + " " + Quoted(entry))
                            takenAway = false;
                    }
                }
            }
        }
        if (!Stopped(base.outcome).empty() || NotOffered(played.outcome, judged) || takenAway) {
            report.unplayed.push_back(
                findingKey + ": " + document.name + ": " +
                (Stopped(base.outcome).empty() ? Stopped(played.outcome) : "the base: " + Stopped(base.outcome)));
            return false;
        }
        report.Tried(findingKey);
        const std::string stopped = Stopped(played.outcome);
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

    // A cancelled opening whose value alone its dialog refuses at OK: what
    // the dialog shows once the value is chosen again (after the line
    // `chosen`) against what it shows with the value chosen in an opening
    // of its own (`base`); a line before `judged` the document did not
    // offer leaves it unplayed.
    const auto JudgeShown = [&](const std::string& findingKey, const Document& document, const std::string& what,
                                const AnsweredRun& base, const AnsweredRun& played, size_t chosen,
                                size_t judged) -> bool {
        const auto shown = played.shown.find(chosen);
        if (NotOffered(played.outcome, judged) || (shown == played.shown.end() && FailedLine(played.outcome) == 0)) {
            report.unplayed.push_back(findingKey + ": " + document.name + ": " + what +
                                      ", chosen alone refused: " + Stopped(played.outcome));
            return false;
        }
        report.Tried(findingKey);
        const std::vector<std::string> differences =
            shown == played.shown.end()
                ? std::vector<std::string>{"stopped: " + Stopped(played.outcome)}
                : platform::testing::ShownDifferences(base.shown.begin()->second, shown->second);
        if (!differences.empty())
            report.Found(
                findingKey,
                document.name + ": " + what + ", chosen alone refused at OK: shows " + Joined(differences, "; "),
                "# changed with another's edit, left, cancelled, chosen again:\n" +
                    Script(plan.designer, played.lines) + "\n# against:\n" + Script(plan.designer, base.lines));
        return true;
    };

    // ---- The choices: at each place (one document for each, the
    // examples' first), each combo box, radio group, check box and list
    // row that chooses a value. The kind boxes first, the places in turn.
    struct Choice {
        size_t document = 0;
        const ExploredPlace* place = nullptr;
        const ExploredControl* control = nullptr;
        ControlChange change; // to B ("" for a row the place chose)
        std::string leave;    // from B back to A
        bool record = false;  // a kind box: a choice with a record
        std::optional<RowChoice> row;
    };
    std::vector<std::vector<Choice>> perPlace;
    std::set<std::string> seen;
    for (size_t i = 0; i < documents.size(); ++i) {
        for (const ExploredPlace& place : walks[i].places) {
            if (Adds(place) || place.chosen)
                continue;
            std::vector<Choice> here;
            const std::optional<RowChoice> row = RowOfInnermost(place);
            if (row && place.dialogs.size() >= 2) {
                const std::string id = ControlPlace(place, row->list) + " | " + row->list;
                const auto list = std::find_if(place.controls.begin(), place.controls.end(),
                                               [&](const ExploredControl& each) { return each.name == row->list; });
                if (!seen.count(id) && kept(id, i) && list != place.controls.end() && list->entries.size() >= 2) {
                    seen.insert(id);
                    Choice choice{i,     &place, &*list, {}, "row " + row->list + (row->row == 0 ? " 1" : " 0"),
                                  false, row};
                    choice.change.what = "row " + std::to_string(row->row);
                    here.push_back(std::move(choice));
                }
            }
            for (const ExploredControl& control : place.controls) {
                const bool record = Resets(kindBoxes, place, control);
                const bool choosing = control.kind == ControlKind::ComboBox ||
                                      (control.kind == ControlKind::Radio && control.group.front() == control.name);
                if (!record && !choosing)
                    continue;
                const std::string id = ControlPlace(place, control.name) + " | " + control.name;
                if (seen.count(id) || !kept(id, i))
                    continue;
                const std::optional<ControlChange> change = ShapeChange(control, place.dialogs.back() == 30001);
                if (!change)
                    continue;
                seen.insert(id);
                here.push_back({i, &place, &control, *change, change->setBack, record, std::nullopt});
            }
            std::stable_partition(here.begin(), here.end(), [](const Choice& each) { return each.record; });
            if (!here.empty())
                perPlace.push_back(std::move(here));
        }
    }
    std::vector<Choice> choices;
    for (size_t round = 0;; ++round) {
        bool any = false;
        for (const auto& here : perPlace) {
            if (round < here.size()) {
                choices.push_back(here[round]);
                any = true;
            }
        }
        if (!any)
            break;
    }
    std::stable_partition(choices.begin(), choices.end(), [](const Choice& each) { return each.record; });

    // B chosen and confirmed alone, with the controls the dialog shows
    // after the choice.
    const auto chosenAlone = [&](const Choice& choice) -> const AnsweredRun& {
        const Document& document = documents[choice.document];
        std::vector<std::string> lines = choice.place->lines;
        if (!choice.row)
            lines = Plus(lines, LinesOf(choice.change.change));
        const size_t look = lines.size() - 1;
        lines = Plus(lines, Confirm(plan.designer, *choice.place));
        const auto known = runner.played.find(std::make_pair(document.name, Joined(lines, "\n")));
        if (known != runner.played.end())
            return known->second;
        AnsweredRun run =
            RunAnswering(plan.designer, document, document.text, host, lines, runner.runs, 4, {look}, true);
        return runner.played[std::make_pair(document.name, Joined(lines, "\n"))] = std::move(run);
    };
    const auto shownAfter = [&](const Choice& choice) {
        const AnsweredRun& run = chosenAlone(choice);
        const auto shown = run.controls.begin();
        return shown == run.controls.end() ? std::vector<ExploredControl>() : shown->second;
    };
    const size_t wide = ExploreAll() ? 4 : 1;
    const auto share = [&](double part) {
        return budget == SIZE_MAX ? SIZE_MAX : static_cast<size_t>(static_cast<double>(budget) * part);
    };

    // ---- Cancelled openings.
    size_t cancelledPlayed = 0;
    for (const Choice& choice : choices) {
        if (runner.runs >= share(0.35))
            break;
        const ExploredPlace& place = *choice.place;
        if (place.dialogs.size() < 2 || place.leave.size() + 1 != place.dialogs.size() ||
            place.confirm.size() != place.leave.size())
            continue;
        const Document& document = documents[choice.document];
        const AnsweredRun& base = chosenAlone(choice);
        // B alone refused at its dialog's OK (a value B asks for, left
        // empty): the later opening is judged by what its dialog shows once
        // B is chosen again, against B chosen in an opening of its own.
        const bool refusedAlone = !Stopped(base.outcome).empty();
        if (refusedAlone && (choice.row || base.shown.empty()))
            continue;
        const std::vector<ExploredControl> after = choice.row ? place.controls : shownAfter(choice);
        const std::string where = ControlPlace(place, choice.control->name);
        std::vector<Beside> besides =
            EditsBeside(after, place.controls, *choice.control, false,
                        where + " | " + choice.control->name + " | cancelled", plan.besides * wide);
        if (const std::optional<Beside> enabled = EnabledBy(after, place.controls, *choice.control, besides))
            besides.push_back(*enabled);
        for (const Beside& other : besides) {
            for (size_t level = 0; level + 1 < place.dialogs.size(); ++level) {
                std::vector<std::string> lines = place.lines;
                if (!choice.row)
                    lines = Plus(lines, LinesOf(choice.change.change));
                lines = Plus(lines, LinesOf(other.change.change));
                lines = Plus(lines, LinesOf(choice.leave));
                const size_t cancelFrom = lines.size();
                lines = Plus(lines, CancelAt(place, level));
                const size_t judged = lines.size();
                lines = Plus(lines, ReachAgainFrom(place, level));
                if (!choice.row)
                    lines = Plus(lines, LinesOf(choice.change.change));
                const size_t chosenAgain = lines.size() - 1;
                lines = Plus(lines, Confirm(plan.designer, place));
                const std::string what =
                    choice.change.what + ", " + other.control->name + " " + other.change.what + ", left, 取消 at " +
                    std::to_string(place.dialogs[place.dialogs.size() - 1 - level]) + ", then chosen again";
                const std::string findingKey =
                    key(where, choice.control->name,
                        level == 0 ? "cancelled, chosen again" : "cancelled above, chosen again");
                const AnsweredRun& played = runner.Play(document, lines);
                // A dialog inside the one left whose OK refused the other
                // edit with a box: the opening was not cancelled as asked.
                if (BoxAnsweredWithin(played.lines, cancelFrom, judged)) {
                    report.unplayed.push_back(findingKey + ": " + document.name + ": " + what +
                                              ": a dialog's OK inside it refused the edit");
                    continue;
                }
                if (refusedAlone) {
                    if (JudgeShown(findingKey, document, what, base,
                                   RunAnswering(plan.designer, document, document.text, host, lines, runner.runs, 4,
                                                {chosenAgain}),
                                   chosenAgain, judged))
                        ++cancelledPlayed;
                    continue;
                }
                if (judge(findingKey, document, what, base, played, judged,
                          "changed with another's edit, left, cancelled, chosen again"))
                    ++cancelledPlayed;
            }
        }
    }

    // ---- Another control's edit inside the detour, in one opening.
    size_t besidePlayed = 0;
    for (const Choice& choice : choices) {
        if (runner.runs >= share(0.5))
            break;
        const ExploredPlace& place = *choice.place;
        // A box that picks which object the dialog shows (a field of a
        // list of fields) has its own edits on each object: only a choice
        // that resets other settings, or one whose value is saved, is
        // played.
        if (place.dialogs.back() == 30001)
            continue;
        const Document& document = documents[choice.document];
        if (!choice.record && chosenAlone(choice).outcome.text ==
                                  runner.Play(document, Plus(place.lines, Confirm(plan.designer, place))).outcome.text)
            continue;
        const std::string where = ControlPlace(place, choice.control->name);
        const std::vector<ExploredControl> after = shownAfter(choice);
        for (const Beside& other :
             EditsBeside(after, place.controls, *choice.control, true,
                         where + " | " + choice.control->name + " | beside", (plan.besides + 1) * wide)) {
            const AnsweredRun& base = runner.Play(
                document, Plus(Plus(place.lines, LinesOf(other.change.change)), Confirm(plan.designer, place)));
            std::vector<std::string> lines = Plus(place.lines, LinesOf(choice.change.change));
            lines = Plus(lines, LinesOf(other.change.change));
            const size_t judged = lines.size();
            lines = Plus(lines, LinesOf(choice.change.setBack));
            lines = Plus(lines, Confirm(plan.designer, place));
            if (judge(key(where, choice.control->name, "changed, another's edit, set back"), document,
                      choice.change.what + ", " + other.control->name + " " + other.change.what + ", set back", base,
                      runner.Play(document, lines), judged, "changed, another's edit, set back", choice.change.setBack,
                      Plus(place.lines, LinesOf(other.change.change))))
                ++besidePlayed;
        }
    }

    // ---- A real edit elsewhere, a metadata chosen elsewhere, a rename,
    // between leaving the choice and coming back to it.
    size_t elsewherePlayed = 0;
    size_t renamedPlayed = 0;
    // The metadata a form rests on first: its record holds the most, and
    // it is played with more edits elsewhere.
    std::vector<Choice> detours = choices;
    std::stable_partition(detours.begin(), detours.end(),
                          [](const Choice& each) { return each.place->dialogs.back() == 30001; });
    struct Edit {
        const ExploredPlace* at;
        std::string control;
        bool metadata;
        // A row deleted (and added back) at `at`: the lines from there and
        // what they do; empty for a change of `control` as it shows once
        // the choice was left.
        std::vector<std::string> lines = {};
        std::string what = {};
        long removed = -1; // the row deleted from the list `control`, as its row line counts
    };
    // The edit between leaving the choice and coming back to it, played
    // against the edit alone; with `again`, the choice is changed once more
    // (to a third value, its dialog confirmed) after the edit, before it is
    // set back.
    const auto playElsewhere = [&](const Choice& choice, const Edit& edit, const ControlChange* again,
                                   const char* shape) -> bool {
        const ExploredPlace& place = *choice.place;
        const Document& document = documents[choice.document];
        const Exploration& walk = walks[choice.document];
        const std::string where = ControlPlace(place, choice.control->name);
        const ExploredPlace& at = *edit.at;
        std::vector<std::string> lines = Plus(place.lines, LinesOf(choice.change.change));
        lines = Plus(lines, Confirm(plan.designer, place));
        // The focus on the control: what is looked at is its dialog,
        // also where the place is the designer's page as it opened.
        const std::vector<std::string> reach = Plus(at.lines, {"focus " + edit.control});
        lines = Plus(lines, reach);
        std::optional<ControlChange> change;
        const std::string findingKey = key(where, choice.control->name, shape);
        if (!edit.lines.empty()) {
            change = ControlChange{edit.what, Joined(edit.lines, "\n"), {}, false};
        } else {
            const AnsweredRun& there = runner.Play(document, lines, true);
            if (!there.controls.empty()) {
                for (const ExploredControl& shown : there.controls.begin()->second) {
                    if (shown.name == edit.control)
                        change = ShapeChange(shown, edit.metadata);
                }
            }
            if (!change) {
                report.unplayed.push_back(
                    findingKey + ": " + document.name + ": " + at.key + " | " + edit.control +
                    " offers no edit once the choice is left (" +
                    std::to_string(there.controls.empty() ? 0 : there.controls.begin()->second.size()) +
                    " controls shown, " + Stopped(there.outcome) + ")");
                return false;
            }
        }
        // The edit alone, made where the shape makes it: on the row the
        // choice's place chose, where the edit's place chooses none.
        std::vector<std::string> alone = Plus(place.lines, Confirm(plan.designer, place));
        alone = Plus(alone, reach);
        alone = Plus(alone, LinesOf(change->change));
        alone = Plus(alone, Confirm(plan.designer, at));
        // Back on the object the place showed: a row of the designer's
        // list that the edit chose, where the place chose none, is
        // chosen back as the place found it.
        // A row deleted before it moves it up; the row itself deleted takes
        // the place's object away, which is not played.
        std::vector<std::string> back;
        for (const std::string& line : Plus(at.lines, edit.lines)) {
            if (line.rfind("dialog ", 0) == 0)
                break;
            const std::string list = ControlOfLine(line);
            if (line.rfind("row ", 0) != 0 ||
                std::any_of(place.lines.begin(), place.lines.end(),
                            [&](const std::string& each) { return each.rfind("row " + list + " ", 0) == 0; }) ||
                std::any_of(back.begin(), back.end(),
                            [&](const std::string& each) { return each.rfind("row " + list + " ", 0) == 0; }))
                continue;
            std::optional<long> row = CurrentRow(walk, list);
            if (row && edit.removed >= 0 && list == edit.control) {
                if (*row == edit.removed) {
                    report.unplayed.push_back(findingKey + ": " + document.name + ": " + at.key + " | " + edit.control +
                                              " " + change->what + " takes the place's object away");
                    return false;
                }
                if (*row > edit.removed)
                    --*row;
            }
            if (row)
                back.push_back("row " + list + " " + std::to_string(*row));
        }
        back = Plus(back, ReachAgain(place));
        back.push_back("focus " + choice.control->name);
        lines = Plus(lines, LinesOf(change->change));
        lines = Plus(lines, Confirm(plan.designer, at));
        lines = Plus(lines, back);
        // A place the edit moved to another object (a page whose list
        // of fields the edit chose another row of) is not played.
        const AnsweredRun& returned = runner.Play(document, Plus(alone, back), true);
        if (const std::string moved = MovedName(place.controls,
                                                returned.controls.empty() ? std::vector<ExploredControl>()
                                                                          : returned.controls.begin()->second,
                                                document.text, edit.control);
            !moved.empty()) {
            report.unplayed.push_back(findingKey + ": " + document.name + ": " + at.key + " | " + edit.control +
                                      " moves the place to another object: " + moved);
            return false;
        }
        // A choice whose change moved its place to another object (a
        // row of a grid that the grid sorts anew once its field
        // changed): the place reached again shows neither value. (The
        // host's picker shows the metadata, no object of the form.)
        const AnsweredRun& left = runner.Play(document, lines, true);
        const std::wstring shown =
            ValueOf(left.controls.empty() ? std::vector<ExploredControl>() : left.controls.begin()->second,
                    choice.control->name);
        if (place.dialogs.back() != 30001 && shown != choice.control->value &&
            shown != ValueOf(shownAfter(choice), choice.control->name)) {
            report.unplayed.push_back(findingKey + ": " + document.name + ": " + at.key + " | " + edit.control +
                                      ": the choice's place shows another object once it was left (" +
                                      WideToUtf8Text(shown) + ", " + Stopped(left.outcome) + ")");
            return false;
        }
        std::string what = choice.change.what + ", " + at.key + " | " + change->what;
        if (again) {
            lines = Plus(lines, LinesOf(again->change));
            lines = Plus(lines, Confirm(plan.designer, place));
            lines = Plus(lines, back);
            what += ", " + again->what;
        }
        // The value chosen back may have gone with the metadata: the
        // set back is then not played.
        const size_t judged = lines.size() + (edit.metadata || again ? 1 : 0);
        lines = Plus(lines, LinesOf(choice.change.setBack));
        lines = Plus(lines, Confirm(plan.designer, place));
        return judge(findingKey, document, what + ", set back", runner.Play(document, alone),
                     runner.Play(document, lines), judged, shape, choice.change.setBack, Plus(alone, back),
                     !edit.lines.empty() || edit.metadata || again);
    };
    // Another metadata chosen at another place while the choice is left:
    // a document neither the choice nor that place showed, whose choice
    // alone the picker takes (no box refuses it there); the choice of a
    // picker moved to another document than that one. A few documents are
    // tried, the first the picker takes is played.
    const auto playMetadataElsewhere = [&](const Choice& choice, const Edit& edit, bool* saved = nullptr) -> bool {
        const ExploredPlace& place = *choice.place;
        const Document& document = documents[choice.document];
        const auto picker = std::find_if(edit.at->controls.begin(), edit.at->controls.end(),
                                         [&](const ExploredControl& each) { return each.name == edit.control; });
        if (picker == edit.at->controls.end())
            return false;
        const bool pickerChoice = place.dialogs.back() == 30001;
        const std::wstring left = pickerChoice && choice.control->current >= 0 &&
                                          static_cast<size_t>(choice.control->current) < choice.control->entries.size()
                                      ? choice.control->entries[static_cast<size_t>(choice.control->current)]
                                      : std::wstring();
        size_t tried = 0;
        for (const ControlChange& other : OtherMetadataChanges(*picker, left)) {
            if (tried++ >= 3)
                break;
            const std::wstring taken = picker->entries[static_cast<size_t>(RowNumber(other.change))];
            Choice beside = choice;
            if (pickerChoice) {
                const std::optional<ControlChange> change = ChoiceBeside(*choice.control, choice.change, taken);
                if (!change)
                    continue;
                beside.change.change = change->change;
                beside.change.what = change->what;
            }
            std::vector<std::string> alone = Plus(place.lines, Confirm(plan.designer, place));
            const size_t from = alone.size();
            alone = Plus(Plus(alone, edit.at->lines), {"focus " + edit.control, other.change});
            alone = Plus(alone, Confirm(plan.designer, *edit.at));
            const AnsweredRun& run = runner.Play(document, alone);
            if (NoticeWithin(run.lines, from))
                continue;
            if (saved)
                *saved = *saved || run.outcome.saved;
            Edit metadata = edit;
            metadata.lines = {other.change};
            metadata.what = other.what;
            return playElsewhere(beside, metadata, nullptr, "changed, metadata changed elsewhere, set back");
        }
        return false;
    };
    const auto removalEdit = [](const Removal& removal, bool addedBack) {
        Edit edit{removal.at,
                  removal.list,
                  false,
                  removal.deleting,
                  "row " + std::to_string(removal.row) + " deleted",
                  RowNumber(removal.deleting.front())};
        if (addedBack) {
            edit.lines = Plus(edit.lines, removal.addingBack);
            edit.what += " and added back as " + WideToUtf8Text(removal.name);
        }
        return edit;
    };
    std::vector<std::vector<Removal>> removals(documents.size());
    for (size_t i = 0; i < documents.size(); ++i)
        removals[i] = RemovalsOf(walks[i], documents[i].text, wide);
    for (const Choice& choice : detours) {
        if (runner.runs >= budget)
            break;
        const ExploredPlace& place = *choice.place;
        if (choice.row)
            continue;
        const Document& document = documents[choice.document];
        const Exploration& walk = walks[choice.document];
        // A choice its own dialog refuses alone cannot be left over OK; one
        // that only the designer's save refuses (a metadata the rest of the
        // document does not fit yet) can, and is come back to.
        if (RefusedBeforeTheSave(chosenAlone(choice)))
            continue;
        const std::string where = ControlPlace(place, choice.control->name);
        const std::string id = where + " | " + choice.control->name;
        // The edits: of the same object first (a place that the lines of
        // the choice's object lead to), then elsewhere; the metadata. Each
        // is the change of a control as it shows once the choice was left,
        // so that it is a real edit there.
        const std::vector<std::string> object = ObjectLines(place);
        std::vector<Edit> same, elsewhere, metadata;
        for (const ExploredPlace& each : walk.places) {
            if (Adds(each) || each.chosen || each.key == place.key)
                continue;
            for (const ExploredControl& candidate : each.controls) {
                if (each.dialogs.back() == 30001) {
                    if (ShapeChange(candidate, true) && Resets(kindBoxes, each, candidate) &&
                        each.dialogKey != place.dialogKey)
                        metadata.push_back({&each, candidate.name, true});
                    continue;
                }
                if (!ShapeChange(candidate) || Resets(kindBoxes, each, candidate))
                    continue;
                (!object.empty() && StartsWith(each.lines, object) ? same : elsewhere)
                    .push_back({&each, candidate.name, false});
            }
        }
        std::vector<const Edit*> edits;
        const auto pick = [&](const std::vector<Edit>& list, size_t count, const char* salt) {
            for (size_t k = 0; k < std::min(count, list.size()); ++k)
                edits.push_back(&list[(Hash(id + salt) + k * list.size() / count) % list.size()]);
        };
        const size_t more = place.dialogs.back() == 30001 ? 3 : 1;
        // The metadata first: what a record names goes with it.
        pick(metadata, wide, " | metadata");
        pick(same, plan.elsewhere * wide * more, " | same");
        pick(elsewhere, plan.elsewhere * wide * more, " | elsewhere");
        for (const Edit* edit : edits) {
            if (runner.runs >= budget)
                break;
            if (edit->metadata ? playMetadataElsewhere(choice, *edit)
                               : playElsewhere(choice, *edit, nullptr, "changed, a real edit elsewhere, set back"))
                ++elsewherePlayed;
        }
        // The object renamed while the choice is left.
        const std::optional<Rename> rename = RenameOf(walk, place, document.text);
        if (!rename || rename->control == choice.control->name || runner.runs >= budget)
            continue;
        const std::vector<std::string> upTo(place.lines.begin(),
                                            place.lines.begin() + static_cast<long>(rename->prefix));
        const std::vector<std::string> rest(place.lines.begin() + static_cast<long>(rename->prefix), place.lines.end());
        const AnsweredRun& alone =
            runner.Play(document, Plus(Plus(Plus(upTo, rename->renaming), rest), Confirm(plan.designer, place)));
        std::vector<std::string> lines = Plus(place.lines, LinesOf(choice.change.change));
        lines = Plus(lines, Confirm(plan.designer, place));
        lines = Plus(lines, upTo);
        lines = Plus(lines, rename->renaming);
        lines = Plus(lines, rest);
        const size_t judged = lines.size();
        lines = Plus(lines, LinesOf(choice.change.setBack));
        lines = Plus(lines, Confirm(plan.designer, place));
        if (judge(key(where, choice.control->name, "changed, renamed, set back"), document,
                  choice.change.what + ", renamed " + WideToUtf8Text(rename->name) + " to " +
                      WideToUtf8Text(rename->renamed) + ", set back",
                  alone, runner.Play(document, lines), judged, "changed, renamed, set back"))
            ++renamedPlayed;
    }

    // ---- Rows deleted, and deleted and added back under their name,
    // between leaving a choice and coming back to it: the rows of the
    // lists nearest the choice's place first (those its record names); the
    // choice's own object deleted and added back; and the metadata chosen
    // twice, a real edit made on the first chosen. Runs of their own, after
    // those above.
    const size_t further = ExploreAll() ? SIZE_MAX : runner.runs + plan.runs;
    size_t removedPlayed = 0;
    size_t ownPlayed = 0;
    std::set<std::string> ownPlaces;
    size_t twicePlayed = 0;
    for (const Choice& choice : detours) {
        if (runner.runs >= further)
            break;
        const ExploredPlace& place = *choice.place;
        if (choice.row || RefusedBeforeTheSave(chosenAlone(choice)))
            continue;
        const Document& document = documents[choice.document];
        const Exploration& walk = walks[choice.document];
        const std::string where = ControlPlace(place, choice.control->name);
        const std::string id = where + " | " + choice.control->name;
        const bool metadataChoice = place.dialogs.back() == 30001;
        // Rows of other lists than the one whose row the place chose.
        std::vector<const Removal*> near;
        for (const Removal& each : removals[choice.document]) {
            if (each.at->key != place.key &&
                std::none_of(place.lines.begin(), place.lines.end(),
                             [&](const std::string& line) { return ControlOfLine(line) == each.list; }))
                near.push_back(&each);
        }
        std::stable_sort(near.begin(), near.end(), [&](const Removal* a, const Removal* b) {
            return SharedLines(a->at->lines, place.lines) > SharedLines(b->at->lines, place.lines);
        });
        // The rows whose names the choice's change takes out of the save
        // first: what its record names.
        const std::string& unchanged =
            runner.Play(document, Plus(place.lines, Confirm(plan.designer, place))).outcome.text;
        const std::string& changed = chosenAlone(choice).outcome.text;
        std::stable_partition(near.begin(), near.end(),
                              [&](const Removal* each) { return NamedByRecord(*each, unchanged, changed); });
        // Each list once, by the dialog it is in (a dialog opened from
        // several places shows the same objects).
        std::set<std::pair<int, std::string>> lists;
        near.erase(std::remove_if(near.begin(), near.end(),
                                  [&](const Removal* each) {
                                      return !lists.insert({each->at->dialogs.back(), each->list}).second;
                                  }),
                   near.end());
        const size_t count = std::min(near.size(), wide * (metadataChoice ? 3 : 2));
        for (size_t k = 0; k < count && runner.runs < further; ++k) {
            for (const bool addedBack : {false, true}) {
                if (addedBack && near[k]->addingBack.empty())
                    continue;
                if (playElsewhere(choice, removalEdit(*near[k], addedBack), nullptr,
                                  "changed, a real edit elsewhere, set back"))
                    ++removedPlayed;
            }
        }
        // The metadata chosen, a real edit there, a third metadata chosen,
        // then the first chosen back.
        if (metadataChoice && runner.runs < further) {
            std::optional<ControlChange> again;
            for (ControlChange each : ChangesOf(*choice.control)) {
                if (each.change.rfind("row ", 0) == 0 && each.change != choice.change.change &&
                    (!again || Hash(id + each.change) % 2 == 0))
                    again = each;
            }
            std::vector<Edit> edits;
            if (!near.empty())
                edits.push_back(removalEdit(*near.front(), !near.front()->addingBack.empty()));
            for (const ExploredPlace& each : walk.places) {
                if (Adds(each) || each.chosen || each.dialogs.back() == 30001 || edits.size() > wide)
                    continue;
                for (const ExploredControl& candidate : each.controls) {
                    if (edits.size() <= wide && ShapeChange(candidate) && !Resets(kindBoxes, each, candidate) &&
                        Hash(id + each.key + candidate.name) % 7 == 0)
                        edits.push_back({&each, candidate.name, false});
                }
            }
            for (const Edit& edit : edits) {
                if (again && runner.runs < further &&
                    playElsewhere(choice, edit, &*again, "changed, a real edit, changed again, set back"))
                    ++twicePlayed;
            }
        }
        // The choice's own object deleted and added back under its name:
        // the row added is a new object, which nothing of the old one's
        // choice reaches. The object is the row a line of the place chose,
        // or the chosen row of a list of the designer's own dialog whose
        // page the place is (the field the field's dialogs edit).
        if (runner.runs >= further)
            continue;
        std::optional<Removal> own;
        std::vector<std::string> upTo;
        std::vector<std::string> rest;
        if (const std::optional<Rename> rename = RenameOf(walk, place, document.text)) {
            // The row line that chose the object: where the rename begins,
            // or just before.
            size_t chose = std::min(rename->prefix, place.lines.size() - 1);
            while (chose > 0 && place.lines[chose].rfind("row ", 0) != 0)
                --chose;
            const auto list = std::find_if(walk.places.begin(), walk.places.end(), [&](const ExploredPlace& each) {
                return each.lines ==
                       std::vector<std::string>(place.lines.begin(), place.lines.begin() + static_cast<long>(chose));
            });
            if (place.lines[chose].rfind("row ", 0) == 0 && chose + 2 >= rename->prefix && list != walk.places.end()) {
                for (const ExploredControl& each : list->controls) {
                    for (size_t r = 0;
                         IsList(each) && each.name == ControlOfLine(place.lines[chose]) && r < RowCount(each); ++r) {
                        if (ListRowLine(each, r) == place.lines[chose])
                            own = RemovalAt(walk, *list, each, r, document.text);
                    }
                }
                upTo = list->lines;
                rest.assign(place.lines.begin() + static_cast<long>(chose) + 1, place.lines.end());
            }
        }
        if (!own || own->addingBack.empty()) {
            own.reset();
            for (const Removal& each : removals[choice.document]) {
                if (own || each.addingBack.empty() || each.at->dialogs.size() != 1 ||
                    each.list.find(':') != std::string::npos || each.at->key == place.key ||
                    std::any_of(place.lines.begin(), place.lines.end(),
                                [&](const std::string& line) { return ControlOfLine(line) == each.list; }))
                    continue;
                const auto list =
                    std::find_if(each.at->controls.begin(), each.at->controls.end(),
                                 [&](const ExploredControl& control) { return control.name == each.list; });
                if (list != each.at->controls.end() && IsCurrent(*list, each.row)) {
                    own = each;
                    upTo = each.at->lines;
                    rest = ReachAgain(place);
                }
            }
        }
        if (!own || own->addingBack.empty())
            continue;
        std::vector<std::string> again = Plus(Plus(own->deleting, own->addingBack), {own->added});
        again = Plus(again, rest);
        const AnsweredRun& alone = runner.Play(document, Plus(Plus(upTo, again), Confirm(plan.designer, place)));
        // The choice changed, and (once for each place) a tick or a text of
        // the place changed instead: a member the old object's record may
        // hold under its name.
        struct OwnChange {
            std::string control;
            ControlChange change;
        };
        std::vector<OwnChange> changes = {{choice.control->name, choice.change}};
        if (ownPlaces.insert(place.key).second) {
            for (const ExploredControl& each : place.controls) {
                const std::optional<ControlChange> change = ShapeChange(each);
                if (changes.size() < 2 && change && each.name != choice.control->name &&
                    (each.kind == ControlKind::CheckBox || each.kind == ControlKind::Edit) &&
                    Hash(place.key + each.name) % 3 == 0)
                    changes.push_back({each.name, *change});
            }
        }
        for (const OwnChange& each : changes) {
            std::vector<std::string> lines = Plus(place.lines, LinesOf(each.change.change));
            lines = Plus(lines, Confirm(plan.designer, place));
            lines = Plus(lines, upTo);
            lines = Plus(lines, again);
            const size_t judged = lines.size();
            lines = Plus(lines, Confirm(plan.designer, place));
            if (judge(key(ControlPlace(place, each.control), each.control, "changed, deleted and added back"), document,
                      each.change.what + ", row " + std::to_string(own->row) + " deleted and added back as " +
                          WideToUtf8Text(own->name),
                      alone, runner.Play(document, lines), judged, "changed, deleted and added back", {}, {}, true))
                ++ownPlayed;
        }
    }

    // The choice `first` as the document `i` shows it, where its own dialog
    // takes it alone (not a switch that asks for what the document lacks).
    const auto playableOn = [&](const Choice& first, size_t i) -> std::optional<Choice> {
        for (const ExploredPlace& place : walks[i].places) {
            for (const ExploredControl& control : place.controls) {
                if (place.key != first.place->key || control.name != first.control->name)
                    continue;
                const std::optional<ControlChange> change = ShapeChange(control, place.dialogs.back() == 30001);
                if (!change)
                    continue;
                const Choice each{i, &place, &control, *change, change->setBack, true, std::nullopt};
                const AnsweredRun& alone = chosenAlone(each);
                if (!RefusedBeforeTheSave(alone) &&
                    (alone.outcome.failure.empty() || !alone.outcome.stoppingBox.empty()))
                    return each;
            }
        }
        return std::nullopt;
    };

    // ---- Every choice with a record, on the first document where its
    // change alone takes out of the save a name that a row of a list stands
    // for (shows, or takes out of the save when it is deleted alone: an
    // operator its style fixes, a field its rights test): that row deleted,
    // and deleted and added back, while the choice is left. Runs of their
    // own; a pair played above is not played again.
    const size_t named = ExploreAll() ? SIZE_MAX : runner.runs + plan.runs;
    size_t namedPlayed = 0;
    std::map<size_t, std::vector<Removal>> everyRow; // the first three rows of each list, by document
    for (const Choice& first : detours) {
        if (runner.runs >= named)
            break;
        if (!first.record || first.row || first.place->dialogs.back() == 30001)
            continue;
        bool played = false;
        for (size_t i = first.document; i < documents.size() && !played && runner.runs < named; ++i) {
            const std::optional<Choice> choice = playableOn(first, i);
            if (!choice)
                continue;
            const std::string& unchanged =
                runner.Play(documents[i], Plus(choice->place->lines, Confirm(plan.designer, *choice->place)))
                    .outcome.text;
            const std::string& changed = chosenAlone(*choice).outcome.text;
            if (!everyRow.count(i))
                everyRow[i] = RemovalsOf(walks[i], documents[i].text, 3);
            const std::set<std::string> taken = LostValues(unchanged, changed);
            for (const Removal& each : everyRow[i]) {
                if (played || each.at->key == choice->place->key || taken.empty())
                    continue;
                const std::string& deleted =
                    runner
                        .Play(documents[i], Plus(Plus(each.at->lines, each.deleting), Confirm(plan.designer, *each.at)))
                        .outcome.text;
                const std::set<std::string> gone = LostValues(unchanged, deleted);
                if (!NamedByRecord(each, unchanged, changed) &&
                    std::none_of(gone.begin(), gone.end(),
                                 [&](const std::string& value) { return taken.count(value); }))
                    continue;
                played = true;
                for (const bool addedBack : {false, true}) {
                    if ((!addedBack || !each.addingBack.empty()) &&
                        playElsewhere(*choice, removalEdit(each, addedBack), nullptr,
                                      "changed, a real edit elsewhere, set back"))
                        ++namedPlayed;
                }
            }
        }
    }

    // ---- A row added elsewhere while a metadata is left, its dialog
    // completed, the metadata chosen back: the rows nearest the choice's
    // place first, within runs of their own.
    const size_t addedBudget = ExploreAll() ? SIZE_MAX : runner.runs + plan.runs / 2;
    size_t addedPlayed = 0;
    const Judge judgeAdded = [&](const std::string& findingKey, const Document& document, const std::string& what,
                                 const AnsweredRun& base, const AnsweredRun& played, size_t judged,
                                 const std::string& shape, bool refused) {
        return judge(findingKey, document, what, base, played, judged, shape, {}, {}, refused);
    };
    // The metadata choices; and the pickers of the documents with two
    // detail tables on one metadata document, each on its own, so that what
    // a record of one table holds is seen to reach that table and not its
    // twin.
    struct Pick {
        size_t document;
        const ExploredPlace* place;
        const ExploredControl* control;
        ControlChange change;
    };
    std::vector<Pick> picks;
    for (const Choice& choice : detours) {
        if (!choice.row && choice.place->dialogs.back() == 30001 && !RefusedBeforeTheSave(chosenAlone(choice)))
            picks.push_back({choice.document, choice.place, choice.control, choice.change});
    }
    std::set<std::string> twins;
    for (const Document& each : TwinDetailSample(plan.kind))
        twins.insert(each.name);
    for (size_t i = 0; i < documents.size(); ++i) {
        for (const ExploredPlace& place : walks[i].places) {
            if (!twins.count(documents[i].name) || place.dialogs.back() != 30001 || Adds(place) || place.chosen)
                continue;
            for (const ExploredControl& control : place.controls) {
                const std::optional<ControlChange> change = ShapeChange(control, true);
                if (change && Resets(kindBoxes, place, control) &&
                    kept(ControlPlace(place, control.name) + " | " + control.name, i) &&
                    std::none_of(picks.begin(), picks.end(),
                                 [&](const Pick& each) { return each.document == i && each.place->key == place.key; }))
                    picks.push_back({i, &place, &control, *change});
            }
        }
    }
    std::map<size_t, std::vector<Addition>> additions;
    for (const Pick& pick : picks) {
        if (runner.runs >= addedBudget)
            break;
        const ExploredPlace& place = *pick.place;
        if (!additions.count(pick.document))
            additions[pick.document] = AdditionsOf(walks[pick.document]);
        std::vector<const Addition*> near;
        for (const Addition& each : additions[pick.document]) {
            if (each.at->dialogKey != place.dialogKey)
                near.push_back(&each);
        }
        std::stable_sort(near.begin(), near.end(), [&](const Addition* a, const Addition* b) {
            return SharedLines(a->at->lines, place.lines) > SharedLines(b->at->lines, place.lines);
        });
        const std::string where = ControlPlace(place, pick.control->name);
        size_t played = 0;
        for (size_t k = 0; k < near.size() && played < wide * 4 && runner.runs < addedBudget; ++k) {
            const std::string findingKey =
                key(where, pick.control->name, "changed, a row added elsewhere, completed, set back");
            if (PlayRowAddedAndCompleted(plan, runner, documents[pick.document], place, *pick.control, pick.change,
                                         *near[k], findingKey, judgeAdded, report.unplayed))
                ++played;
        }
        addedPlayed += played;
    }

    // ---- Another object of the designer's list renamed while a choice is
    // left, one the document refers to elsewhere (the field a rule names):
    // the choice played on the first document whose place shows it with
    // such an object, and on each document with real values (whose rules
    // name other fields) with every such object, in runs of their own
    // after those above.
    const size_t renamesFurther = ExploreAll() ? SIZE_MAX : runner.runs + plan.runs / 2;
    size_t otherRenamedPlayed = 0;
    for (const Choice& choice : detours) {
        if (runner.runs >= renamesFurther)
            break;
        if (choice.row || choice.place->dialogs.back() == 30001)
            continue;
        const std::string where = ControlPlace(*choice.place, choice.control->name);
        bool first = true;
        for (size_t i = 0; i < documents.size() && runner.runs < renamesFurther; ++i) {
            if (!first && !HoldsRealValues(documents[i]))
                continue;
            const std::string list = ObjectList(walks[i]);
            if (list.empty())
                continue;
            const auto at =
                std::find_if(walks[i].places.begin(), walks[i].places.end(),
                             [&](const ExploredPlace& each) { return each.key == choice.place->key && !each.chosen; });
            if (at == walks[i].places.end())
                continue;
            // The object the place edits: the row chosen on its way, else
            // the one the list shows chosen as the designer opened.
            std::optional<long> row;
            for (const std::string& line : at->lines) {
                if (line.rfind("dialog ", 0) == 0)
                    break;
                if (RowOf(line, list) >= 0)
                    row = RowOf(line, list);
            }
            if (!row)
                row = CurrentRow(walks[i], list);
            const auto control =
                std::find_if(at->controls.begin(), at->controls.end(),
                             [&](const ExploredControl& each) { return each.name == choice.control->name; });
            if (!row || control == at->controls.end())
                continue;
            const std::optional<ControlChange> change = ShapeChange(*control);
            const std::vector<OtherRename> renames = ReferencedRenames(walks[i], list, *row, documents[i].text);
            if (!change || renames.empty())
                continue;
            const std::vector<std::string> back = Plus({"row " + list + " " + std::to_string(*row)}, ReachAgain(*at));
            const size_t count = first ? std::min<size_t>(renames.size(), wide * 2) : renames.size();
            first = false;
            for (size_t k = 0; k < count; ++k) {
                const OtherRename& rename = renames[(Hash(where + choice.control->name) + k) % renames.size()];
                std::vector<std::string> lines = Plus(at->lines, LinesOf(change->change));
                lines = Plus(lines, Confirm(plan.designer, *at));
                lines = Plus(Plus(lines, rename.lines), back);
                const size_t judged = lines.size();
                lines = Plus(lines, LinesOf(change->setBack));
                lines = Plus(lines, Confirm(plan.designer, *at));
                const AnsweredRun& alone =
                    runner.Play(documents[i], Plus(Plus(rename.lines, back), Confirm(plan.designer, *at)));
                if (judge(key(where, choice.control->name, "changed, another renamed, set back"), documents[i],
                          change->what + ", " + rename.what + ", set back", alone, runner.Play(documents[i], lines),
                          judged, "changed, another renamed, set back", change->setBack))
                    ++otherRenamedPlayed;
            }
        }
    }

    // ---- A value a choice names by an object's caption (a field of the
    // designer's list), a member edited while it shows and the choice set
    // back, OK; the object renamed and a new one added under its name; the
    // new object chosen: nothing of the old one's record reaches it.
    size_t givenAwayPlayed = 0;
    for (const Choice& choice : detours) {
        if (runner.runs >= renamesFurther)
            break;
        const ExploredPlace& place = *choice.place;
        if (choice.row || place.dialogs.size() < 2 || place.dialogs.back() == 30001 ||
            choice.control->kind != ControlKind::ComboBox || choice.change.change.rfind("select ", 0) != 0)
            continue;
        const Document& document = documents[choice.document];
        const Exploration& walk = walks[choice.document];
        const std::string list = ObjectList(walk);
        if (list.empty() || RefusedBeforeTheSave(chosenAlone(choice)))
            continue;
        // The value B: the entry the change chooses, by its text.
        std::optional<std::wstring> caption;
        for (const std::wstring& entry : choice.control->entries) {
            if (choice.change.change == "select " + choice.control->name + " " + Quoted(entry))
                caption = entry;
        }
        if (!caption)
            continue;
        const std::optional<NameGivenAway> away = NameGivenAwayOf(walk, list, *caption, document.text);
        if (!away)
            continue;
        const std::string where = ControlPlace(place, choice.control->name);
        const std::vector<ExploredControl> after = shownAfter(choice);
        // A member the choice resets: edited while B shows, it shows again
        // what A showed once A is chosen back (a setting of the dialog's
        // own, which stays, is the edit of A itself).
        std::vector<Beside> besides;
        for (const Beside& other :
             EditsBeside(after, place.controls, *choice.control, false,
                         where + " | " + choice.control->name + " | given away", 3 * plan.besides * wide)) {
            const auto was =
                std::find_if(place.controls.begin(), place.controls.end(),
                             [&](const ExploredControl& each) { return each.name == other.control->name; });
            if (besides.size() >= plan.besides * wide || was == place.controls.end())
                continue;
            const AnsweredRun& left =
                runner.Play(document,
                            Plus(Plus(Plus(place.lines, LinesOf(choice.change.change)), LinesOf(other.change.change)),
                                 LinesOf(choice.leave)),
                            true);
            if (!left.controls.empty() && ValueOf(left.controls.begin()->second, other.control->name) == was->value)
                besides.push_back(other);
        }
        // The new object as the choice shows it: the entry it did not show
        // before.
        const std::vector<std::string> reached = Plus(away->lines, ReachAgain(place));
        const AnsweredRun& looked = runner.Play(document, reached, true);
        std::optional<std::wstring> added;
        if (!looked.controls.empty()) {
            for (const ExploredControl& each : looked.controls.begin()->second) {
                for (const std::wstring& entry : each.entries) {
                    if (each.name == choice.control->name &&
                        std::find(choice.control->entries.begin(), choice.control->entries.end(), entry) ==
                            choice.control->entries.end())
                        added = entry;
                }
            }
        }
        const std::string findingKey = key(where, choice.control->name, "changed, its name given to another");
        if (!added) {
            report.unplayed.push_back(findingKey + ": " + document.name + ": " + away->what +
                                      ": the choice shows no new entry (" + Stopped(looked.outcome) + ")");
            continue;
        }
        const std::string chooseAdded = "select " + choice.control->name + " " + Quoted(*added);
        const AnsweredRun& alone =
            runner.Play(document, Plus(Plus(reached, {chooseAdded}), Confirm(plan.designer, place)));
        for (const Beside& other : besides) {
            std::vector<std::string> lines = Plus(place.lines, LinesOf(choice.change.change));
            lines = Plus(lines, LinesOf(other.change.change));
            lines = Plus(lines, LinesOf(choice.leave));
            lines = Plus(lines, Confirm(plan.designer, place));
            lines = Plus(lines, reached);
            const size_t judged = lines.size();
            lines = Plus(lines, {chooseAdded});
            lines = Plus(lines, Confirm(plan.designer, place));
            if (judge(findingKey, document,
                      choice.change.what + ", " + other.control->name + " " + other.change.what + ", left, " +
                          away->what + ", the row added chosen",
                      alone, runner.Play(document, lines), judged, "changed, its name given to another"))
                ++givenAwayPlayed;
        }
    }

    // ---- A choice that two dialogs show, each opened by one button under
    // another kind (a field's hint and its search box's hint): changed in
    // the first with a member it resets edited, set back, OK; the kind
    // switched and the same value chosen in the other, OK: the save is that
    // of the kind switched and the value chosen there alone.
    size_t twinPlayed = 0;
    const size_t twinsFurther = ExploreAll() ? SIZE_MAX : runner.runs + plan.runs / 4;
    std::set<std::string> twinDone;
    for (size_t i = 0; i < documents.size() && runner.runs < twinsFurther; ++i) {
        const Document& document = documents[i];
        const Exploration& walk = walks[i];
        for (const ExploredPlace& x : walk.places) {
            if (runner.runs >= twinsFurther)
                break;
            if (x.dialogs.size() < 2 || Adds(x) || x.lines.empty() || x.lines.back().rfind("dialog ", 0) != 0)
                continue;
            for (const ExploredPlace& y : walk.places) {
                if (&y == &x || y.dialogs.size() != x.dialogs.size() || y.dialogs.back() == x.dialogs.back() ||
                    y.lines.size() != x.lines.size() || y.lines.back().rfind("dialog ", 0) != 0 || Adds(y))
                    continue;
                const std::optional<size_t> kindAt = OneKindApart(x.lines, y.lines);
                if (!kindAt)
                    continue;
                // The designer's page that shows the kind box, on the way.
                const std::string kindBox = ControlOfLine(y.lines[*kindAt]);
                const std::vector<std::string> upTo(y.lines.begin(), y.lines.begin() + static_cast<long>(*kindAt));
                const auto page = std::find_if(walk.places.begin(), walk.places.end(), [&](const ExploredPlace& each) {
                    return each.dialogs.size() == 1 && !each.chosen && StartsWith(each.lines, upTo) &&
                           std::any_of(each.controls.begin(), each.controls.end(), [&](const ExploredControl& control) {
                               return control.name == kindBox && control.enabled && control.visible;
                           });
                });
                if (page == walk.places.end())
                    continue;
                const std::vector<std::string> toY = Plus(
                    page->lines, std::vector<std::string>(y.lines.begin() + static_cast<long>(*kindAt), y.lines.end()));
                for (const ExploredControl& cx : x.controls) {
                    const auto cy =
                        std::find_if(y.controls.begin(), y.controls.end(), [&](const ExploredControl& each) {
                            return each.name == cx.name && each.kind == cx.kind && each.entries == cx.entries;
                        });
                    const std::string id = ControlPlace(x, cx.name) + " | " + cx.name;
                    if (cx.kind != ControlKind::ComboBox || cx.editable || cy == y.controls.end() ||
                        !twinDone.insert(id + " | " + std::to_string(y.dialogs.back())).second || !kept(id, i))
                        continue;
                    const std::optional<ControlChange> change = ShapeChange(cx);
                    if (!change || change->change != ShapeChange(*cy).value_or(ControlChange{}).change)
                        continue;
                    // A member the value resets: edited while it shows, it
                    // shows what it showed once the value is set back.
                    const std::vector<std::string> chosen = Plus(x.lines, LinesOf(change->change));
                    const AnsweredRun& shown = runner.Play(document, chosen, true);
                    if (shown.controls.empty())
                        continue;
                    std::optional<Beside> member;
                    for (const Beside& other :
                         EditsBeside(shown.controls.begin()->second, x.controls, cx, false, id + " | twin", 3)) {
                        const auto was =
                            std::find_if(x.controls.begin(), x.controls.end(),
                                         [&](const ExploredControl& each) { return each.name == other.control->name; });
                        const AnsweredRun& left = runner.Play(
                            document, Plus(Plus(chosen, LinesOf(other.change.change)), LinesOf(change->setBack)), true);
                        if (!member && was != x.controls.end() && !left.controls.empty() &&
                            ValueOf(left.controls.begin()->second, other.control->name) == was->value)
                            member = other;
                    }
                    // Else a member the value shown owns: edited, then the
                    // value changed (it shows it no more), OK; in the other
                    // dialog the value shown chosen.
                    std::optional<Beside> owned;
                    for (const Beside& other :
                         EditsBeside(x.controls, x.controls, cx, false, id + " | twin owned", 3)) {
                        const AnsweredRun& left = runner.Play(
                            document, Plus(Plus(x.lines, LinesOf(other.change.change)), LinesOf(change->change)), true);
                        if (owned || left.controls.empty())
                            continue;
                        const std::vector<ExploredControl>& there = left.controls.begin()->second;
                        const auto now = std::find_if(there.begin(), there.end(), [&](const ExploredControl& each) {
                            return each.name == other.control->name;
                        });
                        if (now == there.end() || !now->visible || !now->enabled || now->value == other.control->value)
                            owned = other;
                    }
                    if (!member && owned) {
                        const std::vector<std::string> leftX =
                            Plus(Plus(x.lines, LinesOf(change->change)), Confirm(plan.designer, x));
                        std::vector<std::string> lines =
                            Plus(Plus(x.lines, LinesOf(owned->change.change)), LinesOf(change->change));
                        lines = Plus(Plus(lines, Confirm(plan.designer, x)), toY);
                        const size_t judged = lines.size();
                        lines = Plus(Plus(lines, LinesOf(change->setBack)), Confirm(plan.designer, y));
                        const AnsweredRun& alone =
                            runner.Play(document, Plus(Plus(Plus(leftX, toY), LinesOf(change->setBack)),
                                                       Confirm(plan.designer, y)));
                        if (judge(key(ControlPlace(x, cx.name), cx.name, "changed, chosen in another kind's dialog"),
                                  document,
                                  owned->control->name + " " + owned->change.what + ", " + change->what + ", " +
                                      y.lines[*kindAt] + ", chosen back in " + std::to_string(y.dialogs.back()),
                                  alone, runner.Play(document, lines), judged,
                                  "changed, chosen in another kind's dialog"))
                            ++twinPlayed;
                    }
                    if (!member)
                        continue;
                    std::vector<std::string> lines = Plus(chosen, LinesOf(member->change.change));
                    lines = Plus(lines, LinesOf(change->setBack));
                    lines = Plus(lines, Confirm(plan.designer, x));
                    lines = Plus(lines, toY);
                    const size_t judged = lines.size();
                    lines = Plus(lines, LinesOf(change->change));
                    lines = Plus(lines, Confirm(plan.designer, y));
                    const AnsweredRun& alone =
                        runner.Play(document, Plus(Plus(toY, LinesOf(change->change)), Confirm(plan.designer, y)));
                    if (judge(key(ControlPlace(x, cx.name), cx.name, "changed, chosen in another kind's dialog"),
                              document,
                              change->what + ", " + member->control->name + " " + member->change.what + ", set back, " +
                                  y.lines[*kindAt] + ", " + change->what + " in " + std::to_string(y.dialogs.back()),
                              alone, runner.Play(document, lines), judged, "changed, chosen in another kind's dialog"))
                        ++twinPlayed;
                }
            }
        }
    }

    // ---- Every choice with a record, left while the metadata of each other
    // place that has the host's picker changes: what the record names (a
    // field, a relation, a right) goes with the metadata. Runs of their own,
    // after those above; a pair played above is not played again.
    // A choice its own dialog refuses alone on the document it was found
    // on (a switch that asks for what the document lacks), or whose
    // metadata changes the designer refuses to save there (a relation a new
    // main metadata leaves empty), is played on the next document that shows
    // it too.
    const size_t lastly = ExploreAll() ? SIZE_MAX : runner.runs + plan.runs / 2;
    size_t metadataPlayed = 0;
    for (const Choice& first : detours) {
        if (runner.runs >= lastly)
            break;
        if (!first.record || first.row)
            continue;
        bool saved = false;
        for (size_t i = first.document; i < documents.size() && !saved && runner.runs < lastly; ++i) {
            const std::optional<Choice> playable = playableOn(first, i);
            if (!playable)
                continue;
            const Choice& choice = *playable;
            for (const ExploredPlace& each : walks[choice.document].places) {
                if (runner.runs >= lastly || Adds(each) || each.chosen || each.dialogs.back() != 30001 ||
                    each.dialogKey == choice.place->dialogKey)
                    continue;
                for (const ExploredControl& candidate : each.controls) {
                    if (ShapeChange(candidate, true) && Resets(kindBoxes, each, candidate) &&
                        playMetadataElsewhere(choice, {&each, candidate.name, true}, &saved))
                        ++metadataPlayed;
                }
            }
        }
    }

    PrintShardSummary(
        ShardName(shard),
        std::to_string(documents.size()) + " documents, " + std::to_string(choices.size()) + " choices, " +
            std::to_string(cancelledPlayed) + " cancelled openings, " + std::to_string(besidePlayed) +
            " edits beside, " + std::to_string(elsewherePlayed) + " edits elsewhere, " + std::to_string(renamedPlayed) +
            " renames, " + std::to_string(removedPlayed) + " rows deleted elsewhere, " + std::to_string(ownPlayed) +
            " own objects deleted and added back, " + std::to_string(otherRenamedPlayed) + " other objects renamed, " +
            std::to_string(givenAwayPlayed) + " names given to another, " + std::to_string(twinPlayed) +
            " choices of another kind's dialog, " + std::to_string(twicePlayed) + " metadata chosen twice, " +
            std::to_string(addedPlayed) + " rows added elsewhere and completed, " + std::to_string(namedPlayed) +
            " rows a record names deleted, " + std::to_string(metadataPlayed) +
            " choices left while another metadata was chosen, in " + std::to_string(runner.runs) + " runs",
        report, began, walked);
    CheckFindings(ShardName(shard), {}, report);
}

// A control as the walk finds it on a page: shown and enabled.
ExploredControl Shown(const std::string& name, ControlKind kind, const wchar_t* text)
{
    ExploredControl control;
    control.name = name;
    control.kind = kind;
    control.text = text;
    control.enabled = control.visible = true;
    return control;
}

// A cancelled opening at each level: the dialogs inside the one left are
// confirmed (the focus on the innermost OK first), that one is left with
// its 取消, and the place is reached again from the dialog that opened it.
TEST(ExplorerCancelledLines, ADialogLeftAtEachLevelIsReachedAgainFromTheDialogThatOpenedIt)
{
    ExploredPlace place;
    place.lines = {"row 2299 2",      "click 2134:2012", "dialog 2159", "tab 2160 1",
                   "click 2152:5004", "dialog 2054",     "row 2119 1"};
    place.dialogs = {2000, 2159, 2054};
    place.confirm = {"click 2054:1", "click 2159:1"};
    place.leave = {"click 2054:2", "click 2159:2"};
    struct Case {
        size_t level;
        std::vector<std::string> cancel;
        std::vector<std::string> again;
    };
    const Case cases[] = {
        {0, {"click 2054:2"}, {"tab 2160 1", "click 2152:5004", "dialog 2054", "row 2119 1"}},
        {1,
         {"focus 2054:1", "click 2054:1", "click 2159:2"},
         {"row 2299 2", "click 2134:2012", "dialog 2159", "tab 2160 1", "click 2152:5004", "dialog 2054",
          "row 2119 1"}},
    };
    // A box after a line of the cancel: its dialog's OK refused.
    EXPECT_TRUE(BoxAnsweredWithin({"a", "b", "click IDOK", "box x ok", "click IDCANCEL", "c"}, 2, 4));
    EXPECT_FALSE(BoxAnsweredWithin({"a", "box x ok", "b", "click IDOK", "click IDCANCEL", "c"}, 2, 4));
    for (const Case& c : cases) {
        EXPECT_EQ(CancelAt(place, c.level), c.cancel) << c.level;
        EXPECT_EQ(ReachAgainFrom(place, c.level), c.again) << c.level;
    }
}

// A line that fails before the part a shape judges leaves it unplayed; from
// there on, a set back the control cannot take is found, one that another
// edit disabled is not played. A combo box's
// entry is chosen by its text, quoted even when it reads as a number.
TEST(ExplorerCancelledLines, ASetBackTheControlCannotTakeIsFoundAndAnEntryIsChosenByItsText)
{
    struct Case {
        std::string failure;
        size_t judged;
        bool notOffered;
    };
    const Case cases[] = {
        {"line 5: select 2001 2: 2001 has no entry 2", 4, true},
        {"line 6: select 2001 \"整型\": 2001 has no entry \"整型\"", 4, false},
        {"line 7: cell 2179 1 2 x: 2179 cell 1, 2 does not take \"x\"", 5, false},
        {"line 3: click 5004: 5004 is disabled", 9, true},
        {"line 8: select 2233 \"ghost\": Control 2233 of dialog 2069 is disabled or hidden.", 6, true},
        {"line 3: click 1: the designer refused", 9, false},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        outcome.failure = c.failure;
        EXPECT_EQ(NotOffered(outcome, c.judged), c.notOffered) << c.failure;
    }
    ExploredControl box;
    box.name = "2001:2032";
    box.kind = ControlKind::ComboBox;
    box.entries = {L"字符型", L"10", L"日期 时间"};
    EXPECT_EQ(ByText(box, "select 2001:2032 1"), "select 2001:2032 \"10\"");
    EXPECT_EQ(ByText(box, "select 2001:2032 2"), "select 2001:2032 \"日期 时间\"");
    EXPECT_EQ(ByText(box, "check 2001:2032 1"), "check 2001:2032 1");
}

// A row deleted is added back under the name the walk showed for it: a
// grid's text cell typed on the row added (its last), or, for a list whose
// chosen row's page the place shows, the identifier edit of that page (not
// the dialog's own edit, which names the document).
TEST(ExplorerCancelledLines, ARowDeletedIsAddedBackUnderTheNameTheWalkShowed)
{
    const auto button = [](const std::string& name, const wchar_t* caption) {
        ExploredControl control;
        control.name = name;
        control.kind = ControlKind::Button;
        control.text = caption;
        control.visible = true;
        return control;
    };
    const auto edit = [](const std::string& name, const wchar_t* text) { return Shown(name, ControlKind::Edit, text); };
    Exploration walk;
    ExploredPlace operators;
    operators.lines = {"row 2179 btnAction", "click 2169:2059:2213", "dialog 2094"};
    operators.key = "2044 > row 2179 btnAction > click 2169:2059:2213 > 2094";
    operators.dialogs = {2044, 2094};
    ExploredControl grid;
    grid.name = "9179";
    grid.kind = ControlKind::Grid;
    grid.enabled = grid.visible = true;
    grid.rows = 3;
    grid.cells = {{1, 1, platform::testing::GridCell::Text, L"export", {}, false},
                  {2, 1, platform::testing::GridCell::Text, L"audit", {}, false}};
    operators.controls = {grid, button("2007", L"+"), button("2008", L"-")};
    ExploredPlace fields;
    fields.lines = {"tab 2006 0"};
    fields.key = "2000 > tab 2006 0";
    fields.dialogs = {2000};
    ExploredControl list;
    list.name = "2299";
    list.kind = ControlKind::ListView;
    list.enabled = list.visible = true;
    list.entries = {L"id", L"name"};
    list.current = 0;
    fields.controls = {list, edit("2004", L"orders"), edit("2001:2004", L"id"), button("5008", L"+"),
                       button("5009", L"-")};
    walk.places = {operators, fields};
    const std::string text = "<t Name=\"orders\"><o Id=\"export\"/><o Id=\"audit\"/><f FieldName=\"id\"/></t>";

    const std::optional<Removal> cell = RemovalAt(walk, walk.places[0], walk.places[0].controls[0], 1, text);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->deleting, (std::vector<std::string>{"row 9179 2", "click 2008"}));
    EXPECT_EQ(cell->addingBack, (std::vector<std::string>{"click 2007", "cell 9179 2 1 audit"}));
    EXPECT_EQ(cell->added, "row 9179 2");

    const std::optional<Removal> page = RemovalAt(walk, walk.places[1], walk.places[1].controls[0], 0, text);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->deleting, (std::vector<std::string>{"row 2299 0", "click 5009"}));
    EXPECT_EQ(page->addingBack, (std::vector<std::string>{"click 5008", "text 2001:2004 id", "focus 2299"}));
    EXPECT_EQ(page->added, "row 2299 1");
    // A row not chosen shows no page of its own: it is deleted only.
    const std::optional<Removal> other = RemovalAt(walk, walk.places[1], walk.places[1].controls[0], 1, text);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->addingBack.empty());
}

// Another place's picker takes a document neither the choice left nor any
// it showed as it opened, those with a display name first; a picker's
// choice moves away from the document the other place takes. A name the
// choice's change takes out of the save is lost where it is said fewer
// times (a word of a quoted list counts), not where it only moves; a box
// with OK alone after the lines from `from` on is a refusal there.
TEST(ExplorerCancelledLines, AnotherMetadataIsNeitherDocumentOfTheChoiceAndANameLostIsSaidFewerTimes)
{
    ExploredControl picker;
    picker.name = "1001";
    picker.kind = ControlKind::ListBox;
    picker.enabled = picker.visible = true;
    picker.entries = {L"qvd_customers  客户", L"qvd_lines0", L"qvd_order_lines  订单明细", L"qvd_orders  销售订单"};
    picker.current = 3;
    std::vector<std::string> rows;
    for (const ControlChange& each : OtherMetadataChanges(picker, L"qvd_order_lines  订单明细"))
        rows.push_back(each.change);
    EXPECT_EQ(rows, (std::vector<std::string>{"row 1001 0", "row 1001 1"}));

    ExploredControl detail = picker;
    detail.current = 2;
    ControlChange toCustomers{"entry 0", "row 1001 0", "row 1001 2", false};
    const std::optional<ControlChange> away = ChoiceBeside(detail, toCustomers, L"qvd_customers  客户");
    ASSERT_TRUE(away);
    EXPECT_EQ(away->change, "row 1001 1");
    EXPECT_EQ(ChoiceBeside(detail, toCustomers, L"qvd_orders  销售订单")->change, "row 1001 0");

    const std::string before = "<s Style=\"Mixture\" FixOperatorIds=\"export audit\"/><o Id=\"export\" W=\"100\"/>";
    const std::string after = "<s Style=\"Tile\"/><o Id=\"export\" W=\"80\"/>";
    EXPECT_EQ(LostValues(before, after), (std::set<std::string>{"Mixture", "audit", "export"}));
    EXPECT_TRUE(LostValues("<a N=\"city\"/><b N=\"id\"/>", "<b N=\"id\"/><a N=\"city\"/>").empty());

    EXPECT_TRUE(NoticeWithin({"a", "b", "c", "box x ok", "d"}, 2));
    EXPECT_FALSE(NoticeWithin({"a", "box x ok", "b", "c", "d"}, 2));
    EXPECT_FALSE(NoticeWithin({"a", "b", "c", "box y yes", "d"}, 2));
}

// A dialog is completed as a person completes what it asks for: each empty
// list cell given the first entry no other row of its column shows (the
// first entry where each is shown); texts, ticks and filled cells stay.
TEST(ExplorerCancelledLines, AnEmptyListCellIsGivenTheFirstEntryNoOtherRowOfItsColumnShows)
{
    using platform::testing::GridCell;
    ExploredControl grid;
    grid.name = "9179";
    grid.kind = ControlKind::Grid;
    grid.enabled = grid.visible = true;
    grid.rows = 4;
    const std::vector<std::wstring> fields = {L"", L"订单号", L"客户", L"金额"};
    grid.cells = {{1, 1, GridCell::List, L"订单号", fields, false}, {1, 2, GridCell::List, L"", fields, false},
                  {2, 1, GridCell::List, L"", fields, false},       {2, 2, GridCell::List, L"", fields, false},
                  {3, 1, GridCell::List, L"", {L"订单号"}, false},  {3, 3, GridCell::Text, L"", {}, false}};
    ExploredControl hidden = grid;
    hidden.name = "9180";
    hidden.visible = false;
    EXPECT_EQ(FillLines({grid, hidden}), (std::vector<std::string>{"cell 9179 1 2 订单号", "cell 9179 2 1 客户",
                                                                   "cell 9179 2 2 客户", "cell 9179 3 1 订单号"}));
}

// A row added through the host's picker picks another document than the
// one the picker showed and the two the choice shows and picks; a plain
// "+" adds its row by its click alone. Each is played also after a row of
// its own list deleted: the "-" beside the "+", the list after them.
TEST(ExplorerCancelledLines, ARowAddedThroughThePickerPicksAnotherDocumentThanTheChoiceS)
{
    const auto button = [](const std::string& name, const wchar_t* caption) {
        return Shown(name, ControlKind::Button, caption);
    };
    Exploration walk;
    ExploredPlace details;
    details.lines = {"click 2129:2012", "dialog 2132"};
    details.key = "2128 > click 2129:2012 > 2132";
    details.dialogs = {2128, 2132};
    ExploredControl tables;
    tables.name = "2005";
    tables.kind = ControlKind::ListView;
    tables.enabled = tables.visible = true;
    tables.entries = {L"订单明细"};
    ExploredControl keys;
    keys.name = "9179";
    keys.kind = ControlKind::Grid;
    keys.enabled = keys.visible = true;
    keys.rows = 3;
    details.controls = {button("2007", L"+"), button("2173", L"-"), button("2009", L"↑"),    tables,
                        button("2008", L"+"), button("2174", L"-"), button("IDOK", L"确定"), keys};
    ExploredPlace picker;
    picker.lines = {"click 2129:2012", "dialog 2132", "click 2007", "dialog 30001"};
    picker.key = "2128 > click 2129:2012 > 2132 > click 2007 > 30001";
    picker.dialogs = {2128, 2132, 30001};
    picker.openers = {L"+"};
    picker.confirm = {"click IDOK", "click IDOK"};
    ExploredControl list;
    list.name = "1001";
    list.kind = ControlKind::ListBox;
    list.enabled = list.visible = true;
    list.entries = {L"orders", L"staff", L"lines"};
    list.current = 0;
    picker.controls = {list};
    walk.places = {details, picker};

    const std::vector<Addition> additions = AdditionsOf(walk);
    ASSERT_EQ(additions.size(), 4U);
    std::string picked;
    EXPECT_EQ(additions[2].Lines({L"orders", L"staff"}, picked), (std::vector<std::string>{"click 2008"}));
    const std::optional<std::vector<std::string>> key = additions[3].Lines({}, picked);
    ASSERT_TRUE(key);
    ASSERT_EQ(key->size(), 3U);
    EXPECT_EQ((std::vector<std::string>(key->begin() + 1, key->end())),
              (std::vector<std::string>{"click 2174", "click 2008"}));
    EXPECT_EQ(key->front().rfind("row 9179 ", 0), 0U) << key->front();
    const std::optional<std::vector<std::string>> other = additions[1].Lines({L"orders", L"staff"}, picked);
    ASSERT_TRUE(other);
    EXPECT_EQ(*other, (std::vector<std::string>{"row 2005 0", "click 2173", "click 2007", "dialog 30001",
                                                "row 1001 \"lines\"", "click IDOK"}));
    const std::optional<std::vector<std::string>> table = additions[0].Lines({L"orders", L"staff"}, picked);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (std::vector<std::string>{"click 2007", "dialog 30001", "row 1001 \"lines\"", "click IDOK"}));
    EXPECT_EQ(picked, " (lines)");
    EXPECT_FALSE(additions[0].Lines({L"lines", L"staff"}, picked));
}

// Another row of the designer's list is renamed where its page holds a
// name the document refers to in an attribute, whole or in a list of
// names: every edit of the row's page holding it, not the dialog's own.
TEST(ExplorerCancelledLines, AnotherRowIsRenamedWhereTheDocumentRefersToItsName)
{
    const auto edit = [](const std::string& name, const wchar_t* text) { return Shown(name, ControlKind::Edit, text); };
    Exploration walk;
    for (const auto& [row, name] : std::vector<std::pair<int, const wchar_t*>>{{1, L"due"}, {2, L"start"}}) {
        ExploredPlace page;
        page.lines = {"row 2299 " + std::to_string(row), "tab 2006 0"};
        page.dialogs = {2000};
        page.controls = {edit("2004", L"orders"), edit("2001:2004", name), edit("2001:2027", name)};
        walk.places.push_back(page);
    }
    EXPECT_EQ(ObjectList(walk), "2299");
    EXPECT_TRUE(Referenced("<r OtherFields=\"a,start\"/>", "start"));
    EXPECT_FALSE(Referenced("<f><n>start</n></f>", "start"));
    const std::string text = "<t Name=\"orders\"><f><n>due</n><r BeforeNickName=\"start\"/></f><f><n>start</n></f></t>";
    const std::vector<OtherRename> renames = ReferencedRenames(walk, "2299", 0, text);
    ASSERT_EQ(renames.size(), 1U);
    EXPECT_EQ(renames[0].lines, (std::vector<std::string>{"row 2299 2", "tab 2006 0", "text 2001:2004 start_r",
                                                          "text 2001:2027 start_r", "focus 2299"}));
    EXPECT_TRUE(ReferencedRenames(walk, "2299", 2, text).empty());
}

INSTANTIATE_TEST_SUITE_P(Designers, ExplorerCancelled, testing::ValuesIn(ShardsOf(Plans(), "cancelled_")),
                         ShardTestName());

} // namespace

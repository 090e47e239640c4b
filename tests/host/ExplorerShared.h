#pragma once
// What the explorer tests share (ExplorerTest.cpp, ExplorerRowsTest.cpp,
// ExplorerDetoursTest.cpp): the designers they play, the sample of documents
// of a kind and the host it is opened over, the runs of a script that answer
// the boxes on the way, whether every shape is played, and the findings
// list, ExplorerFindings.txt, in sections of one test each.

#include <chrono>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/Explorer.h"
#include "tests/host/DesignerRuns.h"

namespace explorer_shared {

// A designer the explorer tests play: the label of its rich documents
// ("module"), the lists and kind boxes whose entries lead to other dialogs,
// and the lines that open a dialog a value chosen elsewhere decides (each
// walked on the first document it opens on).
struct DesignerPlan {
    const char* kind;
    host::DesignerKind designer;
    std::vector<platform::testing::ExploreOptions::Choice> choices;
    std::vector<std::vector<std::string>> starts;
};

// The seven designers, in the order the tests run them.
const std::vector<DesignerPlan>& DesignerPlans();
const DesignerPlan& PlanOf(const std::string& kind);

// The section of the findings list a test's shard writes, and its name:
// "detours_module_2"; the shard number only where there are several.
std::string ShardName(const std::string& prefix, const std::string& kind, int index, int shards);

// The host a section's runs open documents over: a repository of its own
// with the rich documents of the sample beside the examples, so that a
// finding's script can be played with `loomer-host design` on its document.
designer_runs::HostRun HostFor(const std::string& section, const std::vector<designer_runs::Document>& documents);

// Walks each document whose untouched save saves without a box and without
// the code view, into `walks` (one for each document); the indices of the
// documents walked.
std::vector<size_t> WalkUntouched(const DesignerPlan& plan, const std::vector<designer_runs::Document>& documents,
                                  const designer_runs::HostRun& host, const platform::testing::ExploreOptions& options,
                                  std::vector<platform::testing::Exploration>& walks);

// The lines that reach a place again in the same run, or in a run of what
// it saved: a kind chosen or a box ticked on the way is what the document
// holds now, so choosing it again is no part of opening the dialog.
std::vector<std::string> ReachAgain(const platform::testing::ExploredPlace& place);

// Whether every change of every control is played on a larger sample
// (LOOMER_EXPLORE_ALL=1), without a limit.
bool ExploreAll();

// The part of an exploration LOOMER_EXPLORE_ONLY names, to replay one
// finding quickly: "TEXT[;TEXT...]", each a piece of a control's "PLACE |
// CONTROL" or of a document's name; empty when the variable is not set.
// A control is tried when its id holds one of them, on the documents whose
// name holds one (every document when none names one); entries a filtered
// run does not find are not reported as no longer failing.
std::vector<std::string> ExploreOnly();
bool ExploredOnly(const std::vector<std::string>& only, const std::string& control, const std::string& document);

// The part of a shard's documents LOOMER_EXPLORE_PART=K/N names (the K-th
// of N, by a hash of the document's name), so that a long whole
// exploration runs as N runs of a part each: every document is in one
// part, each part plays every control on its documents. A run of a part
// is a filtered run: an entry it does not find is not reported as no
// longer failing, and a rewrite keeps every entry it does not find.
// Every document is in the part when the variable is not set.
bool InExplorePart(const std::string& document);
bool ExploresAPart();

// The examples of the kind (by its rich documents' label, "module"), its
// rich documents with every member, and a fixed choice of `richDocuments`
// of its other rich documents (four times as many with ExploreAll); with
// `edges`, one sparse or boundary document of each sort too (every one with
// ExploreAll); with `real`, last, every document with real values of the
// kind (rich_documents::RealValueDocuments), and with `realEdges` one of
// their boundary documents with numbers at an edge and one with texts
// emptied (every one with ExploreAll); with `real` and `twins`, the
// documents with two detail tables on one metadata document too
// (TwinDetailSample), after those with real values.
std::vector<designer_runs::Document> Sample(const char* kind, size_t richDocuments, bool edges = false,
                                            bool real = false, bool realEdges = false, bool twins = true);

// The documents of the kind with two detail tables on one metadata document
// (rich_documents::TwinDetailDocuments): a module, a workflow creator; none
// for the other kinds.
std::vector<designer_runs::Document> TwinDetailSample(const char* kind);

// Whether a document of the sample is one with real values, not one of
// their boundary variants ("..._rich_real01_b2.xml"), which the explorers
// play as they play the other documents of the sample.
inline bool HoldsRealValues(const designer_runs::Document& document)
{
    const size_t real = document.name.find("_rich_real");
    return real != std::string::npos && document.name.find("_b", real) == std::string::npos;
}

// The lines that open the metadata designer's control settings of a field
// for each control kind (each kind has a dialog of its own), and the upload
// control's database fields. The second field of the examples holds text:
// its kind box offers the thirteen kinds of text, the twelfth of them the
// upload control.
std::vector<std::vector<std::string>> MetadataStarts();

// Walks each of `starts` (lines that open a dialog a value chosen elsewhere
// decides) on the first document of `order` that opens it, and adds the
// places found to that document's walk.
void WalkStarts(host::DesignerKind designer, const std::vector<std::vector<std::string>>& starts,
                const std::vector<designer_runs::Document>& documents, const std::vector<size_t>& order,
                const designer_runs::HostRun& host, const platform::testing::ExploreOptions& options,
                std::vector<platform::testing::Exploration>& walks);

// What a save changes in a document, as its first three differences and
// how many more (savediff/SavedDifferences.h).
std::string Differences(const std::string& before, const std::string& after);
std::string FirstDifferences(std::vector<std::string> differences);

// What a consequence belongs to: the document changed, and the entries of
// the box changed, the one it showed and the one chosen (a query condition
// moves between the fields they name).
struct ConsequenceOf {
    std::string document;
    std::vector<std::wstring> entries;

    // Of `control` as the place showed it, changed by the line `change`.
    static ConsequenceOf Of(const std::string& document, const platform::testing::ExploredControl& control,
                            const std::string& change);
};

// Whether a difference of a change's save on another object than the one
// its control edits is a consequence the control is meant to have (its
// operators taken out with the set it switches off, a value the document
// holds in two places), for the control `control` ("DESIGNER | PLACE |
// CONTROL", as a finding's entry begins): only the members the consequence
// writes, on the objects it belongs to (`of`). The consequences are listed,
// a reason each, in ExplorerShared.cpp.
bool MeantConsequence(const std::string& control, const std::string& difference, const ConsequenceOf& of = {});

// Whether a consequence is listed for the control, as above.
bool HasMeantConsequence(const std::string& control);

// The line under an entry that says why it stays: the behaviour found is
// the one meant.
inline constexpr const char* kDecided = "    decided: ";

// The line a rewrite of the list puts under an entry it adds: the entry
// fails the findings check until someone replaces the line with a decision
// about its own control ("    decided: WHY"), or mends what it found.
inline constexpr const char* kUndecided = "    undecided: ";

// What a line of the findings list is: every reader of the list tells its
// lines apart by ReadFindingsLine alone.
enum class FindingsLineKind {
    Blank,
    Section,          // "## module_2": a section begins
    Comment,          // "# ...", in the header
    Entry,            // "DESIGNER | PLACE | CONTROL | SHAPE"
    Decision,         // kDecided WHY
    Undecided,        // kUndecided WHAT TO DO
    OnlyAll,          // kOnlyAll ...
    WholeExploration, // kWholeExploration WHAT
    Named,            // "    WHAT": a difference the entry names
    Other,            // indented by fewer than four spaces: it stays with its entry and names nothing
};

struct FindingsLine {
    FindingsLineKind kind = FindingsLineKind::Blank;
    // What follows the mark: the section's name, the entry, the reason, the
    // difference named.
    std::string text;
};

FindingsLine ReadFindingsLine(const std::string& line);

// The entries of the findings list (of one section, or of every section
// when `section` is empty) that carry no decision with a reason.
std::vector<std::string> UndecidedEntries(const std::string& section = {});

// The line under an entry that only the run with LOOMER_EXPLORE_ALL finds
// (its document or its change is not in the default sample): a run without
// it that tries the control on another document or with another change
// does not count the entry as no longer failing.
inline constexpr const char* kOnlyAll = "    only with LOOMER_EXPLORE_ALL";

// The line under an entry that names a difference only the whole
// exploration (LOOMER_EXPLORE_ALL) finds, on another document or with
// another change than the run without it: that run accepts, beside the
// differences the entry names, every difference of the shape of one it names
// (DifferenceShape), and a run without it keeps the line when it rewrites
// the list. The whole exploration plays each control on every document with
// every change, so a decided behaviour shows there with many documents,
// rows and values; its shape names the behaviour once.
inline constexpr const char* kWholeExploration = "    in the whole exploration: ";

// A difference as its shape: without the document it was found on, the
// other documents listed, the numbers of rows, entries and lines, the
// entries' labels, the values quoted and the keys that pick an object out;
// what was played, the boxes, and which attributes and elements changed
// how, stay.
std::string DifferenceShape(const std::string& what);

// The entries of the findings list, of every section: an entry is a line of
// its own, what changes on the indented lines below it. `onlyAll` receives
// the entries marked as found only with LOOMER_EXPLORE_ALL; `named`, for
// each entry, the differences it accepts (its indented lines other than
// the marks, as FindingLine writes them).
std::set<std::string> ReadFindings(std::set<std::string>* onlyAll = nullptr,
                                   std::map<std::string, std::set<std::string>>* named = nullptr);

// What a finding shows, as its entry's line names it: on one line (a box's
// text can hold several), whole, a time stamp written "#".
std::string FindingLine(const std::string& what);

// A text with each time stamp (a run of ten digits or more joined by "_":
// the id of a button added now, "user_operator_2026_12_17080823123")
// written "#"; a number alone ("2147483647") stays as it is.
std::string MaskStamps(const std::string& text);

// Whether the test rewrites the findings list from what it finds
// (LOOMER_EXPLORE_UPDATE=1), after a merge that mended listed faults.
bool UpdateFindings();

// Writes the section `section` of the findings list anew: its entries in
// order, one line each, what changes on the line below; the header and the
// other sections stay as they are, those named in `order` in that order,
// the others after them. The tests run in parallel: each rewrites the file
// under a lock, and replaces it whole so that a test reading it meanwhile
// never reads half a file. With `tried`, the section's entries that are
// not in it (places or controls this run did not play) stay as they are.
// With `named`, an entry names every difference found under its key there
// besides the one in `found`, a line each. With `family` ("module", whose
// shards are "module_1", "module_2", ...), the entries this run tried that
// stand in another section of the family, where another cut of the shards
// put them, are this section's: found, they move here with their
// decisions; not found, they go.
void RewriteFindings(const std::string& section, const std::vector<std::string>& order,
                     const std::map<std::string, std::string>& found, const std::set<std::string>* tried = nullptr,
                     const std::map<std::string, std::set<std::string>>* named = nullptr,
                     const std::string& family = {});

// What RewriteFindings writes, from the list's text `findings`: `all` for
// a run of the whole exploration (LOOMER_EXPLORE_ALL).
std::string RewrittenFindings(const std::string& findings, const std::string& section,
                              const std::vector<std::string>& order, const std::map<std::string, std::string>& found,
                              const std::set<std::string>* tried,
                              const std::map<std::string, std::set<std::string>>* named, const std::string& family,
                              bool all);

// The line that clicks a button of the designer's own dialog by its
// caption ("应用"); empty when it has none.
std::string DesignerButton(const std::vector<platform::testing::Exploration>& walks, const wchar_t* caption);

// The whole script of some lines, as `loomer-host design FILE --script`
// runs it: the designer's "dialog" line, the lines, its OK.
std::string Script(host::DesignerKind designer, const std::vector<std::string>& lines);

// The control a script line names ("select 2001:2002 3" names 2001:2002).
std::string ControlOfLine(const std::string& line);

// Whether a script line chooses an entry or ticks a box.
bool Chooses(const std::string& line);

// Whether a control is a list whose rows a line chooses; how many rows it
// shows, and the line that chooses one (a list's rows count from 0, a
// grid's from 1).
bool IsList(const platform::testing::ExploredControl& control);
size_t RowCount(const platform::testing::ExploredControl& list);
std::string ListRowLine(const platform::testing::ExploredControl& list, size_t row);

// The kind boxes, as (dialog, control): those whose entries lead to places
// of their own (`choices`, `kinds`), and those a walk chose on the way to a
// place.
std::set<std::pair<int, std::string>> KindBoxes(const std::vector<platform::testing::ExploreOptions::Choice>& choices,
                                                const std::vector<platform::testing::ExploreOptions::Choice>& kinds,
                                                const std::vector<platform::testing::Exploration>& walks);

// The lines of a text.
std::vector<std::string> LinesOf(const std::string& text);

// The lines that confirm the place's dialogs, with the focus moved onto the
// innermost OK first, as the mouse does before the click (edits check what
// was typed when they lose it).
std::vector<std::string> Confirm(host::DesignerKind designer, const platform::testing::ExploredPlace& place);

// Where the run stopped short: the box or the failure, else empty.
std::string Stopped(const designer_runs::Outcome& outcome);

// Where a run stopped at one of `setBacks` because its control could not
// take what the line chose back ("has no entry", "does not take"): the
// value the control showed is one a person cannot choose back, which is a
// finding ("not taken back: " and the failure), never a line the document
// did not offer. Empty for any other run.
std::string NotTakenBack(const designer_runs::Outcome& outcome, const std::vector<std::string>& setBacks);

// A run of lines after the designer's "dialog" line, with what the
// innermost dialog shows after each line whose index is in `observe`.
struct AnsweredRun {
    designer_runs::Outcome outcome;
    std::map<size_t, std::vector<platform::testing::ShownControl>> shown; // by index into the lines asked for
    // The controls of the innermost dialog there, when asked for.
    std::map<size_t, std::vector<platform::testing::ExploredControl>> controls;
    std::vector<std::string> lines; // the lines played, boxes answered among them
};

// Plays the lines on `text`; a box that one of them shows is answered as
// one who meant the line answers it (yes, else OK), and the lines played
// again with the answer, up to `boxes` boxes. `runs` counts the runs.
AnsweredRun RunAnswering(host::DesignerKind designer, const designer_runs::Document& document, const std::string& text,
                         const designer_runs::HostRun& host, std::vector<std::string> lines, size_t& runs, int boxes,
                         const std::set<size_t>& observe = {}, bool controls = false);

// What a test found, by finding key ("DESIGNER | PLACE | CONTROL | SHAPE").
struct Findings {
    std::map<std::string, std::string> found;   // finding key → what changes, the first found
    std::map<std::string, std::string> scripts; // finding key → the script that shows it
    std::set<std::string> tried;                // the keys whose shape was tried
    std::vector<std::string> unplayed;          // what could not be played, and why
    // Every difference found under a key, as its entry names it.
    std::map<std::string, std::set<std::string>> named;

    void Tried(const std::string& key) { tried.insert(key); }
    void Found(const std::string& key, const std::string& what, const std::string& script)
    {
        tried.insert(key);
        found.emplace(key, what);
        scripts.emplace(key, script);
        named[key].insert(FindingLine(what));
    }
};

// Holds what a shard found against its section of the findings list: a
// finding not listed, a difference an entry does not name, and an entry of
// the section tried and no longer found (not with LOOMER_EXPLORE_ONLY or
// LOOMER_EXPLORE_PART) fail the test; with LOOMER_EXPLORE_UPDATE the
// section is rewritten instead (the sections in `order` first; a part keeps
// every entry it did not find). With `family` (the designer's label, for
// a test whose shards are cut anew by place), an entry of another section
// of the family that the shard tried is its own (RewriteFindings). With
// LOOMER_EXPLORE_REPORT=PATH, what was found, not played and tried goes to
// PATH-SECTION.txt.
void CheckFindings(const std::string& section, const std::vector<std::string>& order, const Findings& findings,
                   const std::string& family = {});

// A test's shard: the plan of its designer (one with `shards`), which of
// them it is, and the prefix of the test's sections ("rows_").
template <typename Plan> struct Shard {
    const Plan* plan = nullptr;
    int index = 0;
    const char* prefix = "";
};

// "rows_module_2": the shard's test name and section; the number only
// where the designer runs in several.
template <typename Plan> std::string ShardName(const Shard<Plan>& shard)
{
    return ShardName(shard.prefix, shard.plan->kind, shard.index, shard.plan->shards);
}

template <typename Plan> std::vector<Shard<Plan>> ShardsOf(const std::vector<Plan>& plans, const char* prefix)
{
    std::vector<Shard<Plan>> shards;
    for (const Plan& plan : plans) {
        for (int index = 0; index < plan.shards; ++index)
            shards.push_back({&plan, index, prefix});
    }
    return shards;
}

// How a parameterised test prints a shard, and names its test by it.
template <typename Plan> void PrintTo(const Shard<Plan>& shard, std::ostream* out)
{
    *out << ShardName(shard);
}

struct ShardTestName {
    template <typename Info> std::string operator()(const Info& info) const { return ShardName(info.param); }
};

// The line a shard ends with: its name, what it played (`played`), then
// what it found and did not play, and how long its walks and runs took.
void PrintShardSummary(const std::string& name, const std::string& played, const Findings& findings,
                       std::chrono::steady_clock::time_point began, std::chrono::steady_clock::time_point walked);

} // namespace explorer_shared

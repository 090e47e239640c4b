#pragma once
// What the explorer tests share (ExplorerTest.cpp, ExplorerRowsTest.cpp):
// the sample of documents of a kind, whether every shape is played, and the
// findings list, ExplorerFindings.txt, in sections of one test each.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/Explorer.h"
#include "tests/host/DesignerRuns.h"

namespace explorer_shared {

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

// The examples of the kind (by its rich documents' label, "module"), its
// rich documents with every member, and a fixed choice of `richDocuments`
// of its other rich documents (four times as many with ExploreAll); with
// `edges`, one sparse or boundary document of each sort too (every one with
// ExploreAll); with `real`, last, every document with real values of the
// kind (rich_documents::RealValueDocuments).
std::vector<designer_runs::Document> Sample(const char* kind, size_t richDocuments, bool edges = false,
                                            bool real = false);

// Whether a document of the sample is one with real values.
inline bool HoldsRealValues(const designer_runs::Document& document)
{
    return document.name.find("_rich_real") != std::string::npos;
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

// The line under an entry that says why it stays: the behaviour found is
// the one meant.
inline constexpr const char* kDecided = "    decided: ";

// The line under an entry that only the run with LOOMER_EXPLORE_ALL finds
// (its document or its change is not in the default sample): a run without
// it that tries the control on another document or with another change
// does not count the entry as no longer failing.
inline constexpr const char* kOnlyAll = "    only with LOOMER_EXPLORE_ALL";

// The entries of the findings list, of every section: an entry is a line of
// its own, what changes on the indented lines below it. `onlyAll` receives
// the entries marked as found only with LOOMER_EXPLORE_ALL; `named`, for
// each entry, the differences it accepts (its indented lines other than
// the marks, as FindingLine writes them).
std::set<std::string> ReadFindings(std::set<std::string>* onlyAll = nullptr,
                                   std::map<std::string, std::set<std::string>>* named = nullptr);

// What a finding shows, as its entry's line names it: on one line (a box's
// text can hold several), a time stamp written "#", cut short after 300
// bytes at the start of a character.
std::string FindingLine(const std::string& what);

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

} // namespace explorer_shared

#pragma once
// What the save tests share: the documents they open (the examples, the
// document fixtures of the tests and the rich documents), the host
// repository they open them over, and a run of a designer through its entry
// point as the reference host runs it, untouched or driven by a dialog
// script, with the save held instead of written.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/DesignerKind.h"
#include "host/DocumentKind.h"
#include "platform/testing/Explorer.h"
#include "savediff/RichDocuments.h"

namespace platform::testing {
class DialogDriver;
struct ScriptAction;
} // namespace platform::testing

namespace designer_runs {

struct Document {
    // As the list names it: "qvm_orders.xml", "module/golden/tree.xml", "qvm_orders_rich004.xml".
    std::string name;
    std::string id; // the object id the designer is given
    std::string text;
    std::string rich; // the kind of a rich document ("module"), empty for an example or fixture
    // The owner prefix the host hands over; empty: the owner the document
    // names (DocumentReferences.h).
    std::string volume;
};

std::string ReadAll(const std::string& path);
// Every occurrence of `from` in `text` replaced by `to`; whether there was one.
bool ReplaceAll(std::string& text, const std::string& from, const std::string& to);

// The examples, in name order.
std::vector<Document> Examples();
// The document fixtures of the tests, in path order.
std::vector<Document> Fixtures();
// Each example that refers to documents or connections of its own owner,
// rewritten to refer to another owner's ("shared", "other___..."), opened by
// the host's owner: "qvm_orders_foreign.xml".
std::vector<Document> ForeignOwnerExamples();
// Each example that holds a manager's data right, rewritten to hold it as a
// kind derived from the owner's right that is declared there (xsi:type):
// "qvm_customers_derived.xml".
std::vector<Document> DerivedKindExamples();
// The kind of rich documents labelled `label` ("module"), null when none is.
const rich_documents::Kind* KindLabelled(const std::string& label);
// The examples of a kind, in name order.
std::vector<Document> ExamplesOf(const rich_documents::Kind& kind);
// The rich documents of one kind, grown from its examples by the schema of
// its binding; each reads with the binding, as `check` reads it.
rich_documents::Generation RichDocumentsOf(const rich_documents::Kind& kind);
// The rich documents of a generation as documents of the kind.
std::vector<Document> RichDocuments(const rich_documents::Kind& kind, const rich_documents::Generation& generation);
// The rich documents of the kind labelled `label`, none when no kind is; a
// generation that fails fails the test.
std::vector<Document> RichDocumentsLabelled(const std::string& label);

// The example repository, with stand-ins for what the fixtures name and the
// examples lack (the detail metadata of the multi-detail fixtures and the
// connections of the fixtures' contexts), made afresh in `folder`.
std::string HostRepository(const std::string& folder);

std::optional<host::DesignerKind> DesignerOf(host::DocumentKind kind);
// The label of the kind's rich documents ("module").
const char* KindLabel(host::DocumentKind kind);
// The designer's dialog and its OK button.
std::pair<int, int> DesignerDialog(host::DesignerKind kind);

struct Outcome {
    bool saved = false;
    bool codeView = false; // the designer sent the document to the code view (a part it does not implement)
    std::string text;
    std::vector<std::string> boxes; // the texts of the boxes the run showed
    std::string failure;            // where a script stopped; empty when it ran to its end
    // The message box that stopped the script, and its buttons (MB_YESNO...).
    std::string stoppingBox;
    unsigned stoppingBoxButtons = 0;
    int stoppingBoxAfter = 0; // the script line it came after (the designer's "dialog" line is 1)
    int returned = -1;        // what the entry point returned to the host (-1: it did not return)
};

// How the host runs a designer: the repository, and the owner prefix it
// hands over (empty: the owner the document was written with, as the
// reference host serving the document's own repository gives it).
struct HostRun {
    std::string repository;
    std::string volume;
};

// The user opens the document and presses OK; every box is answered as a
// careful user answers one nobody announced (Cancel, else No, else OK), and
// a designer that stays open after OK is closed.
Outcome OpenAndPressOk(host::DesignerKind kind, const std::string& text, const HostRun& host, const std::string& id);

// The user opens the document and does what `script` says (ScriptParser.h),
// from the line after the designer's "dialog" line to the click on OK, which
// the run adds unless `pressOk` is false (the script ends the designer).
// `observer` sees the dialog before each line is carried out
// (ScriptRunner::Observe); the designer's own "dialog" line is line 1.
using ScriptObserver =
    std::function<void(const platform::testing::ScriptAction& next, platform::testing::DialogDriver&)>;
Outcome OpenAndRunScript(host::DesignerKind kind, const std::string& text, const HostRun& host, const std::string& id,
                         const std::string& script, const ScriptObserver& observer = {}, bool pressOk = true);

// The user opens the document and the explorer walks the designer
// (platform/testing/Explorer.h); nothing is saved.
platform::testing::Exploration ExploreDesigner(host::DesignerKind kind, const std::string& text, const HostRun& host,
                                               const std::string& id, const platform::testing::ExploreOptions& options);

std::string Joined(const std::vector<std::string>& lines, const char* separator);

// A fixed hash of a name, to pick a sample that is the same on every run.
uint32_t Hash(const std::string& text);

// A case's words as a test name: "style record gives back" becomes
// "StyleRecordGivesBack".
std::string TestNameOf(const char* words);

} // namespace designer_runs

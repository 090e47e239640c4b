/*
 * Puts texts through host::Reformat and a designer run and compares the results byte for byte. An
 * input refused at the start ends a check quietly, since fuzzed text may be invalid; once it is
 * accepted, each later failure goes to Finding, which does not return. CheckOpenSave calls
 * CheckOnlyMeantConversions between its two designer runs, after the save has proved readable.
 */
#include "fuzz/FuzzProperties.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/DocumentCheck.h"
#include "savediff/SavedDifferences.h"

namespace fuzzing {

void Finding(const std::string& what, const std::string& text)
{
    // Prints at most 4000 bytes; the precision must be an int, hence the cast. A zero byte in the
    // text ends the print earlier.
    std::fprintf(stderr, "\n*** finding: %s\n--- text ---\n%.*s\n--- end ---\n", what.c_str(),
                 static_cast<int>(text.size() > 4000 ? 4000 : text.size()), text.c_str());
    std::abort();
}

void CheckReadWriteRead(host::DocumentKind kind, const std::string& text)
{
    const host::ReformatResult first = host::Reformat(kind, text);
    if (!first.ok)
        return;
    const host::ReformatResult second = host::Reformat(kind, first.text);
    if (!second.ok)
        Finding("the written text does not read back: " + second.error, first.text);
    // Compares the two outputs, not the input: A may be written as B, but B must then be written
    // as B again.
    if (second.text != first.text)
        Finding("format is not a fixed point of its own output", first.text + "\n--- second ---\n" + second.text);
}

void CheckOnlyMeantConversions(host::DocumentKind kind, const std::string& read, const std::string& saved)
{
    using namespace saved_differences;
    // A new document: nothing was read that the save could change.
    if (read.empty())
        return;
    const ConversionList& list = MeantConversions();
    // Checked before any comparison, because a list that did not load could make meant conversions
    // look unmeant.
    if (!list.error.empty())
        Finding("the list of meant conversions does not read: " + list.error, std::string());
    const host::ReformatResult original = host::Reformat(kind, read);
    // Callers pass only a text the designer opened, so a refusal here means that designer and
    // reader disagree.
    if (!original.ok)
        Finding("the designer opened a text its reader refuses: " + original.error, read);
    std::vector<std::string> differences;
    std::string error;
    if (!Differences(original.text, saved, differences, error))
        Finding("the untouched save cannot be compared: " + error, saved);
    // Gathers every uncovered difference first, so that one finding names them all.
    std::string unmeant;
    for (const std::string& difference : differences) {
        // The fuzzed text has no name: an entry for any document may cover it.
        if (!FindConversion(list, std::string(), difference))
            unmeant += "\n  " + difference;
    }
    if (!unmeant.empty())
        Finding("the untouched save changes what no meant conversion covers:" + unmeant,
                original.text + "\n--- saved ---\n" + saved);
}

void CheckOpenSave(host::DocumentKind kind, const std::string& text, const OpenAndSave& openAndSave)
{
    // Both runs get what a host serving the document's own repository gives.
    const saved_differences::DocumentReferences references = saved_differences::ReferencesOf(text);
    bool opened = false;
    const std::string saved = openAndSave(text, references, opened);
    if (!opened)
        return;
    const host::ReformatResult read = host::Reformat(kind, saved);
    if (!read.ok)
        Finding("the saved document does not read back: " + read.error, saved);
    CheckOnlyMeantConversions(kind, text, saved);
    bool reopened = false;
    // Reuses the references of the first text, so both runs differ only in the text they open.
    const std::string again = openAndSave(saved, references, reopened);
    if (!reopened)
        Finding("the saved document does not open again", saved);
    // The first save may convert the text, the second may not: if A is saved as B, B must be saved
    // as B.
    if (again != saved)
        Finding("saving the saved document changes it", saved + "\n--- again ---\n" + again);
}

} // namespace fuzzing

#include "fuzz/FuzzProperties.h"

#include <cstdio>
#include <cstdlib>

#include "host/DocumentCheck.h"

namespace fuzzing {

void Finding(const std::string& what, const std::string& text)
{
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
    if (second.text != first.text)
        Finding("format is not a fixed point of its own output", first.text + "\n--- second ---\n" + second.text);
}

void CheckOpenSave(host::DocumentKind kind, const std::string& text, const OpenAndSave& openAndSave)
{
    bool opened = false;
    const std::string saved = openAndSave(text, opened);
    if (!opened)
        return;
    const host::ReformatResult read = host::Reformat(kind, saved);
    if (!read.ok)
        Finding("the saved document does not read back: " + read.error, saved);
    bool reopened = false;
    const std::string again = openAndSave(saved, reopened);
    if (!reopened)
        Finding("the saved document does not open again", saved);
    if (again != saved)
        Finding("saving the saved document changes it", saved + "\n--- again ---\n" + again);
}

} // namespace fuzzing

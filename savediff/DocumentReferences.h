#pragma once
// The owner prefix and data connection a document was written with, as a
// host that serves the document's own repository gives them to its designer.

#include <string>

namespace saved_differences {

struct DocumentReferences {
    std::string volume;     // the owner prefix ("demo" when the text names none)
    std::string connection; // the connection's name, without the owner prefix ("demo" when none)
    std::string objectId;   // the id its owner-prefixed registration name gives; empty when none
};

// Taken from the first Context, KnVolumeName and RegName of the text.
DocumentReferences ReferencesOf(const std::string& text);

} // namespace saved_differences

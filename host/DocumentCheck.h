#pragma once
// `loomer-host check FILE` and `loomer-host format FILE`: a document read
// with its binding, reported on or written back through it.

#include <string>

#include "host/DocumentKind.h"

namespace host {

struct ReformatResult {
    bool ok = false;
    std::string error; // the binding's error, one line
    int line = 0;      // where the read stopped
    std::string text;  // the document as the binding writes it
};

// Reads `text` with the binding of `kind` and writes it back.
ReformatResult Reformat(DocumentKind kind, const std::string& text);

// Prints "ok", or FILE:LINE: and the first error; 0 when the document reads.
int RunCheck(const std::string& path);
// Prints the document as its binding writes it; 0 when it reads.
int RunFormat(const std::string& path);

} // namespace host

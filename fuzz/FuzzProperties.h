#pragma once
// The properties every fuzz target checks on what a reader or a document
// object accepted. A broken property aborts with the reason, so libFuzzer
// keeps the input as a finding.

#include <functional>
#include <string>

#include "host/DocumentKind.h"
#include "savediff/DocumentReferences.h"

namespace fuzzing {

// What the reader accepts, the writer writes as text that reads back and
// that `format` leaves as it is.
void CheckReadWriteRead(host::DocumentKind kind, const std::string& text);

// One designer run without its dialog: the text into a fresh document
// object and its form, with the owner prefix and connection a host gives
// for it, and what the object saves. `opened` tells whether the text opened
// and the model passed the designer's check (only such a model is ever
// saved by the designer); the result is empty otherwise.
using OpenAndSave = std::function<std::string(const std::string& text,
                                              const saved_differences::DocumentReferences& references, bool& opened)>;

// What a document object opens, it saves as a document the reader of `kind`
// takes back, which differs from what it read only by the conversions
// tests/host/MeantConversions.txt lists; opening and saving that again
// changes nothing.
void CheckOpenSave(host::DocumentKind kind, const std::string& text, const OpenAndSave& openAndSave);

// The save of an untouched document differs from the document only by the
// meant conversions. `read` is compared as the binding reads and writes it:
// the designer's save starts from that form, so only what the designer
// changed counts.
void CheckOnlyMeantConversions(host::DocumentKind kind, const std::string& read, const std::string& saved);

// Stops the run with a finding: prints `what`, the text involved, and aborts.
[[noreturn]] void Finding(const std::string& what, const std::string& text);

} // namespace fuzzing

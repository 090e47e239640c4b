#pragma once
// The properties every fuzz target checks on what a reader or a document
// object accepted. A broken property aborts with the reason, so libFuzzer
// keeps the input as a finding.

#include <string>

#include "host/DocumentKind.h"

namespace fuzzing {

// What the reader accepts, the writer writes as text that reads back and
// that `format` leaves as it is.
void CheckReadWriteRead(host::DocumentKind kind, const std::string& text);

// Stops the run with a finding: prints `what`, the text involved, and aborts.
[[noreturn]] void Finding(const std::string& what, const std::string& text);

} // namespace fuzzing

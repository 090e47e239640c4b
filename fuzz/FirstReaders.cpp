// Fuzzes the first pass's two readers against each other: what the scanner
// reads must be read by libxml2, to the same result byte for byte (see
// loomer::schema::FirstReadersDiffer); a difference stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "schema/XmlConformance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool resolveReferences : {true, false}) {
        const std::string difference = loomer::schema::FirstReadersDiffer(text, resolveReferences);
        if (!difference.empty()) {
            std::fprintf(stderr, "*** finding: %s\n", difference.c_str());
            std::abort();
        }
    }
    return 0;
}

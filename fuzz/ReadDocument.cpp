// Fuzzes one document reader, chosen when the target is built
// (LOOMER_FUZZ_KIND names a host::DocumentKind): what it accepts must write
// back readable text that `format` leaves unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::CheckReadWriteRead(host::DocumentKind::LOOMER_FUZZ_KIND,
                                std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

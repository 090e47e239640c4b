// Fuzzes the metadata reader: what it accepts must write back readable text
// that `format` leaves unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::CheckReadWriteRead(host::DocumentKind::TableMetadata,
                                std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

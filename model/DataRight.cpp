/*
 * Maps list positions to kinds and back through one table, so both directions stay in step.
 */
#include "model/DataRight.h"

#include <iterator>

namespace DevicesForm {

namespace {
constexpr int kKindOfIndex[] = {0, 2, 3, 7, 9, 8};
constexpr int kIndexCount = static_cast<int>(std::size(kKindOfIndex));
} // namespace

int DataRightKindFromIndex(int index)
{
    if (index < 0 || index >= kIndexCount)
        return 0;
    return kKindOfIndex[index];
}

int DataRightIndexFromKind(int kind)
{
    // Starts at 1: kind 0 and unlisted kinds both fall through to 0.
    for (int index = 1; index < kIndexCount; ++index) {
        if (kKindOfIndex[index] == kind)
            return index;
    }
    return 0;
}

} // namespace DevicesForm

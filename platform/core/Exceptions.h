#pragma once
// Errors whose texts callers see, spelled as the system spells them.

#include <stdexcept>

// An index at or past the end of a checked list.
[[noreturn]] void ThrowInvalidVectorSubscript();
[[noreturn]] void ThrowInvalidDequeSubscript();

// An operation a class does not provide.
class CNotImplementedException : public std::logic_error {
public:
    CNotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};
[[noreturn]] void ThrowNotImplemented();

// Checked element access for std::vector and similar containers.
template <class Container> auto& CheckedAt(Container& items, size_t index)
{
    if (index >= items.size())
        ThrowInvalidVectorSubscript();
    return items[index];
}

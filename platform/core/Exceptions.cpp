/*
 * Keeps the throws out of line, so CheckedAt's template code needs only a call.
 */
#include "platform/core/Exceptions.h"

void ThrowInvalidVectorSubscript()
{
    throw std::out_of_range("invalid vector<T> subscript");
}

void ThrowInvalidDequeSubscript()
{
    throw std::out_of_range("invalid deque<T> subscript");
}

void ThrowNotImplemented()
{
    throw CNotImplementedException();
}

#pragma once
// The XML declaration that may open a document's bytes, read before any
// decoding: the readers and the code view both take the encoding it names
// from here.

#include <cstddef>
#include <string_view>

namespace loomer::schema {

// Where the encoding name of the declaration that opens `text` (after a
// UTF-8 byte-order mark) stands; false when there is no such name.
bool DeclaredEncodingAt(std::string_view text, size_t& at, size_t& length);

} // namespace loomer::schema

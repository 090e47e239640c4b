#pragma once
// What the code views (the code view and the table-metadata source view)
// show of a stored document, and the encoding of what they save.

#include <string>

// A stored document decoded for the box, as UTF-8, with its declaration
// naming UTF-8: a 16- or 32-bit form found by its first bytes, or the
// encoding its declaration names (GB2312 and GBK read as GB18030, which
// holds them). A text that declares nothing, or UTF-8, and whose bytes are
// not UTF-8 reads as GB18030, as Tabulon reads such a file. The bytes are
// taken as they are: a text whose first bytes are 8-bit reads as UTF-8
// under a declaration naming a 16- or 32-bit form, and a byte that does
// not decode is marked where it stands while the rest still reads. False
// when the text is shown as it is: UTF-8 already (no declaration, or one
// naming UTF-8, or a UTF-8 byte-order mark), or in an encoding the system
// cannot convert. `lossy`, when given, tells whether what is shown (decoded
// or as it is) stands for some byte with U+FFFD: the text cannot be
// written back whole from the box.
bool DecodeStoredDocument(const std::string& stored, std::string& utf8, bool* lossy = nullptr);

// A stored text as UTF-8 where DecodeStoredDocument decodes it (its
// declaration then names UTF-8), else as it is: what an XML reader that
// reads UTF-8 and marked 16-bit forms reads a configuration file through.
std::string StoredTextAsUtf8(const std::string& stored);

// A text the views save is UTF-8: a declaration that names another encoding
// is made to name UTF-8; a text without one stays as it is.
void DeclareUtf8(std::string& xml);

#pragma once
// What the pick-list designers read of a table-metadata document fetched
// from the host: its fields' display and nick names, for the expression
// editor and the field lists.

#include <string>

#include "platform/core/CString.h"

// Appends the display name and nick name of every field whose display name
// is one plain text, in document order. False (nothing appended) for an
// empty or unreadable text or one without a table; else whether both lists
// hold as many entries, more than none.
bool CollectMetadataFields(const std::string& text, CStringArray& displayNames, CStringArray& nickNames);

// Whether the text reads as table metadata whose table holds a tree
// setting; false for anything else.
bool MetadataHasTree(const std::string& text);

#pragma once
// Where the expression editor puts inserted text.

#include "platform/core/CString.h"

// Inserts `text` into `expression` at `position` and returns the position
// right after it. A position outside the text (beyond its end, or negative)
// counts as the end.
int InsertExpressionText(CString& expression, int position, const CString& text);

// Appends `text` and returns the new end of the expression.
int AppendExpressionText(CString& expression, const CString& text);

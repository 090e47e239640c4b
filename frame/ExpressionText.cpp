/*
 * Edits an expression in place and returns the position after the new text: "cd" put into "abe" at
 * 2 gives "abcde" and 4.
 */
#include "frame/ExpressionText.h"

int InsertExpressionText(CString& expression, int position, const CString& text)
{
    if (position < 0 || position > expression.GetLength())
        position = expression.GetLength();
    expression.Insert(position, text.GetString());
    return position + text.GetLength();
}

int AppendExpressionText(CString& expression, const CString& text)
{
    expression += text;
    return expression.GetLength();
}

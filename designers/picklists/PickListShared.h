#pragma once
// What the code-table and easy-search dialogs share: the field lists of the
// chosen metadata, the filter's expression editor and the close question.

#include <functional>

#include "platform/core/CString.h"

class CComboBox;
class CWnd;

// Copies both lists when they are as long and not empty; else empties the
// copies.
void CopyFieldLists(const CStringArray& displayNames, const CStringArray& nickNames, CStringArray& toDisplayNames,
                    CStringArray& toNickNames);

// Fills a field choice: an empty first entry, then every non-empty display
// name with its nick name as the entry's value; selects the entry of
// `current`, else the empty one. Nothing when there are no fields.
void FillFieldChoice(CComboBox& combo, const CStringArray& displayNames, const CStringArray& nickNames,
                     const CString& current);
// The entry of a filled field choice that shows the field `nickName`: its
// own, else the empty one (-1 while the choice is empty).
int FieldChoiceItem(CComboBox& combo, const CString& nickName);

// The expression editor on a filter, with the fields and without its
// context-object page; true with the new filter after OK.
bool EditFilterExpression(CWnd* parent, CStringArray& displayNames, CStringArray& nickNames, int documentKind,
                          CString& filter);

// Closing a pick-list designer: without changes it ends at once; else the
// question "是否保存已修改的内容？" (Yes saves and, when the host took the text,
// ends confirmed). The end code, or 0 to stay open.
int CloseAnswer(CWnd* dialog, bool modified, const std::function<bool()>& save);

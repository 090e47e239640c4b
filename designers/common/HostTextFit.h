#pragma once
// What a host lists (tables and views, their columns' names and captions)
// enters a document only as XML holds it (XmlFitText.h): fitted where the
// designer takes the list, and the user told which names held characters
// XML cannot hold.

#include "frame/res/Resource.h"
#include "platform/core/CString.h"

class COVArrayT;
class CWnd;

// Each record of `records` (a column's name and caption, a table's or view's
// name and the columns it holds) without the characters XML cannot hold; the
// names (as fitted) of those that held some, one a line, empty when none did.
CString FitHostRecordsForXml(COVArrayT& records);

// Fits `records` as above and tells the user, over `owner`, with `message`
// (IDS_HOST_TEXT_FITTED for columns, IDS_HOST_TABLES_FITTED for tables and
// views), which of them held such characters.
void FitHostRecordsAndTell(CWnd* owner, COVArrayT& records, StringId message);

// The names a host listed (a data view's columns) fitted as above, and the
// user told which held such characters.
void FitNamesAndTell(CWnd* owner, CStringArray& names, StringId message);

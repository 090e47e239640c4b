#pragma once
// The task read-only content and task edit-content designers as the entry
// points reach them. Defined beside the designers (designers/workflow); the
// entry point has already filled the document object.

#include "platform/core/CString.h"

// The content designer under `title`, then the code view when it ended
// through "查看源码" (or over a document it could not read). 1 when the
// designer or the code view ended with OK.
int RunWfContentDesigner(const CString& title);

// The edit-content designer under `title`, then the code view as above. 1
// only when the host saved the document (from the designer or the code view).
int RunWfProcessDesigner(const CString& title);

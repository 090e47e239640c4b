#pragma once
// The module designer as the entry point reaches it. Defined beside the
// designer (designers/module), as the other designer runs are.

#include "platform/core/CString.h"

// Runs the module designer on the module document object, which holds the
// host's callbacks and the text, and the process-wide form: the main
// dialog, then the code view when the user asked to see the source. 1 when
// the document was saved during the run.
int RunModuleDesigner(const CString& title);

#pragma once
// The workflow-creator designer as the entry point reaches it, defined
// beside the designer (designers/workflow), as the single-instance
// accessors are.

#include "platform/core/CString.h"

// Runs the designer with `title` on the workflow-creator object the entry
// point filled, and the code view after "查看源码". 1 when the document was
// saved: with OK, in the code view after "查看源码", or in the code view
// shown in place of a document that could not be read.
int RunWfCreatorDesigner(const CString& title);

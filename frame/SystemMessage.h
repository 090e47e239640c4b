#pragma once
// Message boxes captioned with the system title, as nearly every box of the
// library is.

#include <functional>

#include "platform/core/CString.h"

class CWnd;

// Shows `text` in a box owned by `owner` (or none), captioned with the
// current system title; returns the button pressed.
int SystemMessageBox(CWnd* owner, const CString& text, unsigned type);

// The result of a save when the host gave no save callback: refused, with a
// text that says why (shown as the host's own error text would be).
int RefuseSaveWithoutCallback(CString& error);

// Hands a document to the host the way every designer does: `callHost`
// runs the host's save callback with the error text for it to fill; without
// a callback (`hasCallback` false) the save is refused as above. A refusal
// (below 0) shows the host's text over `owner` with the information icon.
// Returns the result: above 0 saved, 0 not saved, below 0 refused.
int SaveThroughHost(CWnd* owner, bool hasCallback, const std::function<int(CString& error)>& callHost);

// How many saves through SaveThroughHost the host has taken (result above
// 0) since the library was loaded: an entry point compares the count before
// and after its run to tell the host whether its copy changed, whichever
// button, question or view the save came from.
unsigned HostSavesConfirmed();

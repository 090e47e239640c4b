#pragma once
// A pick-list document that its designer cannot show (a text that does not
// read, a kind the designer does not edit) opens in the code view, as it
// is, rather than as an empty form that the next save would write over it.

#include <string>

#include "frame/HostCallbacks.h"

// The code view of `mode` titled "修改 name"; 1 when the host saved the text.
int RunPickListCodeView(int mode, const CString& name, const std::string& text, HostContext context,
                        SaveNamedDocumentProc save, HostValue value);

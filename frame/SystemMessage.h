#pragma once
// Message boxes captioned with the system title, as nearly every box of the
// library is.

#include <functional>
#include <string>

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

// Whether a document text reads back with the reader of its kind: true when
// it does, else false with the reader's error in `why` and its line.
using ReadBackCheck = std::function<bool(const std::string& text, std::string& why, int& line)>;

// Hands `text`, a document a designer wrote, to the host as above, once
// `readsBack` has read it: a text our own reader refuses is never handed
// over. A box over `owner` says that the document was not saved, where and
// why it would not read, and where the user's edits are kept: in the
// designer, or only in the code view, whose 取消 drops them; the result is
// then -1 (refused), and the designer or view stays open.
enum class EditsKeptIn { Designer, CodeView };
int SaveThroughHost(CWnd* owner, bool hasCallback, const std::string& text, const ReadBackCheck& readsBack,
                    const std::function<int(CString& error)>& callHost, EditsKeptIn kept = EditsKeptIn::Designer);

// How many saves through SaveThroughHost the host has taken (result above
// 0) since the library was loaded: an entry point compares the count before
// and after its run to tell the host whether its copy changed, whichever
// button, question or view the save came from.
unsigned HostSavesConfirmed();

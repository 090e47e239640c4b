#pragma once
// The save flow the workflow designers share: the written text goes to the
// host's save callback (workflow form) kept in the document object.

#include <string>

class CWnd;
namespace DevicesForm {
class CXsdObject;
}

// Hands `text` to the host with the document `kind` (a WorkflowSaveKind)
// and `dialog` as the calling window. An empty text (writing failed) shows
// "将设置的属性值写入XML对象失败！" and reaches no host; a refused save
// shows the host's text. Returns the host's result: above 0 saved, 0 not
// saved, below 0 refused (also for an empty text or a missing callback).
int SaveWorkflowText(CWnd* dialog, const DevicesForm::CXsdObject& document, const std::string& text, int kind);

// After a save that kept the designer open: the trailing "*" leaves the
// caption and Apply (5000) is disabled.
void ClearModifiedMark(CWnd* dialog);

#pragma once
// The control classes that dialog templates and CWnd::CreateControl can
// build, by class name. The platform registers Static, Button, Edit,
// ComboBox and ListBox (Controls.cpp); a new kind of control registers
// itself the same way from its own .cpp:
//
//   const ControlClassRegistration kListView(ControlClass::ListView, {
//       [](const ControlTemplate& t, QWidget* parent) -> QWidget* { ... make the widget ... },
//       [] { return std::make_unique<CListCtrl>(); },
//   });
//
// The widget factory applies the template's text and class styles, and
// connects the widget's signals to NotifyParent (WndInternal.h) so that the
// dialog's message map sees the control's notifications. The wrapper
// factory makes the object that GetDlgItem returns for such a control, so
// that `static_cast<CListCtrl*>(GetDlgItem(id))` works as designers expect.
// Position, size, id, visibility, enabled state and tab order are set by
// the caller. Only platform code registers classes (the factory sees Qt).

#include <functional>
#include <memory>

#include "platform/ui/DialogTemplate.h"

class QWidget;
class CWnd;

struct ControlClassInfo {
    std::function<QWidget*(const ControlTemplate& control, QWidget* parent)> createWidget;
    std::function<std::unique_ptr<CWnd>()> createWrapper;
};

// Registers (or replaces) a class; names compare without case.
void RegisterControlClass(const char* name, ControlClassInfo info);
// The registered class, or null.
const ControlClassInfo* FindControlClass(const char* name);

struct ControlClassRegistration {
    ControlClassRegistration(const char* name, ControlClassInfo info) { RegisterControlClass(name, std::move(info)); }
};

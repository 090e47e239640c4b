#pragma once
// Dialog templates: what a dialog resource holds. A template lives next to
// its dialog class and is registered once, at load, by id:
//
//   namespace {
//   const DialogTemplate kTemplate{
//       DialogId(2081), L"", 629, 415, DialogKind::Popup,
//       {
//           {ControlClass::Edit, 2276, L"", {7, 7, 615, 381}, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL},
//           {ControlClass::Button, IDOK, L"确定", {518, 394, 50, 14}, BS_DEFPUSHBUTTON},
//           {ControlClass::Button, IDCANCEL, L"取消", {572, 394, 50, 14}},
//       }};
//   const DialogTemplateRegistration kRegistration(kTemplate);
//   }  // namespace
//
// Rectangles are (x, y, width, height) in dialog units of the dialog font
// ("MS Shell Dlg" 8: a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its height). Controls are
// visible and enabled unless their style says WS_HIDDEN or WS_DISABLED;
// tab order is table order. Radio buttons from one carrying WS_GROUP up to
// the next control carrying WS_GROUP form one group.
//
// A control's class is a name looked up in the control registry
// (ControlRegistry.h), so a class the platform adds later needs no change
// here.

#include <initializer_list>
#include <vector>

#include "platform/core/ResourceIds.h"
#include "platform/ui/WinTypes.h"

// The class names of the registered controls.
namespace ControlClass {
constexpr const char* Static = "Static";
constexpr const char* Button = "Button";
constexpr const char* Edit = "Edit";
constexpr const char* ComboBox = "ComboBox";
constexpr const char* ListBox = "ListBox";
// Controls registered by platform/controls (their files name them).
constexpr const char* ListView = "SysListView32";
constexpr const char* TreeView = "SysTreeView32";
constexpr const char* Tab = "SysTabControl32";
constexpr const char* UpDown = "msctls_updown32";
constexpr const char* DateTime = "SysDateTimePick32";
constexpr const char* RichEdit = "RichEdit20W";
constexpr const char* ColorButton = "MfcColorButton";
} // namespace ControlClass

struct DialogUnitRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

// When a control is made. A control a resource keeps but never shows
// (WS_HIDDEN, nothing shows or reads it) may wait until the program first
// asks for it by id (GetDlgItem, DDX_Control), so that opening the dialog
// does not pay for it. It is then made as the dialog would have made it,
// in its place in the tab order and stacking; it joins no radio group. A
// control without WS_HIDDEN is always made with its dialog.
enum class ControlMaking { WithDialog, WhenAskedFor };

struct ControlTemplate {
    const char* className = ControlClass::Static;
    int id = IDC_STATIC;
    const wchar_t* text = L"";
    DialogUnitRect rect;
    DWORD style = 0;
    ControlMaking making = ControlMaking::WithDialog;
};

enum class DialogKind {
    Popup, // a top window (modal dialogs)
    Child, // a page inside another window
};

struct DialogTemplate {
    DialogId id;
    const wchar_t* caption = L"";
    int cx = 0; // client size in dialog units
    int cy = 0;
    DialogKind kind = DialogKind::Popup;
    std::vector<ControlTemplate> controls;
};

// Registers a template under its id; a later registration of the same id
// replaces the earlier one.
void RegisterDialogTemplate(const DialogTemplate& dialog);
// The registered template, or null.
const DialogTemplate* FindDialogTemplate(DialogId id);
// The ids of every registered template, in ascending order.
std::vector<DialogId> RegisteredDialogTemplates();

struct DialogTemplateRegistration {
    explicit DialogTemplateRegistration(const DialogTemplate& dialog) { RegisterDialogTemplate(dialog); }
};

// The base units of the dialog font, in pixels: a dialog unit is base.x / 4
// by base.y / 8 pixels.
CSize GetDialogBaseUnits();

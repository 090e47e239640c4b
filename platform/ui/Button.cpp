/*
 * Puts the button calls on top of Qt's button widgets, and the dialog helpers that work by control
 * id on top of those calls. A call first casts the window's widget to the kind it needs and, when
 * there is none or it is of another kind, does nothing or returns a neutral value. Icons are
 * loaded when they are set and kept as properties on the button, where a shared event filter finds
 * them when the pointer enters or leaves.
 */
#include "platform/ui/Button.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <map>

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/ImageSupport.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {

// Built on first use, so an icon may be registered while other files' static objects are still
// being set up.
std::map<unsigned, CString>& IconFiles()
{
    static std::map<unsigned, CString> files;
    return files;
}

// Compiled-in icons first, then registered files (Resources.h).
QIcon LoadIcon(IconId icon)
{
    QPixmap image = platform::ui::ResourceImage(ResourceKind::Icon, icon.value);
    return image.isNull() ? QIcon() : QIcon(image);
}

// Swaps a button's icon for its hot icon while the pointer is over it.
class HotIconFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        if (event->type() == QEvent::Enter)
            button->setIcon(button->property("loomer.hotIcon").value<QIcon>());
        else if (event->type() == QEvent::Leave)
            button->setIcon(button->property("loomer.icon").value<QIcon>());
        // False passes the event on, so the button still does its own hover handling.
        return false;
    }
};

} // namespace
void RegisterIconFile(IconId icon, const wchar_t* path)
{
    IconFiles()[icon.value] = path;
}

CString FindIconFile(IconId icon)
{
    // find rather than [], which would add an empty entry for an unknown id.
    auto found = IconFiles().find(icon.value);
    return found == IconFiles().end() ? CString() : found->second;
}

int CButton::GetCheck() const
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button || !button->isCheckable())
        return BST_UNCHECKED;
    // Only a check box can be in the third state; other checkable buttons are just on or off.
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        Qt::CheckState state = box->checkState();
        return state == Qt::Checked ? BST_CHECKED : state == Qt::PartiallyChecked ? BST_INDETERMINATE : BST_UNCHECKED;
    }
    return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button || !button->isCheckable())
        return;
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        box->setTristate(check == BST_INDETERMINATE);
        box->setCheckState(check == BST_CHECKED         ? Qt::Checked
                           : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
        platform::ui::RefreshControlColor(this);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup* group = button->group();
    bool exclusive = group && group->exclusive();
    if (exclusive && check == BST_UNCHECKED)
        group->setExclusive(false);
    button->setChecked(check == BST_CHECKED);
    // The group may now have no checked button, and stays that way until one is checked.
    if (exclusive)
        group->setExclusive(true);
}

UINT CButton::GetButtonStyle() const
{
    return platform::ui::ControlStyle(GetWidget()) & 0xFFFF;
}

void CButton::SetButtonStyle(UINT style, BOOL)
{
    auto* push = qobject_cast<QPushButton*>(GetWidget());
    if (!push)
        return;
    // Only the type bits are compared, so other flags in the style don't matter.
    push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

void CButton::SetIcon(IconId icon)
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button)
        return;
    QIcon image = LoadIcon(icon);
    // Kept for the filter, which puts it back when the pointer leaves.
    button->setProperty("loomer.icon", QVariant::fromValue(image));
    button->setIcon(image);
    button->setIconSize(QSize(16, 16));
}

void CButton::SetHotIcon(IconId icon)
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button)
        return;
    // One filter serves every button because it keeps no state of its own.
    static HotIconFilter filter;
    button->setProperty("loomer.hotIcon", QVariant::fromValue(LoadIcon(icon)));
    button->removeEventFilter(&filter);
    button->installEventFilter(&filter);
}

void CButton::SetTooltip(const wchar_t* text)
{
    if (QWidget* widget = GetWidget())
        widget->setToolTip(ToQString(text));
}

CString CButton::GetTooltip() const
{
    QWidget* widget = GetWidget();
    return widget ? FromQString(widget->toolTip()) : CString();
}

void CButton::SetFlatStyle(BOOL flat)
{
    if (auto* push = qobject_cast<QPushButton*>(GetWidget()))
        push->setFlat(flat != FALSE);
}

// The button helpers of every window.
void CWnd::CheckDlgButton(int id, UINT check)
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    if (button)
        button->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    return button ? static_cast<UINT>(button->GetCheck()) : 0;
}

// Ids run from firstId to lastId inclusive: with 10, 12 and 11, button 10 is unchecked, 11 checked
// and 12 unchecked. Ids without a CButton are skipped, and a checkId outside the range leaves the
// whole range unchecked.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

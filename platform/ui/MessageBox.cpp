/*
 * Answers a message box either from the test hook or with a modal QMessageBox. MessageBox fills in
 * the caption and offers the box to the hook first; ShowBox runs when the hook declines. ShowBox
 * turns the type bits into an icon, a row of buttons and a default, then maps the clicked button
 * back to its ID result. The default caption is one string shared by the program.
 */
#include "platform/ui/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/testing/MessageBoxHook.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonSpec {
    const wchar_t* text;
    int result;
    QMessageBox::ButtonRole role;
};

// Order counts: the default button is picked by index, and ShowBox looks at the last entry for
// Cancel. A type not listed gets the OK button alone.
std::vector<ButtonSpec> ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{L"确定", IDOK, QMessageBox::AcceptRole}, {L"取消", IDCANCEL, QMessageBox::RejectRole}};
    case MB_YESNO:
        return {{L"是(&Y)", IDYES, QMessageBox::YesRole}, {L"否(&N)", IDNO, QMessageBox::NoRole}};
    case MB_YESNOCANCEL:
        return {{L"是(&Y)", IDYES, QMessageBox::YesRole},
                {L"否(&N)", IDNO, QMessageBox::NoRole},
                {L"取消", IDCANCEL, QMessageBox::RejectRole}};
    default:
        return {{L"确定", IDOK, QMessageBox::AcceptRole}};
    }
}

int ShowBox(CWnd* owner, const wchar_t* text, const wchar_t* caption, unsigned type)
{
    platform::ui::EnsureApplication();
    QWidget* parent = owner && owner->GetWidget() ? owner->GetWidget()->window() : nullptr;
    QMessageBox box(IconOf(type), platform::ui::ToQString(caption), platform::ui::ToQString(text),
                    QMessageBox::NoButton, parent);
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    std::vector<ButtonSpec> specs = ButtonsOf(type);
    std::vector<QPushButton*> buttons;
    for (const ButtonSpec& spec : specs)
        buttons.push_back(box.addButton(platform::ui::ToQString(spec.text), spec.role));
    // MB_DEFBUTTON2 is 0x0100, and 0x0100 >> 8 = 1 picks the second button. An index past the row,
    // such as MB_DEFBUTTON3 on a Yes/No box, sets no default here.
    size_t defaultIndex = ((type & MB_DEFMASK) >> 8);
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex]);
    // Escape and the close box answer Cancel, or the only button.
    if (specs.back().result == IDCANCEL || specs.size() == 1)
        box.setEscapeButton(buttons.back());
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i])
            return specs[i].result;
    }
    // Reached when none of the listed buttons was the clicked one. Cancel or a single button gives
    // its own result; a Yes/No box answers No.
    return specs.back().result == IDCANCEL || specs.size() == 1 ? specs.back().result : IDNO;
}

} // namespace

namespace {
std::wstring& DefaultCaption()
{
    static std::wstring caption;
    return caption;
}
} // namespace

void SetDefaultMessageBoxCaption(const wchar_t* caption)
{
    DefaultCaption() = caption ? caption : L"";
}

const wchar_t* GetDefaultMessageBoxCaption()
{
    // The pointer holds until the caption is next set.
    return DefaultCaption().c_str();
}

int AfxMessageBox(const wchar_t* text, unsigned type)
{
    return MessageBox(AfxGetMainWnd(), text, nullptr, type);
}

int MessageBox(CWnd* owner, const wchar_t* text, const wchar_t* caption, unsigned type)
{
    if (!caption)
        caption = GetDefaultMessageBoxCaption();
    platform::testing::MessageBoxRecord record;
    record.owner = owner;
    record.text = text ? text : L"";
    record.caption = caption;
    record.type = type;
    int result = 0;
    if (platform::testing::detail::AnswerMessageBox(record, result))
        return result;
    return ShowBox(owner, text, caption, type);
}

// The rich-edit box over a QTextEdit; its text property speaks CR LF.

#include "platform/ui/RichEditCtrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/core/RtfReader.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace platform::ui {

class RichEditWidget : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString loomerText READ WindowText WRITE SetWindowText)
public:
    explicit RichEditWidget(QWidget* parent) : QTextEdit(parent)
    {
        setAcceptRichText(false);
        connect(this, &QTextEdit::textChanged, this, [this] {
            if (programmatic)
                return;
            // Typing beyond the limit takes nothing.
            qsizetype excess = limit > 0 ? WindowText().size() - limit : 0;
            if (excess > 0) {
                QSignalBlocker quiet(this);
                QTextCursor cursor = textCursor();
                for (qsizetype i = 0; i < excess; ++i)
                    cursor.deletePreviousChar();
                return;
            }
            if (eventMask & ENM_CHANGE)
                NotifyParent(this, EN_CHANGE);
        });
        connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
            if (programmatic || !(eventMask & ENM_SELCHANGE))
                return;
            SELCHANGE info;
            Selection(info.chrg.cpMin, info.chrg.cpMax);
            NotifyParent(this, EN_SELCHANGE, info.nmhdr);
        });
    }

    QString WindowText() const { return FromWidgetText(toPlainText()); }
    void SetWindowText(const QString& text)
    {
        programmatic = true;
        setPlainText(ToWidgetText(text));
        programmatic = false;
    }

    void Selection(long& start, long& end) const
    {
        QString text = toPlainText();
        QTextCursor cursor = textCursor();
        start = FromWidgetPosition(text, cursor.selectionStart());
        end = FromWidgetPosition(text, cursor.selectionEnd());
    }

    DWORD eventMask = ENM_NONE;
    bool programmatic = false;
    int limit = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (Filtered(WM_KEYDOWN, VirtualKeyOf(event->key())))
            return;
        QTextEdit::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        UINT message = event->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        if (Filtered(message, 0))
            return;
        QTextEdit::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        UINT message = event->button() == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP;
        if (Filtered(message, 0))
            return;
        QTextEdit::mouseReleaseEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (Filtered(WM_LBUTTONDBLCLK, 0))
            return;
        QTextEdit::mouseDoubleClickEvent(event);
    }

private:
    bool Filtered(UINT message, WPARAM wParam)
    {
        bool key = message == WM_KEYDOWN;
        if (!(eventMask & (key ? ENM_KEYEVENTS : ENM_MOUSEEVENTS)))
            return false;
        MSGFILTER info;
        info.msg = message;
        info.wParam = wParam;
        return NotifyParent(this, EN_MSGFILTER, info.nmhdr) != 0;
    }
};

} // namespace platform::ui

using platform::ui::RichEditWidget;

namespace {

RichEditWidget* Rich(const CWnd* wnd)
{
    return dynamic_cast<RichEditWidget*>(wnd->GetWidget());
}

QWidget* CreateRichEdit(const ControlTemplate& control, QWidget* parent)
{
    auto* edit = new RichEditWidget(parent);
    edit->setReadOnly(control.style & ES_READONLY);
    edit->setLineWrapMode((control.style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy((control.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->SetWindowText(ToQString(control.text));
    return edit;
}

const ControlClassRegistration kRichEdit(ControlClass::RichEdit,
                                         {CreateRichEdit, [] { return std::make_unique<CRichEditCtrl>(); }});

} // namespace

CString RtfToPlainText(const CString& rtf)
{
    return CString(RtfPlainText(ReadRtf(rtf.ToUtf8())));
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(L"RichEdit20W", L"", style, rect, parent, id);
}

DWORD CRichEditCtrl::SetEventMask(DWORD mask)
{
    auto* edit = Rich(this);
    if (!edit)
        return 0;
    DWORD previous = edit->eventMask;
    edit->eventMask = mask;
    return previous;
}

DWORD CRichEditCtrl::GetEventMask() const
{
    auto* edit = Rich(this);
    return edit ? edit->eventMask : 0;
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly)
{
    auto* edit = Rich(this);
    if (!edit)
        return FALSE;
    edit->setReadOnly(readOnly != FALSE);
    return TRUE;
}

void CRichEditCtrl::LimitText(long limit)
{
    if (auto* edit = Rich(this))
        edit->limit = static_cast<int>(limit);
}

void CRichEditCtrl::SetSel(long start, long end)
{
    auto* edit = Rich(this);
    if (!edit)
        return;
    QString text = edit->toPlainText();
    int length = static_cast<int>(text.size());
    int from = start < 0 ? length : platform::ui::ToWidgetPosition(text, static_cast<int>(start));
    int to = (end < 0 || start < 0) ? length : platform::ui::ToWidgetPosition(text, static_cast<int>(end));
    if (start == 0 && end == -1)
        from = 0;
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(std::clamp(from, 0, length));
    cursor.setPosition(std::clamp(to, 0, length), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

void CRichEditCtrl::GetSel(long& start, long& end) const
{
    start = end = 0;
    if (auto* edit = Rich(this))
        edit->Selection(start, end);
}

CString CRichEditCtrl::GetSelText() const
{
    auto* edit = Rich(this);
    if (!edit)
        return CString();
    QString text = edit->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return FromQString(text);
}

void CRichEditCtrl::ReplaceSel(const wchar_t* text, BOOL)
{
    auto* edit = Rich(this);
    if (!edit)
        return;
    edit->textCursor().insertText(platform::ui::ToWidgetText(ToQString(text)));
}

long CRichEditCtrl::GetTextLength() const
{
    return static_cast<long>(GetWindowText().GetLength());
}

int CRichEditCtrl::GetLineCount() const
{
    auto* edit = Rich(this);
    return edit ? edit->document()->blockCount() : 0;
}

void CRichEditCtrl::SetBackgroundColor(BOOL useSystem, COLORREF color)
{
    auto* edit = Rich(this);
    if (!edit)
        return;
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base,
                     useSystem ? QApplication::palette().color(QPalette::Base) : platform::ui::ToQColor(color));
    edit->setPalette(palette);
}

void CRichEditCtrl::SetFormattedText(const CString& document)
{
    auto* edit = Rich(this);
    if (!edit)
        return;
    QString text = ToQString(document);
    edit->programmatic = true;
    if (text.trimmed().startsWith(QStringLiteral("{\\rtf")))
        edit->setPlainText(ToQString(RtfToPlainText(document)));
    else if (Qt::mightBeRichText(text))
        edit->setHtml(text);
    else
        edit->setPlainText(platform::ui::ToWidgetText(text));
    edit->programmatic = false;
    edit->setReadOnly(true);
}

#include "RichEditCtrl.moc"

// The rich-edit box over a QTextEdit; its text property gives the text back
// with its line breaks and characters as they were given (KeptLineBreaks),
// a no-break space included.

#include "platform/ui/RichEditCtrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "platform/core/RtfReader.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/KeptLineBreaks.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace platform::ui {

// Keeps two forms of one text: the box form, where a break is a single LF, and the window text,
// with the breaks as the program gave them. `breaks` holds what is needed to get from one to the
// other, so each change of the box's text has to be reported to it.
class RichEditWidget : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString loomerText READ WindowText WRITE SetWindowText)
public:
    explicit RichEditWidget(QWidget* parent)
        : QTextEdit(parent), breaks(KeptLineBreaks::Kind::CrLf, true, [this] { return LineText(); })
    {
        // Pasted or dropped text arrives without formatting; setHtml still works for the program.
        setAcceptRichText(false);
        connect(this, &QTextEdit::textChanged, this, [this] {
            if (programmatic)
                return;
            // Must come before WindowText is read, which needs `breaks` to match the text now in
            // the box.
            FollowEdit();
            // Typing beyond the limit takes nothing.
            qsizetype excess = limit > 0 ? WindowText().size() - limit : 0;
            if (excess > 0) {
                // The deletions would emit textChanged and enter this handler again. With the
                // signals blocked, the edit is followed once by hand afterwards, and the parent
                // gets no EN_CHANGE.
                QSignalBlocker quiet(this);
                QTextCursor cursor = textCursor();
                for (qsizetype i = 0; i < excess; ++i)
                    cursor.deletePreviousChar();
                FollowEdit();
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

    // The text as the box holds it: a break LF, every character as it is
    // (the box's plain text would make a no-break space a blank).
    QString LineText() const
    {
        // Raw text marks the end of a block with U+2029. Swapping it one for one keeps the indexes
        // equal to QTextCursor positions, which SetSel and the position walks rely on.
        QString text = document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
        return text;
    }

    QString WindowText() const { return breaks.Give(LineText()); }
    void SetWindowText(const QString& text)
    {
        // The order matters: Begin starts a new record, Convert adds the breaks of this text to
        // it, and ShowText calls Shown once the box holds the result.
        breaks.Begin();
        ShowText(breaks.Convert(text));
    }
    // Shows text in the box's form, its breaks already added to `breaks`.
    void ShowText(const QString& shown)
    {
        programmatic = true;
        setPlainText(shown);
        programmatic = false;
        breaks.Shown();
    }

    // Puts the program's text in place of the selection, its line breaks
    // kept as they are.
    void ReplaceSelection(const QString& text)
    {
        // insertText replaces whatever the cursor has selected, or just inserts when nothing is.
        breaks.Insert(text, [this](const QString& shown) { textCursor().insertText(shown); });
    }

    // Positions in the window text and in the box.
    int WindowPosition(int boxPosition) const
    {
        // Walks both forms in step up to the first place at or past the wanted position. For the
        // window text "ab\r\ncd" the box holds "ab\ncd", so box position 3, before the c, is
        // window position 4.
        TextPlace place;
        WalkPlaces(breaks, LineText(), place, [&](const TextPlace& at) { return at.box >= boxPosition; });
        return place.window;
    }
    int BoxPosition(int windowPosition) const
    {
        TextPlace place;
        WalkPlaces(breaks, LineText(), place, [&](const TextPlace& at) { return at.window >= windowPosition; });
        return place.box;
    }

    // Gives window positions with start never after end, whichever way the selection was dragged.
    void Selection(long& start, long& end) const
    {
        QTextCursor cursor = textCursor();
        start = WindowPosition(cursor.selectionStart());
        end = WindowPosition(cursor.selectionEnd());
    }

    EditedLineBreaks breaks;
    DWORD eventMask = ENM_NONE;
    // Raised while the whole text is being set, so that the signal handlers neither treat it as a
    // typed edit nor notify the parent.
    bool programmatic = false;
    // Counted in characters of the window text; 0 or less means no limit.
    int limit = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The parent is asked before QTextEdit sees the key. A swallowed key never reaches the
        // base class, so it changes no text and causes no EN_CHANGE.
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
    void FollowEdit()
    {
        breaks.Follow([this] { return textCursor().position(); });
    }

    // True means the caller must drop the event. Without the matching mask bit the parent is not
    // asked and the box acts as usual.
    bool Filtered(UINT message, WPARAM wParam)
    {
        bool key = message == WM_KEYDOWN;
        if (!(eventMask & (key ? ENM_KEYEVENTS : ENM_MOUSEEVENTS)))
            return false;
        MSGFILTER info;
        info.msg = message;
        info.wParam = wParam;
        // `nmhdr` is the first member of MSGFILTER, so a receiver of the header can get from it to
        // the message and key. The struct lives only for this call.
        return NotifyParent(this, EN_MSGFILTER, info.nmhdr) != 0;
    }
};

} // namespace platform::ui

using platform::ui::RichEditWidget;

namespace {

// Null when the window has no widget or one of another kind; the methods below then do nothing or
// return an empty value.
RichEditWidget* Rich(const CWnd* wnd)
{
    return dynamic_cast<RichEditWidget*>(wnd->GetWidget());
}

QWidget* CreateRichEdit(const ControlTemplate& control, QWidget* parent)
{
    auto* edit = new RichEditWidget(parent);
    edit->setReadOnly(control.style & ES_READONLY);
    // Either horizontal scroll style turns wrapping off; otherwise lines wrap at the width of the
    // box.
    edit->setLineWrapMode((control.style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy((control.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->SetWindowText(ToQString(control.text));
    return edit;
}

// Constructed at load, this hands over two factories for the class: one for the Qt widget, one for
// the CWnd object that wraps it.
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

// Returns the earlier mask, so that a caller can put it back; 0 also stands for a missing widget.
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

// The limit is checked only in the textChanged handler, so text put in through SetWindowText may
// be longer.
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
    const int length = static_cast<int>(edit->LineText().size());
    // A negative start puts both ends after the last character, and a negative end alone reaches
    // to the end of the text. With "ab\r\ncd", (4, 6) becomes box positions 3 to 5, (0, -1)
    // selects everything and (-1, -1) only moves the caret to the end.
    int from = start < 0 ? length : edit->BoxPosition(static_cast<int>(start));
    int to = (end < 0 || start < 0) ? length : edit->BoxPosition(static_cast<int>(end));
    if (start == 0 && end == -1)
        from = 0;
    QTextCursor cursor = edit->textCursor();
    // The first setPosition drops the old selection and sets the anchor, the second stretches from
    // there. QTextCursor refuses a position outside the document, hence the clamping.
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
    long start = 0;
    long end = 0;
    edit->Selection(start, end);
    // The offsets count window text, so the piece is cut from that and not from the cursor's own
    // selected text, which has single-character breaks. In "ab\r\ncd", selecting the break and the
    // c gives 2 to 5, and Mid(2, 3) returns "\r\nc".
    return GetWindowText().Mid(static_cast<int>(start), static_cast<int>(end - start));
}

void CRichEditCtrl::ReplaceSel(const wchar_t* text, BOOL)
{
    if (auto* edit = Rich(this))
        edit->ReplaceSelection(ToQString(text));
}

long CRichEditCtrl::GetTextLength() const
{
    return static_cast<long>(GetWindowText().GetLength());
}

// Counts paragraphs, not wrapped rows; an empty box has one.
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
    // Base is the palette role behind the text. The system colour is copied at this moment and
    // `color` is then ignored.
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
    // RTF is tested first, with leading blanks allowed. What is neither RTF nor taken for HTML by
    // Qt's guess is shown literally.
    if (text.trimmed().startsWith(QStringLiteral("{\\rtf"))) {
        edit->SetWindowText(ToQString(RtfToPlainText(document)));
    } else if (Qt::mightBeRichText(text)) {
        edit->breaks.Begin();
        // setHtml does not pass through ShowText, so the flag has to be raised here to keep the
        // handlers quiet.
        edit->programmatic = true;
        edit->setHtml(text);
        edit->programmatic = false;
    } else {
        edit->SetWindowText(text);
    }
    // Applies to all three forms and lasts until SetReadOnly(FALSE) is called.
    edit->setReadOnly(true);
}

#include "RichEditCtrl.moc"

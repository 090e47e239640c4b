#include "platform/ui/Edit.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DC.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {
QLineEdit* LineEdit(const CWnd* wnd)
{
    return qobject_cast<QLineEdit*>(wnd->GetWidget());
}
platform::ui::TextEditWidget* TextEdit(const CWnd* wnd)
{
    return qobject_cast<platform::ui::TextEditWidget*>(wnd->GetWidget());
}
} // namespace

void CEdit::SetLimitText(UINT maxChars)
{
    int limit = maxChars == 0 ? 0 : static_cast<int>(maxChars);
    if (auto* line = LineEdit(this))
        line->setMaxLength(limit == 0 ? 32767 : limit);
    else if (auto* text = TextEdit(this))
        text->limit = limit;
}

UINT CEdit::GetLimitText() const
{
    if (auto* line = LineEdit(this))
        return static_cast<UINT>(line->maxLength());
    if (auto* text = TextEdit(this))
        return static_cast<UINT>(text->limit);
    return 0;
}

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    if (auto* line = LineEdit(this)) {
        int length = static_cast<int>(line->text().size());
        if (start < 0) {
            line->deselect();
            return;
        }
        if (end < 0 || end > length)
            end = length;
        start = std::min(start, length);
        line->setSelection(start, end - start);
        return;
    }
    auto* text = TextEdit(this);
    if (!text)
        return;
    QString plain = text->toPlainText();
    QTextCursor cursor = text->textCursor();
    if (start < 0) {
        cursor.clearSelection();
        text->setTextCursor(cursor);
        return;
    }
    int from = platform::ui::ToWidgetPosition(plain, start);
    int to = end < 0 ? static_cast<int>(plain.size()) : platform::ui::ToWidgetPosition(plain, end);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    if (!noScroll)
        text->ensureCursorVisible();
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    if (auto* line = LineEdit(this)) {
        if (line->hasSelectedText()) {
            start = line->selectionStart();
            end = start + static_cast<int>(line->selectedText().size());
        } else {
            start = end = line->cursorPosition();
        }
        return;
    }
    if (auto* text = TextEdit(this)) {
        QString plain = text->toPlainText();
        QTextCursor cursor = text->textCursor();
        start = platform::ui::FromWidgetPosition(plain, cursor.selectionStart());
        end = platform::ui::FromWidgetPosition(plain, cursor.selectionEnd());
    }
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return static_cast<DWORD>((start & 0xFFFF) | ((end & 0xFFFF) << 16));
}

void CEdit::ReplaceSel(const wchar_t* value, BOOL)
{
    if (auto* line = LineEdit(this)) {
        line->insert(ToQString(value));
        return;
    }
    if (auto* text = TextEdit(this))
        text->insertPlainText(platform::ui::ToWidgetText(ToQString(value)));
}

void CEdit::Clear()
{
    ReplaceSel(L"");
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (auto* line = LineEdit(this))
        line->setReadOnly(readOnly != FALSE);
    else if (auto* text = TextEdit(this))
        text->setReadOnly(readOnly != FALSE);
    else
        return FALSE;
    platform::ui::RefreshControlColor(this);
    return TRUE;
}

BOOL CEdit::IsReadOnly() const
{
    if (auto* line = LineEdit(this))
        return line->isReadOnly();
    if (auto* text = TextEdit(this))
        return text->isReadOnly();
    return FALSE;
}

BOOL CEdit::SetTabStops(int cxEachStop)
{
    auto* text = TextEdit(this);
    if (!text || cxEachStop <= 0)
        return FALSE;
    const qreal character = QFontMetricsF(text->font()).averageCharWidth();
    text->setTabStopDistance(character * cxEachStop / 4.0);
    return TRUE;
}

int CEdit::GetLineCount() const
{
    if (auto* text = TextEdit(this))
        return text->document()->blockCount();
    return LineEdit(this) ? 1 : 0;
}

void CEdit::LineScroll(int lines, int chars)
{
    auto* text = TextEdit(this);
    if (!text)
        return;
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->value() + lines);
    text->horizontalScrollBar()->setValue(text->horizontalScrollBar()->value() + chars);
}

void CEdit::ScrollCaret()
{
    if (auto* text = TextEdit(this))
        text->ensureCursorVisible();
}

BOOL CEdit::HasFocus() const
{
    QWidget* widget = GetWidget();
    return widget && widget->hasFocus();
}

void CEdit::OnDrawOverlay(CDC*, const CRect&) {}

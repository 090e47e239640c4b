#include "platform/ui/Edit.h"
#include "platform/ui/EditText.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/core/Utf.h"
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
    // A long text keeps several lines in a block.
    if (auto* text = TextEdit(this))
        return static_cast<int>(text->toPlainText().count(QChar('\n'))) + 1;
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

namespace {

// The UTF-8 text with its line breaks as LF alone, decoded a slice at a
// time so that no wide copy of the whole text is made. A slice ends before
// a byte that starts a sequence (or is ASCII): every sequence, well-formed
// or not, then decodes as it does in the whole text.
QString WidgetTextOfUtf8(const std::string& utf8)
{
    constexpr size_t kSlice = 1 << 16;
    // No more UTF-16 units than bytes: a surrogate pair stands for four.
    QString text(static_cast<qsizetype>(utf8.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const begin = out;
    bool afterCr = false;
    size_t start = 0;
    while (start < utf8.size()) {
        size_t end = std::min(start + kSlice, utf8.size());
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        for (const wchar_t c : Utf8ToWideText(utf8.data() + start, end - start)) {
            if (c == L'\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == L'\r';
            const auto cp = static_cast<char32_t>(c);
            if (afterCr || c == L'\n') {
                *out++ = u'\n';
            } else if (QChar::requiresSurrogates(cp)) {
                *out++ = QChar::highSurrogate(cp);
                *out++ = QChar::lowSurrogate(cp);
            } else {
                *out++ = static_cast<char16_t>(cp);
            }
        }
        start = end;
    }
    text.truncate(out - begin);
    return text;
}

} // namespace

void SetEditTextUtf8(CEdit& edit, const std::string& utf8)
{
    auto* text = TextEdit(&edit);
    if (!text) {
        edit.SetWindowText(CString(Utf8ToWideText(utf8)));
        return;
    }
    text->SetWidgetText(WidgetTextOfUtf8(utf8));
    platform::ui::RefreshControlColor(&edit);
}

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

using platform::ui::TextPlace;

// The first place at which `reached` holds, walked piece by piece, so that a
// large text is not copied whole to select it.
template <class Reached> TextPlace FindPlace(const platform::ui::TextEditWidget& text, Reached reached)
{
    TextPlace place;
    bool found = false;
    text.ForEachPiece([&](QStringView piece) {
        if (!found)
            found = platform::ui::WalkPlaces(text.breaks, piece, place, reached);
    });
    return place;
}

// A position in the window text as a place in the box's text.
int LinePositionOf(const platform::ui::TextEditWidget& text, int position)
{
    return FindPlace(text, [position](const TextPlace& at) { return at.window >= position; }).box;
}

// And back: a place in the box's text as a position in the window text.
int WindowPositionOf(const platform::ui::TextEditWidget& text, int linePosition)
{
    return FindPlace(text, [linePosition](const TextPlace& at) { return at.box >= linePosition; }).window;
}

// A single-line box counts UTF-16 units, its window text characters.
int LineEditPosition(const QString& text, int position)
{
    int box = 0;
    for (int window = 0; window < position && box < text.size(); ++window)
        box += text[box].isHighSurrogate() && box + 1 < text.size() && text[box + 1].isLowSurrogate() ? 2 : 1;
    return box;
}

int LineEditWindowPosition(const QString& text, int position)
{
    int window = 0;
    for (int box = 0; box < position && box < text.size(); ++window)
        box += text[box].isHighSurrogate() && box + 1 < text.size() && text[box + 1].isLowSurrogate() ? 2 : 1;
    return window;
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
        const QString shown = line->text();
        const int length = static_cast<int>(shown.size());
        if (start < 0) {
            line->deselect();
            return;
        }
        end = end < 0 ? length : LineEditPosition(shown, end);
        start = std::min(LineEditPosition(shown, start), end);
        line->setSelection(start, end - start);
        return;
    }
    auto* text = TextEdit(this);
    if (!text)
        return;
    QTextCursor cursor = text->textCursor();
    if (start < 0) {
        cursor.clearSelection();
        text->setTextCursor(cursor);
        return;
    }
    const auto place = [&](int position) { return text->DocumentPosition(LinePositionOf(*text, position)); };
    int from = start == 0 ? 0 : place(start);
    int to = end < 0 ? text->document()->characterCount() - 1 : place(end);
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
        const QString shown = line->text();
        const int from = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const int to = line->hasSelectedText() ? from + static_cast<int>(line->selectedText().size()) : from;
        start = LineEditWindowPosition(shown, from);
        end = LineEditWindowPosition(shown, to);
        return;
    }
    if (auto* text = TextEdit(this)) {
        const QTextCursor cursor = text->textCursor();
        start = WindowPositionOf(*text, text->LinePosition(cursor.selectionStart()));
        end = WindowPositionOf(*text, text->LinePosition(cursor.selectionEnd()));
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
        text->ReplaceSelection(ToQString(value));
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
    // A long text keeps several lines in a block, and a long line goes on
    // over several blocks.
    if (auto* text = TextEdit(this)) {
        int lines = 1;
        text->ForEachPiece([&](QStringView piece) { lines += static_cast<int>(piece.count(u'\n')); });
        return lines;
    }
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

// Hands the UTF-8 text to `sink` with its line breaks as LF alone, each
// added to `breaks` as it was, decoded a slice at a time so that no wide
// copy of the whole text is made. A slice ends before a byte that starts a
// sequence (or is ASCII): every sequence, well-formed or not, then decodes
// as it does in the whole text.
void DecodeUtf8InSlices(const std::string& utf8, platform::ui::KeptLineBreaks& breaks,
                        const platform::ui::TextEditWidget::TextSink& sink)
{
    using Kind = platform::ui::KeptLineBreaks::Kind;
    constexpr size_t kSlice = 1 << 16;
    // No more UTF-16 units than bytes: a surrogate pair stands for four.
    QString slice(static_cast<qsizetype>(std::min(utf8.size(), kSlice + 4)), Qt::Uninitialized);
    // A CR is a break of its own or the start of a CR LF: the next
    // character, in this slice or the next, tells.
    bool afterCr = false;
    size_t start = 0;
    while (start < utf8.size()) {
        size_t end = std::min(start + kSlice, utf8.size());
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        char16_t* const begin = reinterpret_cast<char16_t*>(slice.data());
        char16_t* out = begin;
        for (const wchar_t c : Utf8ToWideText(utf8.data() + start, end - start)) {
            if (afterCr) {
                afterCr = false;
                breaks.Add(c == L'\n' ? Kind::CrLf : Kind::Cr);
                if (c == L'\n')
                    continue;
            }
            afterCr = c == L'\r';
            const auto cp = static_cast<char32_t>(c);
            if (afterCr || c == L'\n') {
                if (c == L'\n')
                    breaks.Add(Kind::Lf);
                *out++ = u'\n';
            } else if (QChar::requiresSurrogates(cp)) {
                *out++ = QChar::highSurrogate(cp);
                *out++ = QChar::lowSurrogate(cp);
            } else {
                *out++ = static_cast<char16_t>(cp);
            }
        }
        sink(QStringView(begin, out - begin));
        start = end;
    }
    if (afterCr)
        breaks.Add(Kind::Cr);
}

// How many lines the text has, its line breaks counted as the box counts
// them: CR LF, CR and LF each one.
size_t LineBreaksOfUtf8(const std::string& utf8)
{
    size_t breaks = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\n' || (utf8[i] == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n')))
            ++breaks;
    }
    return breaks;
}

// A piece of the box's text as UTF-8, each break as kept (`index` counts
// the breaks of the pieces before) and a lone surrogate a replacement
// character, as the wide text converts.
void AppendPieceAsUtf8(std::string& out, QStringView piece, const platform::ui::KeptLineBreaks& breaks, size_t& index)
{
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const char16_t c = piece[i].unicode();
        if (c == u'\n') {
            for (const QChar each : platform::ui::KeptLineBreaks::Text(breaks.At(index++)))
                AppendUtf8(out, each.unicode());
        } else if (QChar::isHighSurrogate(c) && i + 1 < piece.size() && QChar::isLowSurrogate(piece[i + 1].unicode())) {
            AppendUtf8(out, QChar::surrogateToUcs4(c, piece[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, c);
        }
    }
}

} // namespace

void SetEditTextUtf8(CEdit& edit, const std::string& utf8)
{
    auto* text = TextEdit(&edit);
    if (!text) {
        edit.SetWindowText(CString(Utf8ToWideText(utf8)));
        return;
    }
    text->breaks.Begin();
    text->FillText(LineBreaksOfUtf8(utf8), [&](const platform::ui::TextEditWidget::TextSink& sink) {
        DecodeUtf8InSlices(utf8, text->breaks, sink);
    });
    platform::ui::RefreshControlColor(&edit);
}

std::string GetEditTextUtf8(const CEdit& edit)
{
    auto* text = TextEdit(&edit);
    if (!text) {
        const CString wide = edit.GetWindowText();
        return WideToUtf8Text(wide.GetString(), static_cast<size_t>(wide.GetLength()));
    }
    // Measured first, so that the text is written once into its place.
    size_t bytes = 0;
    text->ForEachPiece([&](QStringView piece) {
        for (const QChar c : piece)
            bytes += c == u'\n' ? 2 : c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isLowSurrogate() ? 2 : 3;
    });
    std::string utf8;
    utf8.reserve(bytes);
    size_t index = 0;
    text->ForEachPiece([&](QStringView piece) { AppendPieceAsUtf8(utf8, piece, text->breaks, index); });
    return utf8;
}

bool IsEditTextModified(const CEdit& edit)
{
    if (auto* line = LineEdit(&edit))
        return line->isModified();
    if (auto* text = TextEdit(&edit))
        return text->document()->isModified();
    return false;
}

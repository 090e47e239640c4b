// The multi-line edit's widget: how a text of any size goes into the box's
// document and comes back out of it unchanged.

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "platform/ui/ControlWidgets.h"

namespace platform::ui {

namespace {

// A block of the box's document costs some hundred bytes and a few
// microseconds beside the characters it holds, and a text of many lines
// given a block each (a large document in a code view) took seconds and
// tens of times its size to show. A long text therefore keeps its lines
// in groups, one block each, the lines inside a group parted by line
// separators: the box draws, moves over and edits them as line breaks, and
// reads them back as LF. A short text keeps a block a line, as the box
// holds what a person types.
constexpr qsizetype kGroupLinesFrom = 1000;
constexpr int kLinesPerBlock = 256;
// No block holds more than this many characters: the box lays out a whole
// block at once, and a line of megabytes (a document without line breaks)
// took seconds. A longer line goes on in the next block, marked as its
// continuation.
constexpr qsizetype kCharsPerBlock = 4096;

constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

bool ContinuesLine(const QTextBlock& block)
{
    return block.blockFormat().boolProperty(kContinuesLine);
}

// The document makes a block break of a paragraph separator or a frame
// mark, and the box reads a line separator back as a line break: a text's
// own character of these is held as a line separator whose format names
// it, and reads back as itself.
constexpr int kHeldCharacter = QTextFormat::UserProperty + 2;

bool IsHeldCharacter(QChar c)
{
    switch (c.unicode()) {
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case 0xFDD0: // the document's frame marks
    case 0xFDD1:
        return true;
    default:
        return false;
    }
}

QTextCharFormat HeldCharacterFormat(QTextCharFormat format, QChar c)
{
    format.setProperty(kHeldCharacter, static_cast<int>(c.unicode()));
    return format;
}

// Puts a text into an empty document block by block.
class BlockFiller {
public:
    BlockFiller(QTextDocument* document, bool groupLines)
        : m_cursor(document), m_groupLines(groupLines), m_pending(kCharsPerBlock, Qt::Uninitialized)
    {
        m_continued.setProperty(kContinuesLine, true);
        m_charFormat = m_cursor.charFormat();
    }

    void Append(QStringView text)
    {
        const QChar* at = text.data();
        const QChar* const end = at + text.size();
        QChar* const pending = m_pending.data();
        while (at < end) {
            if (m_blockSize == kCharsPerBlock)
                BreakLongLine();
            const qsizetype room = std::min<qsizetype>(end - at, kCharsPerBlock - m_blockSize);
            qsizetype run = 0;
            while (run < room && at[run] != u'\n' && !IsHeldCharacter(at[run]))
                ++run;
            std::copy_n(at, run, pending + m_size);
            m_size += run;
            m_blockSize += run;
            at += run;
            if (run == room)
                continue;
            const QChar c = *at++;
            if (c != u'\n') {
                InsertPending();
                m_cursor.insertText(QString(QChar::LineSeparator), HeldCharacterFormat(m_charFormat, c));
                ++m_blockSize;
            } else if (m_groupLines && m_lines < kLinesPerBlock && m_blockSize < kCharsPerBlock) {
                pending[m_size++] = QChar::LineSeparator;
                ++m_blockSize;
                ++m_lines;
            } else {
                EndBlock(false);
            }
        }
    }

    void Finish() { InsertPending(); }

private:
    // The block is full in the middle of a line: the line goes on in the
    // next block, a surrogate pair kept whole.
    void BreakLongLine()
    {
        if (m_size == 0 || !m_pending[m_size - 1].isHighSurrogate()) {
            EndBlock(true);
            return;
        }
        const QChar high = m_pending[--m_size];
        EndBlock(true);
        m_pending[m_size++] = high;
        ++m_blockSize;
    }

    void InsertPending()
    {
        if (!m_started) {
            m_cursor.insertBlock(m_continues ? m_continued : QTextBlockFormat());
            m_started = true;
        }
        if (m_size > 0)
            m_cursor.insertText(QString::fromRawData(m_pending.constData(), m_size), m_charFormat);
        m_size = 0;
    }

    void EndBlock(bool nextContinues)
    {
        InsertPending();
        m_started = false;
        m_blockSize = 0;
        m_lines = 1;
        m_continues = nextContinues;
    }

    QTextCursor m_cursor;
    const bool m_groupLines;
    QTextBlockFormat m_continued;
    QTextCharFormat m_charFormat;
    QString m_pending; // what the block takes next, its first m_size characters
    qsizetype m_size = 0;
    qsizetype m_blockSize = 0; // characters in the block, pending ones included
    int m_lines = 1;
    bool m_started = true;    // the document starts with a block
    bool m_continues = false; // the block being gathered continues a line
};

} // namespace

TextEditWidget::TextEditWidget(QWidget* parent, KeptLineBreaks::Kind boxKind)
    : QPlainTextEdit(parent), breaks(boxKind, false, [this] { return LineText(); })
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText)
            breaks.Follow([this] { return LinePosition(textCursor().position()); });
    });
}

void TextEditWidget::ForEachPiece(const TextSink& sink) const
{
    static const QChar lineBreak(u'\n');
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin() && !ContinuesLine(block))
            sink(QStringView(&lineBreak, 1));
        // The block's own characters: a no-break space stays one (the
        // document's plain text makes it a blank).
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString text = fragment.fragment().text();
            const int held = fragment.fragment().charFormat().intProperty(kHeldCharacter);
            const QChar separator = held ? QChar(static_cast<char16_t>(held)) : lineBreak;
            QStringView rest(text);
            for (qsizetype at = rest.indexOf(QChar::LineSeparator); at >= 0; at = rest.indexOf(QChar::LineSeparator)) {
                sink(rest.first(at));
                sink(QStringView(&separator, 1));
                rest = rest.sliced(at + 1);
            }
            if (!rest.isEmpty())
                sink(rest);
        }
    }
}

QString TextEditWidget::LineText() const
{
    QString text;
    text.reserve(document()->characterCount());
    ForEachPiece([&](QStringView piece) { text.append(piece); });
    return text;
}

QString TextEditWidget::WindowText() const
{
    // Only LF is a line break: a paragraph separator of the text stays one.
    return breaks.Give(LineText());
}

void TextEditWidget::SetWindowText(const QString& text)
{
    breaks.Begin();
    const QString shown = breaks.Convert(text);
    FillText(shown.count(QChar('\n')), [&](const TextSink& sink) { sink(shown); });
}

void TextEditWidget::FillText(qsizetype lineBreaks, const std::function<void(const TextSink& sink)>& produce)
{
    settingText = true;
    {
        // One change is told, once the whole text is in.
        const QSignalBlocker quiet(this);
        setPlainText(QString());
        QTextDocument* doc = document();
        const bool undo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        BlockFiller filler(doc, lineBreaks >= kGroupLinesFrom);
        QTextCursor edit(doc);
        edit.beginEditBlock();
        produce([&](QStringView piece) { filler.Append(piece); });
        filler.Finish();
        edit.endEditBlock();
        doc->setUndoRedoEnabled(undo);
        doc->setModified(false);
        setTextCursor(QTextCursor(doc));
    }
    breaks.Shown();
    emit textChanged();
    settingText = false;
}

int TextEditWidget::DocumentPosition(int linePosition) const
{
    int breaks = 0;
    for (QTextBlock block = document()->begin().next(); block.isValid(); block = block.next()) {
        if (!ContinuesLine(block))
            continue;
        // The break before this block sits at this place of the line.
        if (linePosition <= block.position() - 1 - breaks)
            break;
        ++breaks;
    }
    return linePosition + breaks;
}

int TextEditWidget::LinePosition(int documentPosition) const
{
    int breaks = 0;
    for (QTextBlock block = document()->begin().next(); block.isValid() && block.position() <= documentPosition;
         block = block.next()) {
        if (ContinuesLine(block))
            ++breaks;
    }
    return documentPosition - breaks;
}

void TextEditWidget::InsertLineText(const QString& text)
{
    // A line break typed or pasted is the user's own: the block it starts
    // continues nothing, whatever the block it was typed in does.
    QTextCursor cursor = textCursor();
    QTextBlockFormat blockFormat = cursor.blockFormat();
    blockFormat.clearProperty(kContinuesLine);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QTextCharFormat charFormat = cursor.charFormat();
    charFormat.clearProperty(kHeldCharacter);
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != u'\n' && !IsHeldCharacter(text[at]))
            continue;
        cursor.insertText(text.mid(start, at - start), charFormat);
        start = at + 1;
        if (at == text.size())
            break;
        if (text[at] == u'\n')
            cursor.insertBlock(blockFormat);
        else
            cursor.insertText(QString(QChar::LineSeparator), HeldCharacterFormat(charFormat, text[at]));
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void TextEditWidget::ReplaceSelection(const QString& text)
{
    breaks.Insert(text, [this](const QString& shown) { InsertLineText(shown); });
}

void TextEditWidget::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    // Return breaks the line as the user sees it (Shift+Return too, as in
    // any edit box), never into a block that goes on from the one before.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (plain || modifiers == Qt::ShiftModifier)) {
        InsertLineText(QStringLiteral("\n"));
        ensureCursorVisible();
        return;
    }
    // Between the blocks of a long line there is no character to delete:
    // the key takes the one beyond the break, as it would in one block.
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const bool alone = plain && !cursor.hasSelection();
    const bool back = alone && event->key() == Qt::Key_Backspace && cursor.atBlockStart() && ContinuesLine(block);
    const bool forward = alone && event->key() == Qt::Key_Delete && cursor.atBlockEnd() && block.next().isValid() &&
                         ContinuesLine(block.next());
    if (back || forward) {
        cursor.movePosition(back ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
        if (back)
            cursor.deletePreviousChar();
        else
            cursor.deleteChar();
        setTextCursor(cursor);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextEditWidget::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    InsertLineText(ToWidgetText(source->text()));
    ensureCursorVisible();
}

QMimeData* TextEditWidget::createMimeDataFromSelection() const
{
    // The selection as the text has it: no break where a long line goes
    // on in the next block.
    const QTextCursor cursor = textCursor();
    const int start = LinePosition(cursor.selectionStart());
    const int end = LinePosition(cursor.selectionEnd());
    auto* data = new QMimeData;
    data->setText(LineText().mid(start, end - start));
    return data;
}

} // namespace platform::ui

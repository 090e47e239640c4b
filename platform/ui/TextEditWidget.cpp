// The multi-line edit's widget: how a text of any size goes into the box's
// document and comes back out of it unchanged.

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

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

// Puts a text into an empty document block by block.
class BlockFiller {
public:
    BlockFiller(QTextDocument* document, bool groupLines)
        : m_cursor(document), m_groupLines(groupLines), m_block(kCharsPerBlock, Qt::Uninitialized)
    {
        m_continued.setProperty(kContinuesLine, true);
    }

    void Append(QStringView text)
    {
        const QChar* at = text.data();
        const QChar* const end = at + text.size();
        QChar* const block = m_block.data();
        while (at < end) {
            if (m_size == kCharsPerBlock)
                BreakLongLine();
            const QStringView room(at, std::min<qsizetype>(end - at, kCharsPerBlock - m_size));
            const qsizetype lineBreak = room.indexOf(u'\n');
            const qsizetype run = lineBreak < 0 ? room.size() : lineBreak;
            std::copy_n(at, run, block + m_size);
            m_size += run;
            at += run;
            if (lineBreak < 0)
                continue;
            ++at;
            if (m_groupLines && m_lines < kLinesPerBlock && m_size < kCharsPerBlock) {
                block[m_size++] = QChar::LineSeparator;
                ++m_lines;
            } else {
                Flush(false);
            }
        }
    }

    void Finish() { Flush(false); }

private:
    // The block is full in the middle of a line: the line goes on in the
    // next block, a surrogate pair kept whole.
    void BreakLongLine()
    {
        const QChar last = m_block[m_size - 1];
        if (!last.isHighSurrogate()) {
            Flush(true);
            return;
        }
        --m_size;
        Flush(true);
        m_block[m_size++] = last;
    }

    void Flush(bool nextContinues)
    {
        if (m_first)
            m_first = false;
        else
            m_cursor.insertBlock(m_continues ? m_continued : m_plain);
        m_cursor.insertText(QString::fromRawData(m_block.constData(), m_size));
        m_size = 0;
        m_lines = 1;
        m_continues = nextContinues;
    }

    QTextCursor m_cursor;
    const bool m_groupLines;
    QTextBlockFormat m_plain;
    QTextBlockFormat m_continued;
    QString m_block; // the block being gathered, its first m_size characters
    qsizetype m_size = 0;
    int m_lines = 1;
    bool m_first = true;
    bool m_continues = false; // the block being gathered continues a line
};

} // namespace

TextEditWidget::TextEditWidget(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void TextEditWidget::ForEachPiece(const TextSink& sink) const
{
    static const QChar lineBreak(u'\n');
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin() && !ContinuesLine(block))
            sink(QStringView(&lineBreak, 1));
        // The block's own characters: a no-break space stays one (the
        // document's plain text makes it a blank).
        const QString text = block.text();
        QStringView rest(text);
        for (qsizetype at = rest.indexOf(QChar::LineSeparator); at >= 0; at = rest.indexOf(QChar::LineSeparator)) {
            sink(rest.first(at));
            sink(QStringView(&lineBreak, 1));
            rest = rest.sliced(at + 1);
        }
        if (!rest.isEmpty())
            sink(rest);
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
    return FromWidgetText(LineText());
}

void TextEditWidget::SetWindowText(const QString& text)
{
    SetWidgetText(ToWidgetText(text));
}

void TextEditWidget::SetWidgetText(const QString& text)
{
    FillText(text.count(QChar('\n')), [&](const TextSink& sink) { sink(text); });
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
    QTextBlockFormat format = cursor.blockFormat();
    format.clearProperty(kContinuesLine);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QStringView rest(text);
    for (qsizetype at = rest.indexOf(u'\n'); at >= 0; at = rest.indexOf(u'\n')) {
        cursor.insertText(rest.first(at).toString());
        cursor.insertBlock(format);
        rest = rest.sliced(at + 1);
    }
    cursor.insertText(rest.toString());
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void TextEditWidget::keyPressEvent(QKeyEvent* event)
{
    QTextCursor cursor = textCursor();
    if (isReadOnly() || cursor.hasSelection()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QTextBlock block = cursor.block();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ContinuesLine(block)) {
        InsertLineText(QStringLiteral("\n"));
        ensureCursorVisible();
        return;
    }
    // Between the blocks of a long line there is no character to delete:
    // the key takes the one beyond the break, as it would in one block.
    const bool back = plain && event->key() == Qt::Key_Backspace && cursor.atBlockStart() && ContinuesLine(block);
    const bool forward = plain && event->key() == Qt::Key_Delete && cursor.atBlockEnd() && block.next().isValid() &&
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

// The SQL editor over a QPlainTextEdit with a syntax highlighter.

#include "platform/controls/SqlEditor.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSyntaxHighlighter>

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {

// Entries must be lower case: highlightBlock lowers each word of the text before it looks it up,
// so an entry with a capital would never match.
const char* const kStandardWords[] = {
    "select", "from",     "where",   "and",    "or",     "not",    "in",    "like",   "is",    "null",   "as",
    "join",   "inner",    "left",    "right",  "outer",  "on",     "group", "by",     "order", "having", "union",
    "all",    "distinct", "insert",  "into",   "values", "update", "set",   "delete", "case",  "when",   "then",
    "else",   "end",      "between", "exists", "asc",    "desc",   "count", "sum",    "max",   "min",    "avg",
};

// Colours one line at a time and keeps no state between lines, so a quoted text that runs over a
// line end is not carried into the next line.
class SqlHighlighter : public QSyntaxHighlighter {
public:
    explicit SqlHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
    {
        for (const char* word : kStandardWords)
            words.insert(QString::fromLatin1(word));
        keyword.setForeground(QColor(0, 0, 255));
        keyword.setFontWeight(QFont::Bold);
        secondary.setForeground(QColor(128, 0, 128));
        literal.setForeground(QColor(163, 21, 21));
        comment.setForeground(QColor(0, 128, 0));
    }

    // Both sets hold lower-case words. Changing one does not recolour text already shown, so
    // whoever changes it calls rehighlight afterwards.
    QSet<QString> words;
    QSet<QString> secondaryWords;

protected:
    // Later formats replace earlier ones on the same characters, so the order of the passes
    // matters: words first, then quoted text over any keywords inside it, then the line comment
    // over the rest of the line.
    void highlightBlock(const QString& text) override
    {
        // Takes whole identifiers, so "order_id" is looked up as one word and its "order" is not
        // coloured.
        static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
        for (auto it = word.globalMatch(text); it.hasNext();) {
            QRegularExpressionMatch match = it.next();
            QString lower = match.captured().toLower();
            if (words.contains(lower))
                setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()), keyword);
            else if (secondaryWords.contains(lower))
                setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()), secondary);
        }
        // The closing quote is optional, so a text still being typed is coloured up to the end of
        // the line. A doubled quote, as in 'it''s', matches as two adjacent texts and leaves no
        // gap in the colour.
        static const QRegularExpression quoted(QStringLiteral("'[^']*'?"));
        for (auto it = quoted.globalMatch(text); it.hasNext();) {
            QRegularExpressionMatch match = it.next();
            setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()), literal);
        }
        // In "select -- from" the dashes are at 7 and the size is 14, so the last 7 characters
        // take the comment colour and "from" loses its keyword colour.
        int dashes = static_cast<int>(text.indexOf(QStringLiteral("--")));
        if (dashes >= 0)
            setFormat(dashes, static_cast<int>(text.size()) - dashes, comment);
    }

private:
    QTextCharFormat keyword;
    QTextCharFormat secondary;
    QTextCharFormat literal;
    QTextCharFormat comment;
};

class SqlEditorWidget : public platform::ui::TextEditWidget {
public:
    // The highlighter gets the document as its QObject parent, so the document deletes it and this
    // class has no need to.
    explicit SqlEditorWidget(QWidget* parent) : TextEditWidget(parent), highlighter(new SqlHighlighter(document()))
    {
        QFont fixed(QStringLiteral("Monospace"));
        // The hint lets font matching pick another typewriter face where no font has the requested
        // name.
        fixed.setStyleHint(QFont::TypeWriter);
        setFont(fixed);
        setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    SqlHighlighter* highlighter;
};

// Null when the control has no widget yet or the widget is of another class, so callers test the
// result before use.
SqlEditorWidget* Editor(const CWnd* wnd)
{
    return dynamic_cast<SqlEditorWidget*>(wnd->GetWidget());
}

// Splits at blanks only, skips the empty parts that double blanks leave, and lowers each word.
// "Top  TOP limit" gives the two entries "top" and "limit".
QSet<QString> WordsOf(const wchar_t* words)
{
    QSet<QString> set;
    for (const QString& word : ToQString(words).split(QChar(' '), Qt::SkipEmptyParts))
        set.insert(word.toLower());
    return set;
}

QWidget* CreateEditor(const ControlTemplate&, QWidget* parent)
{
    return new SqlEditorWidget(parent);
}

// Registers during static initialisation, and pairs the factory of the Qt widget with that of the
// control object under the class name that Create uses.
const ControlClassRegistration kSqlEditor("LoomerSqlEditor",
                                          {CreateEditor, [] { return std::make_unique<CSqlEditorControl>(); }});

} // namespace

BOOL CSqlEditorControl::Create(const wchar_t* name, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(ClassName, name, style | WS_VISIBLE, rect, parent, id);
}

void CSqlEditorControl::SetText(const wchar_t* text)
{
    SetWindowText(text);
}

CString CSqlEditorControl::GetText() const
{
    return GetWindowText();
}

void CSqlEditorControl::SetReadOnly(BOOL readOnly)
{
    if (auto* editor = Editor(this))
        editor->setReadOnly(readOnly != FALSE);
}

// The argument has no effect, since the highlighter has rules for SQL alone.
void CSqlEditorControl::SetLanguage(long) {}

// Calls accumulate: words from an earlier call stay highlighted, and there is no way here to take
// one out.
void CSqlEditorControl::SetKeywords(const wchar_t* words)
{
    auto* editor = Editor(this);
    if (!editor)
        return;
    // The owner's words add to the standard ones.
    editor->highlighter->words.unite(WordsOf(words));
    editor->highlighter->rehighlight();
}

// Unlike SetKeywords, this replaces the former list. A word that is in both sets shows as a
// keyword, because highlightBlock tests that set first.
void CSqlEditorControl::SetSecondaryKeywords(const wchar_t* words)
{
    auto* editor = Editor(this);
    if (!editor)
        return;
    editor->highlighter->secondaryWords = WordsOf(words);
    editor->highlighter->rehighlight();
}

void CSqlEditorControl::ShowScrollBars(BOOL horizontal, BOOL vertical)
{
    auto* editor = Editor(this);
    if (!editor)
        return;
    editor->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Looks at the main set only, so a secondary word gives false, as does a control without its
// widget.
bool CSqlEditorControl::IsKeyword(const wchar_t* word) const
{
    auto* editor = Editor(this);
    return editor && editor->highlighter->words.contains(ToQString(word).toLower());
}

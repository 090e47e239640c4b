/*
 * Remembers what each line break of a text was while the box shows them all as LF. Convert takes a
 * text in and records its breaks, Edited shifts the record along with a change, and Give writes
 * the original breaks back. EditedLineBreaks adds the order of calls around a live box: Begin and
 * Convert, then Shown, then Follow after each change, which compares the box's text with the copy
 * kept from before.
 */
#include "platform/ui/KeptLineBreaks.h"

#include <algorithm>
#include <utility>

namespace platform::ui {

namespace {

size_t CountBreaks(QStringView text)
{
    return static_cast<size_t>(text.count(u'\n'));
}

} // namespace

KeptLineBreaks::KeptLineBreaks(Kind boxKind, bool paragraphBreaks)
    : m_boxKind(boxKind), m_paragraphBreaks(paragraphBreaks), m_typed(boxKind)
{
}

void KeptLineBreaks::Begin()
{
    m_typed = m_boxKind;
    m_kinds.clear();
    m_added = 0;
}

// The first break of a text decides the typed kind.
void KeptLineBreaks::Add(Kind kind)
{
    if (m_added == 0)
        m_typed = kind;
    ++m_added;
    if (m_kinds.empty() && kind == m_typed)
        return;
    // The first break that differs starts the list, so the earlier ones are filled in. For LF, LF,
    // CR the count is already 3, and two LF entries go in before the CR.
    if (m_kinds.empty())
        m_kinds.assign(m_added - 1, m_typed);
    m_kinds.push_back(kind);
}

QString KeptLineBreaks::Convert(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // CR LF is one break and both characters are consumed: "a\r\nb\rc" is shown as
            // "a\nb\nc" with the kinds CrLf and Cr.
            const bool crLf = i + 1 < text.size() && text[i + 1] == u'\n';
            Add(crLf ? Kind::CrLf : Kind::Cr);
            i += crLf ? 1 : 0;
        } else if (c == u'\n') {
            Add(Kind::Lf);
        } else if (c == QChar::ParagraphSeparator && m_paragraphBreaks) {
            Add(Kind::Paragraph);
        } else {
            shown.append(c);
            continue;
        }
        shown.append(u'\n');
    }
    return shown;
}

std::vector<KeptLineBreaks::Kind> KeptLineBreaks::KindsOf(QStringView text) const
{
    // Counts in a separate object, so the breaks kept here stay as they are.
    KeptLineBreaks counter(m_boxKind, m_paragraphBreaks);
    counter.Begin();
    counter.Convert(text);
    std::vector<Kind> kinds;
    for (size_t i = 0; i < counter.m_added; ++i)
        kinds.push_back(counter.At(i));
    return kinds;
}

KeptLineBreaks::Kind KeptLineBreaks::At(size_t index) const
{
    // Covers the empty list as well, where each break is of the typed kind.
    return index < m_kinds.size() ? m_kinds[index] : m_typed;
}

QStringView KeptLineBreaks::Text(Kind kind)
{
    // Static because the returned view points at it and must stay valid after the call.
    static const QChar paragraph = QChar::ParagraphSeparator;
    switch (kind) {
    case Kind::Lf:
        return u"\n";
    case Kind::CrLf:
        return u"\r\n";
    case Kind::Cr:
        return u"\r";
    case Kind::Paragraph:
        break;
    }
    return QStringView(&paragraph, 1);
}

QString KeptLineBreaks::Give(QStringView shown) const
{
    QString text;
    text.reserve(shown.size() + (m_typed == Kind::CrLf ? CountBreaks(shown) : 0));
    size_t index = 0;
    qsizetype start = 0;
    for (qsizetype at = shown.indexOf(u'\n'); at >= 0; at = shown.indexOf(u'\n', start)) {
        text.append(shown.mid(start, at - start));
        text.append(Text(At(index++)));
        start = at + 1;
    }
    text.append(shown.mid(start));
    return text;
}

// Finds the changed stretch, then replaces the kinds of the breaks it removed with those of the
// breaks it added.
void KeptLineBreaks::Edited(QStringView before, QStringView after, qsizetype caret, const std::vector<Kind>* inserted)
{
    const bool allTyped =
        !inserted || std::all_of(inserted->begin(), inserted->end(), [this](Kind kind) { return kind == m_typed; });
    if (m_kinds.empty() && allTyped)
        return;
    if (m_kinds.empty())
        m_kinds.assign(CountBreaks(before), m_typed);
    // The edit is what lies between a common start and a common end: the
    // longest start, unless the text alone cannot tell where the edit was (a
    // break typed beside a break): it ends at the caret then.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype common = 0;
    while (common < shorter && before[before.size() - 1 - common] == after[after.size() - 1 - common])
        ++common;
    // Start and end may not overlap in the shorter text, or the same characters would be counted
    // twice.
    qsizetype suffix = std::min(common, shorter - prefix);
    const qsizetype afterCaret = after.size() - caret;
    // Take "\n\n" with kinds CrLf, Lf and a CrLf typed at the very front, caret 1. The common
    // start alone is 2 and would put the new break last. The caret leaves 2 characters behind it,
    // so the suffix becomes 2, the prefix 0, and the kinds become CrLf, CrLf, Lf.
    if (caret >= 0 && afterCaret >= 0 && afterCaret <= common) {
        suffix = afterCaret;
        prefix = std::min(prefix, shorter - suffix);
    }
    const size_t first = std::min(CountBreaks(before.first(prefix)), m_kinds.size());
    const size_t removed =
        std::min(CountBreaks(before.sliced(prefix, before.size() - prefix - suffix)), m_kinds.size() - first);
    const size_t added = CountBreaks(after.sliced(prefix, after.size() - prefix - suffix));
    std::vector<Kind> kinds(added, m_typed);
    // A list whose length does not match the breaks found is ignored, and the typed kind stands
    // for them.
    if (inserted && inserted->size() == added)
        kinds = *inserted;
    m_kinds.erase(m_kinds.begin() + static_cast<std::ptrdiff_t>(first),
                  m_kinds.begin() + static_cast<std::ptrdiff_t>(first + removed));
    m_kinds.insert(m_kinds.begin() + static_cast<std::ptrdiff_t>(first), kinds.begin(), kinds.end());
    // Once the breaks are all alike again the list is dropped, and later edits need no comparison.
    if (std::all_of(m_kinds.begin(), m_kinds.end(), [this](Kind kind) { return kind == m_typed; }))
        m_kinds.clear();
}

EditedLineBreaks::EditedLineBreaks(Kind boxKind, bool paragraphBreaks, BoxText boxText)
    : KeptLineBreaks(boxKind, paragraphBreaks), m_boxText(std::move(boxText))
{
}

void EditedLineBreaks::Shown()
{
    m_inserting = nullptr;
    m_before = Mixed() ? m_boxText() : QString();
}

void EditedLineBreaks::Insert(QStringView text, const std::function<void(const QString& shown)>& insert)
{
    const std::vector<Kind> kinds = KindsOf(text);
    const bool typed = std::all_of(kinds.begin(), kinds.end(), [this](Kind kind) { return kind == Typed(); });
    // While the breaks are alike no earlier text is kept, so it has to be fetched before the
    // insertion changes the box.
    if (!typed && !Mixed())
        m_before = m_boxText();
    // Points at a local list, so it holds only during the callback. Follow must run inside
    // `insert` to see these kinds.
    m_inserting = typed ? nullptr : &kinds;
    KeptLineBreaks shown(Typed(), ParagraphBreaks());
    insert(shown.Convert(text));
    m_inserting = nullptr;
}

void EditedLineBreaks::Follow(const std::function<qsizetype()>& caret)
{
    if (!Mixed() && !m_inserting)
        return;
    const QString after = m_boxText();
    Edited(m_before, after, caret(), m_inserting);
    // The kinds serve one change only; a further change during the same insertion counts as typed.
    m_inserting = nullptr;
    m_before = Mixed() ? after : QString();
}

} // namespace platform::ui

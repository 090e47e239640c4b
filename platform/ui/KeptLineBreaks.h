#pragma once
// The line breaks of a multi-line box's text (platform code only). The
// box's document holds every break as LF alone; this keeps what each break
// of the text was (LF, CR LF, CR), so that the box hands its text back as it
// was given, changed only where the user changed it. A break the user types
// or pastes is the one the text uses (its first), or the box's own kind
// when the text has none.
//
// While every break is of one kind nothing is held per break, and typing
// costs nothing; a text of mixed breaks holds one kind a break and follows
// each edit by the text before and after it.

#include <QString>
#include <functional>
#include <vector>

namespace platform::ui {

class KeptLineBreaks {
public:
    // Paragraph: a text's own U+2029, where the box makes it a break (a
    // rich-edit box does; the plain multi-line box keeps it a character).
    enum class Kind : unsigned char { Lf, CrLf, Cr, Paragraph };

    KeptLineBreaks(Kind boxKind, bool paragraphBreaks);

    // Starts over for a new text, whose breaks follow, in order, through
    // Convert or Add.
    void Begin();
    void Add(Kind kind);
    // The text in the box's form (every break LF), its breaks added.
    QString Convert(QStringView text);

    // The kind of break `index` of the text (counted from 0), and its
    // length in the text as given.
    Kind At(size_t index) const;
    int Length(size_t index) const { return At(index) == Kind::CrLf ? 2 : 1; }
    static QStringView Text(Kind kind);
    // True while the breaks are not all of the kind a typed one takes: an
    // edit is then followed by the text before and after it.
    bool Mixed() const { return !m_kinds.empty(); }
    Kind Typed() const { return m_typed; }
    bool ParagraphBreaks() const { return m_paragraphBreaks; }

    // The box's text (breaks LF) with its breaks as kept.
    QString Give(QStringView shown) const;

    // An edit made the box's text `after` from `before`, ending where the
    // caret now is (`caret`, a place in `after`; it tells which of like
    // breaks side by side the edit took or added); the breaks it added are
    // of the typed kind, or of the kinds `inserted` lists (a text the
    // program put in, with its own breaks).
    void Edited(QStringView before, QStringView after, qsizetype caret, const std::vector<Kind>* inserted = nullptr);

    // The kinds of the breaks of a text as given, in order.
    std::vector<Kind> KindsOf(QStringView text) const;

private:
    Kind m_boxKind;
    bool m_paragraphBreaks;
    Kind m_typed;
    // Empty while every break is of the typed kind; else one a break.
    std::vector<Kind> m_kinds;
    size_t m_added = 0; // breaks added since Begin
};

// A box's kept breaks as its text is edited. The box's text (its own form,
// breaks LF) is asked for only while the breaks are mixed or the program
// puts in a text with breaks of other kinds: typing into a text of one
// kind of break costs nothing.
class EditedLineBreaks : public KeptLineBreaks {
public:
    using BoxText = std::function<QString()>;
    EditedLineBreaks(Kind boxKind, bool paragraphBreaks, BoxText boxText);
    // The program has shown a new text, its breaks added since Begin.
    void Shown();
    // Puts the program's text in place of the selection through `insert`
    // (which takes it in the box's form), its line breaks kept as they are.
    void Insert(QStringView text, const std::function<void(const QString& shown)>& insert);
    // Follows a change of the box's text; `caret` tells where the caret is
    // in the box's text.
    void Follow(const std::function<qsizetype()>& caret);

private:
    BoxText m_boxText;
    QString m_before; // the box's text, while its breaks are mixed
    const std::vector<Kind>* m_inserting = nullptr;
};

// A place in a box's text counted two ways: in the box's form (`box`, in
// UTF-16 units, a break one) and in the window text (`window`, in
// characters as the wide text holds them, a break its length as kept), with
// the breaks passed on the way.
struct TextPlace {
    size_t breaks = 0;
    int window = 0;
    int box = 0;
};
// Walks on over `piece` of the box's text from `place`, stopping at the
// first place where `stop` holds (never inside a surrogate pair); true when
// it stopped.
template <class Stop> bool WalkPlaces(const KeptLineBreaks& breaks, QStringView piece, TextPlace& place, Stop stop)
{
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (stop(place))
            return true;
        const QChar c = piece[i];
        if (c == u'\n') {
            place.window += breaks.Length(place.breaks++);
        } else {
            ++place.window;
            if (c.isHighSurrogate() && i + 1 < piece.size() && piece[i + 1].isLowSurrogate()) {
                ++i;
                ++place.box;
            }
        }
        ++place.box;
    }
    return stop(place);
}

} // namespace platform::ui

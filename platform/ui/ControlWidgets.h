#pragma once
// The widgets behind the basic controls (platform code only). Each keeps
// what the control's object needs on the widget itself, so that every
// object wrapping it sees the same state.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <functional>

#include "platform/ui/KeptLineBreaks.h"

namespace platform::ui {

// Single-line edit; paints the owner's overlay after itself.
class LineEditWidget : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Multi-line edit; its text property gives the text back with each line
// break as it was given (CR LF, LF or CR: see KeptLineBreaks), a break
// typed into it as the text's own (CR LF in a text without one). A line too
// long to lay out at once is shown over several blocks, each after the
// first marked as continuing the line: the mark lives only in the display,
// and the box's text (LineText) has no break there.
class TextEditWidget : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString loomerText READ WindowText WRITE SetWindowText)
public:
    explicit TextEditWidget(QWidget* parent, KeptLineBreaks::Kind boxKind = KeptLineBreaks::Kind::CrLf);
    QString WindowText() const;
    void SetWindowText(const QString& text);
    // Replaces the text with what `produce` hands its sink, piece by piece,
    // in the box's own form (breaks LF), having added the text's breaks to
    // `breaks` after breaks.Begin(): a large text is never held whole beside
    // the box's own copy. `lineBreaks` is how many the text has: many short
    // lines are kept in few blocks.
    using TextSink = std::function<void(QStringView piece)>;
    void FillText(qsizetype lineBreaks, const std::function<void(const TextSink& sink)>& produce);
    // The text in the box's own form, whole or as pieces in order.
    QString LineText() const;
    void ForEachPiece(const TextSink& sink) const;
    // Positions in LineText() and in the document, which counts a place
    // for each break between the blocks of a long line.
    int DocumentPosition(int linePosition) const;
    int LinePosition(int documentPosition) const;
    // Puts text in the box's own form in place of the selection, as typed.
    void InsertLineText(const QString& text);
    // Puts the program's text in place of the selection, its line breaks
    // kept as they are.
    void ReplaceSelection(const QString& text);
    // Typed and pasted text stops at the limit (0: none); the program's
    // own SetWindowText does not.
    int limit = 0;
    bool settingText = false;
    EditedLineBreaks breaks;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};

// A static text. "&D" underlines D and hides the "&", "&&" shows one "&"
// (SS_NOPREFIX shows every "&" as it is); SS_LEFT wraps at the width. The
// text property keeps the "&"s: it is the window text.
class StaticTextWidget : public QLabel {
    Q_OBJECT
public:
    StaticTextWidget(const QString& text, bool prefix, QWidget* parent);
    const bool prefix;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Where and how a control draws its text: the rectangle the text has, the
// QPainter::drawText flags (alignment, wrapping, mnemonic) and the text
// with its "&"s. Static texts, check boxes, radio buttons, push buttons and
// group box titles have one; false for any other widget and for an empty
// text.
struct TextPlacement {
    QRect rect;
    int flags = 0;
    QString text;
};
bool ControlTextPlacement(const QWidget* widget, TextPlacement& placement);

class ComboItemModel;

// A combo box over entries of its own (`items`, the box's model).
class ComboBoxWidget : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString loomerText READ WindowText WRITE SetWindowText)
public:
    explicit ComboBoxWidget(QWidget* parent);
    QString WindowText() const { return currentText(); }
    void SetWindowText(const QString& text);
    void showPopup() override;
    void hidePopup() override;
    bool sorted = false;
    ComboItemModel* items = nullptr;
};

class ListBoxWidget : public QListWidget {
    Q_OBJECT
public:
    explicit ListBoxWidget(QWidget* parent);
    // Gives the entry a check box when this is a check-list box.
    void MakeCheckable(QListWidgetItem* item);
    // Set while the program (not a person) changes the selection or checks.
    bool programmatic = false;
    bool sorted = false;
    bool checkList = false;
};

// Marks the program's own changes of a list box, which send no
// notification.
class ProgrammaticChange {
public:
    explicit ProgrammaticChange(ListBoxWidget* list) : m_list(list), m_old(list->programmatic)
    {
        list->programmatic = true;
    }
    ~ProgrammaticChange() { m_list->programmatic = m_old; }
    ProgrammaticChange(const ProgrammaticChange&) = delete;
    ProgrammaticChange& operator=(const ProgrammaticChange&) = delete;

private:
    ListBoxWidget* m_list;
    bool m_old;
};

// Where combo and list entries keep their item data (a number or pointer)
// and their item text.
constexpr int kItemDataRole = Qt::UserRole;
constexpr int kItemTextRole = Qt::UserRole + 1;

bool StartsWithNoCase(const QString& text, const QString& prefix);
// The first index after `startAfter` (from the top when it is out of
// range), wrapping round, whose entry matches; -1 when none does.
int FindFrom(int count, int startAfter, const std::function<bool(int)>& match);
// Where a sorted list, combo or tree level takes a new entry: after every
// entry whose text sorts before it or the same, case ignored.
int SortedPosition(int count, const QString& text, const std::function<QString(int)>& textAt);

// CR LF and CR made the widget's LF.
QString ToWidgetText(const QString& text);

} // namespace platform::ui

/*
 * Builds the Qt widgets behind the basic controls and ties them to the window layer. A control
 * template goes to one of the Create functions, which turns its style bits into widget settings
 * and connects Qt signals to NotifyParent with the matching notification code. Registration
 * objects pair these functions with the wrapper for each control class, and a table keyed by
 * lower-case name serves lookups by class name. Text drawing is shared: ControlTextPlacement works
 * out rectangle, flags and text, and static texts and multi-line buttons paint from its result.
 */
#include "platform/ui/ControlWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextBlock>
#include <QValidator>
#include <cctype>
#include <map>
#include <string>
#include <type_traits>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboItemModel.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/DC.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Static.h"
#include "platform/ui/WndInternal.h"

namespace platform::ui {

QString ToWidgetText(const QString& text)
{
    QString result = text;
    // CR LF must go first: replacing the single CRs before it would turn each CR LF into two line
    // breaks. "a\r\nb\rc" becomes "a\nb\nc".
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QChar('\r'), QChar('\n'));
    return result;
}

namespace {

// Takes ASCII digits and nothing else, as a digits-only edit does (checked
// by hand: a pattern would be compiled afresh for every such edit made).
class DigitsOnly : public QValidator {
public:
    using QValidator::QValidator;

    // One character outside 0 to 9 makes the whole input Invalid, so the line edit refuses the
    // keystroke or paste. Empty input passes, which lets the user clear the field.
    State validate(QString& input, int&) const override
    {
        for (QChar c : input) {
            if (c < u'0' || c > u'9')
                return Invalid;
        }
        return Acceptable;
    }
};

// Lets the CEdit that wraps the widget draw over it. The widget is used to find the wrapper, the
// surface is what gets painted; they differ for the multi-line edit, which paints on its viewport.
// Call it from within the surface's paint event, as QPainter needs that to draw on a widget.
void DrawOverlay(QWidget* widget, QWidget* surface)
{
    auto* edit = dynamic_cast<CEdit*>(CWnd::FromWidget(widget));
    // A widget with no wrapper, or one wrapped by another class, has no overlay.
    if (!edit)
        return;
    QPainter painter(surface);
    CDC dc(&painter);
    CRect client(0, 0, surface->width(), surface->height());
    RunGuarded(edit, [&] { edit->OnDrawOverlay(&dc, client); });
}

// Focus changes of an edit reach its parent as EN_SETFOCUS/EN_KILLFOCUS.
class FocusNotifier : public QObject {
public:
    FocusNotifier(UINT setCode, UINT killCode) : m_set(setCode), m_kill(killCode) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            NotifyParent(static_cast<QWidget*>(watched), m_set);
        else if (event->type() == QEvent::FocusOut)
            NotifyParent(static_cast<QWidget*>(watched), m_kill);
        // False lets the widget handle the focus event too; the filter just listens.
        return false;
    }

private:
    UINT m_set;
    UINT m_kill;
};

// One filter object serves all edits: it holds the two codes and no state of a particular widget,
// which it gets as the watched object.
FocusNotifier* EditFocusNotifier()
{
    static FocusNotifier notifier(EN_SETFOCUS, EN_KILLFOCUS);
    return &notifier;
}

FocusNotifier* ComboFocusNotifier()
{
    static FocusNotifier notifier(CBN_SETFOCUS, CBN_KILLFOCUS);
    return &notifier;
}

QWidget* CreateStatic(const ControlTemplate& control, QWidget* parent)
{
    // The low five bits hold one kind, not separate flags, so they are compared as a number.
    DWORD kind = control.style & 0x1F;
    if (kind == SS_BLACKFRAME) {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        return frame;
    }
    auto* label = new StaticTextWidget(ToQString(control.text), !(control.style & SS_NOPREFIX), parent);
    // Centred and right-aligned texts stay on one line unless they contain line breaks; SS_LEFT
    // wraps.
    label->setWordWrap(kind == SS_LEFT);
    Qt::Alignment horizontal = kind == SS_CENTER ? Qt::AlignHCenter : kind == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | ((control.style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
    return label;
}

// A check box, radio button or push button whose text wraps onto further
// lines (BS_MULTILINE); the one-line kinds are Qt's own.
template <class Button> class MultiLineButton : public Button {
public:
    MultiLineButton(const QString& text, QWidget* parent) : Button(text, parent) {}

protected:
    // Draws in two steps. The style first draws the button with its text removed, giving the frame
    // or indicator; the text then goes on top with the wrapping flags from ControlTextPlacement.
    // Leaving the text in the option would draw it twice.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text.clear();
        painter.drawControl(std::is_base_of_v<QPushButton, Button> ? QStyle::CE_PushButton
                            : std::is_base_of_v<QCheckBox, Button> ? QStyle::CE_CheckBox
                                                                   : QStyle::CE_RadioButton,
                            option);
        TextPlacement placement;
        // False here means an empty text, and the button drawn so far is complete.
        if (ControlTextPlacement(this, placement))
            painter.drawItemText(placement.rect, placement.flags, option.palette, this->isEnabled(), placement.text,
                                 std::is_base_of_v<QPushButton, Button> ? QPalette::ButtonText : QPalette::WindowText);
    }
};

template <class Button> Button* MakeButton(const QString& text, bool multiLine, QWidget* parent)
{
    return multiLine ? new MultiLineButton<Button>(text, parent) : new Button(text, parent);
}

QWidget* CreateButton(const ControlTemplate& control, QWidget* parent)
{
    QString text = ToQString(control.text);
    bool multiLine = (control.style & BS_MULTILINE) != 0;
    QAbstractButton* button = nullptr;
    switch (control.style & BS_TYPEMASK) {
    // A group box returns from here, ahead of the click connection below, so it sends no
    // BN_CLICKED.
    case BS_GROUPBOX: {
        auto* group = new QGroupBox(text, parent);
        // Controls over a group box are its siblings: it must not take
        // their input.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        button = MakeButton<QCheckBox>(text, multiLine, parent);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        button = MakeButton<QRadioButton>(text, multiLine, parent);
        break;
    // Button types not handled above become push buttons; BS_DEFPUSHBUTTON differs from the others
    // just in being the default.
    default: {
        auto* push = MakeButton<QPushButton>(text, multiLine, parent);
        // Enter is routed by the dialog, not by Qt's auto-default buttons.
        push->setAutoDefault(false);
        push->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        push->setFlat((control.style & BS_FLAT) != 0);
        button = push;
        break;
    }
    }
    // clicked() comes from the user or from click(), not from setChecked(), so a program that sets
    // a check mark causes no BN_CLICKED. The button is also the context object, which ends the
    // connection with it.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] { NotifyParent(button, BN_CLICKED); });
    return button;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent)
{
    QString text = ToQString(control.text);
    if (control.style & ES_MULTILINE) {
        auto* edit = new TextEditWidget(parent);
        // Text that may scroll sideways is not wrapped; without either style it wraps at the
        // edit's width.
        bool wrap = !(control.style & (ES_AUTOHSCROLL | WS_HSCROLL));
        edit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit->setReadOnly(control.style & ES_READONLY);
        edit->setVerticalScrollBarPolicy((control.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((control.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        // The initial text is set before textChanged is connected, so creating the control sends
        // no EN_CHANGE.
        edit->SetWindowText(text);
        // Applies the length limit after the change has happened, then reports it. With a limit of
        // 10 and a text of 12 characters, the excess is 2 and the two characters before the caret
        // go. LineText is measured, so the breaks that exist just in the display do not count.
        // Text set by the program, marked by settingText, may exceed the limit.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] {
            int excess =
                edit->limit > 0 && !edit->settingText ? static_cast<int>(edit->LineText().size()) - edit->limit : 0;
            if (excess > 0) {
                // Drop what was just typed or pasted beyond the limit.
                QTextCursor cursor = edit->textCursor();
                cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
                // Removing the text raises textChanged again. That inner call sends the EN_CHANGE,
                // so this one returns without a second.
                cursor.removeSelectedText();
                return;
            }
            NotifyParent(edit, EN_CHANGE);
        });
        edit->installEventFilter(EditFocusNotifier());
        return edit;
    }
    auto* edit = new LineEditWidget(text, parent);
    // This is also the length CEdit::SetLimitText goes back to when given 0.
    edit->setMaxLength(32767);
    edit->setReadOnly(control.style & ES_READONLY);
    if (control.style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    // The edit is the validator's parent and deletes it.
    if (control.style & ES_NUMBER)
        edit->setValidator(new DigitsOnly(edit));
    DWORD align = control.style & 0x3;
    edit->setAlignment(align == ES_CENTER ? Qt::AlignHCenter : align == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { NotifyParent(edit, EN_CHANGE); });
    edit->installEventFilter(EditFocusNotifier());
    return edit;
}

QWidget* CreateComboBox(const ControlTemplate& control, QWidget* parent)
{
    auto* combo = new ComboBoxWidget(parent);
    DWORD kind = control.style & 0x3;
    // The low two bits give the kind. Both kinds with an edit field become editable; the remaining
    // one is a plain drop-down list.
    combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    combo->sorted = (control.style & CBS_SORT) != 0;
    combo->setMaxVisibleItems(20);
    // Text typed into the field and confirmed with Enter must not become an entry; entries come
    // from the program.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // activated() is sent for a choice by the user, even of the entry already selected, and not
    // for setCurrentIndex. CBN_SELCHANGE therefore needs no flag to tell the two apart, unlike the
    // list box.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo,
                     [combo](int) { NotifyParent(combo, CBN_SELCHANGE); });
    if (combo->isEditable()) {
        QObject::connect(combo, &QComboBox::editTextChanged, combo,
                         [combo](const QString&) { NotifyParent(combo, CBN_EDITCHANGE); });
    }
    combo->installEventFilter(ComboFocusNotifier());
    // A template gives a combo box the height of its open list; the closed
    // box is one line high, as on the system the templates come from.
    combo->setMaximumHeight(combo->sizeHint().height());
    return combo;
}

QWidget* CreateListBox(const ControlTemplate& control, QWidget* parent)
{
    auto* list = new ListBoxWidget(parent);
    list->sorted = (control.style & LBS_SORT) != 0;
    if (control.style & LBS_EXTENDEDSEL)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (control.style & LBS_MULTIPLESEL)
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    // itemSelectionChanged fires for changes by the program as well, so the programmatic flag
    // decides whether the parent hears of it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        if (!list->programmatic)
            NotifyParent(list, LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [list](QListWidgetItem*) { NotifyParent(list, LBN_DBLCLK); });
    // itemChanged reports a change of any item data, not just of the check mark. Code that changes
    // an entry of a check-list box must set programmatic first, or the parent gets a
    // CLBN_CHKCHANGE.
    QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem*) {
        if (!list->programmatic && list->checkList)
            NotifyParent(list, CLBN_CHKCHANGE);
    });
    return list;
}

template <class T> std::unique_ptr<CWnd> MakeWrapper()
{
    return std::make_unique<T>();
}

// These objects are constructed during static initialization. Each gives its control class two
// functions: one makes the widget from a template, the other an empty wrapper object of the
// matching type.
const ControlClassRegistration kStatic(ControlClass::Static, {CreateStatic, MakeWrapper<CStatic>});
const ControlClassRegistration kButton(ControlClass::Button, {CreateButton, MakeWrapper<CButton>});
const ControlClassRegistration kEdit(ControlClass::Edit, {CreateEdit, MakeWrapper<CEdit>});
const ControlClassRegistration kComboBox(ControlClass::ComboBox, {CreateComboBox, MakeWrapper<CComboBox>});
const ControlClassRegistration kListBox(ControlClass::ListBox, {CreateListBox, MakeWrapper<CListBox>});

} // namespace

void LineEditWidget::paintEvent(QPaintEvent* event)
{
    // The widget paints first; an overlay drawn earlier would be covered.
    QLineEdit::paintEvent(event);
    DrawOverlay(this, this);
}

StaticTextWidget::StaticTextWidget(const QString& text, bool prefix, QWidget* parent)
    : QLabel(text, parent), prefix(prefix)
{
    // QLabel would otherwise guess the format, and a text that looks like HTML would be shown as
    // rich text.
    setTextFormat(Qt::PlainText);
}

// Draws the text itself because QLabel handles "&" as a mnemonic just when the label has a buddy.
// A label with a pixmap, or with no text, is left to QLabel.
void StaticTextWidget::paintEvent(QPaintEvent* event)
{
    TextPlacement placement;
    if (!pixmap().isNull() || !ControlTextPlacement(this, placement)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is skipped on this path, so the frame has to be drawn here.
    drawFrame(&painter);
    // Going through foregroundRole keeps a colour set in the palette, and a disabled label gets
    // the palette's disabled shade.
    painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    painter.drawText(placement.rect, placement.flags, placement.text);
}

namespace {

int Mnemonic(bool prefix)
{
    return prefix ? Qt::TextShowMnemonic : 0;
}

// Asks the style where the contents lie, so the rectangle leaves out the indicator of a check box
// or radio button. BS_MULTILINE adds wrapping, which is what MultiLineButton relies on.
template <class Button>
bool ButtonTextPlacement(const Button* button, QStyle::SubElement contents, int alignment, TextPlacement& placement)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    placement.text = button->text();
    placement.rect = button->style()->subElementRect(contents, &option, button);
    bool multiLine = (ControlStyle(button) & BS_MULTILINE) != 0;
    placement.flags = alignment | Qt::TextShowMnemonic | (multiLine ? Qt::TextWordWrap : 0);
    return !placement.text.isEmpty();
}

} // namespace

// Tries the widget types in turn. The casts use Qt's meta-object, so a MultiLineButton is found as
// the Qt button it derives from. The placement may already be filled in when the result is false
// for an empty text; use it just on true.
bool ControlTextPlacement(const QWidget* widget, TextPlacement& placement)
{
    if (auto* label = qobject_cast<const StaticTextWidget*>(widget)) {
        placement.text = label->text();
        placement.rect = label->contentsRect();
        placement.flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) | Mnemonic(label->prefix);
        return !placement.text.isEmpty();
    }
    if (auto* box = qobject_cast<const QCheckBox*>(widget))
        return ButtonTextPlacement(box, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter, placement);
    if (auto* radio = qobject_cast<const QRadioButton*>(widget))
        return ButtonTextPlacement(radio, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter, placement);
    if (auto* push = qobject_cast<const QPushButton*>(widget))
        return ButtonTextPlacement(push, QStyle::SE_PushButtonContents, Qt::AlignCenter, placement);
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = group->alignment();
        QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The title sits on the frame's top line, as far from either end.
        placement.rect = QRect(label.left(), label.top(), group->width() - 2 * label.left(), label.height());
        placement.flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        placement.text = group->title();
        return !placement.text.isEmpty();
    }
    return false;
}

void TextEditWidget::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    // A scroll area shows its contents on the viewport, and this paint event belongs to the
    // viewport, so the overlay must be painted there rather than on the edit.
    DrawOverlay(this, viewport());
}

// The box is the model's parent and so deletes it.
ComboBoxWidget::ComboBoxWidget(QWidget* parent) : QComboBox(parent), items(new ComboItemModel(this))
{
    setModel(items);
}

void ComboBoxWidget::SetWindowText(const QString& text)
{
    // A drop-down list without an edit field ignores the text: what it shows is its selected
    // entry.
    if (isEditable())
        setEditText(text);
}

void ComboBoxWidget::showPopup()
{
    // Sent before the list opens, so that a parent filling the box in its handler has the entries
    // in place when it appears.
    NotifyParent(this, CBN_DROPDOWN);
    QComboBox::showPopup();
}

void ComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    // Sent after closing, so the handler finds the list already hidden.
    NotifyParent(this, CBN_CLOSEUP);
}

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {}

void ListBoxWidget::MakeCheckable(QListWidgetItem* item)
{
    if (!checkList)
        return;
    // Both steps are needed: the flag lets the user toggle the box, but Qt draws one just when the
    // entry has a check state. A state already present is kept.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    if (!item->data(Qt::CheckStateRole).isValid())
        item->setCheckState(Qt::Unchecked);
}

bool StartsWithNoCase(const QString& text, const QString& prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// Tries each index once, beginning behind startAfter and taking it last. With 5 entries and
// startAfter 3 the order is 4, 0, 1, 2, 3, so a sole match at 3 is found again. A startAfter of 4
// begins at 5, which the remainder brings back to 0.
int FindFrom(int count, int startAfter, const std::function<bool(int)>& match)
{
    if (count <= 0)
        return -1;
    int start = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int i = 0; i < count; ++i) {
        int index = (start + i) % count;
        if (match(index))
            return index;
    }
    return -1;
}

// Steps over entries until one sorts after the text, so the entries must already be in this order.
// For "a", "B", "c" and the text "b" it passes "a" and "B" and gives 2.
int SortedPosition(int count, const QString& text, const std::function<QString(int)>& textAt)
{
    int position = 0;
    while (position < count && QString::compare(textAt(position), text, Qt::CaseInsensitive) <= 0)
        ++position;
    return position;
}

} // namespace platform::ui

// Control classes are looked up without case.
namespace {
std::string Lower(const char* name)
{
    std::string result = name ? name : "";
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Created at the first call, so a class registered during static initialization finds the map
// ready whatever order the source files are initialized in.
std::map<std::string, ControlClassInfo>& ControlClasses()
{
    static std::map<std::string, ControlClassInfo> classes;
    return classes;
}
} // namespace

// Registering a name again, in whatever case, replaces the earlier entry.
void RegisterControlClass(const char* name, ControlClassInfo info)
{
    ControlClasses()[Lower(name)] = std::move(info);
}

// Gives null for an unknown name. The pointer leads into the map and stays valid while further
// classes are added, since std::map does not move its elements; registering the same name again
// changes what it points to.
const ControlClassInfo* FindControlClass(const char* name)
{
    auto found = ControlClasses().find(Lower(name));
    return found == ControlClasses().end() ? nullptr : &found->second;
}

// The operations of the basic controls, over the widgets of
// ControlWidgets.h.

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <map>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DC.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {

// Maps an icon's number to its file path. It is created at the first call, so icons can be
// registered during static initialization.
std::map<unsigned, CString>& IconFiles()
{
    static std::map<unsigned, CString> files;
    return files;
}

// An icon with no registered file gives a null QIcon, which a button shows as no icon.
QIcon LoadIcon(IconId icon)
{
    CString path = FindIconFile(icon);
    return path.IsEmpty() ? QIcon() : QIcon(ToQString(path));
}

// Swaps a button's icon for its hot icon while the pointer is over it.
class HotIconFilter : public QObject {
public:
    // Both icons are read from the button's properties, which SetIcon and SetHotIcon write; the
    // property names must match theirs. The filter itself holds no state, so one object can serve
    // many buttons.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        if (event->type() == QEvent::Enter)
            button->setIcon(button->property("loomer.hotIcon").value<QIcon>());
        else if (event->type() == QEvent::Leave)
            button->setIcon(button->property("loomer.icon").value<QIcon>());
        // The button must still see the event, as its own hover drawing depends on it.
        return false;
    }
};

bool StartsWithNoCase(const QString& text, const QString& prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// The first index after `startAfter` (wrapping) whose text matches.
template <class Match>
int FindFrom(int count, int startAfter, Match match)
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

}  // namespace

// A second registration of the same icon replaces the path.
void RegisterIconFile(IconId icon, const wchar_t* path) { IconFiles()[icon.value] = path; }

// An empty path stands for "not registered", which is what LoadIcon tests.
CString FindIconFile(IconId icon)
{
    auto found = IconFiles().find(icon.value);
    return found == IconFiles().end() ? CString() : found->second;
}

// ---- CButton

int CButton::GetCheck() const
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    // A plain push button has no check state and counts as unchecked, as does a missing widget.
    if (!button || !button->isCheckable())
        return BST_UNCHECKED;
    // Check boxes come first because they alone have the third state; isChecked() on the path
    // below could not report it.
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        Qt::CheckState state = box->checkState();
        return state == Qt::Checked ? BST_CHECKED : state == Qt::PartiallyChecked ? BST_INDETERMINATE : BST_UNCHECKED;
    }
    return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// Sets the state without a BN_CLICKED, since that follows Qt's clicked() signal. Does nothing for
// a button that cannot be checked.
void CButton::SetCheck(int check)
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button || !button->isCheckable())
        return;
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        // Three-state mode is on just for an indeterminate box. Were it left on after a plain
        // check, the user's clicks would also step through the partial state.
        box->setTristate(check == BST_INDETERMINATE);
        box->setCheckState(check == BST_CHECKED         ? Qt::Checked
                           : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
        platform::ui::RefreshControlColor(this);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup* group = button->group();
    bool exclusive = group && group->exclusive();
    // The group is made non-exclusive for the one call and restored right after, which allows a
    // state with no button checked. Checking a button needs no such step: the group unchecks the
    // previous one.
    if (exclusive && check == BST_UNCHECKED)
        group->setExclusive(false);
    button->setChecked(check == BST_CHECKED);
    if (exclusive)
        group->setExclusive(true);
}

// The low word holds the button's own styles; the general window styles are in the high word and
// are cut off.
UINT CButton::GetButtonStyle() const { return platform::ui::ControlStyle(GetWidget()) & 0xFFFF; }

// Of the given style just the default-button type has an effect, and just on push buttons. The
// redraw argument is ignored, as Qt repaints by itself.
void CButton::SetButtonStyle(UINT style, BOOL)
{
    auto* push = qobject_cast<QPushButton*>(GetWidget());
    if (!push)
        return;
    push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

void CButton::SetIcon(IconId icon)
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button)
        return;
    QIcon image = LoadIcon(icon);
    // This copy is what HotIconFilter puts back when the pointer leaves; the button's current icon
    // may be the hot one by then.
    button->setProperty("loomer.icon", QVariant::fromValue(image));
    button->setIcon(image);
    button->setIconSize(QSize(16, 16));
}

// Stores the icon without showing it: the change comes when the pointer next enters the button.
// The single filter object is shared by the buttons that have a hot icon.
void CButton::SetHotIcon(IconId icon)
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button)
        return;
    static HotIconFilter filter;
    button->setProperty("loomer.hotIcon", QVariant::fromValue(LoadIcon(icon)));
    button->removeEventFilter(&filter);
    button->installEventFilter(&filter);
}

void CButton::SetTooltip(const wchar_t* text)
{
    if (QWidget* widget = GetWidget())
        widget->setToolTip(ToQString(text));
}

CString CButton::GetTooltip() const
{
    QWidget* widget = GetWidget();
    return widget ? FromQString(widget->toolTip()) : CString();
}

void CButton::SetFlatStyle(BOOL flat)
{
    if (auto* push = qobject_cast<QPushButton*>(GetWidget()))
        push->setFlat(flat != FALSE);
}

void CFlatIconButton::Setup(IconId icon, const wchar_t* tooltip)
{
    SetFlatStyle(TRUE);
    SetIcon(icon);
    // A null tooltip leaves the present one in place.
    if (tooltip)
        SetTooltip(tooltip);
    if (QWidget* widget = GetWidget()) {
        // Written through Qt's property system, as the widget is held here as a plain QWidget,
        // which has no setText.
        widget->setProperty("text", QString());
        // The button can be reached with Tab, but a click does not take the focus away from the
        // control in use.
        widget->setFocusPolicy(Qt::TabFocus);
    }
}

// ---- CEdit

namespace {
// An edit is one of two widget types, and the methods below try both helpers in turn. Each gives
// null for the other type and for a wrapper without a widget, in which case the methods do nothing
// or return a neutral value.
QLineEdit* LineEdit(const CWnd* wnd) { return qobject_cast<QLineEdit*>(wnd->GetWidget()); }
platform::ui::TextEditWidget* TextEdit(const CWnd* wnd)
{
    return qobject_cast<platform::ui::TextEditWidget*>(wnd->GetWidget());
}
}  // namespace

// 0 lifts the limit, but the two widgets express that differently: the single-line edit gets its
// maximum length of 32767, the multi-line edit stores 0, which its textChanged handler takes as no
// limit.
void CEdit::SetLimitText(UINT maxChars)
{
    int limit = maxChars == 0 ? 0 : static_cast<int>(maxChars);
    if (auto* line = LineEdit(this))
        line->setMaxLength(limit == 0 ? 32767 : limit);
    else if (auto* text = TextEdit(this))
        text->limit = limit;
}

// After SetLimitText(0) this gives 32767 for a single-line edit and 0 for a multi-line one.
UINT CEdit::GetLimitText() const
{
    if (auto* line = LineEdit(this))
        return static_cast<UINT>(line->maxLength());
    if (auto* text = TextEdit(this))
        return static_cast<UINT>(text->limit);
    return 0;
}

// A negative start removes the selection, and a negative end means the end of the text, so
// SetSel(0, -1) selects everything.
void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    if (auto* line = LineEdit(this)) {
        int length = static_cast<int>(line->text().size());
        if (start < 0) {
            line->deselect();
            return;
        }
        // Positions past the end are cut back to it. In a text of 6 characters, SetSel(2, 100)
        // becomes start 2 and length 4.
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
    // The caller's positions are not the widget's: they are converted against the text as the
    // widget holds it, and GetSel converts in the other direction. Change the two methods
    // together.
    int from = platform::ui::ToWidgetPosition(plain, start);
    int to = end < 0 ? static_cast<int>(plain.size()) : platform::ui::ToWidgetPosition(plain, end);
    // The first call moves anchor and caret together; the second, with KeepAnchor, moves the caret
    // alone, which spans the selection.
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    if (!noScroll)
        text->ensureCursorVisible();
}

// Without a selection both values are the caret position. They are 0 when there is no edit widget.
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
        // A text cursor gives its own position for both ends when nothing is selected, so this
        // needs no separate case.
        start = platform::ui::FromWidgetPosition(plain, cursor.selectionStart());
        end = platform::ui::FromWidgetPosition(plain, cursor.selectionEnd());
    }
}

// Packs the start into the low word and the end into the high word: a selection from 3 to 7 gives
// 0x00070003. Positions above 65535 lose their upper bits here; the overload with two references
// gives them in full.
DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return static_cast<DWORD>((start & 0xFFFF) | ((end & 0xFFFF) << 16));
}

// Both widgets' insert calls first delete the selection, and insert at the caret when there is
// none. The undo argument is ignored.
void CEdit::ReplaceSel(const wchar_t* value, BOOL)
{
    if (auto* line = LineEdit(this)) {
        line->insert(ToQString(value));
        return;
    }
    if (auto* text = TextEdit(this))
        text->insertPlainText(platform::ui::ToWidgetText(ToQString(value)));
}

// Deletes the selected text, not the whole contents; with nothing selected the text stays as it
// is.
void CEdit::Clear() { ReplaceSel(L""); }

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

// Counts the document's blocks, so a line wrapped over several rows on screen adds no more than
// its blocks.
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
    // The vertical scroll bar of a QPlainTextEdit counts in lines, so the number is added
    // directly. setValue keeps the result within the bar's range, which makes scrolling too far
    // harmless.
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

// Draws nothing by default. DrawOverlay calls it on each repaint of the edit, after the widget has
// painted itself, with a rectangle covering the painted surface.
void CEdit::OnDrawOverlay(CDC*, const CRect&) {}

// ---- CComboBox

namespace {
platform::ui::ComboBoxWidget* Combo(const CWnd* wnd)
{
    return qobject_cast<platform::ui::ComboBoxWidget*>(wnd->GetWidget());
}
// This must stay Qt::UserRole: InsertString passes the initial data through QComboBox::insertItem,
// which stores it under that role. Both values equal kItemDataRole and kItemTextRole in
// ControlWidgets.h.
constexpr int kDataRole = Qt::UserRole;
constexpr int kDataTextRole = Qt::UserRole + 1;
}  // namespace

int CComboBox::GetCount() const
{
    auto* combo = Combo(this);
    return combo ? combo->count() : 0;
}

// In a sorted box the entry goes behind those that sort before it or equal it, case ignored: "b"
// added to "a", "B", "c" lands at 2. Otherwise it goes to the end.
int CComboBox::AddString(const wchar_t* text)
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QString value = ToQString(text);
    int index = combo->count();
    if (combo->sorted) {
        index = 0;
        while (index < combo->count() && QString::compare(combo->itemText(index), value, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    return InsertString(index, text);
}

// Inserts at the given place even in a sorted box. A negative index appends, an index equal to the
// count is still allowed, and a larger one gives CB_ERR.
int CComboBox::InsertString(int index, const wchar_t* text)
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    if (index < 0)
        index = combo->count();
    if (index > combo->count())
        return CB_ERR;
    // Inserting must not move the selection: a drop-down list shows no
    // entry until one is chosen.
    int current = combo->currentIndex();
    // Keeps the box's signals, and so notifications to the parent, from going out while the entry
    // is added and the selection put back.
    QSignalBlocker block(combo);
    combo->insertItem(index, ToQString(text), QVariant::fromValue<qulonglong>(0));
    // The same entry stays selected though its index may shift. With entry 2 selected, inserting
    // at 1 makes it 3, while inserting at 4 leaves it at 2.
    combo->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + 1 : current));
    return index;
}

// Returns the number of entries left, or CB_ERR.
int CComboBox::DeleteString(UINT index)
{
    auto* combo = Combo(this);
    if (!combo || static_cast<int>(index) >= combo->count())
        return CB_ERR;
    QSignalBlocker block(combo);
    int current = combo->currentIndex();
    combo->removeItem(static_cast<int>(index));
    // Qt selects a neighbour when the selected entry is removed; this leaves the box with no
    // selection instead. If another entry was selected, Qt has already adjusted its index.
    if (current == static_cast<int>(index))
        combo->setCurrentIndex(-1);
    return combo->count();
}

void CComboBox::ResetContent()
{
    auto* combo = Combo(this);
    if (!combo)
        return;
    QSignalBlocker block(combo);
    combo->clear();
}

int CComboBox::GetCurSel() const
{
    auto* combo = Combo(this);
    return combo ? combo->currentIndex() : CB_ERR;
}

// An index out of range, -1 included, clears the selection and returns CB_ERR, so that result does
// not mean the box is unchanged.
int CComboBox::SetCurSel(int index)
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QSignalBlocker block(combo);
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const { text = GetLBText(index); }

// A bad index gives an empty string, the same as an entry without text; GetLBTextLen tells them
// apart with CB_ERR.
CString CComboBox::GetLBText(int index) const
{
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CString();
    return FromQString(combo->itemText(index));
}

int CComboBox::GetLBTextLen(int index) const
{
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    // Measured on the converted CString, so the length is in the caller's characters rather than
    // Qt's.
    return GetLBText(index).GetLength();
}

// Matches the beginning of an entry, case ignored. An empty text matches the first entry tried.
int CComboBox::FindString(int startAfter, const wchar_t* text) const
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QString prefix = ToQString(text);
    return FindFrom(combo->count(), startAfter,
                    [&](int i) { return StartsWithNoCase(combo->itemText(i), prefix); });
}

// Like FindString, but the whole entry has to match, still without regard to case.
int CComboBox::FindStringExact(int startAfter, const wchar_t* text) const
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QString value = ToQString(text);
    return FindFrom(combo->count(), startAfter,
                    [&](int i) { return QString::compare(combo->itemText(i), value, Qt::CaseInsensitive) == 0; });
}

// When nothing matches the selection stays as it was, unlike SetCurSel with a bad index.
int CComboBox::SelectString(int startAfter, const wchar_t* text)
{
    int index = FindString(startAfter, text);
    if (index == CB_ERR)
        return CB_ERR;
    return SetCurSel(index);
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    // Stored as a 64-bit number so that a pointer fits as well as an integer.
    combo->setItemData(index, QVariant::fromValue<qulonglong>(data), kDataRole);
    return 0;
}

// The error value is CB_ERR widened to DWORD_PTR, which an entry holding -1 as its data returns
// too. Entries start with data 0.
DWORD_PTR CComboBox::GetItemData(int index) const
{
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(combo->itemData(index, kDataRole).toULongLong());
}

// The text has a role of its own, so it neither overwrites the number from SetItemData nor changes
// what the box shows.
int CComboBox::SetItemDataText(int index, const wchar_t* text)
{
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, ToQString(text), kDataTextRole);
    return 0;
}

CString CComboBox::GetItemDataText(int index) const
{
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CString();
    return FromQString(combo->itemData(index, kDataTextRole).toString());
}

// Goes through the widget's own showPopup and hidePopup, so the parent receives CBN_DROPDOWN and
// CBN_CLOSEUP as it does when the user opens and closes the list.
void CComboBox::ShowDropDown(BOOL show)
{
    auto* combo = Combo(this);
    if (!combo)
        return;
    if (show)
        combo->showPopup();
    else
        combo->hidePopup();
}

BOOL CComboBox::GetDroppedState() const
{
    auto* combo = Combo(this);
    return combo && combo->view()->isVisible();
}

int CComboBox::SetDroppedWidth(UINT width)
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    // A minimum, not a fixed width: the open list may still be wider.
    combo->view()->setMinimumWidth(static_cast<int>(width));
    return static_cast<int>(width);
}

// ---- CListBox

namespace {
platform::ui::ListBoxWidget* List(const CWnd* wnd)
{
    return qobject_cast<platform::ui::ListBoxWidget*>(wnd->GetWidget());
}

// Marks changes made by the program, which send no notification.
struct Programmatic {
    explicit Programmatic(platform::ui::ListBoxWidget* list) : m_list(list), m_old(list->programmatic)
    {
        list->programmatic = true;
    }
    ~Programmatic() { m_list->programmatic = m_old; }
    platform::ui::ListBoxWidget* m_list;
    bool m_old;
};

void MakeCheckable(platform::ui::ListBoxWidget* list, QListWidgetItem* item)
{
    if (!list->checkList)
        return;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    if (!item->data(Qt::CheckStateRole).isValid())
        item->setCheckState(Qt::Unchecked);
}
}  // namespace

int CListBox::GetCount() const
{
    auto* list = List(this);
    return list ? list->count() : 0;
}

// Places the entry as CComboBox::AddString does, behind entries that sort the same.
int CListBox::AddString(const wchar_t* text)
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    int index = list->count();
    if (list->sorted) {
        QString value = ToQString(text);
        index = 0;
        while (index < list->count() &&
               QString::compare(list->item(index)->text(), value, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    return InsertString(index, text);
}

int CListBox::InsertString(int index, const wchar_t* text)
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    if (index < 0)
        index = list->count();
    if (index > list->count())
        return LB_ERR;
    // Adding an entry can change the list's selection, which must not reach the parent as the
    // user's doing.
    Programmatic guard(list);
    auto* item = new QListWidgetItem(ToQString(text));
    item->setData(kDataRole, QVariant::fromValue<qulonglong>(0));
    // Data and check box are set before the entry joins the list, while changes to it cannot raise
    // itemChanged.
    MakeCheckable(list, item);
    // From here the list owns the item.
    list->insertItem(index, item);
    return index;
}

int CListBox::DeleteString(UINT index)
{
    auto* list = List(this);
    if (!list || static_cast<int>(index) >= list->count())
        return LB_ERR;
    Programmatic guard(list);
    // takeItem hands the item back to the caller, so it has to be deleted here.
    delete list->takeItem(static_cast<int>(index));
    return list->count();
}

void CListBox::ResetContent()
{
    auto* list = List(this);
    if (!list)
        return;
    Programmatic guard(list);
    list->clear();
}

// With single selection the selected entry is asked for, since the current row can be set while
// nothing is selected. With several selections allowed the answer is the row that has the focus,
// selected or not.
int CListBox::GetCurSel() const
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    QList<QListWidgetItem*> selected = list->selectedItems();
    if (list->selectionMode() == QAbstractItemView::SingleSelection)
        return selected.isEmpty() ? LB_ERR : list->row(selected.first());
    return list->currentRow();
}

int CListBox::SetCurSel(int index)
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    Programmatic guard(list);
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        // Clearing with -1 counts as success and returns 0. Other indexes out of range clear the
        // selection as well but return LB_ERR.
        return index == -1 ? 0 : LB_ERR;
    }
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
    return index;
}

// Returns the text's length. On failure the caller's string is emptied, so no old text remains in
// it.
int CListBox::GetText(int index, CString& text) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count()) {
        text.Empty();
        return LB_ERR;
    }
    text = FromQString(list->item(index)->text());
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const
{
    CString text;
    return GetText(index, text);
}

int CListBox::FindString(int startAfter, const wchar_t* text) const
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    QString prefix = ToQString(text);
    return FindFrom(list->count(), startAfter,
                    [&](int i) { return StartsWithNoCase(list->item(i)->text(), prefix); });
}

int CListBox::FindStringExact(int startAfter, const wchar_t* text) const
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    QString value = ToQString(text);
    return FindFrom(list->count(), startAfter, [&](int i) {
        return QString::compare(list->item(i)->text(), value, Qt::CaseInsensitive) == 0;
    });
}

// Scrolls to the match as well, through SetCurSel; without a match the selection is left alone.
int CListBox::SelectString(int startAfter, const wchar_t* text)
{
    int index = FindString(startAfter, text);
    return index == LB_ERR ? LB_ERR : SetCurSel(index);
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setData(kDataRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

// Data equal to -1 looks the same as the error value, as in the combo box.
DWORD_PTR CListBox::GetItemData(int index) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(list->item(index)->data(kDataRole).toULongLong());
}

int CListBox::GetSel(int index) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select)
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    Programmatic guard(list);
    // -1 stands for all entries, so it has to be handled before the range check, which would
    // reject it.
    if (index == -1) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(select != FALSE);
        return 0;
    }
    if (index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setSelected(select != FALSE);
    return 0;
}

// Counts the selected entries in each selection mode; a missing widget gives LB_ERR, not 0.
int CListBox::GetSelCount() const
{
    auto* list = List(this);
    return list ? static_cast<int>(list->selectedItems().size()) : LB_ERR;
}

int CListBox::GetTopIndex() const
{
    auto* list = List(this);
    if (!list || list->count() == 0)
        return 0;
    // Looks up the entry just inside the upper left corner of the visible area. If none lies
    // there, 0 is returned.
    QListWidgetItem* top = list->itemAt(2, 2);
    return top ? list->row(top) : 0;
}

int CListBox::SetTopIndex(int index)
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    // The list scrolls as far as it can: near the end, the entry may stay below the top.
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    return 0;
}

// ---- CCheckListBox

void CCheckListBox::PreSubclassWindow()
{
    auto* list = List(this);
    if (!list)
        return;
    list->checkList = true;
    Programmatic guard(list);
    for (int i = 0; i < list->count(); ++i)
        MakeCheckable(list, list->item(i));
}

// Knows two states: anything but a full check counts as unchecked.
int CCheckListBox::GetCheck(int index) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->checkState() == Qt::Checked ? BST_CHECKED : BST_UNCHECKED;
}

void CCheckListBox::SetCheck(int index, int check)
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return;
    Programmatic guard(list);
    // The flag is set here too, as MakeCheckable does nothing without it. The guard above keeps
    // these changes from sending CLBN_CHKCHANGE.
    list->checkList = true;
    MakeCheckable(list, list->item(index));
    list->item(index)->setCheckState(check == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
}

void CCheckListBox::Enable(int index, BOOL enabled)
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return;
    Programmatic guard(list);
    QListWidgetItem* item = list->item(index);
    // Just the enabled bit changes, so the entry keeps its check box and its check state.
    item->setFlags(enabled ? (item->flags() | Qt::ItemIsEnabled) : (item->flags() & ~Qt::ItemIsEnabled));
}

BOOL CCheckListBox::IsEnabled(int index) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return FALSE;
    return (list->item(index)->flags() & Qt::ItemIsEnabled) != 0;
}

// ---- CWnd's button helpers

void CWnd::CheckDlgButton(int id, UINT check)
{
    // A missing control, or one whose wrapper is not a CButton, gives null here and the call has
    // no effect.
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    if (button)
        button->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    // 0 equals BST_UNCHECKED, so an id without a button reads as not checked.
    return button ? static_cast<UINT>(button->GetCheck()) : 0;
}

// Goes through all ids of the range, both ends included. With 10, 12 and 11 it clears 10, checks
// 11 and clears 12. A checkId outside the range asks for each button to be cleared.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

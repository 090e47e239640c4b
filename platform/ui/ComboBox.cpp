/*
 * Carries out the combo box calls on a Qt combo widget whose entries live in a ComboItemModel.
 * Each call looks up the widget first and, without one, gives CB_ERR, a zero or empty value, or
 * does nothing. Single and bulk insertions end in InsertEntries, which keeps the selection; a
 * sorted box takes its entries one at a time through AddString so that each finds its place.
 * Reading an entry fetches its deferred texts, so the text source has to be set before anything
 * shows or reads those entries.
 */
#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>

#include "platform/ui/ComboItemModel.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/WndInternal.h"

using platform::ui::ToQString;

namespace {
platform::ui::ComboBoxWidget* Combo(const CWnd* wnd)
{
    // Null both when the window has no widget and when the widget is of another kind, so callers
    // test one pointer for both cases.
    return qobject_cast<platform::ui::ComboBoxWidget*>(wnd->GetWidget());
}

// The entry at a valid index, null otherwise.
const platform::ui::ComboItemModel::Entry* EntryAt(const CWnd* wnd, int index)
{
    auto* combo = Combo(wnd);
    if (!combo || index < 0 || index >= combo->count())
        return nullptr;
    // The pointer leads into the model's vector: use it at once, since an insertion or removal may
    // move the entries. At also fetches a pending entry's texts, even when the caller wants only
    // the number.
    return &combo->items->At(index);
}

// Inserting must not move the selection: a drop-down list shows no entry
// until one is chosen, and a chosen one stays chosen.
void InsertEntries(platform::ui::ComboBoxWidget* combo, int index,
                   std::vector<platform::ui::ComboItemModel::Entry> entries)
{
    // Taken before the vector is moved from, as its size cannot be relied on afterwards.
    const int count = static_cast<int>(entries.size());
    const int current = combo->currentIndex();
    // Blocks the combo's own signals, not the model's: the widget still follows the new rows while
    // its listeners hear of no selection change.
    QSignalBlocker block(combo);
    combo->items->Insert(index, std::move(entries));
    // Qt selects the first entry when rows arrive in an empty box, so -1 is put back. A selection
    // at or after the insertion point moves with its entry: with entry 2 chosen, three entries
    // inserted at 1 make it 5, while inserted at 3 they leave it at 2.
    combo->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + count : current));
}
} // namespace

int CComboBox::GetCount() const
{
    auto* combo = Combo(this);
    return combo ? combo->count() : 0;
}

int CComboBox::AddString(const wchar_t* text)
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    int index = combo->count();
    if (combo->sorted)
        index = platform::ui::SortedPosition(index, ToQString(text), [&](int i) { return combo->itemText(i); });
    return InsertString(index, text);
}

int CComboBox::InsertString(int index, const wchar_t* text)
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    // The sorted flag is not consulted here: an entry goes where the caller says, so keeping a
    // sorted box in order is then up to the caller.
    if (index < 0)
        index = combo->count();
    if (index > combo->count())
        return CB_ERR;
    std::vector<platform::ui::ComboItemModel::Entry> entry(1);
    entry.front().text = text;
    InsertEntries(combo, index, std::move(entry));
    return index;
}

void CComboBox::AddStrings(std::vector<CString> texts, std::vector<CString> dataTexts)
{
    auto* combo = Combo(this);
    if (!combo)
        return;
    if (combo->sorted) {
        for (size_t i = 0; i < texts.size(); ++i) {
            // The data text is set through the returned index at once, before the next insertion
            // can shift the entry.
            const int index = AddString(texts[i]);
            if (i < dataTexts.size())
                SetItemDataText(index, dataTexts[i]);
        }
        return;
    }
    std::vector<platform::ui::ComboItemModel::Entry> entries(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        entries[i].text = std::move(texts[i]);
        // With three texts and one data text, entries 1 and 2 of the batch keep an empty data
        // text; surplus data texts are ignored.
        if (i < dataTexts.size())
            entries[i].dataText = std::move(dataTexts[i]);
    }
    InsertEntries(combo, combo->count(), std::move(entries));
}

void CComboBox::SetTextSource(std::function<void(int index, CString& text, CString& dataText)> source)
{
    // Texts already fetched stay as they are; only entries still pending will ask the new source.
    if (auto* combo = Combo(this))
        combo->items->source = std::move(source);
}

void CComboBox::AddDeferredStrings(int count)
{
    auto* combo = Combo(this);
    if (!combo || count < 1)
        return;
    if (!combo->sorted) {
        std::vector<platform::ui::ComboItemModel::Entry> entries(static_cast<size_t>(count));
        // The source gets the row the entry has when it is read, not when it was added: appended
        // at 3 and pushed down by one insertion at 0, it asks for 4.
        for (auto& entry : entries)
            entry.pending = true;
        InsertEntries(combo, combo->count(), std::move(entries));
        return;
    }
    const auto& source = combo->items->source;
    for (int i = 0; i < count; ++i) {
        CString text;
        CString dataText;
        // The index is the count so far, so a box that starts empty asks for 0, 1, 2 in turn,
        // wherever the sorted texts then land.
        if (source)
            source(combo->count(), text, dataText);
        SetItemDataText(AddString(text), dataText);
    }
}

int CComboBox::DeleteString(UINT index)
{
    auto* combo = Combo(this);
    if (!combo || static_cast<int>(index) >= combo->count())
        return CB_ERR;
    QSignalBlocker block(combo);
    // Noted before the removal, because Qt moves the selection to a neighbour when the chosen
    // entry goes; the test below turns that into no selection.
    int current = combo->currentIndex();
    combo->removeItem(static_cast<int>(index));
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
    // Removes the entries only; the text source stays set for a later AddDeferredStrings.
    combo->clear();
}

int CComboBox::GetCurSel() const
{
    auto* combo = Combo(this);
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QSignalBlocker block(combo);
    if (index < 0 || index >= combo->count()) {
        // An index out of range still changes the box: the previous selection is dropped before
        // CB_ERR goes back.
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const
{
    text = GetLBText(index);
}

CString CComboBox::GetLBText(int index) const
{
    const auto* entry = EntryAt(this, index);
    return entry ? entry->text : CString();
}

int CComboBox::GetLBTextLen(int index) const
{
    const auto* entry = EntryAt(this, index);
    return entry ? entry->text.GetLength() : CB_ERR;
}

int CComboBox::FindString(int startAfter, const wchar_t* text) const
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QString prefix = ToQString(text);
    // Reading itemText fetches deferred texts, so a search calls the source for each pending entry
    // it examines.
    return platform::ui::FindFrom(combo->count(), startAfter,
                                  [&](int i) { return platform::ui::StartsWithNoCase(combo->itemText(i), prefix); });
}

int CComboBox::FindStringExact(int startAfter, const wchar_t* text) const
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QString value = ToQString(text);
    return platform::ui::FindFrom(combo->count(), startAfter, [&](int i) {
        return QString::compare(combo->itemText(i), value, Qt::CaseInsensitive) == 0;
    });
}

int CComboBox::SelectString(int startAfter, const wchar_t* text)
{
    // A failed search returns before SetCurSel and so leaves the current selection alone.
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
    combo->setItemData(index, QVariant::fromValue<qulonglong>(data), platform::ui::kItemDataRole);
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    const auto* entry = EntryAt(this, index);
    // CB_ERR cast to DWORD_PTR is not zero, so GetItemDataPtr gives a non-null pointer for a bad
    // index; callers check the index, not the pointer.
    return entry ? static_cast<DWORD_PTR>(entry->data) : static_cast<DWORD_PTR>(CB_ERR);
}

int CComboBox::SetItemDataText(int index, const wchar_t* text)
{
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, ToQString(text), platform::ui::kItemTextRole);
    return 0;
}

CString CComboBox::GetItemDataText(int index) const
{
    const auto* entry = EntryAt(this, index);
    return entry ? entry->dataText : CString();
}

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
    // Sets a minimum for the list only: the popup may come out wider, and the closed box keeps its
    // size.
    combo->view()->setMinimumWidth(static_cast<int>(width));
    return static_cast<int>(width);
}

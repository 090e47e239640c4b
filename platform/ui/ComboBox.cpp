#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QStandardItemModel>

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {
platform::ui::ComboBoxWidget* Combo(const CWnd* wnd)
{
    return qobject_cast<platform::ui::ComboBoxWidget*>(wnd->GetWidget());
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
    if (index < 0)
        index = combo->count();
    if (index > combo->count())
        return CB_ERR;
    // Inserting must not move the selection: a drop-down list shows no
    // entry until one is chosen.
    int current = combo->currentIndex();
    QSignalBlocker block(combo);
    combo->insertItem(index, ToQString(text), QVariant::fromValue<qulonglong>(0));
    combo->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + 1 : current));
    return index;
}

void CComboBox::AddStrings(const std::vector<CString>& texts, const std::vector<CString>& dataTexts)
{
    auto* combo = Combo(this);
    if (!combo)
        return;
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    if (!model || combo->sorted) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const int index = AddString(texts[i]);
            if (i < dataTexts.size())
                SetItemDataText(index, dataTexts[i]);
        }
        return;
    }
    QList<QStandardItem*> items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i) {
        // No item data: an entry without it reads as 0.
        auto* item = new QStandardItem(ToQString(texts[i]));
        if (i < dataTexts.size())
            item->setData(ToQString(dataTexts[i]), platform::ui::kItemTextRole);
        items.append(item);
    }
    // As for one entry: the selection stays where it was.
    const int current = combo->currentIndex();
    QSignalBlocker block(combo);
    model->invisibleRootItem()->insertRows(combo->count(), items);
    combo->setCurrentIndex(current);
}

int CComboBox::DeleteString(UINT index)
{
    auto* combo = Combo(this);
    if (!combo || static_cast<int>(index) >= combo->count())
        return CB_ERR;
    QSignalBlocker block(combo);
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
    return GetLBText(index).GetLength();
}

int CComboBox::FindString(int startAfter, const wchar_t* text) const
{
    auto* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QString prefix = ToQString(text);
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
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(combo->itemData(index, platform::ui::kItemDataRole).toULongLong());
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
    auto* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CString();
    return FromQString(combo->itemData(index, platform::ui::kItemTextRole).toString());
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
    combo->view()->setMinimumWidth(static_cast<int>(width));
    return static_cast<int>(width);
}

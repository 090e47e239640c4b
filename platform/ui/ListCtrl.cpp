// The list view over a QTableWidget: one table row per item, the item data
// and the last reported check state on the row's first cell.

#include "platform/ui/ListCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <utility>

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::NotifyParent;
using platform::ui::ToQString;

namespace {

constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kCheckRole = Qt::UserRole + 2;

class ListViewWidget : public QTableWidget {
public:
    explicit ListViewWidget(QWidget* parent) : QTableWidget(parent)
    {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setShowGrid(false);
        setWordWrap(false);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalHeader()->setStretchLastSection(false);
        setItemDelegate(new platform::ui::CustomDrawDelegate(
            this,
            [this](const QModelIndex& index, const QStyleOptionViewItem& option) { return AskColors(index, option); }));
        connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { OnItemChanged(item); });
    }

    DWORD extendedStyle = 0;
    int selectionMark = -1;
    bool customDrawItems = false;

    void ConnectSelection()
    {
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection& selected, const QItemSelection& deselected) {
                    NotifyRows(deselected, LVIS_SELECTED, false);
                    NotifyRows(selected, LVIS_SELECTED, true);
                });
    }

    bool IsRowSelected(int row) const { return selectionModel()->isRowSelected(row, QModelIndex()); }

    void NotifyChanged(int row, UINT oldState, UINT newState)
    {
        NMLISTVIEW info;
        info.iItem = row;
        info.uChanged = LVIF_STATE;
        info.uOldState = oldState;
        info.uNewState = newState;
        if (QTableWidgetItem* first = item(row, 0))
            info.lParam = static_cast<LPARAM>(first->data(kDataRole).toLongLong());
        NotifyParent(this, LVN_ITEMCHANGED, info.hdr);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        NMLVCUSTOMDRAW draw;
        draw.nmcd.dwDrawStage = CDDS_PREPAINT;
        customDrawItems = (NotifyParent(this, NM_CUSTOMDRAW, draw.nmcd.hdr) & CDRF_NOTIFYITEMDRAW) != 0;
        QTableWidget::paintEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTableWidget::mouseReleaseEvent(event);
        // The release that ends a double click is no click of its own.
        if (std::exchange(m_doubleClicked, false))
            return;
        NotifyActivate(event->button() == Qt::RightButton ? UINT(NM_RCLICK) : UINT(NM_CLICK),
                       event->position().toPoint());
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTableWidget::mouseDoubleClickEvent(event);
        m_doubleClicked = true;
        if (event->button() == Qt::LeftButton)
            NotifyActivate(NM_DBLCLK, event->position().toPoint());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        NMLVKEYDOWN info;
        info.wVKey = static_cast<unsigned short>(platform::ui::VirtualKeyOf(event->key()));
        NotifyParent(this, LVN_KEYDOWN, info.hdr);
        QTableWidget::keyPressEvent(event);
    }

private:
    bool m_doubleClicked = false;

    void NotifyActivate(UINT code, QPoint viewportPoint)
    {
        QModelIndex index = indexAt(viewportPoint);
        NMITEMACTIVATE info;
        info.iItem = index.isValid() ? index.row() : -1;
        info.iSubItem = index.isValid() ? index.column() : -1;
        QPoint client = mapFromGlobal(viewport()->mapToGlobal(viewportPoint));
        info.ptAction = CPoint(client.x(), client.y());
        NotifyParent(this, code, info.hdr);
    }

    void NotifyRows(const QItemSelection& rows, UINT bit, bool on)
    {
        QList<int> done;
        for (const QModelIndex& index : rows.indexes()) {
            if (done.contains(index.row()))
                continue;
            done.append(index.row());
            NotifyChanged(index.row(), on ? 0 : bit, on ? bit : 0);
        }
    }

    void OnItemChanged(QTableWidgetItem* changed)
    {
        if (changed->column() != 0 || !(changed->flags() & Qt::ItemIsUserCheckable))
            return;
        bool checked = changed->checkState() == Qt::Checked;
        bool before = changed->data(kCheckRole).toBool();
        if (checked == before)
            return;
        // Remember first: the owner's handler may read the state back.
        QSignalBlocker quiet(this);
        changed->setData(kCheckRole, checked);
        quiet.unblock();
        NotifyChanged(changed->row(), INDEXTOSTATEIMAGEMASK(before ? 2 : 1), INDEXTOSTATEIMAGEMASK(checked ? 2 : 1));
    }

    platform::ui::CustomDrawDelegate::Colors AskColors(const QModelIndex& index, const QStyleOptionViewItem& option)
    {
        if (!customDrawItems)
            return {};
        NMLVCUSTOMDRAW draw;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(index.row());
        draw.nmcd.uItemState = (option.state & QStyle::State_Selected) ? static_cast<UINT>(CDIS_SELECTED) : 0u;
        if (QTableWidgetItem* first = item(index.row(), 0))
            draw.nmcd.lItemlParam = static_cast<LPARAM>(first->data(kDataRole).toLongLong());
        draw.iSubItem = index.column();
        NotifyParent(this, NM_CUSTOMDRAW, draw.nmcd.hdr);
        return {draw.clrText, draw.clrTextBk};
    }
};

// A cell filled in bulk: it keeps the text it was given and makes Qt text
// of it only when something shows or reads it (for a long list, only the
// rows in view). A text set later is an ordinary item's.
class TextCell : public QTableWidgetItem {
public:
    explicit TextCell(CString text) : m_text(std::move(text)) {}

    QVariant data(int role) const override
    {
        if (m_kept && (role == Qt::DisplayRole || role == Qt::EditRole))
            return ToQString(m_text);
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            m_kept = false;
        QTableWidgetItem::setData(role, value);
    }

    QTableWidgetItem* clone() const override { return new TextCell(*this); }

private:
    CString m_text;
    bool m_kept = true;
};

ListViewWidget* View(const CWnd* wnd)
{
    return dynamic_cast<ListViewWidget*>(wnd->GetWidget());
}

bool ValidRow(const ListViewWidget* view, int row)
{
    return view && row >= 0 && row < view->rowCount();
}

QTableWidgetItem* Cell(ListViewWidget* view, int row, int column)
{
    QTableWidgetItem* cell = view->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem();
        view->setItem(row, column, cell);
    }
    return cell;
}

void ApplyCheckBoxes(ListViewWidget* view)
{
    bool checks = (view->extendedStyle & LVS_EX_CHECKBOXES) != 0;
    QSignalBlocker quiet(view);
    for (int row = 0; row < view->rowCount(); ++row) {
        QTableWidgetItem* first = Cell(view, row, 0);
        first->setFlags(checks ? first->flags() | Qt::ItemIsUserCheckable : first->flags() & ~Qt::ItemIsUserCheckable);
        if (checks)
            first->setCheckState(first->data(kCheckRole).toBool() ? Qt::Checked : Qt::Unchecked);
        else
            first->setData(Qt::CheckStateRole, QVariant());
    }
}

QWidget* CreateListView(const ControlTemplate& control, QWidget* parent)
{
    auto* view = new ListViewWidget(parent);
    view->setSelectionMode((control.style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                           : QAbstractItemView::ExtendedSelection);
    if (control.style & LVS_NOHEADER)
        view->horizontalHeader()->hide();
    view->ConnectSelection();
    return view;
}

const ControlClassRegistration kListView(ControlClass::ListView,
                                         {CreateListView, [] { return std::make_unique<CListCtrl>(); }});

} // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(L"SysListView32", L"", style, rect, parent, id);
}

DWORD CListCtrl::GetExtendedStyle() const
{
    auto* view = View(this);
    return view ? view->extendedStyle : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    auto* view = View(this);
    if (!view)
        return 0;
    DWORD previous = view->extendedStyle;
    view->extendedStyle = style;
    view->setShowGrid((style & LVS_EX_GRIDLINES) != 0);
    ApplyCheckBoxes(view);
    return previous;
}

BOOL CListCtrl::SetBkColor(COLORREF color)
{
    auto* view = View(this);
    if (!view)
        return FALSE;
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, platform::ui::ToQColor(color));
    view->setPalette(palette);
    return TRUE;
}

BOOL CListCtrl::SetTextColor(COLORREF color)
{
    auto* view = View(this);
    if (!view)
        return FALSE;
    QPalette palette = view->palette();
    palette.setColor(QPalette::Text, platform::ui::ToQColor(color));
    view->setPalette(palette);
    return TRUE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF color)
{
    return SetBkColor(color);
}

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width, int)
{
    auto* view = View(this);
    if (!view || column < 0)
        return -1;
    column = std::min(column, view->columnCount());
    view->insertColumn(column);
    auto* header = new QTableWidgetItem(ToQString(heading));
    Qt::Alignment align = format == LVCFMT_RIGHT    ? Qt::AlignRight
                          : format == LVCFMT_CENTER ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    header->setTextAlignment(align | Qt::AlignVCenter);
    view->setHorizontalHeaderItem(column, header);
    SetColumnWidth(column, width < 0 ? 100 : width);
    return column;
}

BOOL CListCtrl::DeleteColumn(int column)
{
    auto* view = View(this);
    if (!view || column < 0 || column >= view->columnCount())
        return FALSE;
    view->removeColumn(column);
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    auto* view = View(this);
    return view ? view->columnCount() : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    auto* view = View(this);
    if (!view || column < 0 || column >= view->columnCount())
        return FALSE;
    if (width < 0) {
        view->resizeColumnToContents(column);
        return TRUE;
    }
    view->setColumnHidden(column, width == 0);
    if (width > 0)
        view->setColumnWidth(column, width);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const
{
    auto* view = View(this);
    if (!view || column < 0 || column >= view->columnCount() || view->isColumnHidden(column))
        return 0;
    return view->columnWidth(column);
}

int CListCtrl::GetItemCount() const
{
    auto* view = View(this);
    return view ? view->rowCount() : 0;
}

int CListCtrl::InsertItem(int item, const wchar_t* text)
{
    return InsertItem(LVIF_TEXT, item, text, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(UINT mask, int item, const wchar_t* text, UINT state, UINT stateMask, int, LPARAM lParam)
{
    auto* view = View(this);
    if (!view || item < 0)
        return -1;
    item = std::min(item, view->rowCount());
    {
        QSignalBlocker quiet(view);
        view->insertRow(item);
        auto* first = new QTableWidgetItem(ToQString(text));
        first->setData(kDataRole, QVariant::fromValue<qlonglong>((mask & LVIF_PARAM) ? lParam : 0));
        first->setData(kCheckRole, false);
        if (view->extendedStyle & LVS_EX_CHECKBOXES) {
            first->setFlags(first->flags() | Qt::ItemIsUserCheckable);
            first->setCheckState(Qt::Unchecked);
        }
        view->setItem(item, 0, first);
    }
    if (view->selectionMark >= item)
        ++view->selectionMark;
    if ((mask & LVIF_STATE) && stateMask)
        SetItemState(item, state, stateMask);
    return item;
}

int CListCtrl::InsertItems(int item, std::vector<std::vector<CString>> rows)
{
    auto* view = View(this);
    if (!view || item < 0)
        return -1;
    item = std::min(item, view->rowCount());
    const int count = static_cast<int>(rows.size());
    if (count == 0)
        return item;
    const bool checks = (view->extendedStyle & LVS_EX_CHECKBOXES) != 0;
    const int columns = view->columnCount();
    {
        QSignalBlocker quiet(view);
        const bool updates = view->updatesEnabled();
        view->setUpdatesEnabled(false);
        view->model()->insertRows(item, count);
        for (int r = 0; r < count; ++r) {
            std::vector<CString>& texts = rows[static_cast<size_t>(r)];
            // Every item has its first cell, which holds its data and check;
            // a cell without them reads as 0 and unchecked.
            auto* first = new TextCell(texts.empty() ? CString() : std::move(texts[0]));
            if (checks) {
                first->setFlags(first->flags() | Qt::ItemIsUserCheckable);
                first->setCheckState(Qt::Unchecked);
            }
            view->setItem(item + r, 0, first);
            for (int c = 1; c < static_cast<int>(texts.size()) && c < columns; ++c)
                view->setItem(item + r, c, new TextCell(std::move(texts[static_cast<size_t>(c)])));
        }
        view->setUpdatesEnabled(updates);
    }
    if (view->selectionMark >= item)
        view->selectionMark += count;
    return item;
}

BOOL CListCtrl::DeleteItem(int item)
{
    auto* view = View(this);
    if (!ValidRow(view, item))
        return FALSE;
    view->removeRow(item);
    if (view->selectionMark == item)
        view->selectionMark = -1;
    else if (view->selectionMark > item)
        --view->selectionMark;
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    auto* view = View(this);
    if (!view)
        return FALSE;
    view->setRowCount(0);
    view->selectionMark = -1;
    return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const wchar_t* text)
{
    auto* view = View(this);
    if (!ValidRow(view, item) || subItem < 0 || subItem >= view->columnCount())
        return FALSE;
    QSignalBlocker quiet(view);
    Cell(view, item, subItem)->setText(ToQString(text));
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    auto* view = View(this);
    if (!ValidRow(view, item) || subItem < 0 || subItem >= view->columnCount())
        return CString();
    QTableWidgetItem* cell = view->item(item, subItem);
    return cell ? FromQString(cell->text()) : CString();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    auto* view = View(this);
    if (!ValidRow(view, item))
        return FALSE;
    QSignalBlocker quiet(view);
    Cell(view, item, 0)->setData(kDataRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(data)));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    auto* view = View(this);
    if (!ValidRow(view, item) || !view->item(item, 0))
        return 0;
    return static_cast<DWORD_PTR>(view->item(item, 0)->data(kDataRole).toLongLong());
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    auto* view = View(this);
    if (!view)
        return FALSE;
    if (item == -1) {
        for (int row = 0; row < view->rowCount(); ++row)
            SetItemState(row, state, mask);
        return TRUE;
    }
    if (!ValidRow(view, item))
        return FALSE;
    QModelIndex index = view->model()->index(item, 0);
    if (mask & LVIS_FOCUSED) {
        if (state & LVIS_FOCUSED)
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (view->currentIndex().row() == item)
            view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (mask & LVIS_SELECTED) {
        bool single = view->selectionMode() == QAbstractItemView::SingleSelection;
        QItemSelectionModel::SelectionFlags how =
            (state & LVIS_SELECTED) ? (single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
                                    : QItemSelectionModel::Deselect;
        view->selectionModel()->select(index, how | QItemSelectionModel::Rows);
    }
    if (mask & LVIS_STATEIMAGEMASK)
        SetCheck(item, (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2));
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    auto* view = View(this);
    if (!ValidRow(view, item))
        return 0;
    UINT state = 0;
    if (view->IsRowSelected(item))
        state |= LVIS_SELECTED;
    if (view->currentIndex().isValid() && view->currentIndex().row() == item)
        state |= LVIS_FOCUSED;
    state |= INDEXTOSTATEIMAGEMASK(GetCheck(item) ? 2 : 1);
    return state & mask;
}

BOOL CListCtrl::GetCheck(int item) const
{
    auto* view = View(this);
    if (!ValidRow(view, item) || !view->item(item, 0))
        return FALSE;
    return view->item(item, 0)->data(kCheckRole).toBool();
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    auto* view = View(this);
    if (!ValidRow(view, item))
        return FALSE;
    QTableWidgetItem* first = Cell(view, item, 0);
    if (!(view->extendedStyle & LVS_EX_CHECKBOXES)) {
        first->setData(kCheckRole, check != FALSE);
        return TRUE;
    }
    // The change notification comes from the item, as for a person's tick.
    first->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    return TRUE;
}

int CListCtrl::GetNextItem(int start, UINT flags) const
{
    auto* view = View(this);
    if (!view)
        return -1;
    for (int row = start + 1; row < view->rowCount(); ++row) {
        UINT state = GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED);
        if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED))
            continue;
        return row;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    auto* view = View(this);
    return view ? static_cast<UINT>(view->selectionModel()->selectedRows().size()) : 0;
}

// A position is the selected row plus one (null ends the walk).
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    int row = GetNextItem(-1, LVNI_SELECTED);
    return row < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(row + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const
{
    int row = static_cast<int>(reinterpret_cast<std::intptr_t>(position)) - 1;
    int next = GetNextItem(row, LVNI_SELECTED);
    position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next + 1));
    return row;
}

int CListCtrl::GetSelectionMark() const
{
    auto* view = View(this);
    return view ? view->selectionMark : -1;
}

int CListCtrl::SetSelectionMark(int item)
{
    auto* view = View(this);
    if (!view)
        return -1;
    int previous = view->selectionMark;
    view->selectionMark = item;
    return previous;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    LVHITTESTINFO info;
    info.pt = point;
    int item = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return item;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const
{
    SubItemHitTest(info);
    return info ? info->iItem : -1;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const
{
    auto* view = View(this);
    if (!view || !info)
        return -1;
    QPoint inViewport = view->viewport()->mapFrom(view, QPoint(info->pt.x, info->pt.y));
    QModelIndex index = view->viewport()->rect().contains(inViewport) ? view->indexAt(inViewport) : QModelIndex();
    info->iItem = index.isValid() ? index.row() : -1;
    info->iSubItem = index.isValid() ? index.column() : -1;
    info->flags = index.isValid() ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
    return info->iItem;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT) const
{
    auto* view = View(this);
    if (!ValidRow(view, item) || !rect)
        return FALSE;
    QRect row;
    for (int column = 0; column < view->columnCount(); ++column)
        row |= view->visualRect(view->model()->index(item, column));
    QPoint topLeft = view->viewport()->mapTo(view, row.topLeft());
    *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + row.width(), topLeft.y() + row.height());
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int, CRect& rect) const
{
    auto* view = View(this);
    if (!ValidRow(view, item) || subItem < 0 || subItem >= view->columnCount())
        return FALSE;
    QRect cell = view->visualRect(view->model()->index(item, subItem));
    QPoint topLeft = view->viewport()->mapTo(view, cell.topLeft());
    rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + cell.width(), topLeft.y() + cell.height());
    return TRUE;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL)
{
    auto* view = View(this);
    if (!ValidRow(view, item))
        return FALSE;
    view->scrollTo(view->model()->index(item, 0));
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    auto* view = View(this);
    if (!view || view->rowCount() == 0)
        return 0;
    return std::max(0, view->rowAt(0));
}

int CListCtrl::GetCountPerPage() const
{
    auto* view = View(this);
    if (!view)
        return 0;
    return view->viewport()->height() / std::max(1, view->verticalHeader()->defaultSectionSize());
}

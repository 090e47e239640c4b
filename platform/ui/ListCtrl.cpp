// The list view over a QTableView and an item model of its own: each item
// keeps its texts as given, its item data and its check, and a text becomes
// Qt text only when the view shows or something reads it, so that a long
// list fills at the cost of moving its texts in. Rows inserted without texts
// ask the owner's source for them the first time they are shown or read.

#include "platform/ui/ListCtrl.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <functional>
#include <utility>

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::NotifyParent;
using platform::ui::ToQString;

namespace {

// The items of a list view, one row each, and its column headings.
class ListItemModel : public QAbstractTableModel {
public:
    // What one row holds. Selection and focus are not here: they belong to the view's selection
    // model.
    struct Item {
        // The texts of the first columns; a column past the end is empty.
        std::vector<CString> texts;
        // The caller's own value, copied into lParam of change notices and into custom draw
        // requests. The model does not interpret or free it.
        LPARAM data = 0;
        // The last check state reported (or set while the list had no check
        // boxes).
        bool checked = false;
        // Its texts are still to be asked from the source.
        bool pending = false;
    };
    // The number of headings is the number of columns, so a column exists exactly as long as its
    // heading does.
    struct Heading {
        QString text;
        Qt::Alignment align = Qt::AlignLeft;
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Told of every change of an item's check, after the model holds it.
    std::function<void(int row, bool before, bool now)> checkChanged;
    // Gives the texts of a pending row, by its index when it is asked.
    std::function<std::vector<CString>(int row)> textSource;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent means Qt is asking for children of a cell, and a flat table has none.
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_headings.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!Valid(index))
            return QVariant();
        // The row is fetched before the role is looked at, so any request for a valid cell, even
        // for its check alone, makes a pending row ask the source.
        const Item& item = Fetched(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return ToQString(Text(item, index.column()));
        case Qt::CheckStateRole:
            // An empty answer makes the view draw no box, which is how boxes stay out of the other
            // columns and vanish when they are turned off.
            if (index.column() == 0 && m_checkBoxes)
                return item.checked ? Qt::Checked : Qt::Unchecked;
            return QVariant();
        default:
            return QVariant();
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!Valid(index))
            return false;
        if (role == Qt::CheckStateRole && index.column() == 0) {
            // A tick made in the view arrives here, so the change is told. CListCtrl::SetCheck
            // calls SetChecked directly and decides for itself whether to tell.
            SetChecked(index.row(), value.toInt() == Qt::Checked, true);
            return true;
        }
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            SetText(index.row(), index.column(), FromQString(value.toString()));
            return true;
        }
        return false;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!Valid(index))
            return Qt::NoItemFlags;
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // Without this flag the view would draw the box but not let a click toggle it.
        if (index.column() == 0 && m_checkBoxes)
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        const Heading& heading = m_headings[static_cast<size_t>(section)];
        if (role == Qt::DisplayRole)
            return heading.text;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(heading.align | Qt::AlignVCenter);
        return QVariant();
    }

    // Reads a row without asking the source, for callers that need its data or check and not its
    // texts. The row must be valid.
    const Item& At(int row) const { return m_items[static_cast<size_t>(row)]; }

    // The item at a valid row with its texts, which a pending row asks of
    // the source now.
    const Item& Fetched(int row) const
    {
        // The reference is held across the call to the source, so the source must not insert or
        // remove rows while it answers.
        Item& item = m_items[static_cast<size_t>(row)];
        if (!item.pending)
            return item;
        // Cleared before the call, so a source that reads this same row does not ask itself again.
        // It is cleared even with no source set, so such a row stays empty and the source has to
        // be in place before rows are shown or read.
        item.pending = false;
        if (textSource)
            item.texts = textSource(row);
        // Keeps the rule that a row has no more texts than there are columns: five texts for three
        // columns lose the last two. Fewer texts are left as they are.
        if (item.texts.size() > m_headings.size())
            item.texts.resize(m_headings.size());
        return item;
    }

    // The column must lie between 0 and the column count. The begin and end calls have to enclose
    // the change so that the view and its header stay in step with the model.
    void InsertColumn(int column, Heading heading)
    {
        beginInsertColumns(QModelIndex(), column, column);
        m_headings.insert(m_headings.begin() + column, std::move(heading));
        for (Item& item : m_items) {
            // A row with two texts gets an empty one put in at column 1, but needs nothing at
            // column 2, where a missing text already reads as empty. Pending rows have no texts to
            // shift; their source answers for the columns present when asked.
            if (column < static_cast<int>(item.texts.size()))
                item.texts.insert(item.texts.begin() + column, CString());
        }
        endInsertColumns();
    }

    void RemoveColumn(int column)
    {
        beginRemoveColumns(QModelIndex(), column, column);
        m_headings.erase(m_headings.begin() + column);
        for (Item& item : m_items) {
            // Rows whose texts stop before this column have nothing to close up.
            if (column < static_cast<int>(item.texts.size()))
                item.texts.erase(item.texts.begin() + column);
        }
        endRemoveColumns();
    }

    // Places the items at `row` with one insertion; texts past the last
    // column are dropped.
    void Insert(int row, std::vector<Item> items)
    {
        // An empty batch would announce a range that ends before it begins.
        if (items.empty())
            return;
        for (Item& item : items) {
            if (item.texts.size() > m_headings.size())
                item.texts.resize(m_headings.size());
        }
        // Qt wants the first and last new row, both inclusive: three items at row 4 are announced
        // as 4 to 6.
        beginInsertRows(QModelIndex(), row, row + static_cast<int>(items.size()) - 1);
        // Moves the items, so their strings are handed over instead of copied.
        m_items.insert(m_items.begin() + row, std::make_move_iterator(items.begin()),
                       std::make_move_iterator(items.end()));
        endInsertRows();
    }

    // The range must lie inside the list; CListCtrl checks it. A count of 0, as when an empty list
    // is cleared, does nothing.
    void Remove(int row, int count)
    {
        if (count <= 0)
            return;
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
        endRemoveRows();
    }

    void SetText(int row, int column, CString text)
    {
        Fetched(row); // the other columns keep what they show
        // Taken after the fetch, since a later fetch would replace the whole vector and lose the
        // text set here.
        std::vector<CString>& texts = m_items[static_cast<size_t>(row)].texts;
        // Grows the row just far enough: with one text held, setting column 3 makes four, and
        // columns 1 and 2 are empty.
        if (column >= static_cast<int>(texts.size()))
            texts.resize(static_cast<size_t>(column) + 1);
        texts[static_cast<size_t>(column)] = std::move(text);
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }

    // No dataChanged is sent, because the view shows nothing of this value.
    void SetData(int row, LPARAM data) { m_items[static_cast<size_t>(row)].data = data; }

    // Holds the check; `notify` tells checkChanged when it changes.
    void SetChecked(int row, bool checked, bool notify)
    {
        bool& held = m_items[static_cast<size_t>(row)].checked;
        // Setting the state already held ends here, so neither the view nor the parent hears of a
        // change that did not happen.
        if (held == checked)
            return;
        held = checked;
        if (m_checkBoxes) {
            const QModelIndex changed = index(row, 0);
            emit dataChanged(changed, changed, {Qt::CheckStateRole});
        }
        // Called last, when the model already holds the new state, so a handler that reads the
        // check back gets the new value. The old state is simply the opposite of the new one.
        if (notify && checkChanged)
            checkChanged(row, !checked, checked);
    }

    bool CheckBoxes() const { return m_checkBoxes; }

    void SetCheckBoxes(bool on)
    {
        if (on == m_checkBoxes)
            return;
        // The rows' checks are left alone, so turning the boxes off and on again shows the same
        // ticks.
        m_checkBoxes = on;
        // With no rows there is no last row to name in the range, so nothing is sent.
        if (!m_items.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    }

private:
    // Pending rows take their texts in when read.
    mutable std::vector<Item> m_items;
    // Sets the upper limit for the length of each row's texts.
    std::vector<Heading> m_headings;
    bool m_checkBoxes = false;

    bool Valid(const QModelIndex& index) const
    {
        return index.isValid() && index.row() < rowCount() && index.column() < columnCount();
    }

    static const CString& Text(const Item& item, int column)
    {
        // A static string, because the function returns a reference and a temporary would be gone
        // by the time it is read.
        static const CString empty;
        return column < static_cast<int>(item.texts.size()) ? item.texts[static_cast<size_t>(column)] : empty;
    }
};

// The Qt side of the list view: it owns the model, draws through a delegate and turns selection,
// mouse, key and paint events into notifications to the parent. CListCtrl reaches it through View
// and keeps its extended style and selection mark here.
class ListViewWidget : public QTableView {
public:
    explicit ListViewWidget(QWidget* parent) : QTableView(parent), items(new ListItemModel(this))
    {
        // setModel creates the selection model, so the connection to selectionModel() further down
        // has to come after it. Setting another model later would leave that connection on the old
        // one.
        setModel(items);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setShowGrid(false);
        setWordWrap(false);
        verticalHeader()->hide();
        // Row height follows the font: a font 16 pixels high gives rows of 20. GetCountPerPage
        // divides by the same size.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalHeader()->setStretchLastSection(false);
        setItemDelegate(new platform::ui::CustomDrawDelegate(
            this,
            [this](const QModelIndex& index, const QStyleOptionViewItem& option) { return AskColors(index, option); }));
        // State image 1 stands for unchecked and 2 for checked, so ticking a row is told as a
        // change from 0x1000 to 0x2000.
        items->checkChanged = [this](int row, bool before, bool now) {
            NotifyChanged(row, INDEXTOSTATEIMAGEMASK(before ? 2 : 1), INDEXTOSTATEIMAGEMASK(now ? 2 : 1));
        };
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection& selected, const QItemSelection& deselected) {
                    // Deselected rows are told first. Moving the selection from row 2 to row 5
                    // reports 2 losing LVIS_SELECTED, then 5 gaining it. Changes made through
                    // SetItemState raise the same signal and are told too.
                    NotifyRows(deselected, LVIS_SELECTED, false);
                    NotifyRows(selected, LVIS_SELECTED, true);
                });
    }

    // Child of the widget, so Qt deletes it with the view.
    ListItemModel* const items;
    // The bits as last set, including those that have no effect on the view.
    DWORD extendedStyle = 0;
    // A row index, or -1 for none. Inserting and deleting rows shift it so that it stays on the
    // same item.
    int selectionMark = -1;
    // The parent's answer at the start of the latest paint, read by AskColors for the cells.
    bool customDrawItems = false;

    int RowCount() const { return items->rowCount(); }
    int ColumnCount() const { return items->columnCount(); }
    bool IsRowSelected(int row) const { return selectionModel()->isRowSelected(row, QModelIndex()); }

    void NotifyChanged(int row, UINT oldState, UINT newState)
    {
        NMLISTVIEW info;
        info.iItem = row;
        info.uChanged = LVIF_STATE;
        info.uOldState = oldState;
        info.uNewState = newState;
        // The row is checked before its data is read, since At does no check; for a row outside
        // the model lParam keeps its initial value.
        if (row >= 0 && row < RowCount())
            info.lParam = items->At(row).data;
        NotifyParent(this, LVN_ITEMCHANGED, info.hdr);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        NMLVCUSTOMDRAW draw;
        draw.nmcd.dwDrawStage = CDDS_PREPAINT;
        // The parent is asked before the base class paints, because the delegate calls AskColors
        // during that painting. Without CDRF_NOTIFYITEMDRAW in the reply, the cells are drawn with
        // no further questions.
        customDrawItems = (NotifyParent(this, NM_CUSTOMDRAW, draw.nmcd.hdr) & CDRF_NOTIFYITEMDRAW) != 0;
        QTableView::paintEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The view handles the release first, so the parent hears of the click after any tick it
        // causes has been stored.
        QTableView::mouseReleaseEvent(event);
        // The release that ends a double click is no click of its own.
        if (std::exchange(m_doubleClicked, false))
            return;
        NotifyActivate(event->button() == Qt::RightButton ? UINT(NM_RCLICK) : UINT(NM_CLICK),
                       event->position().toPoint());
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTableView::mouseDoubleClickEvent(event);
        // A double click arrives as press, release, double click, release. The parent gets
        // NM_CLICK for the first release and NM_DBLCLK here, and this flag silences the second
        // release. It is set for every button, though NM_DBLCLK is sent for the left one alone.
        m_doubleClicked = true;
        if (event->button() == Qt::LeftButton)
            NotifyActivate(NM_DBLCLK, event->position().toPoint());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        NMLVKEYDOWN info;
        info.wVKey = static_cast<unsigned short>(platform::ui::VirtualKeyOf(event->key()));
        // Sent before the view acts on the key, so a handler still sees the selection as it was
        // before an arrow key moves it.
        NotifyParent(this, LVN_KEYDOWN, info.hdr);
        QTableView::keyPressEvent(event);
    }

private:
    bool m_doubleClicked = false;

    void NotifyActivate(UINT code, QPoint viewportPoint)
    {
        QModelIndex index = indexAt(viewportPoint);
        NMITEMACTIVATE info;
        info.iItem = index.isValid() ? index.row() : -1;
        info.iSubItem = index.isValid() ? index.column() : -1;
        // indexAt works in viewport coordinates, but the parent is given a point in the whole
        // control, heading included. With a heading 24 pixels high and no frame, a click at (10,
        // 5) in the viewport is told as (10, 29). SubItemHitTest takes points in that form.
        QPoint client = mapFromGlobal(viewport()->mapToGlobal(viewportPoint));
        info.ptAction = CPoint(client.x(), client.y());
        NotifyParent(this, code, info.hdr);
    }

    void NotifyRows(const QItemSelection& rows, UINT bit, bool on)
    {
        // A selection lists cells, so a selected row of four columns appears four times. Rows
        // already told are remembered to give one notice per row.
        QList<int> done;
        for (const QModelIndex& index : rows.indexes()) {
            if (done.contains(index.row()))
                continue;
            done.append(index.row());
            NotifyChanged(index.row(), on ? 0 : bit, on ? bit : 0);
        }
    }

    platform::ui::CustomDrawDelegate::Colors AskColors(const QModelIndex& index, const QStyleOptionViewItem& option)
    {
        // Returns no colors of its own when the parent did not ask for item drawing, which spares
        // a notification for every cell.
        if (!customDrawItems)
            return {};
        NMLVCUSTOMDRAW draw;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(index.row());
        draw.nmcd.uItemState = (option.state & QStyle::State_Selected) ? static_cast<UINT>(CDIS_SELECTED) : 0u;
        if (index.row() < RowCount())
            draw.nmcd.lItemlParam = items->At(index.row()).data;
        draw.iSubItem = index.column();
        NotifyParent(this, NM_CUSTOMDRAW, draw.nmcd.hdr);
        // The colors are read from the struct after the parent has had its chance to change them;
        // the value returned by the notification is not used.
        return {draw.clrText, draw.clrTextBk};
    }
};

// Uses dynamic_cast because ListViewWidget has no Q_OBJECT macro, which qobject_cast needs. The
// result is null for a missing widget or another type.
ListViewWidget* View(const CWnd* wnd)
{
    return dynamic_cast<ListViewWidget*>(wnd->GetWidget());
}

// Also false for a null view, so callers can use the view without a second test once this has
// passed.
bool ValidRow(const ListViewWidget* view, int row)
{
    return view && row >= 0 && row < view->RowCount();
}

QWidget* CreateListView(const ControlTemplate& control, QWidget* parent)
{
    auto* view = new ListViewWidget(parent);
    // The selection mode is fixed from the style at creation; SetItemState reads it back later to
    // decide how to select.
    view->setSelectionMode((control.style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                           : QAbstractItemView::ExtendedSelection);
    if (control.style & LVS_NOHEADER)
        view->horizontalHeader()->hide();
    return view;
}

// Ties the widget factory and the CListCtrl wrapper factory to the same control class.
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
    // The new style replaces the old one whole. To add a bit, pass it together with what
    // GetExtendedStyle returns, or grid lines and check boxes already on are turned off.
    view->extendedStyle = style;
    view->setShowGrid((style & LVS_EX_GRIDLINES) != 0);
    view->items->SetCheckBoxes((style & LVS_EX_CHECKBOXES) != 0);
    return previous;
}

BOOL CListCtrl::SetBkColor(COLORREF color)
{
    auto* view = View(this);
    if (!view)
        return FALSE;
    QPalette palette = view->palette();
    // Base is the palette role item views fill their background with; the rest of the palette is
    // kept.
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
    // Text and list share one background, so whichever of the two setters runs last decides the
    // color for both.
    return SetBkColor(color);
}

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width, int)
{
    auto* view = View(this);
    if (!view || column < 0)
        return -1;
    // A position past the end appends: asked for column 9 with three present, it inserts and
    // returns 3.
    column = std::min(column, view->ColumnCount());
    ListItemModel::Heading header;
    header.text = ToQString(heading);
    header.align = format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    view->items->InsertColumn(column, std::move(header));
    // Runs after the model has the column, as SetColumnWidth refuses unknown ones. A negative
    // width becomes 100 here because SetColumnWidth would take it as a request to fit the
    // contents.
    SetColumnWidth(column, width < 0 ? 100 : width);
    return column;
}

BOOL CListCtrl::DeleteColumn(int column)
{
    auto* view = View(this);
    if (!view || column < 0 || column >= view->ColumnCount())
        return FALSE;
    view->items->RemoveColumn(column);
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    auto* view = View(this);
    return view ? view->ColumnCount() : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    auto* view = View(this);
    if (!view || column < 0 || column >= view->ColumnCount())
        return FALSE;
    // Any negative width fits the column to its contents.
    if (width < 0) {
        view->resizeColumnToContents(column);
        return TRUE;
    }
    // Width 0 is kept as a hidden column, and GetColumnWidth reads a hidden column back as 0.
    view->setColumnHidden(column, width == 0);
    if (width > 0)
        view->setColumnWidth(column, width);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const
{
    auto* view = View(this);
    if (!view || column < 0 || column >= view->ColumnCount() || view->isColumnHidden(column))
        return 0;
    return view->columnWidth(column);
}

int CListCtrl::GetItemCount() const
{
    auto* view = View(this);
    return view ? view->RowCount() : 0;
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
    // Positions past the end append, so a large number can stand for "last". The row actually used
    // is returned.
    item = std::min(item, view->RowCount());
    std::vector<ListItemModel::Item> inserted(1);
    // Fills the first column; null counts as empty text. The model drops texts beyond its columns,
    // so at least one column has to exist before this text can be kept.
    inserted[0].texts.emplace_back(text ? text : L"");
    inserted[0].data = (mask & LVIF_PARAM) ? lParam : 0;
    view->items->Insert(item, std::move(inserted));
    // The mark moves down with its item: a mark on row 3 becomes 4 when a row goes in at 3.
    if (view->selectionMark >= item)
        ++view->selectionMark;
    // Applied after the insertion, since SetItemState needs an existing row.
    if ((mask & LVIF_STATE) && stateMask)
        SetItemState(item, state, stateMask);
    return item;
}

// Reaches rows still pending when they are next read; rows already fetched keep their texts. The
// source gets the row's index at that moment, so it has to follow insertions and deletions made
// since the row was added.
void CListCtrl::SetItemTextSource(std::function<std::vector<CString>(int item)> source)
{
    if (auto* view = View(this))
        view->items->textSource = std::move(source);
}

int CListCtrl::InsertItems(int item, int count)
{
    auto* view = View(this);
    if (!view || item < 0 || count < 0)
        return -1;
    item = std::min(item, view->RowCount());
    if (count == 0)
        return item;
    std::vector<ListItemModel::Item> inserted(static_cast<size_t>(count));
    // The rows start unchecked, with data 0 and no texts, so adding many of them does not call the
    // source.
    for (ListItemModel::Item& row : inserted)
        row.pending = true;
    view->items->Insert(item, std::move(inserted));
    // The mark moves by the whole batch: three rows put in at 2 take a mark from 5 to 8.
    if (view->selectionMark >= item)
        view->selectionMark += count;
    return item;
}

BOOL CListCtrl::DeleteItem(int item)
{
    auto* view = View(this);
    if (!ValidRow(view, item))
        return FALSE;
    // The row's data value is dropped with it; anything it points to remains the caller's to free.
    view->items->Remove(item, 1);
    // Deleting the marked row clears the mark, and deleting one above it moves the mark up: a mark
    // on 4 becomes 3 when row 2 goes.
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
    // Columns and the text source stay, so the list can be filled again at once. An empty list
    // also returns TRUE.
    view->items->Remove(0, view->RowCount());
    view->selectionMark = -1;
    return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const wchar_t* text)
{
    auto* view = View(this);
    if (!ValidRow(view, item) || subItem < 0 || subItem >= view->ColumnCount())
        return FALSE;
    // On a pending row this first asks the source for the other columns, then puts the given text
    // over its answer.
    view->items->SetText(item, subItem, CString(text ? text : L""));
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    auto* view = View(this);
    if (!ValidRow(view, item) || subItem < 0 || subItem >= view->ColumnCount())
        return CString();
    // Reading a pending row asks the source, even for a row that was never on screen.
    const std::vector<CString>& texts = view->items->Fetched(item).texts;
    return subItem < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(subItem)] : CString();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    auto* view = View(this);
    if (!ValidRow(view, item))
        return FALSE;
    view->items->SetData(item, static_cast<LPARAM>(data));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    auto* view = View(this);
    // A bad row gives 0, the same as a row without data. Reading the data does not fetch the row's
    // texts.
    if (!ValidRow(view, item))
        return 0;
    return static_cast<DWORD_PTR>(view->items->At(item).data);
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    auto* view = View(this);
    if (!view)
        return FALSE;
    // Item -1 applies the change to each row in turn, and succeeds even when the list is empty.
    if (item == -1) {
        for (int row = 0; row < view->RowCount(); ++row)
            SetItemState(row, state, mask);
        return TRUE;
    }
    if (!ValidRow(view, item))
        return FALSE;
    QModelIndex index = view->model()->index(item, 0);
    if (mask & LVIS_FOCUSED) {
        // Focus is Qt's current index. NoUpdate moves it without touching the selection, which the
        // mask controls separately.
        if (state & LVIS_FOCUSED)
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (view->currentIndex().row() == item)
            view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (mask & LVIS_SELECTED) {
        // The selection model does not know the view's mode, so a plain Select in a
        // single-selection list would leave two rows selected. ClearAndSelect drops the old row
        // first.
        bool single = view->selectionMode() == QAbstractItemView::SingleSelection;
        QItemSelectionModel::SelectionFlags how =
            (state & LVIS_SELECTED) ? (single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
                                    : QItemSelectionModel::Deselect;
        // The index names the first cell only; Rows widens the change to the full row, which
        // isRowSelected and selectedRows require.
        view->selectionModel()->select(index, how | QItemSelectionModel::Rows);
    }
    // Image 2 checks the row and any other value unchecks it: 0x2000 ticks, 0x1000 or 0 clears.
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
    // The check is reported as an image even when no boxes are shown. A selected, checked row
    // without focus gives 0x2002 when the mask asks for everything.
    state |= INDEXTOSTATEIMAGEMASK(GetCheck(item) ? 2 : 1);
    return state & mask;
}

BOOL CListCtrl::GetCheck(int item) const
{
    auto* view = View(this);
    return ValidRow(view, item) && view->items->At(item).checked;
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    auto* view = View(this);
    if (!ValidRow(view, item))
        return FALSE;
    // With check boxes the change is told as for a person's tick.
    view->items->SetChecked(item, check != FALSE, view->items->CheckBoxes());
    return TRUE;
}

int CListCtrl::GetNextItem(int start, UINT flags) const
{
    auto* view = View(this);
    if (!view)
        return -1;
    // The search begins after start, so -1 includes row 0, and it does not wrap. A row has to meet
    // both conditions when both flags are given; with neither flag the next row is returned.
    for (int row = start + 1; row < view->RowCount(); ++row) {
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
    // Counts rows rather than cells, whatever the number of columns.
    return view ? static_cast<UINT>(view->selectionModel()->selectedRows().size()) : 0;
}

// A position is the selected row plus one (null ends the walk).
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    int row = GetNextItem(-1, LVNI_SELECTED);
    // Adding one keeps row 0 apart from null, which means that nothing is selected.
    return row < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(row + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const
{
    int row = static_cast<int>(reinterpret_cast<std::intptr_t>(position)) - 1;
    // The following row is found before this one is returned. With rows 0 and 3 selected, position
    // goes from 1 to 4 to null while the calls return 0 and 3. Since it holds an index, inserting
    // or deleting rows during the walk changes which item it means.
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
    // Stored without a range check; no row is selected or scrolled to.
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
    // A null info is caught in there, which leaves the test below to choose the result.
    SubItemHitTest(info);
    return info ? info->iItem : -1;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const
{
    auto* view = View(this);
    if (!view || !info)
        return -1;
    // The caller's point counts from the control's corner, heading included, while indexAt counts
    // from the viewport. Under a heading 24 pixels high, y = 10 maps to -14, falls outside the
    // viewport and is reported as LVHT_NOWHERE.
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
    // Joins the cells of all columns. Hidden columns give empty rectangles, which do not alter the
    // union.
    for (int column = 0; column < view->ColumnCount(); ++column)
        row |= view->visualRect(view->model()->index(item, column));
    // Brings the result back to control coordinates, the reverse of SubItemHitTest. Right and
    // bottom are built from width and height because QRect::right() is one less than the exclusive
    // edge CRect uses: left 10 and width 80 give right 90.
    QPoint topLeft = view->viewport()->mapTo(view, row.topLeft());
    *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + row.width(), topLeft.y() + row.height());
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int, CRect& rect) const
{
    auto* view = View(this);
    if (!ValidRow(view, item) || subItem < 0 || subItem >= view->ColumnCount())
        return FALSE;
    // One cell in control coordinates, by the same mapping as GetItemRect.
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
    // Scrolls no further than needed to show the row's first cell, and not at all when it is
    // already in view.
    view->scrollTo(view->model()->index(item, 0));
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    auto* view = View(this);
    if (!view || view->RowCount() == 0)
        return 0;
    // rowAt gives -1 when no row lies at the top edge, and that is turned into 0.
    return std::max(0, view->rowAt(0));
}

int CListCtrl::GetCountPerPage() const
{
    auto* view = View(this);
    if (!view)
        return 0;
    // Whole rows of default height: a viewport 205 pixels high with rows of 20 gives 10. The lower
    // bound of 1 keeps the division from being by zero.
    return view->viewport()->height() / std::max(1, view->verticalHeader()->defaultSectionSize());
}

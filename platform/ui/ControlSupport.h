#pragma once
// Helpers the list, tree and stand-in controls share (platform code only).

#include <QColor>
#include <QStyledItemDelegate>

#include "platform/ui/CommonControls.h"

namespace platform::ui {

// The virtual key of a Qt key (0 for keys the designers never see).
UINT VirtualKeyOf(int qtKey);

QColor ToQColor(COLORREF color);
COLORREF FromQColor(const QColor& color);

// Draws items in the colours the owner gives through NM_CUSTOMDRAW. The
// view asks `ask` for a row's (or item's) colours; CLR_DEFAULT keeps the
// view's own.
class CustomDrawDelegate : public QStyledItemDelegate {
public:
    struct Colors {
        COLORREF text = CLR_DEFAULT;
        COLORREF back = CLR_DEFAULT;
    };
    using Ask = std::function<Colors(const QModelIndex& index, const QStyleOptionViewItem& option)>;

    CustomDrawDelegate(QObject* parent, Ask ask) : QStyledItemDelegate(parent), m_ask(std::move(ask)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Ask m_ask;
};

} // namespace platform::ui

/*
 * Turns Qt keys and colours into their Win32 counterparts and back, and paints view items in
 * colours chosen by the owner. For each item the delegate calls its callback, then either leaves
 * the drawing to Qt or fills the background itself and passes on a changed copy of the style
 * option. CLR_DEFAULT and CLR_NONE are tested before any conversion, because ToQColor would turn
 * them into ordinary colours.
 */
#include "platform/ui/ControlSupport.h"

#include <QPainter>

namespace platform::ui {

UINT VirtualKeyOf(int qtKey)
{
    // Letters and digits have virtual key codes equal to their ASCII characters, so an offset is
    // enough: Key_C gives 'A' + 2 = 'C'.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<UINT>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<UINT>('0' + (qtKey - Qt::Key_0));
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_F1:
        return VK_F1;
    case Qt::Key_F2:
        return VK_F2;
    case Qt::Key_F5:
        return VK_F5;
    default:
        return 0;
    }
}

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF FromQColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

void CustomDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Without a callback both colours stay CLR_DEFAULT, which leads to the plain drawing below.
    Colors colors = m_ask ? m_ask(index, option) : Colors{};
    if (colors.text == CLR_DEFAULT && colors.back == CLR_DEFAULT) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem own(option);
    // The owner's colours replace the selection's: draw as unselected on
    // the given background.
    own.state &= ~QStyle::State_Selected;
    if (colors.back != CLR_DEFAULT && colors.back != CLR_NONE) {
        // Filled before the base class paints, so that text and icon land on top.
        painter->fillRect(option.rect, ToQColor(colors.back));
        own.backgroundBrush = QBrush(ToQColor(colors.back));
    }
    if (colors.text != CLR_DEFAULT)
        own.palette.setColor(QPalette::Text, ToQColor(colors.text));
    QStyledItemDelegate::paint(painter, own, index);
}

} // namespace platform::ui

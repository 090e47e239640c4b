// The navigation strip: a column of headers and checkable flat buttons.

#include "platform/controls/NavigationStrip.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include "platform/core/FileNames.h"
#include "platform/core/Paths.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {

// One row of the strip, from a skin file or the built-in table; the order of the entries is the
// display order. A header turns into a label and its page is never read, while an item turns into
// a button that carries its page number.
struct SkinEntry {
    bool header = false;
    QString name;
    QString text;
    int page = 0;
};

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. Page numbers do not follow position: "btnWF" is the fifth item but opens page 8, and
// "btnDetail" comes last but opens page 5. Moving a row therefore must not renumber it.
const std::vector<SkinEntry>& BuiltInSkin()
{
    static const std::vector<SkinEntry> skin{
        {true, "menuHead1", QStringLiteral("主表"), 0},          {false, "btnSource", QStringLiteral("数据源"), 1},
        {false, "btnAction", QStringLiteral("操作"), 2},         {false, "btnPcPage", QStringLiteral("PC页面"), 3},
        {false, "btnMobiPage", QStringLiteral("移动页面"), 4},   {false, "btnWF", QStringLiteral("工作流"), 8},
        {false, "btnTreeSource", QStringLiteral("树数据源"), 6}, {false, "btnTreePcPage", QStringLiteral("树页面"), 7},
        {true, "menuHead2", QStringLiteral("从表"), 0},          {false, "btnDetail", QStringLiteral("从表设置"), 5},
    };
    return skin;
}

// The entries of a skin file; false when it cannot be read.
bool ReadSkin(const std::string& bytes, std::vector<SkinEntry>& entries)
{
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    bool inMenu = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("Menu")) {
            inMenu = true;
            continue;
        }
        // The first element has to be Menu; any other start element before it rejects the file.
        if (!inMenu)
            return false;
        bool header = xml.name() == QLatin1String("Header");
        // An unknown element is passed over, but not its children: an Item nested inside one is
        // still read, as depth is not tracked.
        if (!header && xml.name() != QLatin1String("Item"))
            continue;
        QXmlStreamAttributes attributes = xml.attributes();
        // A missing attribute reads as an empty string, and a page that is missing or not a number
        // becomes 0.
        entries.push_back({header, attributes.value("name").toString(), attributes.value("text").toString(),
                           attributes.value("page").toInt()});
    }
    // A syntax error also ends the loop, because atEnd() is then true, so the error has to be
    // asked for here. Entries read before the error are still in the vector; the caller must drop
    // them.
    return !xml.hasError() && inMenu;
}

class NavigationWidget : public QWidget {
public:
    explicit NavigationWidget(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(1);
        // Without this a child widget does not paint its Window colour, and the shade set below
        // would not show.
        setAutoFillBackground(true);
        QPalette shade = palette();
        shade.setColor(QPalette::Window, QColor(236, 240, 246));
        setPalette(shade);
    }

    // Appends one control per entry and then the stretch. It clears nothing first, so it is meant
    // to run once per widget, as Create does.
    void Build(const std::vector<SkinEntry>& entries)
    {
        auto* column = static_cast<QVBoxLayout*>(layout());
        for (const SkinEntry& entry : entries) {
            QWidget* control = nullptr;
            if (entry.header) {
                auto* label = new QLabel(entry.text, this);
                label->setStyleSheet(QStringLiteral("font-weight:bold; color:#44546a; padding:6px 4px 2px 4px;"));
                control = label;
            } else {
                auto* button = new QPushButton(entry.text, this);
                button->setCheckable(true);
                button->setFlat(true);
                button->setFocusPolicy(Qt::NoFocus);
                button->setStyleSheet(QStringLiteral("QPushButton{text-align:left; padding:5px 12px; border:none;}"
                                                     "QPushButton:checked{background:#3c78c8; color:white;}"));
                // The page travels with the button as a dynamic property; OnClicked and
                // GetItemPage read it back under this same key.
                button->setProperty("loomer.page", entry.page);
                // The signal is clicked, not toggled: setChecked does not raise clicked, which is
                // why Select can change the buttons without a message going to the owner.
                connect(button, &QPushButton::clicked, this, [this, button] { OnClicked(button); });
                control = button;
            }
            control->setObjectName(entry.name);
            column->addWidget(control);
            // These pointers do not own the controls; the widget deletes them as its children. The
            // vector's order is what GetControlName indexes.
            controls.push_back(control);
        }
        // The stretch takes up the spare height, so the rows stay packed at the top.
        column->addStretch(1);
    }

    // Finds headers as well as items. With duplicate names the first one in display order wins.
    QWidget* Find(const QString& name) const
    {
        for (QWidget* control : controls) {
            if (control->objectName() == name)
                return control;
        }
        return nullptr;
    }

    // Null for an unknown name and also for a header, so selecting a header by name leaves the
    // current selection alone.
    QPushButton* Item(const QString& name) const { return qobject_cast<QPushButton*>(Find(name)); }

    // The buttons belong to no exclusive group, so each one is set here by hand: the given item is
    // checked and the others are unchecked.
    void Select(QPushButton* item)
    {
        for (QWidget* control : controls) {
            if (auto* button = qobject_cast<QPushButton*>(control))
                button->setChecked(button == item);
        }
    }

    std::vector<QWidget*> controls;

private:
    void OnClicked(QPushButton* item)
    {
        // A checkable button flips its state before clicked is raised, so clicking the selected
        // item would leave it unchecked; Select checks it again. This comes before the message, so
        // the owner's handler already sees the new selection.
        Select(item);
        CWnd* owner = platform::ui::NearestWnd(parentWidget());
        if (owner)
            owner->SendMessage(WM_SWITCHPAGE, static_cast<WPARAM>(item->property("loomer.page").toInt()), 0);
    }
};

// Null when the window has no widget of this kind. The widget class has no Q_OBJECT macro, hence
// dynamic_cast and not qobject_cast.
NavigationWidget* Strip(const CWnd* wnd)
{
    return dynamic_cast<NavigationWidget*>(wnd->GetWidget());
}

QWidget* CreateStrip(const ControlTemplate&, QWidget* parent)
{
    return new NavigationWidget(parent);
}

// The name has to match ClassName, which Create passes to CreateControl.
const ControlClassRegistration kNavigation("LoomerNavigationStrip",
                                           {CreateStrip, [] { return std::make_unique<CNavigationStrip>(); }});

} // namespace

BOOL CNavigationStrip::Create(const RECT& rect, CWnd* parent, UINT id, const CString& skinFile)
{
    if (!CreateControl(ClassName, L"", WS_CHILD | WS_VISIBLE, rect, parent, id))
        return FALSE;
    std::vector<SkinEntry> entries;
    // Read through the file name's bytes, so that a folder whose name is not
    // UTF-8 is found.
    std::string bytes;
    // The two failures end differently: bytes that cannot be read give the built-in layout, while
    // bytes that are no valid skin leave the strip empty. Create returns TRUE in both cases.
    if (!ReadFileBytes(skinFile, bytes))
        entries = BuiltInSkin();
    else if (!ReadSkin(bytes, entries))
        entries.clear();
    Strip(this)->Build(entries);
    return TRUE;
}

CString CNavigationStrip::DefaultSkinFile(const void* address)
{
    return JoinPath(GetModuleFolder(address), L"skin/menu.xml");
}

bool CNavigationStrip::HasControl(const wchar_t* name) const
{
    auto* strip = Strip(this);
    return strip && strip->Find(ToQString(name));
}

// Works on headers too. Hiding a selected item does not deselect it.
void CNavigationStrip::ShowControl(const wchar_t* name, bool show)
{
    auto* strip = Strip(this);
    if (QWidget* control = strip ? strip->Find(ToQString(name)) : nullptr)
        control->setVisible(show);
}

bool CNavigationStrip::IsControlVisible(const wchar_t* name) const
{
    auto* strip = Strip(this);
    QWidget* control = strip ? strip->Find(ToQString(name)) : nullptr;
    // isHidden tells whether the control itself was hidden, so the answer stays true while only
    // the window around it is not shown.
    return control && !control->isHidden();
}

void CNavigationStrip::SelectItem(const wchar_t* name)
{
    auto* strip = Strip(this);
    if (QPushButton* item = strip ? strip->Item(ToQString(name)) : nullptr)
        strip->Select(item);
}

bool CNavigationStrip::IsItemSelected(const wchar_t* name) const
{
    auto* strip = Strip(this);
    QPushButton* item = strip ? strip->Item(ToQString(name)) : nullptr;
    return item && item->isChecked();
}

// Empty until something is selected, since Build checks no button.
CString CNavigationStrip::GetSelectedItem() const
{
    auto* strip = Strip(this);
    if (!strip)
        return CString();
    for (QWidget* control : strip->controls) {
        auto* button = qobject_cast<QPushButton*>(control);
        if (button && button->isChecked())
            return FromQString(button->objectName());
    }
    return CString();
}

CString CNavigationStrip::GetItemText(const wchar_t* name) const
{
    auto* strip = Strip(this);
    QWidget* control = strip ? strip->Find(ToQString(name)) : nullptr;
    // QLabel and QPushButton both have a "text" property, so one read serves headers and items.
    return control ? FromQString(control->property("text").toString()) : CString();
}

// 0 means an unknown name or a header, but also an item whose skin entry gave no usable page.
int CNavigationStrip::GetItemPage(const wchar_t* name) const
{
    auto* strip = Strip(this);
    QPushButton* item = strip ? strip->Item(ToQString(name)) : nullptr;
    return item ? item->property("loomer.page").toInt() : 0;
}

int CNavigationStrip::GetControlCount() const
{
    auto* strip = Strip(this);
    return strip ? static_cast<int>(strip->controls.size()) : 0;
}

// The index counts headers too: in the built-in layout 0 is "menuHead1", 8 is "menuHead2" and 9,
// the last, is "btnDetail". An index out of range gives an empty string.
CString CNavigationStrip::GetControlName(int index) const
{
    auto* strip = Strip(this);
    if (!strip || index < 0 || index >= static_cast<int>(strip->controls.size()))
        return CString();
    return FromQString(strip->controls[static_cast<size_t>(index)]->objectName());
}

// The report designer stand-in: a title bar of its own, a tab per document
// and a plain-text editor for the current one.

#include "platform/controls/ReportDesigner.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSaveFile>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/core/SystemErrorText.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {

// Pairs of description and pattern separated by "|", with "||" closing the list.
const wchar_t* const kReportFilter = L"报表文件 (*.tbr)|*.tbr|所有文件 (*.*)|*.*||";

// A report: its text as read, changed only by the user's edits.
struct ReportDocument {
    // Shown on the tab and in the title; a save to a new path replaces it with the file's name.
    QString name;
    // OnEdited refreshes this on each edit, so saving and switching tabs never have to ask the
    // editor for it.
    QString text;
    // Empty until the first successful save, which is what makes SaveCurrent open the dialog.
    QString path;
    // Where the save dialog starts when the report has no path yet: the
    // file it was read from.
    QString proposedPath;
    bool modified = false;
    // How its text becomes the file's bytes, where not as UTF-8.
    std::function<std::string(const CString& text)> toBytes;
};

// Holds the designer's state and its controls. The document at index i belongs to tab i, so code
// that adds or removes one must do the same to the other before ShowDocument runs. ShowDocument is
// the one place that changes which document is current.
class ReportDesignerWidget : public QWidget {
public:
    explicit ReportDesignerWidget(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        titleBar = new QWidget(this);
        titleBar->setAutoFillBackground(true);
        QPalette palette = titleBar->palette();
        palette.setColor(QPalette::Window, QColor(31, 78, 121));
        palette.setColor(QPalette::WindowText, Qt::white);
        titleBar->setPalette(palette);
        auto* bar = new QHBoxLayout(titleBar);
        bar->setContentsMargins(8, 2, 2, 2);
        titleLabel = new QLabel(titleBar);
        bar->addWidget(titleLabel, 1);
        buttons = new QWidget(titleBar);
        auto* buttonLayout = new QHBoxLayout(buttons);
        buttonLayout->setContentsMargins(0, 0, 0, 0);
        minimize = AddButton(buttonLayout, QStringLiteral("最小化"), RDN_MINIMIZE_REQUEST);
        // Code 0 means no fixed notification: this button asks for one of two things, depending on
        // the state, so it gets its own handler below.
        maximize = AddButton(buttonLayout, QStringLiteral("还原"), 0);
        close = AddButton(buttonLayout, QStringLiteral("关闭"), RDN_EXIT_REQUEST);
        connect(maximize, &QToolButton::clicked, this, [this] { ToggleWindowState(); });
        bar->addWidget(buttons);
        // The bar and its button box are hidden separately, so the buttons appear only once the
        // owner has shown both.
        titleBar->hide();
        buttons->hide();
        layout->addWidget(titleBar);

        tabs = new QTabBar(this);
        tabs->setExpanding(false);
        layout->addWidget(tabs);
        // A report keeps its own line breaks; one typed into a report that
        // has none is LF, and a tab is a cell's end, not a move of focus.
        editor = new platform::ui::TextEditWidget(this, platform::ui::KeptLineBreaks::Kind::Lf);
        editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        editor->setTabChangesFocus(false);
        editor->setProperty(platform::ui::kTakesReturn, true);
        layout->addWidget(editor, 1);
        // Focus given to the control as a whole lands in the editor.
        setFocusProxy(editor);

        // Connected after the editor exists, because ShowDocument writes to it.
        connect(tabs, &QTabBar::currentChanged, this, [this](int index) { ShowDocument(index); });
        connect(editor, &QPlainTextEdit::textChanged, this, [this] { OnEdited(); });
        editor->setEnabled(false);
        titleLabel->setText(Title());
    }

    std::vector<ReportDocument> documents;
    // Index into both documents and tabs; -1 without a document.
    int current = -1;
    // Numbers the unnamed reports. It only goes up, even across CloseCurrent and Exit, so a
    // default name is not handed out twice by the same designer.
    int loaded = 0;
    // Start reads through this pointer, so the object must still be alive at that call.
    CReportDesignerSettings* settings = nullptr;
    QString applicationName;
    bool designMode = false;
    // Follows the requests sent from the title bar, not the real window state. It starts true,
    // matching the button's first label, 还原.
    bool maximized = true;
    QWidget* titleBar;
    QLabel* titleLabel;
    QWidget* buttons;
    QToolButton* minimize;
    QToolButton* maximize;
    QToolButton* close;
    QTabBar* tabs;
    platform::ui::TextEditWidget* editor;

    void Notify(UINT code)
    {
        NMHDR header;
        platform::ui::NotifyParent(this, code, header);
    }

    // With the application name "Tabulon 报表设计器" and a document "报表1" this gives "Tabulon 报表设计器 -
    // 报表1". Until Start supplies a name, the default one stands in.
    QString Title() const
    {
        const QString application = applicationName.isEmpty() ? QStringLiteral("报表设计器") : applicationName;
        if (current < 0)
            return application;
        return application + QStringLiteral(" - ") + documents[static_cast<size_t>(current)].name;
    }

    bool AnyModified() const
    {
        for (const ReportDocument& document : documents) {
            if (document.modified)
                return true;
        }
        return false;
    }

    void RefreshTitle()
    {
        titleLabel->setText(Title());
        Notify(RDN_TITLE_CHANGED);
    }

    // Makes document `index` current and puts its text in the editor; -1 empties and disables the
    // editor. The owner is told last, so a handler that asks for the current document or its text
    // gets the new one.
    void ShowDocument(int index)
    {
        current = index;
        // Filling the editor can raise textChanged. With this flag set OnEdited ignores it;
        // otherwise merely showing a report would mark it as modified.
        showing = true;
        editor->SetWindowText(index >= 0 ? documents[static_cast<size_t>(index)].text : QString());
        showing = false;
        editor->setEnabled(index >= 0);
        Notify(RDN_DOCUMENT_CHANGED);
        RefreshTitle();
    }

    void SetModified(size_t index, bool modified)
    {
        ReportDocument& document = documents[index];
        // Each keystroke comes through here, but only the first one after a load or save changes
        // the flag, so the owner gets one notification and not one per key.
        if (document.modified == modified)
            return;
        document.modified = modified;
        // An unsaved "报表1" shows as "报表1 *" on its tab; the stored name stays without the mark.
        tabs->setTabText(static_cast<int>(index), document.name + (modified ? QStringLiteral(" *") : QString()));
        Notify(RDN_MODIFIED_CHANGED);
    }

    void ToggleWindowState()
    {
        // The state flips first, and the label then names what the next click will do. From the
        // maximized state a click sets the label to 最大化 and sends RDN_RESTORE_REQUEST.
        maximized = !maximized;
        maximize->setText(maximized ? QStringLiteral("还原") : QStringLiteral("最大化"));
        Notify(maximized ? RDN_MAXIMIZE_REQUEST : RDN_RESTORE_REQUEST);
    }

private:
    bool showing = false;

    // The button is made a child of `buttons`, so that widget must exist before the first call. A
    // code of 0 leaves the click unconnected.
    QToolButton* AddButton(QHBoxLayout* layout, const QString& text, UINT code)
    {
        auto* button = new QToolButton(buttons);
        button->setText(text);
        button->setAutoRaise(true);
        // Keeps the keyboard focus in the editor when a title bar button is clicked.
        button->setFocusPolicy(Qt::NoFocus);
        if (code != 0)
            connect(button, &QToolButton::clicked, this, [this, code] { Notify(code); });
        layout->addWidget(button);
        return button;
    }

    // Copies the whole editor text into the current document, then marks it. This keeps documents
    // up to date without a separate commit step.
    void OnEdited()
    {
        if (showing || current < 0)
            return;
        documents[static_cast<size_t>(current)].text = editor->WindowText();
        SetModified(static_cast<size_t>(current), true);
    }
};

// Null when the window has no designer widget; the control's methods then return false, an empty
// value or -1, or do nothing. The widget class has no Q_OBJECT macro, hence dynamic_cast.
ReportDesignerWidget* Designer(const CWnd* wnd)
{
    return dynamic_cast<ReportDesignerWidget*>(wnd->GetWidget());
}

// Writes the report's bytes; false with the reason a person reads.
bool WriteBytes(const QString& path, const QByteArray& bytes, CString& reason)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a write that fails
    // partway leaves the earlier report as it was.
    QSaveFile file(path);
    // Cleared so that an error left by some earlier call is not given as the reason for this one.
    errno = 0;
    // A short write counts as a failure, and commit is reached only when every byte was accepted.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    // The system's reason where it left one, else what the file says.
    reason = errno != 0 ? SystemErrorText(errno) : FromQString(file.errorString());
    return false;
}

// The name has to match ClassName, which Create passes to CreateControl.
const ControlClassRegistration kReportDesigner("LoomerReportDesigner",
                                               {[](const ControlTemplate&, QWidget* parent) -> QWidget* {
                                                    return new ReportDesignerWidget(parent);
                                                },
                                                [] { return std::make_unique<CReportDesignerCtrl>(); }});

} // namespace

bool CReportDesignerSettings::COptionGroup::Get(int option) const
{
    // Looks the option up without operator[], which would insert a missing option and cannot be
    // used in a const method.
    const auto found = m_options.find(option);
    return found != m_options.end() && found->second;
}

CReportDesignerSettings::CReportDesignerSettings() : m_applicationName(L"Tabulon 报表设计器") {}

bool CReportDesignerSettings::Prepare()
{
    m_prepared = true;
    return true;
}

BOOL CReportDesignerCtrl::Create(const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(ClassName, windowName, style, rect, parent, id);
}

CString CReportDesignerCtrl::GetDocumentName() const
{
    const auto* designer = Designer(this);
    if (!designer || designer->current < 0)
        return CString();
    return FromQString(designer->documents[static_cast<size_t>(designer->current)].name);
}

bool CReportDesignerCtrl::GetModified() const
{
    const auto* designer = Designer(this);
    return designer && designer->AnyModified();
}

void CReportDesignerCtrl::SetSettings(CReportDesignerSettings* settings)
{
    if (auto* designer = Designer(this))
        designer->settings = settings;
}

void CReportDesignerCtrl::SetTitleBarVisible(bool visible)
{
    if (auto* designer = Designer(this))
        designer->titleBar->setVisible(visible);
}

// Acts on the button box alone; while the title bar is hidden the buttons stay out of sight too.
void CReportDesignerCtrl::SetWindowButtonsVisible(bool visible)
{
    if (auto* designer = Designer(this))
        designer->buttons->setVisible(visible);
}

void CReportDesignerCtrl::SetDesignMode(bool on)
{
    if (auto* designer = Designer(this))
        designer->designMode = on;
}

CString CReportDesignerCtrl::GetTitle() const
{
    const auto* designer = Designer(this);
    return designer ? FromQString(designer->Title()) : CString();
}

// Settles the path, makes the bytes, writes them, and only then updates the document. A cancelled
// dialog or a failed write returns before any change, so path, name and modified mark stay as they
// were.
bool CReportDesignerCtrl::SaveCurrent()
{
    auto* designer = Designer(this);
    if (!designer || designer->current < 0)
        return false;
    const auto index = static_cast<size_t>(designer->current);
    QString path = designer->documents[index].path;
    if (path.isEmpty()) {
        const ReportDocument& document = designer->documents[index];
        // The dialog starts from the file the report was read from, or from the bare document name
        // when none was proposed.
        const CString proposed = FromQString(document.proposedPath.isEmpty() ? document.name : document.proposedPath);
        CFileDialog dialog(FALSE, L"tbr", proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kReportFilter, GetParent());
        if (dialog.DoModal() != IDOK)
            return false;
        path = ToQString(dialog.GetPathName());
    }
    CString reason;
    const ReportDocument& saved = designer->documents[index];
    QByteArray bytes = saved.text.toUtf8();
    // A writer set for this document replaces the UTF-8 bytes altogether. The size is passed
    // explicitly, so zero bytes in its result are kept.
    if (saved.toBytes) {
        const std::string written = saved.toBytes(FromQString(saved.text));
        bytes = QByteArray(written.data(), static_cast<qsizetype>(written.size()));
    }
    if (!WriteBytes(path, bytes, reason)) {
        // Said here, as the report stays open and unsaved: the owner learns
        // only that the save failed.
        CString message;
        message.Format(L"保存报表“%s”失败：%s", FromQString(path).GetString(), reason.GetString());
        const CString caption = FromQString(designer->applicationName);
        ::MessageBox(GetParent(), message, caption, MB_OK | MB_ICONERROR);
        return false;
    }
    ReportDocument& document = designer->documents[index];
    // Saving "报表1" to a file sales.tbr renames the document to "sales.tbr". Saving again to the
    // same path leaves the name alone.
    if (document.path != path) {
        document.path = path;
        document.name = QFileInfo(path).fileName();
    }
    // Needed apart from SetModified, which returns early for an unmodified document and would then
    // leave the old name on the tab.
    designer->tabs->setTabText(static_cast<int>(index), document.name);
    designer->SetModified(index, false);
    designer->RefreshTitle();
    return true;
}

bool CReportDesignerCtrl::Start()
{
    auto* designer = Designer(this);
    if (!designer)
        return false;
    // Without settings the earlier application name stays, and both notifications are still sent.
    if (designer->settings)
        designer->applicationName = ToQString(designer->settings->GetApplicationName());
    designer->Notify(RDN_APP_TITLE_CHANGED);
    designer->RefreshTitle();
    return true;
}

bool CReportDesignerCtrl::LoadFromText(const CString& text, const CString& name, bool)
{
    auto* designer = Designer(this);
    if (!designer)
        return false;
    ReportDocument document;
    // The first unnamed report becomes "报表1". A named one does not advance the counter, so the
    // next unnamed one is "报表2" however many named ones came between.
    document.name = name.IsEmpty() ? QStringLiteral("报表%1").arg(++designer->loaded) : ToQString(name);
    document.text = ToQString(text);
    designer->documents.push_back(document);
    // Adding a first tab or changing the current one raises currentChanged, which would run
    // ShowDocument as well. With the signals blocked it runs once, by the direct call below, even
    // when the index did not change.
    const QSignalBlocker blocker(designer->tabs);
    const int index = designer->tabs->addTab(document.name);
    designer->tabs->setCurrentIndex(index);
    designer->ShowDocument(index);
    return true;
}

// Applies to the document that is current at the time, so it belongs after LoadFromText. An empty
// function brings back UTF-8.
void CReportDesignerCtrl::SetCurrentWriter(std::function<std::string(const CString& text)> toBytes)
{
    auto* designer = Designer(this);
    if (designer && designer->current >= 0)
        designer->documents[static_cast<size_t>(designer->current)].toBytes = std::move(toBytes);
}

bool CReportDesignerCtrl::CloseCurrent()
{
    auto* designer = Designer(this);
    if (!designer || designer->current < 0)
        return false;
    // The index and the flag are copied first: the erase destroys the document, and ShowDocument
    // overwrites current.
    const int index = designer->current;
    const bool wasModified = designer->documents[static_cast<size_t>(index)].modified;
    designer->documents.erase(designer->documents.begin() + index);
    {
        // removeTab can raise currentChanged while `current` still holds the old index. The signal
        // is held back so the switch happens once, below, when documents and tabs match again.
        const QSignalBlocker blocker(designer->tabs);
        designer->tabs->removeTab(index);
    }
    // The tab bar has picked the next current tab by now; after the last one is removed its index
    // is -1, which empties the editor.
    designer->ShowDocument(designer->tabs->currentIndex());
    // Removing a modified document can change what GetModified answers, so the owner is told
    // although no flag was flipped.
    if (wasModified)
        designer->Notify(RDN_MODIFIED_CHANGED);
    return true;
}

bool CReportDesignerCtrl::Exit()
{
    auto* designer = Designer(this);
    if (!designer)
        return false;
    designer->documents.clear();
    {
        // The documents are already gone, so a currentChanged let through here would have
        // ShowDocument index an empty vector.
        const QSignalBlocker blocker(designer->tabs);
        while (designer->tabs->count() > 0)
            designer->tabs->removeTab(0);
    }
    designer->ShowDocument(-1);
    return true;
}

int CReportDesignerCtrl::GetDocumentCount() const
{
    const auto* designer = Designer(this);
    return designer ? static_cast<int>(designer->documents.size()) : 0;
}

CString CReportDesignerCtrl::GetCurrentText() const
{
    const auto* designer = Designer(this);
    if (!designer || designer->current < 0)
        return CString();
    return FromQString(designer->documents[static_cast<size_t>(designer->current)].text);
}

CString CReportDesignerCtrl::GetCurrentPath() const
{
    const auto* designer = Designer(this);
    if (!designer || designer->current < 0)
        return CString();
    return FromQString(designer->documents[static_cast<size_t>(designer->current)].path);
}

int CReportDesignerCtrl::GetCurrentDocument() const
{
    const auto* designer = Designer(this);
    return designer ? designer->current : -1;
}

// False also for an index out of range, including the -1 that GetCurrentDocument returns without a
// document.
bool CReportDesignerCtrl::IsDocumentModified(int index) const
{
    const auto* designer = Designer(this);
    return designer && index >= 0 && index < static_cast<int>(designer->documents.size()) &&
           designer->documents[static_cast<size_t>(index)].modified;
}

void CReportDesignerCtrl::SelectDocument(int index)
{
    auto* designer = Designer(this);
    // The tab bar's currentChanged signal does the switch through ShowDocument. Selecting the tab
    // that is already current raises no signal, so the owner hears nothing.
    if (designer && index >= 0 && index < designer->tabs->count())
        designer->tabs->setCurrentIndex(index);
}

void CReportDesignerCtrl::EditCurrentText(const CString& text)
{
    auto* designer = Designer(this);
    if (!designer || designer->current < 0)
        return;
    // Goes through the editor and not straight to the document, so textChanged reaches OnEdited,
    // which stores the text and sets the modified mark.
    designer->editor->selectAll();
    designer->editor->InsertLineText(platform::ui::ToWidgetText(ToQString(text)));
}

// Only a starting point for the dialog: the document still has no path, and once it has one
// SaveCurrent no longer looks at this.
void CReportDesignerCtrl::ProposeSavePath(const CString& path)
{
    auto* designer = Designer(this);
    if (designer && designer->current >= 0)
        designer->documents[static_cast<size_t>(designer->current)].proposedPath = ToQString(path);
}

void CReportDesignerCtrl::ClickTitleBarButton(TitleBarButton button)
{
    auto* designer = Designer(this);
    if (!designer)
        return;
    QToolButton* target = button == TITLE_MINIMIZE ? designer->minimize
                          : button == TITLE_CLOSE  ? designer->close
                                                   : designer->maximize;
    // Asks whether the button would be visible if the designer were, so a hidden title bar or
    // button box blocks the click, but a designer not yet on screen does not.
    if (target->isVisibleTo(designer))
        target->click();
}

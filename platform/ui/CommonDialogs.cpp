// The file and colour dialogs and the browser, over Qt's.

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "platform/testing/BrowserHook.h"
#include "platform/testing/ColorDialogHook.h"
#include "platform/testing/FileDialogHook.h"
#include "platform/ui/Browser.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {

// The dialog is attached to the top-level window around the parent, not to the parent control
// itself. Without a parent or its widget the result is null, and Qt opens the dialog with no
// owner.
QWidget* ParentWindow(CWnd* parent)
{
    return parent && parent->GetWidget() ? parent->GetWidget()->window() : nullptr;
}

} // namespace

namespace platform::ui {

// "Text|patterns|Text|patterns||" as Qt's "Text (patterns);;Text (patterns)".
QString ToQtFilter(const CString& filter)
{
    // "Text|*.txt;*.log|All|*.*||" splits into four parts and two empty ones, and becomes "Text
    // (*.txt *.log);;All (*.*)". The empty text at index 4 ends the list.
    QStringList parts = ToQString(filter).split(QChar('|'));
    QStringList filters;
    // Needs a full pair each time, so a last text without patterns is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QChar(';'), QChar(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace platform::ui

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, CWnd* parent)
    : m_open(openFileDialog), m_defaultExtension(defaultExtension), m_fileName(fileName), m_filter(filter),
      m_parent(parent)
{
    m_ofn.Flags = flags;
}

intptr_t CFileDialog::DoModal()
{
    platform::testing::FileDialogRecord record;
    record.open = m_open != FALSE;
    record.defaultExtension = m_defaultExtension;
    record.fileName = m_fileName;
    record.filter = m_filter;
    record.title = m_ofn.lpstrTitle;
    bool chosen = false;
    CString path;
    // The test hook is asked first; when it answers, neither the Qt application nor a real dialog
    // is needed, and `chosen` and `path` come from the hook.
    if (!platform::testing::detail::AnswerFileDialog(record, chosen, path)) {
        platform::ui::EnsureApplication();
        QString caption = ToQString(m_ofn.lpstrTitle);
        QString start = ToQString(m_fileName);
        // The suggested name is joined to the initial folder, as Qt takes both in one path:
        // "/data" and "a.txt" start at "/data/a.txt".
        if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir)
            start = QFileInfo(ToQString(m_ofn.lpstrInitialDir), start).filePath();
        QString filter = platform::ui::ToQtFilter(m_filter);
        QString result;
        if (m_open) {
            result = QFileDialog::getOpenFileName(ParentWindow(m_parent), caption, start, filter);
        } else {
            QFileDialog::Options options;
            // Qt asks before overwriting unless told not to, so the option is set when the flag is
            // absent.
            if (!(m_ofn.Flags & OFN_OVERWRITEPROMPT))
                options |= QFileDialog::DontConfirmOverwrite;
            result = QFileDialog::getSaveFileName(ParentWindow(m_parent), caption, start, filter, nullptr, options);
        }
        // Qt reports a cancelled dialog as an empty path.
        chosen = !result.isEmpty();
        path = FromQString(result);
    }
    // Cancelling leaves m_path alone, so the name getters still answer for the last accepted
    // choice.
    if (!chosen)
        return IDCANCEL;
    // A saved name without an extension gets the default one.
    if (!m_open && !m_defaultExtension.IsEmpty() && GetFileExt().IsEmpty() && !path.IsEmpty()) {
        m_path = path;
        if (GetFileExt().IsEmpty())
            path += CString(L".") + m_defaultExtension;
    }
    m_path = path;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    // The getters below all cut up m_path, with '/' as the only separator. For "/data/a.tar.gz"
    // the name is "a.tar.gz", the extension "gz", the title "a.tar" and the folder "/data".
    int slash = m_path.ReverseFind(L'/');
    return slash < 0 ? m_path : m_path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    // Searches the name rather than the path, so a dot in a folder name is not taken for an
    // extension. The extension comes back without its dot.
    int dot = name.ReverseFind(L'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    // A name that starts with its only dot, such as ".profile", has an empty title.
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    int slash = m_path.ReverseFind(L'/');
    // A file directly under the root, such as "/a.txt", gives an empty folder, the same as a path
    // without any slash.
    return slash < 0 ? CString() : m_path.Left(slash);
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent)
    : m_color(initial), m_flags(flags), m_parent(parent)
{
}

intptr_t CColorDialog::DoModal()
{
    bool chosen = false;
    COLORREF color = m_color;
    if (!platform::testing::detail::AnswerColorDialog(m_color, chosen, color)) {
        platform::ui::EnsureApplication();
        // COLORREF keeps red in the lowest byte, unlike Qt's packed colours, so the channels are
        // passed one by one: 0x0000FF becomes (255, 0, 0), which is red.
        QColor initial(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
        QColor result = QColorDialog::getColor(initial, ParentWindow(m_parent));
        // Qt returns an invalid colour when the dialog is cancelled.
        chosen = result.isValid();
        if (chosen)
            color = RGB(result.red(), result.green(), result.blue());
    }
    if (!chosen)
        return IDCANCEL;
    // Reached only on acceptance, so after IDCANCEL GetColor still gives the colour the dialog
    // started with.
    m_color = color;
    return IDOK;
}

bool OpenInBrowser(const wchar_t* address)
{
    CString target = address;
    bool opened = false;
    // Comes before the test for an empty address, so the hook gets to see empty ones too.
    if (platform::testing::detail::AnswerBrowser(target, opened))
        return opened;
    if (target.IsEmpty())
        return false;
    platform::ui::EnsureApplication();
    return QDesktopServices::openUrl(QUrl(ToQString(target)));
}

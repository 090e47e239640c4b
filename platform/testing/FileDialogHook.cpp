/*
 * Scripts the outcome of file dialogs: a hook, installed for its lifetime, queues answers, and
 * AnswerFileDialog passes a dialog's record to the shared ScriptedDialog code to obtain one.
 */
#include "platform/testing/FileDialogHook.h"

#include "platform/testing/ScriptedDialog.h"

namespace platform::testing {

struct FileDialogHook::Impl : detail::ScriptedDialog<CString, FileDialogRecord> {};

FileDialogHook::FileDialogHook() : m_impl(std::make_unique<Impl>())
{
    m_impl->Install();
}

FileDialogHook::~FileDialogHook()
{
    m_impl->Remove("A file dialog was expected but never opened.");
}

void FileDialogHook::Choose(const wchar_t* path)
{
    m_impl->answers.push_back({true, CString(path)});
}

void FileDialogHook::Cancel()
{
    // The false flag marks the cancel, so the path stays empty.
    m_impl->answers.push_back({false, CString()});
}

const std::vector<FileDialogRecord>& FileDialogHook::Dialogs() const
{
    return m_impl->records;
}

namespace detail {

bool AnswerFileDialog(const FileDialogRecord& dialog, bool& chosen, CString& path)
{
    // Called on the type, since this free function holds no hook; the filter becomes UTF-8 to join
    // the narrow message.
    return FileDialogHook::Impl::Take(dialog, "Unexpected file dialog (filter \"" + dialog.filter.ToUtf8() + "\").",
                                      chosen, path);
}

} // namespace detail
} // namespace platform::testing

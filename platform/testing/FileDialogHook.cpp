#include "platform/testing/FileDialogHook.h"

#include <deque>

#include "platform/testing/ModalDriver.h"

namespace platform::testing {

namespace {
struct FileAnswer {
    bool chosen;
    CString path;
};
} // namespace

struct FileDialogHook::Impl {
    std::deque<FileAnswer> answers;
    std::vector<FileDialogRecord> dialogs;
    Impl* previous = nullptr;
};

namespace {
FileDialogHook::Impl* g_hook = nullptr;
}

FileDialogHook::FileDialogHook() : m_impl(std::make_unique<Impl>())
{
    m_impl->previous = g_hook;
    g_hook = m_impl.get();
}

FileDialogHook::~FileDialogHook()
{
    g_hook = m_impl->previous;
    if (!m_impl->answers.empty())
        ReportFailure("A file dialog was expected but never opened.");
}

void FileDialogHook::Choose(const wchar_t* path)
{
    m_impl->answers.push_back({true, CString(path)});
}

void FileDialogHook::Cancel()
{
    m_impl->answers.push_back({false, CString()});
}

const std::vector<FileDialogRecord>& FileDialogHook::Dialogs() const
{
    return m_impl->dialogs;
}

namespace detail {

bool AnswerFileDialog(const FileDialogRecord& dialog, bool& chosen, CString& path)
{
    if (!g_hook && !IsTestEnvironment())
        return false;
    chosen = false;
    if (!g_hook || g_hook->answers.empty()) {
        ReportFailure("Unexpected file dialog (filter \"" + dialog.filter.ToUtf8() + "\").");
        return true;
    }
    g_hook->dialogs.push_back(dialog);
    FileAnswer answer = g_hook->answers.front();
    g_hook->answers.pop_front();
    chosen = answer.chosen;
    path = answer.path;
    return true;
}

} // namespace detail
} // namespace platform::testing

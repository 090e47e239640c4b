#pragma once
// Under test, file dialogs are answered from a script: a path (IDOK) or
// Cancel. A dialog with no answer left fails the test and is cancelled;
// answers never used fail the test when the hook ends.

#include <memory>
#include <vector>

#include "platform/core/CString.h"

class CFileDialog;

namespace platform::testing {

struct FileDialogRecord {
    bool open = true;
    CString defaultExtension;
    CString fileName;
    CString filter;
    CString title;
};

class FileDialogHook {
public:
    FileDialogHook();
    ~FileDialogHook();
    FileDialogHook(const FileDialogHook&) = delete;
    FileDialogHook& operator=(const FileDialogHook&) = delete;

    void Choose(const wchar_t* path);
    void Cancel();
    const std::vector<FileDialogRecord>& Dialogs() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

namespace detail {
// The hook's answer: false when no hook runs (the dialog is shown); else
// `chosen` says whether `path` was chosen.
bool AnswerFileDialog(const FileDialogRecord& dialog, bool& chosen, CString& path);
} // namespace detail

} // namespace platform::testing

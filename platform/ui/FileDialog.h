#pragma once
// The common file dialogs: open and save. The filter is written as
// "XML 文件 (*.xml)|*.xml|所有文件 (*.*)|*.*||"; the default extension is
// added to a saved name that has none; OFN_OVERWRITEPROMPT asks before an
// existing file is replaced. Under test, FileDialogHook answers instead.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CWnd;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
    DWORD Flags = 0;
    const wchar_t* lpstrTitle = nullptr;
    const wchar_t* lpstrInitialDir = nullptr;
};

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension = nullptr, const wchar_t* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* filter = nullptr,
                CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;

    // IDOK with a chosen file, IDCANCEL otherwise.
    virtual intptr_t DoModal();

    // The chosen file: full path, name with extension, extension without
    // the dot, name without extension, folder.
    CString GetPathName() const { return m_path; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;

    BOOL IsOpenDialog() const { return m_open; }
    CString GetDefaultExtension() const { return m_defaultExtension; }
    CString GetInitialFileName() const { return m_fileName; }
    CString GetFilter() const { return m_filter; }

    OPENFILENAME m_ofn;

private:
    BOOL m_open;
    CString m_defaultExtension;
    CString m_fileName;
    CString m_filter;
    CWnd* m_parent;
    CString m_path;
};

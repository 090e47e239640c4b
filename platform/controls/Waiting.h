#pragma once
// The busy indicator: a small box over a parent window with a label and a
// moving bar, shown while the caller loads a document on the user-interface
// thread. It is up when the constructor returns; a new label is painted at
// once, since the caller does not run the event loop meanwhile. Dialogs
// opened while it is up show above it. The destructor removes it whether or
// not Close was called.

#include <memory>

#include "platform/core/CString.h"

class CWnd;

class CWaiting {
public:
    CWaiting(CWnd* parent, int dialogType = 1, bool flag = true);
    ~CWaiting();
    CWaiting(const CWaiting&) = delete;
    CWaiting& operator=(const CWaiting&) = delete;

    void SetLabelCaption(const wchar_t* text);
    void Close();

    // For tests: whether it is up, its label, and how often it was painted.
    bool IsShown() const;
    CString GetLabelCaption() const;
    int GetPaintCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

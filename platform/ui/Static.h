#pragma once
// A label, a picture or a placement rectangle. Its colour comes from the
// parent's OnCtlColor (red text for warnings).

#include "platform/ui/Wnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = IDC_STATIC)
    {
        return CreateControl(L"Static", text, style, rect, parent, id);
    }
};

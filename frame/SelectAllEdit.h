#pragma once
// An edit box that selects its whole text on Ctrl+A or a double-click
// (instead of the word under the pointer).

#include "platform/ui/Edit.h"

class CSelectAllEdit : public CEdit {
public:
    CSelectAllEdit() = default;
    ~CSelectAllEdit() override = default;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void OnLButtonDblClk(UINT flags, CPoint point);
};

#pragma once
// The date page of the format dialog, once for dates and once for dates
// with time: a list of predefined formats (shown by their samples) or, in
// custom mode, a box for any format.

#include "designers/metadata/FormatPage.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"

class CDlgFormatDateChild : public CFormatPage {
public:
    static constexpr unsigned IDD = 216;
    // List modes: the date formats, the date-and-time formats.
    enum : int { LIST_DATES = 0, LIST_DATES_WITH_TIME = 5 };

    CDlgFormatDateChild();
    ~CDlgFormatDateChild() override;

    // Makes the page window for the list mode.
    BOOL Create(CWnd* parent, int listMode);
    void SetFormatText(const CString& text);
    void SetCustomMode(bool on);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnListSelChange();
    afx_msg void OnCustomTextChanged();

    DECLARE_MESSAGE_MAP()

private:
    bool WithTime() const { return m_nListMode == LIST_DATES_WITH_TIME; }
    void FillFormats();
    void SelectFormat();

    int m_nListMode = LIST_DATES;
    bool m_bCustomMode = false;
    CListBox m_listFormats;
    CEdit m_editCustom;
};

#pragma once
// The other display settings of one page of the current field ("其他设置"):
// a link on the shown value, font style, colour and an appended hint, with
// the advanced settings, the window size and the custom link a click away.
// The dialog works on a private copy of the form model that its caller
// takes back after OK.

#include "designers/common/ComboReadValues.h"
#include "designers/common/DetourRecords.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ColorButton.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlatIconButton.h"

namespace DevicesForm {
class CDispay;
class CFieldItem;
} // namespace DevicesForm

class CDlgDataXmlDisplayOther : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2054;

    CDlgDataXmlDisplayOther(CWnd* parent, int page, DevicesForm::CDevicesForm* form);
    ~CDlgDataXmlDisplayOther() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnLinkKindChanged();
    afx_msg void OnOpenChanged();
    afx_msg void OnFontClicked();
    afx_msg void OnColorPicked();
    afx_msg void OnHintChanged();
    afx_msg void OnSeparatorChanged();
    afx_msg void OnWindowSize();
    afx_msg void OnCustomLink();
    afx_msg void OnAdvanced();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CFieldItem* CurrentField() const;
    DevicesForm::CDispay* Record() const;
    // The page's display as the run read it; null for a field the document
    // did not hold.
    const DevicesForm::CDispay* RecordAsRead() const;
    void FillLinkPart();
    // Moves the shown groups up over the hidden ones (the dialog is not
    // visible yet, so the caller says which are shown).
    void StackVisibleGroups(bool hintGroup);

    const int m_nPage;
    // The link group is shown (the display and control kinds take a link).
    bool m_bLinkGroup = true;
    CComboBox m_comboLinkKind;
    CComboBox m_comboOpen;
    // The link target as read, for the entry of the open combo that shows it.
    ComboReadValues m_openRead;
    CComboBox m_comboHint;
    // The hint entry and separator shown as the dialog opened.
    struct {
        int item = -1;
        CString separator;
    } m_openedHint;
    // What each hint place held when the run left it.
    DetourRecords<CString> m_hintPlaces;
    CMFCColorButton m_buttonColor;
    CFlatIconButton m_buttonHelp;
};

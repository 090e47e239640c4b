#pragma once
// How the current field shows in its column of the generated list page
// ("列表页面显示"): the display type with its settings panel, the header and
// content alignment, the column width and whether the column sorts. The
// dialog works on a private copy of the form model that its caller takes
// back after OK. The detail-page dialog (CDlgDataDisplayDetail) is the same
// dialog on the detail page's display.

#include "designers/common/DetourRecords.h"
#include "designers/metadata/DlgDataDisplayConfig.h"
#include "designers/metadata/FieldMemberOwners.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlatIconButton.h"

namespace DevicesForm {
class CFieldItem;
class CDispay;
} // namespace DevicesForm

class CDlgDataDisplay : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2005;
    static constexpr int kPanelCount = 10;

    CDlgDataDisplay(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataDisplay() override;

    void UpdateControls() override;

    // The panel of a display type (the "其他" strip for 0); null for a type
    // without one.
    CDlgDataDisplayConfig* PanelOf(int displayType);

protected:
    CDlgDataDisplay(unsigned dialogId, CWnd* parent, DevicesForm::CDevicesForm* form, int page);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Refuses numbers larger than a field holds, naming the box.
    void OnOK() override;

    afx_msg void OnDisplayTypeChanged();
    afx_msg void OnTitleAlignChanged();
    afx_msg void OnAlignChanged();
    afx_msg void OnWidthChanged();
    afx_msg void OnTextHeadClicked();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

    DevicesForm::CFieldItem* CurrentField() const;
    DevicesForm::CDispay* PageDisplay() const;
    // The current field's display of this page as the document stored it;
    // null for a field the user added.
    const DevicesForm::CDispay* DisplayAsRead() const;
    // The entry of the type combo shown for a display (the first where its
    // type is not offered); -1 when the combo is empty.
    int ItemShownFor(const DevicesForm::CDispay& display);
    void FillDisplayTypes(const std::vector<int>& types);
    // The entry `item` of type `type` chosen: the display set back as shown
    // or as read, or of a new type.
    void ChooseDisplayType(DevicesForm::CDispay& display, int item, int type, bool showsOthers);
    void SelectStoredDisplayType();
    void ShowPanelOf(int displayType);
    void PlacePanelBelow(CWnd* anchor, CWnd* panel);

    const int m_nPage;
    CComboBox m_comboDisplayType;
    CFlatIconButton m_buttonHelp;
    CDlgDataDisplayConfig m_panels[kPanelCount];
    // The display as the page showed it and the entry that showed its type:
    // choosing that entry again brings the display back as shown.
    DevicesForm::CDispay m_shownDisplay;
    int m_nShownType = -1;
    // What the type control changed in this opening: a type set back gives
    // back only the members the type control took.
    DisplayTypeChanges m_typeChanges;
    // What each type held when the run last left it, the run's once OK
    // takes them.
    DetourRecords<DevicesForm::CDispay> m_detours;
    DetourRecords<CString> m_formatKinds;
};

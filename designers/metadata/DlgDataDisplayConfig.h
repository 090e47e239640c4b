#pragma once
// The settings panel of one display type for one page (0 list, 1 detail) of
// the current field: a borderless child that the list and detail display
// dialogs place below their display-type list. One class serves every type;
// the dialog number decides which controls the panel has. The "其他" strip
// (IDD_STRIP) is a panel too: it opens the other display settings.
//
// A panel writes every change straight into its display record, taken
// from the current field of its form model when it is created.

#include <initializer_list>

#include "designers/common/ComboReadValues.h"
#include "designers/common/DetourRecords.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

namespace DevicesForm {
class CDispay;
}

class CDlgDataDisplayConfig : public CDataCacheDialog {
public:
    static constexpr unsigned IDD_STRIP = 2152;

    // On the process-wide form model until Create gives another.
    CDlgDataDisplayConfig();
    ~CDlgDataDisplayConfig() override;

    // Takes page, type, the page's display record of the current field and
    // the form model (the process-wide one when none is given; a private
    // copy of it with `copy`), then makes the window as a child of `parent`.
    BOOL Create(unsigned dialogId, CWnd* parent, int page, int displayType, DevicesForm::CDevicesForm* form,
                bool copy = false);
    // Fills the controls from the display record.
    void LoadDisplay();

    // The first shown number box holding more than a field holds; 0 when
    // none does.
    int OversizedNumberBox() const;

    int GetPage() const { return m_nPage; }
    // Where the number format's kind (number or percent) keeps, for the
    // run, the format each kind held when the format dialog left it.
    void SetFormatKindRecords(DetourRecords<CString>* records) { m_formatKinds = records; }
    int GetDisplayType() const { return m_nDisplayType; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnEscapeClicked();
    afx_msg void OnFormat();
    afx_msg void OnAbbrModeChanged();
    afx_msg void OnAbbrLengthChanged();
    afx_msg void OnAbbrEndLengthChanged();
    afx_msg void OnAbbrStringChanged();
    afx_msg void OnCheckValueChanged();
    afx_msg void OnUncheckValueChanged();
    afx_msg void OnMaskModeChanged();
    afx_msg void OnMaskLengthChanged();
    afx_msg void OnMaskCharChanged();
    afx_msg void OnHttpTargetChanged();
    afx_msg void OnImageChanged();
    afx_msg void OnOtherSettings();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CDispay* Record() const { return m_pDisplay; }
    bool IsIntegerField() const;
    // The box's number into `value`, left alone when it is too large.
    void NumberOf(int id, int& value) const;
    void ShowFormat(const CString& text);
    // Selects the first entry beginning with the stored text; a text no
    // entry begins with shows in an entry of its own.
    void SelectPrefix(int comboId, const CString& text);
    void ShowControls(std::initializer_list<int> ids, bool show);

    int m_nPage = 0;
    int m_nDisplayType = 0;
    DevicesForm::CDispay* m_pDisplay = nullptr;
    DetourRecords<CString>* m_formatKinds = nullptr;
    // Off while the panel fills its own controls.
    bool m_bReady = true;
    // A value of a combo of fixed entries (link target, abbreviation
    // text, mask text) as the panel first read it, with the entry that
    // showed it.
    void RememberRead(int comboId, const CString& value);
    // The link target the run started from for the display shown.
    CString RunStartTarget(const DevicesForm::CDispay& display) const;
    // The value the combo's current entry stands for: the value read for
    // the entry that showed it, `entryValue` for any other.
    CString PickedValue(int comboId, const CString& entryValue) const;
    ComboReadValues m_comboRead;
};

#pragma once
// Related fields of a code table or search picker, and cascade fields of a
// search picker, edited in a grid: each row pairs an active field (a field
// of the code table or search picker, typed) with a passive field (a field
// of this table, chosen by caption). Works on a private copy of the form;
// OK checks the rows, writes them into the current field and leaves a
// summary text for the caller.

#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"

class CDlgDecoderGL : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2040;
    static constexpr int IDC_GRID = 9178;

    // What the rows are.
    enum Mode { CodeTableRelated = 1, EasySearchRelated = 2, EasySearchCascade = 3 };

    CDlgDecoderGL(CWnd* parent, DevicesForm::CDevicesForm* form, bool copy = true);
    ~CDlgDecoderGL() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nMode = CodeTableRelated;
    // After OK: the rows as "active-passive", joined by ", ".
    CString m_strResult;

protected:
    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnHelp();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    void CreateGrid();
    void LoadRows();
    // `stored`: for a row as loaded, the passive fields it stored (in the
    // model and as the document was read), each keeping an entry of its own
    // where the list lacks it.
    void AddRow(const CString& passive, const CString& active, const CStringArray* stored = nullptr);
    // The field's rows this dialog edits; null where its source is of
    // another kind.
    const DevicesForm::TextPairList* PairsOf(const DevicesForm::CFieldItem& field) const;
    void SaveRows();
    // The grid's rows as (active, passive) texts.
    DevicesForm::TextPairList GridRows();

    COVGridCtrlImpl m_grid;
    CStringArray m_choices;
    // The pairs loaded and the rows they showed: a row the user left as
    // shown hands back its pair as loaded, which the check does not judge.
    DevicesForm::TextPairList m_loadedPairs;
    DevicesForm::TextPairList m_shownRows;
};

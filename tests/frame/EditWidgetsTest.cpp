// The cue-banner and select-all edit boxes, attached to a dialog's
// controls as the designers attach them.

#include <gtest/gtest.h>

#include "frame/CueBannerEdit.h"
#include "frame/SelectAllEdit.h"
#include "platform/testing/Inspect.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// IDC_OTHER is a plain edit box whose use is to take the focus away from the two under test.
enum : int { IDC_CUE = 101, IDC_SELECT_ALL = 102, IDC_OTHER = 103 };
const DialogId kEditsDialog(9111);

const DialogTemplate kEditsTemplate{kEditsDialog,
                                    L"编辑框",
                                    200,
                                    100,
                                    DialogKind::Popup,
                                    {
                                        {ControlClass::Edit, IDC_CUE, L"", {7, 7, 120, 14}, ES_AUTOHSCROLL},
                                        {ControlClass::Edit, IDC_SELECT_ALL, L"", {7, 25, 120, 14}, ES_AUTOHSCROLL},
                                        {ControlClass::Edit, IDC_OTHER, L"", {7, 43, 120, 14}, ES_AUTOHSCROLL},
                                        {ControlClass::Button, IDOK, L"确定", {90, 80, 50, 14}},
                                        {ControlClass::Button, IDCANCEL, L"取消", {143, 80, 50, 14}},
                                    }};
// Registers the template during static initialisation, before a test creates the dialog by its id.
// It has to stay below kEditsTemplate, since objects in one source file are initialised in order
// of definition.
const DialogTemplateRegistration kEditsRegistration(kEditsTemplate);

class CDlgEdits : public CDialog {
public:
    CDlgEdits() : CDialog(kEditsDialog) {}
    CCueBannerEdit m_cue;
    CSelectAllEdit m_selectAll;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_CUE, m_cue);
        DDX_Control(dx, IDC_SELECT_ALL, m_selectAll);
    }
    BOOL OnInitDialog() override
    {
        // The base call runs the data exchange that attaches m_cue to its control, so the cue is
        // set on an attached box.
        CDialog::OnInitDialog();
        m_cue.SetCueText(L"按字段排序");
        return TRUE;
    }
};

// Valid only in scripts that drive a CDlgEdits, as the cast is unchecked.
CDlgEdits& Edits(DialogDriver& d)
{
    return static_cast<CDlgEdits&>(d.Dialog());
}

TEST(CueBannerEdit, ShowsItsCueOnlyWhenEmptyUnfocusedAndEditable)
{
    CDlgEdits dialog;
    ModalDriver driver;
    driver.Expect(kEditsDialog, [](DialogDriver& d) {
        CCueBannerEdit& cue = Edits(d).m_cue;
        EXPECT_EQ(RGB(113, 113, 113), cue.GetCueColor());
        // From here on one condition changes at a time and is undone before the next, so a hidden
        // cue has a single cause.
        d.Focus(IDC_OTHER);
        EXPECT_TRUE(cue.ShowsCue());
        d.Focus(IDC_CUE);
        EXPECT_FALSE(cue.ShowsCue()) << "focused";
        d.Focus(IDC_OTHER);
        cue.SetReadOnly(TRUE);
        EXPECT_FALSE(cue.ShowsCue()) << "read-only";
        cue.SetReadOnly(FALSE);
        d.SetText(IDC_CUE, L"name");
        // Moves the focus away again, leaving the text as the only reason for the cue to be
        // hidden.
        d.Focus(IDC_OTHER);
        EXPECT_FALSE(cue.ShowsCue()) << "has text";
        cue.SetCueText(L"");
        // Clears the text too, or the box would hide its cue for that reason and the empty cue
        // would go untested.
        cue.SetWindowText(L"");
        EXPECT_FALSE(cue.ShowsCue()) << "no cue";
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(CueBannerEdit, DrawsItsCueInALight12PixelSongFace)
{
    CCueBannerEdit cue;
    // The font is read from a widget that was never attached to a window, so it has to be
    // available without one.
    const platform::testing::DrawnFont drawn = platform::testing::FontDrawnWith(&cue.GetCueFont());
    EXPECT_EQ(CString(L"宋体"), drawn.family);
    EXPECT_EQ(12, drawn.pixelSize);
    EXPECT_EQ(FW_EXTRALIGHT, drawn.weight);
    EXPECT_FALSE(drawn.italic);
}

TEST(EditWidgets, CtrlAAndDoubleClickSelectTheWholeText)
{
    CDlgEdits dialog;
    ModalDriver driver;
    driver.Expect(kEditsDialog, [](DialogDriver& d) {
        for (int id : {IDC_CUE, IDC_SELECT_ALL}) {
            SCOPED_TRACE(id);
            auto* edit = static_cast<CEdit*>(d.Item(id));
            d.SetText(id, L"hello world");
            // Starts with an empty selection at 2, so a range of 0 to 11, the length of "hello
            // world", can only come from the key.
            edit->SetSel(2, 2);
            d.PressKey('A', true);
            int start = -1, end = -1;
            edit->GetSel(start, end);
            EXPECT_EQ(0, start);
            EXPECT_EQ(11, end);
        }
        auto* selectAll = static_cast<CEdit*>(d.Item(IDC_SELECT_ALL));
        // Drops the selection left by Ctrl+A, which would otherwise satisfy the checks below even
        // if the double click did nothing.
        selectAll->SetSel(0, 0);
        d.DoubleClick(IDC_SELECT_ALL);
        int start = -1, end = -1;
        selectAll->GetSel(start, end);
        EXPECT_EQ(0, start);
        EXPECT_EQ(11, end);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace

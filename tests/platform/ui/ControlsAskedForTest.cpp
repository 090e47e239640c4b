// A control a template keeps hidden and marks to be made when asked for
// waits until the program first asks for it by id; then it is what the
// dialog would have made, in its place in the tab order.

#include <gtest/gtest.h>

#include "platform/Afx.h"
#include "platform/testing/Inspect.h"
#include "platform/testing/ModalDriver.h"

using platform::testing::ControlCount;
using platform::testing::DialogDriver;
using platform::testing::HasFocus;
using platform::testing::ModalDriver;

namespace {

enum : int {
    IDC_FIRST = 101,
    IDC_LATER = 102,
    IDC_SHOWN = 103,
    IDC_LAST = 104,
    IDC_HIDDEN = 105,
};

const DialogId kAskedForDialog(9120);

const DialogTemplate kAskedForTemplate{
    kAskedForDialog,
    L"后建",
    200,
    120,
    DialogKind::Popup,
    {
        {ControlClass::Edit, IDC_FIRST, L"", {7, 7, 100, 14}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Edit,
         IDC_LATER,
         L"",
         {7, 25, 100, 14},
         ES_AUTOHSCROLL | WS_TABSTOP | WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        // Shown: made with the dialog whatever the template says.
        {ControlClass::Button, IDC_SHOWN, L"显示", {7, 43, 50, 14}, WS_TABSTOP, ControlMaking::WhenAskedFor},
        {ControlClass::Edit, IDC_LAST, L"", {7, 61, 100, 14}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_HIDDEN, L"隐藏", {7, 79, 50, 14}, WS_HIDDEN},
        {ControlClass::Button, IDOK, L"确定", {90, 100, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    }};
const DialogTemplateRegistration kAskedForRegistration(kAskedForTemplate);

class CDlgAskedFor : public CDialogEx {
public:
    CDlgAskedFor() : CDialogEx(kAskedForDialog) {}
    CEdit m_later;
    bool bindLater = false;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialogEx::DoDataExchange(dx);
        if (bindLater)
            DDX_Control(dx, IDC_LATER, m_later);
    }
};

TEST(ControlsAskedFor, WaitUntilAskedForThenTakeTheirPlace)
{
    ModalDriver driver;
    CDlgAskedFor dialog;
    // Every run makes the dialog anew: the control waits again.
    for (int run = 0; run < 2; ++run) {
        driver.Expect(kAskedForDialog, [&](DialogDriver&) {
            EXPECT_EQ(ControlCount(dialog), 5);
            EXPECT_EQ(dialog.GetDlgItem(999), nullptr);
            EXPECT_EQ(ControlCount(dialog), 5);

            CWnd* later = dialog.GetDlgItem(IDC_LATER);
            ASSERT_NE(later, nullptr);
            EXPECT_EQ(ControlCount(dialog), 6);
            EXPECT_EQ(dialog.GetDlgItem(IDC_LATER), later);
            EXPECT_EQ(ControlCount(dialog), 6);
            EXPECT_NE(dynamic_cast<CEdit*>(later), nullptr);
            EXPECT_FALSE(later->IsWindowVisible());
            EXPECT_EQ(later->GetDlgCtrlID(), IDC_LATER);
            EXPECT_NE(later->GetStyle() & WS_TABSTOP, 0u);
            CRect expected(7, 25, 107, 39);
            dialog.MapDialogRect(&expected);
            CRect placed;
            later->GetWindowRect(&placed);
            dialog.ScreenToClient(&placed);
            EXPECT_EQ(placed, expected);

            // Once shown, Tab reaches it after the control before it in
            // the template and leaves it for the one after it.
            later->ShowWindow(SW_SHOW);
            dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_FIRST));
            dialog.NextDlgCtrl();
            EXPECT_TRUE(HasFocus(*later));
            dialog.NextDlgCtrl();
            EXPECT_TRUE(HasFocus(*dialog.GetDlgItem(IDC_SHOWN)));
            dialog.EndDialog(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << run;
    }

    // Data exchange asks for it as the program does.
    dialog.bindLater = true;
    driver.Expect(kAskedForDialog, [&](DialogDriver&) {
        EXPECT_EQ(ControlCount(dialog), 6);
        EXPECT_EQ(dialog.m_later.GetSafeHwnd(), dialog.GetDlgItem(IDC_LATER)->GetSafeHwnd());
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}

} // namespace

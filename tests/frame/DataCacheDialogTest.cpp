// The dialog base: which form a dialog edits, the modified mark, placement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designers/common/DetourRecords.h"
#include "frame/DataCacheDialog.h"
#include "frame/SingleInstances.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// Both templates use IDC_TITLE, which works because a control id has to be unique only within its
// own dialog.
enum : int { IDC_TITLE = 101, IDC_BELOW = 102, IDC_ANCHOR = 103 };
const DialogId kSettingsDialog(9101);
const DialogId kPageDialog(9102);

// Apply starts disabled here, so a test that finds it enabled knows that MarkModified did it.
const DialogTemplate kSettingsTemplate{
    kSettingsDialog,
    L"设置",
    200,
    160,
    DialogKind::Popup,
    {
        {ControlClass::Edit, IDC_TITLE, L"", {7, 7, 120, 14}, ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_ANCHOR, L"", {7, 30, 120, 20}},
        {ControlClass::Static, IDC_BELOW, L"", {40, 90, 100, 20}},
        {ControlClass::Button, IDC_APPLY_CHANGES, L"应用", {7, 140, 50, 14}, WS_DISABLED},
        {ControlClass::Button, IDOK, L"确定", {90, 140, 50, 14}},
        {ControlClass::Button, IDCANCEL, L"取消", {143, 140, 50, 14}},
    }};
// Statics of one file are initialised from top to bottom, so the id and the template must stay
// above the registration that takes them.
const DialogTemplateRegistration kSettingsRegistration(kSettingsTemplate);

// The empty caption matters: it makes the modified mark pass over the page to the window above it.
const DialogTemplate kPageTemplate{kPageDialog,
                                   L"",
                                   100,
                                   40,
                                   DialogKind::Child,
                                   {{ControlClass::Edit, IDC_TITLE, L"", {7, 7, 80, 14}, ES_AUTOHSCROLL}}};
const DialogTemplateRegistration kPageRegistration(kPageTemplate);

// A settings dialog that edits the form's title.
class CDlgSettings : public CDataCacheDialog {
public:
    using CDataCacheDialog::CDataCacheDialog;

    CDataCacheDialog* m_pPage = nullptr;

protected:
    // The exchange works on m_pForm, the form the base chose, so the same line writes to the
    // caller's form or to a private copy depending on the constructor arguments.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_TITLE, m_pForm->m_strTitle); }
};

class CPage : public CDataCacheDialog {
public:
    CPage(CWnd* parent) : CDataCacheDialog(kPageDialog.value, parent) {}
};

// The cast is unchecked, so call this only while the driven dialog is a CDlgSettings.
CDlgSettings* Settings(DialogDriver& d)
{
    return static_cast<CDlgSettings*>(&d.Dialog());
}

TEST(DataCacheDialog, ChoosesTheEditedForm)
{
    DevicesForm::CDevicesForm callers;
    CDlgSettings shared(kSettingsDialog.value, nullptr, &callers, false);
    EXPECT_EQ(&callers, shared.GetEditedForm());

    CDlgSettings copy(kSettingsDialog.value, nullptr, &callers, true);
    EXPECT_TRUE(copy.EditsPrivateCopy());
    EXPECT_NE(&callers, copy.GetEditedForm());

    // Without a caller's form the global one is edited, even though the last argument asks for a
    // copy.
    CDlgSettings global(kSettingsDialog.value, nullptr, nullptr, true);
    EXPECT_EQ(GetDevicesForm(), global.GetEditedForm());
}

TEST(DataCacheDialog, ACancelledSettingsDialogOnACopyLeavesTheCallersFormUnchanged)
{
    DevicesForm::CDevicesForm callers;
    callers.m_strTitle = L"订单";
    CDlgSettings dialog(kSettingsDialog.value, nullptr, &callers, true);
    EXPECT_EQ(CString(L"订单"), dialog.GetEditedForm()->m_strTitle);
    ModalDriver driver;
    // The steps have to be queued before DoModal, which returns only once the dialog has ended.
    driver.Expect(kSettingsDialog, [](DialogDriver& d) {
        d.SetText(IDC_TITLE, L"改过的");
        // This moves the typed title into the edited form before Cancel. Cancel does not take it
        // back: the copy still holds 改过的 afterwards, and the caller's form keeps 订单 only because
        // it is a different object.
        Settings(d)->MarkModified(TRUE, TRUE);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(CString(L"订单"), callers.m_strTitle);
    EXPECT_EQ(CString(L"改过的"), dialog.GetEditedForm()->m_strTitle);
}

TEST(DataCacheDialog, MarkModifiedMarksTheCaptionOnceAndEnablesApply)
{
    DevicesForm::CDevicesForm form;
    CDlgSettings dialog(kSettingsDialog.value, nullptr, &form, false);
    ModalDriver driver;
    driver.Expect(kSettingsDialog, [&](DialogDriver& d) {
        d.SetText(IDC_TITLE, L"新标题");
        // The first TRUE carries the box's text into the form, as the title check below shows; the
        // second asks for the mark, which is the star and the enabled Apply button.
        EXPECT_TRUE(Settings(d)->MarkModified(TRUE, TRUE));
        EXPECT_EQ(CString(L"设置*"), d.Caption());
        EXPECT_TRUE(d.IsEnabled(IDC_APPLY_CHANGES));
        EXPECT_EQ(CString(L"新标题"), form.m_strTitle);
        // A second call must not give 设置**, since each further edit in a dialog may ask for the
        // mark again.
        Settings(d)->MarkModified(TRUE, TRUE);
        EXPECT_EQ(CString(L"设置*"), d.Caption());
        d.Click(IDOK);
    });
    dialog.DoModal();
}

TEST(DataCacheDialog, MarkModifiedOnACaptionEndingWithAStarTouchesNothing)
{
    DevicesForm::CDevicesForm form;
    CDlgSettings dialog(kSettingsDialog.value, nullptr, &form, false);
    ModalDriver driver;
    driver.Expect(kSettingsDialog, [&](DialogDriver& d) {
        // The trailing star itself is the sign of a dialog already marked. With it set by hand,
        // the call skips enabling Apply too, so a caption that ends in a star for another reason
        // would keep Apply disabled.
        d.Dialog().SetWindowText(L"设置*");
        Settings(d)->MarkModified(TRUE, TRUE);
        EXPECT_EQ(CString(L"设置*"), d.Caption());
        EXPECT_FALSE(d.IsEnabled(IDC_APPLY_CHANGES));
        d.Click(IDOK);
    });
    dialog.DoModal();
}

TEST(DataCacheDialog, MarkModifiedWithoutMarkOnlyExchangesData)
{
    DevicesForm::CDevicesForm form;
    form.m_strTitle = L"来自模型";
    CDlgSettings dialog(kSettingsDialog.value, nullptr, &form, false);
    ModalDriver driver;
    driver.Expect(kSettingsDialog, [&](DialogDriver& d) {
        // With FALSE as the second argument neither the caption nor Apply changes, and the box
        // goes on showing the form's title.
        Settings(d)->MarkModified(FALSE, FALSE);
        EXPECT_EQ(CString(L"来自模型"), d.Text(IDC_TITLE));
        EXPECT_EQ(CString(L"设置"), d.Caption());
        EXPECT_FALSE(d.IsEnabled(IDC_APPLY_CHANGES));
        d.Click(IDOK);
    });
    dialog.DoModal();
}

TEST(DataCacheDialog, AnEditInAPageMarksTheFirstCaptionedWindowAbove)
{
    DevicesForm::CDevicesForm form;
    CDlgSettings dialog(kSettingsDialog.value, nullptr, &form, false);
    ModalDriver driver;
    driver.Expect(kSettingsDialog, [&](DialogDriver& d) {
        CPage page(&d.Dialog());
        ASSERT_TRUE(page.Create(kPageDialog, &d.Dialog()));
        page.MarkModified(FALSE, TRUE);
        EXPECT_EQ(CString(L""), page.GetWindowText());
        EXPECT_EQ(CString(L"设置*"), d.Caption());
        EXPECT_TRUE(d.IsEnabled(IDC_APPLY_CHANGES));
        // The page is a local of this lambda, so its window is destroyed while both the page
        // object and its parent dialog still exist.
        page.DestroyWindow();
        d.Click(IDOK);
    });
    dialog.DoModal();
}

TEST(DataCacheDialog, PlaceBelowPutsTheWindowTenPixelsUnderTheAnchor)
{
    DevicesForm::CDevicesForm form;
    CDlgSettings dialog(kSettingsDialog.value, nullptr, &form, false);
    ModalDriver driver;
    driver.Expect(kSettingsDialog, [&](DialogDriver& d) {
        CWnd* anchor = d.Item(IDC_ANCHOR);
        CWnd* window = d.Item(IDC_BELOW);
        CRect before;
        window->GetWindowRect(&before);
        // GetWindowRect answers in screen coordinates; each rectangle is converted to the dialog's
        // client area so that the left edge can be compared with 0.
        d.Dialog().ScreenToClient(&before);
        Settings(d)->PlaceBelow(anchor, window);
        CRect anchorRect;
        anchor->GetWindowRect(&anchorRect);
        d.Dialog().ScreenToClient(&anchorRect);
        CRect after;
        window->GetWindowRect(&after);
        d.Dialog().ScreenToClient(&after);
        EXPECT_EQ(anchorRect.bottom + 10, after.top);
        EXPECT_EQ(before.Height(), after.Height());
        // The window is widened, not shifted: its left edge goes to 0 while its right edge stays.
        // In template units, one spanning 40 to 140 ends up spanning 0 to 140.
        EXPECT_EQ(0, after.left);
        EXPECT_EQ(before.right, after.right);
        d.Click(IDOK);
    });
    dialog.DoModal();
}

// A run whose dialogs take records: each modal run of a dialog that edits
// the form is an opening of the records, kept only at OK.
using Taken = std::vector<std::wstring>;

// Ties the records to modal runs. The lambda holds this, so an object must not be copied or moved,
// and memory stands before openings so that it is destroyed after them.
struct RunOfOpenings {
    DetourMemory<Taken> memory;
    CModalOpenings openings{[this](const std::function<intptr_t()>& dialog) {
        // The opening is made before the dialog runs, so whatever the dialog takes lands in it.
        // Unless Keep is called, those records are dropped when it goes out of scope.
        DetourMemory<Taken>::Opening opening(memory);
        const intptr_t result = dialog();
        if (result == IDOK)
            opening.Keep();
        return result;
    }};
};

TEST(DataCacheDialog, WhatADialogTakesReachesTheRunOnlyWhenItAndEveryDialogAboveEndWithOk)
{
    // With an inner OK and an outer Cancel, the inner record first joins the outer dialog's
    // records and is then dropped with them, leaving nothing. With the results swapped, only the
    // inner record is lost and "outer" reaches the run.
    const struct {
        int inner;
        int outer;
        Taken run;
    } cases[] = {
        {IDOK, IDOK, {L"outer", L"inner"}},
        {IDOK, IDCANCEL, {}},
        {IDCANCEL, IDOK, {L"outer"}},
        {IDCANCEL, IDCANCEL, {}},
    };
    for (const auto& c : cases) {
        DevicesForm::CDevicesForm form;
        // No dialog is handed this object; it takes effect by existing, so it has to be made
        // before DoModal and outlive it.
        RunOfOpenings run;
        CDlgSettings outer(kSettingsDialog.value, nullptr, &form, false);
        ModalDriver driver;
        driver.Expect(kSettingsDialog, [&](DialogDriver& d) {
            run.memory.Current().push_back(L"outer");
            CDlgSettings inner(kSettingsDialog.value, &d.Dialog(), &form, false);
            // Queued from inside the outer dialog's steps, because the inner dialog opens while
            // the outer one is still running.
            driver.Expect(kSettingsDialog, [&](DialogDriver& nested) {
                run.memory.Current().push_back(L"inner");
                nested.Click(c.inner);
            });
            EXPECT_EQ(c.inner, inner.DoModal());
            d.Click(c.outer);
        });
        EXPECT_EQ(c.outer, outer.DoModal());
        EXPECT_EQ(c.run, run.memory.Run()) << c.inner << " " << c.outer;
    }
}

TEST(DataCacheDialog, WithoutARunsOpeningsADialogRunsAsItIs)
{
    DevicesForm::CDevicesForm form;
    // No CModalOpenings refers to this memory, so its current records are the run's own.
    DetourMemory<Taken> memory;
    {
        RunOfOpenings inner; // made and gone: the one before holds again
    }
    CDlgSettings dialog(kSettingsDialog.value, nullptr, &form, false);
    ModalDriver driver;
    driver.Expect(kSettingsDialog, [&](DialogDriver& d) {
        memory.Current().push_back(L"taken");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // The record survives the Cancel because no opening was made around the dialog that could drop
    // it.
    EXPECT_EQ(Taken{L"taken"}, memory.Run());
}

} // namespace

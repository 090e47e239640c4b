// The report designer stand-in driven as a person and its owner would:
// what the owner hears, and what reaches the files.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Afx.h"
#include "platform/controls/ReportDesigner.h"
#include "platform/testing/FileDialogHook.h"
#include "platform/testing/MessageBoxHook.h"
#include "tests/platform/DialogSteps.h"

using loomer::testing::DialogStep;
using loomer::testing::RunDialogSteps;
using platform::testing::DialogDriver;
using platform::testing::FileDialogHook;
using platform::testing::MessageBoxHook;

namespace {

enum : int { IDC_DESIGNER = 1000 };
const DialogId kDesignerDialog(9251);

const DialogTemplate kDesignerTemplate{kDesignerDialog,
                                       L"报表",
                                       300,
                                       200,
                                       DialogKind::Popup,
                                       {{ControlClass::Button, IDCANCEL, L"取消", {243, 179, 50, 14}}}};
const DialogTemplateRegistration kDesignerRegistration(kDesignerTemplate);

// Turns notification codes into the short words the steps list as expected. A code without a case
// of its own becomes "other", so an unplanned notification still shows in the log instead of
// vanishing.
const char* EventName(UINT code)
{
    switch (code) {
    case RDN_EXIT_REQUEST:
        return "exit";
    case RDN_MODIFIED_CHANGED:
        return "modified";
    case RDN_DOCUMENT_CHANGED:
        return "document";
    case RDN_CAPTION_CHANGED:
        return "caption";
    case RDN_TITLE_CHANGED:
        return "title";
    case RDN_APP_TITLE_CHANGED:
        return "app title";
    case RDN_MAXIMIZE_REQUEST:
        return "maximize";
    case RDN_MINIMIZE_REQUEST:
        return "minimize";
    case RDN_RESTORE_REQUEST:
        return "restore";
    default:
        return "other";
    }
}

// Plays the owner: it creates the designer as a child when the dialog opens and writes down each
// notification the designer sends, in order of arrival.
class CDlgDesignerHost : public CDialogEx {
public:
    CDlgDesignerHost() : CDialogEx(kDesignerDialog) {}

    CReportDesignerCtrl designer;
    // The designer is given this object's address when the dialog opens. The first step sets the
    // name here only afterwards and expects Start to use it.
    CReportDesignerSettings settings;
    loomer::testing::Lines log;

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        designer.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 250), this, IDC_DESIGNER);
        designer.SetSettings(&settings);
        // The last step clicks these buttons, so the title bar and its window buttons are turned
        // on here.
        designer.SetTitleBarVisible(true);
        designer.SetWindowButtonsVisible(true);
        return TRUE;
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        // With WM_NOTIFY, lParam points to an NMHDR. Comparing idFrom keeps notifications of other
        // controls out of the log.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_DESIGNER)
            log.push_back(EventName(header->code));
        // Logging only listens: the base class still gets the notification, and its answer is
        // returned unchanged.
        return CDialogEx::OnNotify(wParam, lParam, result);
    }
};

// Reads the file in binary mode, so line ends and UTF-8 bytes are compared exactly as written. A
// file that cannot be opened gives an empty string, which fails the comparison in the test.
std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(ReportDesigner, DocumentsAreLoadedEditedSavedAndClosed)
{
    const std::string saved = testing::TempDir() + "report-designer-test.tbr";
    // A file left by an earlier run would let FileText read old content, so it goes first. If
    // there is none, the failure of remove is ignored.
    std::remove(saved.c_str());
    FileDialogHook files;
    CDlgDesignerHost dialog;
    using Step = DialogStep<CDlgDesignerHost>;
    // Each step has a label, an action and the notifications expected from it. The steps share one
    // dialog and one set of open reports, so their order matters: the report loaded in the second
    // step is the one edited, saved and finally closed later.
    const std::vector<Step> steps = {
        {"start takes the application name",
         [](DialogDriver&, CDlgDesignerHost& host) {
             host.settings.SetApplicationName(L"报表程序");
             EXPECT_TRUE(host.designer.Start());
             EXPECT_EQ(L"报表程序", host.designer.GetTitle());
         },
         {"app title", "title"}},
        {"a text without a name gets one",
         [](DialogDriver&, CDlgDesignerHost& host) {
             // The name is passed empty, so the designer makes one up. The title then joins the
             // application name and the report name, and loading does not count as an edit.
             host.designer.LoadFromText(L"地区\t销售额", L"", true);
             EXPECT_EQ(L"报表1", host.designer.GetDocumentName());
             EXPECT_EQ(L"报表程序 - 报表1", host.designer.GetTitle());
             EXPECT_FALSE(host.designer.GetModified());
         },
         {"document", "title"}},
        {"an edit marks it modified once",
         [](DialogDriver&, CDlgDesignerHost& host) {
             host.designer.EditCurrentText(L"地区\t销售额\n华东\t39455");
             // The second edit finds the flag already set. Only a change of the flag is reported,
             // so two edits give one "modified".
             host.designer.EditCurrentText(L"地区\t销售额\n华东\t39456");
             EXPECT_TRUE(host.designer.GetModified());
         },
         {"modified"}},
        {"a save into a missing folder fails, says why and keeps the changes",
         [&files](DialogDriver&, CDlgDesignerHost& host) {
             const CString path((testing::TempDir() + "no-such-folder/x.tbr").c_str());
             // The answer to the file dialog has to be in place before SaveCurrent asks for it.
             files.Choose(path);
             MessageBoxHook boxes;
             boxes.Expect(L"保存报表“" + path + L"”失败：文件或文件夹不存在", IDOK);
             EXPECT_FALSE(host.designer.SaveCurrent());
             EXPECT_EQ(1, boxes.Count());
             EXPECT_TRUE(host.designer.GetModified());
             // A failed save must not keep the chosen path. Otherwise the next step's save would
             // go to the missing folder instead of asking again.
             EXPECT_TRUE(host.designer.GetCurrentPath().IsEmpty());
         },
         {}},
        {"a save asks for a path, writes UTF-8 and names the report after its file",
         [&files, &saved](DialogDriver&, CDlgDesignerHost& host) {
             files.Choose(CString(saved.c_str()));
             EXPECT_TRUE(host.designer.SaveCurrent());
             EXPECT_FALSE(host.designer.GetModified());
             EXPECT_EQ(L"report-designer-test.tbr", host.designer.GetDocumentName());
             // The file holds the second edit, 39456, and its line end is still a bare \n.
             EXPECT_EQ("地区\t销售额\n华东\t39456", FileText(saved));
             // The next save goes to the same file without asking.
             host.designer.EditCurrentText(L"改");
             // This completes the five expected notifications: the first save clears the flag and
             // changes the title, the edit sets the flag, and this save clears it and reports the
             // title again, though the name is the same.
             EXPECT_TRUE(host.designer.SaveCurrent());
             EXPECT_EQ("改", FileText(saved));
         },
         {"modified", "title", "modified", "modified", "title"}},
        {"closing the last modified report clears the flag",
         [](DialogDriver&, CDlgDesignerHost& host) {
             host.designer.LoadFromText(L"b", L"乙", true);
             host.designer.EditCurrentText(L"b1");
             host.designer.SelectDocument(0);
             // Report 0 is selected and was saved, yet the flag is set because 乙 has unsaved
             // changes: it speaks for all open reports, not just the selected one.
             EXPECT_TRUE(host.designer.GetModified());
             EXPECT_TRUE(host.designer.CloseCurrent());
             EXPECT_EQ(L"乙", host.designer.GetDocumentName());
             EXPECT_TRUE(host.designer.CloseCurrent());
             EXPECT_FALSE(host.designer.GetModified());
             // No report is left, so closing fails and sends nothing, and the title falls back to
             // the application name alone.
             EXPECT_FALSE(host.designer.CloseCurrent());
             EXPECT_EQ(L"报表程序", host.designer.GetTitle());
         },
         {"document", "title", "modified", "document", "title", "document", "title", "document", "title", "modified"}},
        {"the title bar's buttons ask the owner",
         [](DialogDriver&, CDlgDesignerHost& host) {
             host.designer.ClickTitleBarButton(CReportDesignerCtrl::TITLE_MINIMIZE);
             // The same button is clicked twice and asks for "restore" first, then "maximize": the
             // designer starts out as if maximized and switches its request with each click.
             host.designer.ClickTitleBarButton(CReportDesignerCtrl::TITLE_MAXIMIZE_RESTORE);
             host.designer.ClickTitleBarButton(CReportDesignerCtrl::TITLE_MAXIMIZE_RESTORE);
             host.designer.ClickTitleBarButton(CReportDesignerCtrl::TITLE_CLOSE);
         },
         {"minimize", "restore", "maximize", "exit"}},
    };
    RunDialogSteps<CDlgDesignerHost>(dialog, kDesignerDialog, steps, {});
    std::remove(saved.c_str());
}

} // namespace

// What a host meets when it hands the module and workflow designers a
// document that does not read: truncated, not XML, of another kind, too
// deep for a careless reader, or 10 MB and cut off. Each shows the
// unreadable-document message and opens the code view on the text as it
// came, never crashes or hangs, and saves nothing when the view is
// cancelled.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <string>

#include "BadDocuments.h"
#include "TestFiles.h"
#include "frame/EntryPoints.h"
#include "frame/res/Resource.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Dialog.h"

using designer_testing::ExampleDocument;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

const wchar_t kUnreadable[] = L"读取错误，文件格式不对！";

int g_saves = 0;

int SavePlain(CWnd*, HostContext, HostValue, const std::string&, CString&)
{
    ++g_saves;
    return 1;
}

int SaveWorkflow(CWnd*, HostContext, HostValue, const std::string&, CString&, int*)
{
    ++g_saves;
    return 1;
}

bool FetchNothing(HostContext, const CString&, std::string&, CString& error)
{
    error = L"没有元数据";
    return false;
}

// 10 MB of well-formed elements, then the input ends inside them.
std::string LargeAndUnclosed()
{
    return bad_documents::LargeAndUnclosed("<ov:Module>", "<ov:Item><ov:Name>f</ov:Name></ov:Item>\n");
}

std::string Truncated(const char* example)
{
    const std::string whole = ExampleDocument(example);
    return whole.substr(0, whole.size() / 2);
}

struct Designer {
    const char* name;
    const char* example; // a document of this kind
    std::function<int(const std::string&)> run;
    int confirmed; // what the entry point answers whatever happened
};

const Designer kDesigners[] = {
    {"module", "qvm_customer_tree.xml",
     [](const std::string& text) {
         return ShowModuleDlg(L"模块", text, nullptr, nullptr, SavePlain, nullptr, nullptr, nullptr, nullptr, nullptr,
                              FetchNothing, nullptr, L"vol");
     },
     0},
    {"wfcreator", "qvwc_order_approval.xml",
     [](const std::string& text) {
         return ShowWfCreatorDlg(L"流程", text, nullptr, nullptr, SaveWorkflow, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, FetchNothing, L"vol", L"vol___qvwc_test");
     },
     0},
    {"wfcontent", "qvwr_order_approval.xml",
     [](const std::string& text) {
         return ShowWfContentDlg(L"任务", text, nullptr, nullptr, SaveWorkflow, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, FetchNothing, L"vol");
     },
     1},
    {"wfprocess", "qvwe_order_approval.xml",
     [](const std::string& text) {
         return ShowWfProcessDlg(L"审批", text, nullptr, nullptr, SaveWorkflow, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, FetchNothing, L"vol");
     },
     0},
};

struct BadDocument {
    const char* what;
    std::function<std::string(const Designer&)> text;
};

const BadDocument kBadDocuments[] = {
    {"truncated", [](const Designer& d) { return Truncated(d.example); }},
    {"not XML", [](const Designer&) { return std::string("这不是一个文档"); }},
    {"another kind", [](const Designer&) { return ExampleDocument("qvct_orders.xml"); }},
    {"nested 100000 levels", [](const Designer&) { return bad_documents::Nested(100000); }},
    {"10 MB and truncated", [](const Designer&) { return LargeAndUnclosed(); }},
};

class UnreadableModuleOrWorkflow : public ::testing::TestWithParam<Designer> {};

TEST_P(UnreadableModuleOrWorkflow, ShowsTheCodeViewWithTheTextAndSavesNothingOnCancel)
{
    const Designer& designer = GetParam();
    for (const BadDocument& bad : kBadDocuments) {
        SCOPED_TRACE(bad.what);
        const std::string text = bad.text(designer);
        g_saves = 0;
        ModalDriver driver;
        MessageBoxHook boxes;
        boxes.Expect(kUnreadable, IDOK);
        // The code view opens on the text as it came; cancelling it saves
        // nothing.
        size_t shown = 0;
        driver.Expect(IDD_VIEW_CODE_MODE, [&shown](DialogDriver& d) {
            shown = d.Text(IDC_EDIT_CODE).GetLength();
            d.Click(IDCANCEL);
        });
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(designer.confirmed, designer.run(text));
        // A hang, not a slow machine: a busy build host can take a minute.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(180));
        EXPECT_GT(shown, 0u);
        EXPECT_EQ(0, g_saves);
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentFailurePaths, UnreadableModuleOrWorkflow, ::testing::ValuesIn(kDesigners),
                         [](const ::testing::TestParamInfo<Designer>& info) { return std::string(info.param.name); });

} // namespace

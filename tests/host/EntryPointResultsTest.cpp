// What each designer entry point tells the reference host: 1 when the run
// saved the document, by whatever button, question or view, and 0 when it
// did not; the task-content entry point says 1 whatever happened.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "frame/DataCacheDialog.h"
#include "frame/EntryPoints.h"
#include "frame/res/Resource.h"
#include "host/HostCallbacks.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;

namespace {

std::string ExampleRepository()
{
    return std::filesystem::path(LOOMER_EXAMPLE_DATABASE).parent_path().parent_path().string();
}

// Returns the file's bytes without decoding them. A file that cannot be opened is not reported
// here: the result is then an empty string, and the failure shows up later, in the designer's run.
std::string ReadExample(const std::string& file)
{
    std::ifstream in(ExampleRepository() + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Picks the entry point in CallEntryPoint. A new kind needs a case there as well as a row in
// Designers().
enum class Kind { TableMetadata, CodeTable, EasySearch, Module, WfCreator, WfContent, WfProcess };

// One designer as a user meets it: its example document, its dialog and
// buttons (0 where it has none), a change that marks the document
// modified, and the view its "查看源码" opens.
struct Designer {
    const char* name;
    Kind kind;
    const char* document;
    const wchar_t* displayName;   // the host passes it as the name
    // When this is null, Offers leaves out the run that closes with Yes, and the runs ending in 取消
    // expect no question box.
    const wchar_t* closeQuestion; // none: closing asks nothing
    DialogId dialog;
    int ok;
    int cancel;
    int apply;
    // With 0 here, RunWith reaches the code view by way of an unreadable text instead, and the
    // source view test skips the designer.
    int viewSource;
    DialogId codeView;
    // Receives the ModalDriver too, because an edit may itself open a dialog that has to be
    // answered, as the code table's does.
    std::function<void(ModalDriver&, DialogDriver&)> edit;
};

// The table is built once and lives until the program ends, so the handlers can safely hold
// references to its rows while a dialog runs.
const std::vector<Designer>& Designers()
{
    static const std::vector<Designer> designers = {
        {"table metadata", Kind::TableMetadata, "qvd_customers.xml", L"客户", L"是否保存对【客户】的更改？",
         IDD_DATA_XML, 2120, 2121, IDC_APPLY_CHANGES, 2008, IDD_DATA_VIEW_CODE,
         [](ModalDriver&, DialogDriver& d) { d.SetText(2004, L"clients"); }},
        {"code table", Kind::CodeTable, "qvct_orders.xml", L"订单号", L"是否保存已修改的内容？", DialogId(2036), 2156,
         2157, 0, 0, IDD_VIEW_CODE_MODE,
         [](ModalDriver& driver, DialogDriver& d) {
             // The handler for the nested dialog is registered before the click that opens it,
             // since the dialog runs inside that click.
             driver.Expect(DialogId(2166), [](DialogDriver& advanced) { advanced.Click(IDOK); });
             d.Click(PageControlId(2032, 5004));
         }},
        {"easy search", Kind::EasySearch, "qves_customers.xml", L"选择客户", L"是否保存已修改的内容？", DialogId(2034),
         2188, 2189, 0, 0, IDD_VIEW_CODE_MODE,
         [](ModalDriver&, DialogDriver& d) { d.SelectText(2000, L"树型展示（简单方式）"); }},
        {"module", Kind::Module, "qvm_customers.xml", L"客户", L"是否保存对【客户】的更改？", IDD_MODULE, 2195, 5031,
         IDC_APPLY_CHANGES, 2007, IDD_VIEW_CODE_MODE,
         [](ModalDriver&, DialogDriver& d) { d.SetText(2181, L"客户维护"); }},
        {"workflow creator", Kind::WfCreator, "qvwc_order_approval.xml", L"订单审批", nullptr, DialogId(2128), IDOK,
         IDCANCEL, IDC_APPLY_CHANGES, 5004, IDD_VIEW_CODE_MODE,
         [](ModalDriver&, DialogDriver& d) { d.SetText(PageControlId(2129, 2219), L"订单审批 ${order_no}。"); }},
        {"task content", Kind::WfContent, "qvwr_order_approval.xml", L"订单审批内容", nullptr, DialogId(2144), IDOK,
         IDCANCEL, IDC_APPLY_CHANGES, 5007, IDD_VIEW_CODE_MODE,
         [](ModalDriver&, DialogDriver& d) { d.SetText(5092, L"订单"); }},
        {"task edit content", Kind::WfProcess, "qvwe_order_approval.xml", L"订单审批处理", nullptr, DialogId(2142),
         IDOK, IDCANCEL, IDC_APPLY_CHANGES, 5007, IDD_VIEW_CODE_MODE,
         // The example's older metadata form opens it modified.
         [](ModalDriver&, DialogDriver&) {}},
    };
    return designers;
}

// Takes the text apart from the designer, so that a run can hand over something other than the
// example while the name and id stay the example's. The session travels as a raw pointer and must
// outlive the call; the callers read its save count afterwards.
int CallEntryPoint(const Designer& designer, const std::string& text, host::HostSession& session)
{
    using namespace host;
    const CString file(designer.document);
    // Cuts the four characters of ".xml": "qvct_orders.xml" becomes "qvct_orders". A document name
    // in the table must therefore end in an extension of that length.
    const CString id = file.Left(file.GetLength() - 4);
    const CString name = designer.displayName;
    HostContext context = &session;
    switch (designer.kind) {
    case Kind::TableMetadata:
        return ShowDesignDataDlg(name, L"demo", text, context, nullptr, SaveNamed, ListDataConnections,
                                 ListTablesAndViews, GetTableFields, PickObject, GetObjectName, GetReportParameters,
                                 L"loomer");
    case Kind::CodeTable:
        return ShowDesignCodeTableDlg(name, text, context, nullptr, SaveNamed, ListDataConnections, ListTablesAndViews,
                                      PickObject, GetObjectName, GetDataViewColumns, FetchMetadataXml, L"loomer", id,
                                      false);
    case Kind::EasySearch:
        return ShowDesignEasySearchDlg(name, text, context, nullptr, SaveNamed, ListDataConnections, ListTablesAndViews,
                                       PickObject, GetObjectName, GetDataViewColumns, FetchMetadataXml, L"loomer", id,
                                       false);
    case Kind::Module:
        return ShowModuleDlg(name, text, context, nullptr, SavePlain, ListDataConnections, ListTablesAndViews,
                             GetTableViewFields, PickObject, GetObjectName, FetchMetadataXml, GetReportParameters,
                             L"loomer");
    case Kind::WfCreator:
        return ShowWfCreatorDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections, ListTablesAndViews,
                                GetTableFieldsByTable, PickObject, GetObjectName, FetchMetadataXml, L"loomer",
                                L"loomer___" + id);
    case Kind::WfContent:
        return ShowWfContentDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections, ListTablesAndViews,
                                GetTableFieldsByTable, PickObject, GetObjectName, FetchMetadataXml, L"loomer");
    case Kind::WfProcess:
        return ShowWfProcessDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections, ListTablesAndViews,
                                GetTableFieldsByTable, PickObject, GetObjectName, FetchMetadataXml, L"loomer");
    }
    // Reached only by a kind without a case above. As -1 is neither of the two results the tests
    // expect, such a kind fails instead of passing unnoticed.
    return -1;
}

// What the user does in one run.
enum class Action { Ok, ApplyThenCancel, YesOnClose, CodeViewSave, RefusedSave, NothingSaved };

const char* ActionName(Action action)
{
    switch (action) {
    case Action::Ok:
        return "OK";
    case Action::ApplyThenCancel:
        return "应用 then 取消";
    case Action::YesOnClose:
        return "Yes on close";
    case Action::CodeViewSave:
        return "code-view save";
    case Action::RefusedSave:
        return "refused save";
    case Action::NothingSaved:
        return "nothing saved";
    }
    return "";
}

// Whether the designer offers the way to this action.
bool Offers(const Designer& designer, Action action)
{
    // Two designers have no apply button and three ask nothing on closing, so of the 42 pairs of
    // seven designers and six actions, 37 are played. The code-view save needs no test here,
    // because RunWith has a way to it for either sort of designer.
    if (action == Action::ApplyThenCancel)
        return designer.apply != 0;
    if (action == Action::YesOnClose)
        return designer.closeQuestion != nullptr;
    return true;
}

// Runs the designer on its example with the user doing `action`; returns
// what the entry point returned, and how many saves the host took.
int RunWith(const Designer& designer, Action action, int& saves)
{
    host::HostSession session{host::Repository(ExampleRepository())};
    session.documentPath = "held";
    session.connection = "demo";
    session.holdSaves = true;
    session.refuseSaves = action == Action::RefusedSave;
    // Must stay the same text as the box expected in the RefusedSave case below.
    session.refusal = "资源库只读，不能保存。";
    std::string text = ReadExample(designer.document);
    MessageBoxHook boxes;
    ModalDriver driver;
    // A designer without "查看源码" says that it cannot read a text, then
    // shows it in the code view.
    if (action == Action::CodeViewSave && designer.viewSource == 0) {
        // The designer's own dialog is not expected on this path: the error box comes first, then
        // the code view, whose OK makes the save.
        text = "<e/>";
        boxes.Expect(L"读取错误，文件格式不对！", IDOK);
        driver.Expect(designer.codeView, [](DialogDriver& d) { d.Click(IDOK); });
    } else {
        // Registering the handler plays nothing yet. It runs inside CallEntryPoint below, so
        // everything it captures by reference has to live until that call returns.
        driver.Expect(designer.dialog, [&](DialogDriver& d) {
            switch (action) {
            case Action::Ok:
                designer.edit(driver, d);
                d.Click(designer.ok);
                break;
            case Action::ApplyThenCancel:
                designer.edit(driver, d);
                d.Click(designer.apply);
                // No question is expected although the document was edited, since applying has
                // already saved it. The test's count of exactly one save also shows that leaving
                // this way does not save again.
                d.Click(designer.cancel);
                break;
            case Action::YesOnClose:
                designer.edit(driver, d);
                // The answer is set up before closing, because the question appears while Close is
                // still running.
                boxes.Expect(designer.closeQuestion, IDYES);
                d.Close();
                break;
            case Action::CodeViewSave:
                // No edit is made and the designer's own OK is not clicked, so the save counted in
                // this run comes from the code view.
                driver.Expect(designer.codeView, [](DialogDriver& view) { view.Click(IDOK); });
                d.Click(designer.viewSource);
                break;
            case Action::RefusedSave:
                designer.edit(driver, d);
                boxes.Expect(L"资源库只读，不能保存。", IDOK);
                d.Click(designer.ok);
                // The designer stays open with the edits.
                if (designer.closeQuestion)
                    boxes.Expect(designer.closeQuestion, IDNO);
                d.Click(designer.cancel);
                break;
            case Action::NothingSaved:
                designer.edit(driver, d);
                if (designer.closeQuestion)
                    boxes.Expect(designer.closeQuestion, IDNO);
                d.Click(designer.cancel);
                break;
            }
        });
    }
    // The whole dialog session happens within this call, so the number of saves is final only once
    // it has returned.
    const int result = CallEntryPoint(designer, text, session);
    saves = session.saves;
    return result;
}

TEST(EntryPointResults, EachDesignerSays1ExactlyWhenTheRunSaved)
{
    const Action actions[] = {Action::Ok,           Action::ApplyThenCancel, Action::YesOnClose,
                              Action::CodeViewSave, Action::RefusedSave,     Action::NothingSaved};
    for (const Designer& designer : Designers()) {
        for (Action action : actions) {
            if (!Offers(designer, action))
                continue;
            SCOPED_TRACE(std::string(designer.name) + ", " + ActionName(action));
            int saves = 0;
            const int result = RunWith(designer, action, saves);
            // Both actions left out here end with 取消, and No where a question is asked, so neither
            // may leave a save behind.
            const bool saving = action != Action::RefusedSave && action != Action::NothingSaved;
            EXPECT_EQ(saving ? 1 : 0, saves);
            // The condition groups as (saving || WfContent) ? 1 : 0. With nothing saved, the task
            // content designer is thus expected to return 1 with 0 saves, and the task edit
            // content designer 0 with 0 saves.
            EXPECT_EQ(saving || designer.kind == Kind::WfContent ? 1 : 0, result);
        }
    }
}

// The source view each designer opens with "查看源码" shows the text the
// designer wrote, and its OK checks it as the designer's own save does: a
// text the reader refuses (a control character written into it) is not handed
// to the host, the box says where in the designer's language, and the view
// stays open; the text mended, OK saves.
TEST(EntryPointResults, EachSourceViewFromTheDesignerSavesOnlyWhatReads)
{
    for (const Designer& designer : Designers()) {
        if (designer.viewSource == 0)
            continue;
        SCOPED_TRACE(designer.name);
        host::HostSession session{host::Repository(ExampleRepository())};
        session.documentPath = "held";
        session.connection = "demo";
        session.holdSaves = true;
        MessageBoxHook boxes;
        ModalDriver driver;
        // The table metadata designer's code view has its own edit control; the other views share
        // IDC_EDIT_CODE.
        const int edit = designer.codeView == IDD_DATA_VIEW_CODE ? 2277 : IDC_EDIT_CODE;
        driver.Expect(designer.dialog, [&](DialogDriver& d) {
            driver.Expect(designer.codeView, [&](DialogDriver& view) {
                const CString shown = view.Text(edit);
                const int at = shown.Find(L"</");
                // A failed ASSERT inside this handler leaves the handler alone, not the test. Here
                // it keeps a position of -1 from reaching Left and Mid.
                ASSERT_NE(-1, at);
                // Puts the reference just before the first closing tag, so that it lands in
                // element content: "<a><b>x</b></a>", with the tag found at 7, becomes
                // "<a><b>x&#x1;</b></a>". XML 1.0 forbids U+0001 even when written as a character
                // reference.
                view.SetText(edit, shown.Left(at) + L"&#x1;" + shown.Mid(at));
                // Gives the button without a text, because the message names an element that
                // differs between documents; its fixed parts are checked below.
                boxes.Answer(IDOK);
                view.Click(IDOK);
                EXPECT_FALSE(view.Dialog().HasEnded());
                EXPECT_EQ(0, session.saves);
                // Asserted before Last() is used, which needs a box to have been shown.
                ASSERT_EQ(1, boxes.Count());
                // Finding the phrase at position 0 means that the message begins with it, while
                // the next check accepts the character code anywhere.
                EXPECT_EQ(0, boxes.Last().text.Find(L"文档未保存：元素<")) << boxes.Last().text.ToUtf8();
                EXPECT_NE(-1, boxes.Last().text.Find(L"（U+0001）")) << boxes.Last().text.ToUtf8();
                view.SetText(edit, shown);
                view.Click(IDOK);
            });
            d.Click(designer.viewSource);
        });
        EXPECT_EQ(1, CallEntryPoint(designer, ReadExample(designer.document), session));
        // This count carries the proof for the task content designer, whose result is 1 in any
        // case. A total of one also shows that the refused attempt added nothing.
        EXPECT_EQ(1, session.saves);
    }
}

} // namespace

/*
 * Checks the system title that captions message boxes, and the string table the library's texts
 * come from. Both are state of the whole process: the title tests restore the product name
 * afterwards, and the host table test unregisters what it registered. Boxes are caught by a hook
 * that answers them from a queue, so answers have to be queued before the code that opens a box
 * runs. One test reaches the title through the exported function, as a host program would, and the
 * last one reads the resource header's source to look up the strings it declares.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "frame/Exports.h"
#include "frame/LoomerLibApp.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/XsdObject.h"
#include "platform/Afx.h"
#include "platform/core/StringTable.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinTypes.h"

namespace {

// Restores the product name as the title after a test replaced it.
class SystemTitle : public ::testing::Test {
protected:
    // Without this a replaced title would leak into later tests that expect the product name as
    // caption.
    void TearDown() override { Loomer_SetSystemTitle(LoadResString(IDS_PRODUCT_NAME)); }
};

TEST_F(SystemTitle, LoadingTheLibrarySetsTheProductName)
{
    EXPECT_TRUE(GetLoomerLibApp().IsInitialised());
    EXPECT_EQ(CString(L"Quorvane"), LoadResString(2072));
    EXPECT_EQ(CString(L"Quorvane"), GetSystemTitle());
}

TEST_F(SystemTitle, TheHostReplacesIt)
{
    Loomer_SetSystemTitle(L"订单平台");
    EXPECT_EQ(CString(L"订单平台"), GetSystemTitle());
    Loomer_SetSystemTitle(L"");
    // An empty title is kept as it is and does not fall back to the product name.
    EXPECT_EQ(CString(L""), GetSystemTitle());
}

TEST_F(SystemTitle, MessageBoxesCarryTheTitleOfTheirMoment)
{
    platform::testing::MessageBoxHook boxes;
    // The answers are used up in order, one for each box, so the third box returns IDYES.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    boxes.Answer(IDYES);
    SystemMessageBox(nullptr, L"读取错误，文件格式不对！", MB_OK | MB_ICONINFORMATION);
    Loomer_SetSystemTitle(L"订单平台");
    SystemMessageBox(nullptr, L"第二个", MB_OK | MB_ICONWARNING);
    EXPECT_EQ(IDYES, SystemMessageBox(nullptr, L"第三个", MB_YESNO | MB_ICONQUESTION));

    // An assertion, because the indexes below would run past the end if fewer boxes had opened.
    ASSERT_EQ(3, boxes.Count());
    // The first box opened before the title changed and keeps the old caption, so the title is
    // read when a box opens.
    EXPECT_EQ(CString(L"Quorvane"), boxes.Boxes()[0].caption);
    EXPECT_EQ(CString(L"读取错误，文件格式不对！"), boxes.Boxes()[0].text);
    EXPECT_EQ(static_cast<unsigned>(MB_ICONINFORMATION), boxes.Boxes()[0].Icon());
    EXPECT_EQ(CString(L"订单平台"), boxes.Boxes()[1].caption);
    EXPECT_EQ(CString(L"订单平台"), boxes.Boxes()[2].caption);
    EXPECT_EQ(static_cast<unsigned>(MB_YESNO), boxes.Boxes()[2].Buttons());
}

TEST_F(SystemTitle, UnreadableDocumentsAreReportedInABoxWithoutOwner)
{
    // The setter returns the reporter it replaces. Passing null and then putting the result back
    // is how the test gets hold of the installed one.
    auto reporter = DevicesForm::SetUnreadableDocumentReporter(nullptr);
    DevicesForm::SetUnreadableDocumentReporter(reporter);
    ASSERT_TRUE(reporter);

    platform::testing::MessageBoxHook boxes;
    boxes.Expect(L"读取错误，文件格式不对！", IDOK);
    reporter(DevicesForm::kUnreadableDocumentText);
    EXPECT_EQ(nullptr, boxes.Last().owner);
    EXPECT_EQ(CString(L"Quorvane"), boxes.Last().caption);
    EXPECT_EQ(static_cast<unsigned>(MB_ICONINFORMATION), boxes.Last().Icon());
}

// A dialog whose count field takes whole numbers only and whose button
// fails inside its handler.
constexpr DialogId IDD_COUNT{31401};
enum { IDC_COUNT_FIELD = 31402, IDC_COUNT_FAIL = 31403 };
const DialogTemplate kCountTemplate{IDD_COUNT,
                                    L"数量",
                                    120,
                                    60,
                                    DialogKind::Popup,
                                    {
                                        {ControlClass::Edit, IDC_COUNT_FIELD, L"", {7, 7, 80, 14}, ES_AUTOHSCROLL},
                                        {ControlClass::Button, IDC_COUNT_FAIL, L"失败", {7, 25, 40, 14}},
                                        {ControlClass::Button, IDOK, L"确定", {7, 40, 40, 14}, BS_DEFPUSHBUTTON},
                                        {ControlClass::Button, IDCANCEL, L"取消", {50, 40, 40, 14}},
                                    }};
// Registers the template during static initialisation, so that the dialog can be found by its id.
// It has to stand below the template it takes, since objects in one source file are initialised
// from top to bottom.
const DialogTemplateRegistration kCountRegistration(kCountTemplate);

class CDlgCount : public CDialogEx {
public:
    CDlgCount() : CDialogEx(IDD_COUNT, nullptr) {}
    int m_count = 0;

protected:
    // The int target makes the exchange refuse text that is not a whole number. The platform then
    // shows its own box.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_COUNT_FIELD, m_count); }
    // The exception leaves the handler uncaught. The platform is expected to show its text in a
    // box and keep the dialog running.
    void OnFail() { throw std::runtime_error("invalid vector<T> subscript"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgCount, CDialogEx)
ON_BN_CLICKED(IDC_COUNT_FAIL, &CDlgCount::OnFail)
END_MESSAGE_MAP()

TEST_F(SystemTitle, BoxesOfThePlatformItselfCarryTheTitle)
{
    Loomer_SetSystemTitle(L"订单平台");
    platform::testing::ModalDriver driver;
    platform::testing::MessageBoxHook boxes;
    boxes.Expect(L"请输入一个整数。", IDOK);
    boxes.Expect(L"invalid vector<T> subscript", IDOK);
    // DoModal blocks until the dialog ends, so the script must be queued before the call.
    driver.Expect(IDD_COUNT, [](platform::testing::DialogDriver& d) {
        // This is "twelve" in Chinese characters, not digits, so the exchange behind OK fails and
        // the dialog stays open for the clicks that follow.
        d.SetText(IDC_COUNT_FIELD, L"十二");
        d.Click(IDOK);
        d.Click(IDC_COUNT_FAIL);
        d.Click(IDCANCEL);
    });
    CDlgCount dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_EQ(2, boxes.Count());
    EXPECT_EQ(CString(L"订单平台"), boxes.Boxes()[0].caption);
    EXPECT_EQ(CString(L"订单平台"), boxes.Boxes()[1].caption);
}

TEST_F(SystemTitle, TheHostFindsTheExportByItsPlainName)
{
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in the process.
    // The title is therefore set in the same copy that GetSystemTitle reads.
    void* library = dlopen("libLoomerLib.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(nullptr, library);
    // The plain name is found only if the function is exported without C++ name mangling. The
    // compiler cannot check this cast, so the signature must be kept in step with the export by
    // hand.
    auto* setTitle = reinterpret_cast<void (*)(const CString&)>(dlsym(library, "Loomer_SetSystemTitle"));
    ASSERT_NE(nullptr, setTitle);
    setTitle(L"宿主标题");
    EXPECT_EQ(CString(L"宿主标题"), GetSystemTitle());
    // Gives back the reference dlopen added. The library stays loaded for the rest of the program.
    dlclose(library);
}

TEST(StringTable, LoadsTextsByNumber)
{
    EXPECT_EQ(CString(L"修改 %s"), LoadResString(IDS_TITLE_EDIT));
    EXPECT_EQ(CString(L"新建 %s"), LoadResString(2124));
    EXPECT_EQ(CString(L"字段标识设置规则如下：\n<1>. 标识不能为空；\n<2>. 标识只能包含英文字母、数字、下划线；\n<3>. "
                      L"标识不能为纯数字；\n<4>. 标识不能以下划线或数字开头；"),
              LoadResString(2060));
    // A number without a text, even a negative one, gives an empty string and no error.
    EXPECT_EQ(CString(), LoadResString(1));
    EXPECT_EQ(CString(), LoadResString(-5));

    CString title;
    // Format takes the id of its format string: "修改 %s" with 订单 becomes "修改 订单".
    title.Format(IDS_TITLE_EDIT, CString(L"订单"));
    EXPECT_EQ(CString(L"修改 订单"), title);
}

TEST(StringTable, TheHostsTextsNeverReplaceTheLibrarys)
{
    // One number collides with the library's product name and the other belongs to the host alone,
    // so both an override and a leak would show.
    const StringTableEntry hostTexts[] = {{IDS_PRODUCT_NAME.value, L"宿主产品"}, {31499, L"宿主自己的"}};
    RegisterStringTable(hostTexts);
    EXPECT_EQ(CString(L"Quorvane"), LoadResString(IDS_PRODUCT_NAME));
    // LoadResString does not look in the host's table, so the host's own number yields nothing.
    EXPECT_EQ(CString(), LoadResString(31499));
    {
        // Inside an entry point the library's table comes first.
        AFX_MANAGE_STATE_GUARD();
        CString text;
        EXPECT_TRUE(text.LoadString(IDS_PRODUCT_NAME));
        EXPECT_EQ(CString(L"Quorvane"), text);
        text.Format(IDS_TITLE_EDIT, CString(L"订单"));
        EXPECT_EQ(CString(L"修改 订单"), text);
    }
    // In the program's own state its own texts come first.
    EXPECT_EQ(CString(L"宿主产品"), LoadString(IDS_PRODUCT_NAME));
    EXPECT_EQ(CString(L"宿主自己的"), LoadString(StringId(31499)));
    // Later tests must not meet the host's texts. With them gone, the same lookup falls through to
    // the library's table.
    UnregisterStringTable(kProgramModule);
    EXPECT_EQ(CString(L"Quorvane"), LoadString(IDS_PRODUCT_NAME));
}

TEST(StringTable, EveryDeclaredStringHasItsText)
{
    // The header beside this test's own source: tests/frame/ -> frame/res/.
    const std::string here = __FILE__;
    // Searching from the end finds the right folder even if the checkout path holds the same names
    // higher up: "/src/tests/frame/SystemTitleTest.cpp" gives "/src".
    const std::string root = here.substr(0, here.rfind("/tests/frame/"));
    std::ifstream header(root + "/frame/res/Resource.h");
    ASSERT_TRUE(header.good()) << root;
    std::stringstream text;
    text << header.rdbuf();
    const std::string declarations = text.str();
    // Group 1 is the name, used in the failure message, and group 2 the number to load. A
    // declaration written in another form would not match and so would not be checked.
    const std::regex declaration(R"(constexpr StringId (IDS_\w+)\{(\d+)\})");
    int count = 0;
    for (auto it = std::sregex_iterator(declarations.begin(), declarations.end(), declaration);
         it != std::sregex_iterator(); ++it, ++count)
        EXPECT_FALSE(LoadResString(std::stoi((*it)[2])).IsEmpty()) << (*it)[1];
    // If the pattern matched nothing, the loop would pass without checking a single string. This
    // lower bound prevents that.
    EXPECT_GT(count, 100);
}

} // namespace

// The general tab inside the main dialog: its edits reach the field list,
// the name-field choices and the modified mark.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DesignerFixture.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"

using namespace metadata_pages_testing;
using namespace platform::testing;

namespace {

enum : int { IDC_FIELD_NAME = 2004, IDC_NICK_NAME = 2027, IDC_DISPLAY_NAME = 2028 };

// The main dialog with its general tab in reach.
class Designer : public CDlgDataXml {
public:
    CDlgDataNormal& General() { return m_pageGeneral; }
};

} // namespace

TEST(DesignerGeneralTab, CaptionAndNameReachTheListAndTheSavedDocument)
{
    ModalDriver driver;
    ResetDevicesForm();
    Designer designer;
    CString rowText;
    RunDesigner(
        Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + Field("name")),
        [&](DialogDriver& d) {
            ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
            DialogDriver page(designer.General());
            page.SetText(IDC_DISPLAY_NAME, L"客户名称");
            page.SetText(IDC_FIELD_NAME, L"customer_name");
            page.Focus(IDC_NICK_NAME);
            rowText = designer.GetFieldList().GetItemText(1, 1);
            EXPECT_EQ(d.Caption(), CString(L"修改 订单*"));
            d.Click(IDC_DATAXML_OK);
        },
        driver, &designer);
    EXPECT_EQ(rowText, CString(L"客户名称"));
    ASSERT_EQ(g_saves, 1);
    EXPECT_NE(g_savedXml.find("<ov:FieldName>customer_name</ov:FieldName>"), std::string::npos) << g_savedXml;
    EXPECT_NE(g_savedXml.find("客户名称"), std::string::npos) << g_savedXml;
}

TEST(DesignerGeneralTab, ARefusalAfterTheTabsOwnReportStillSaysWhy)
{
    // Two fields share the identifier "a". The tab has just reported it: the
    // check that follows stays quiet, and a later refusal says why again.
    ModalDriver driver;
    MessageBoxHook boxes;
    ResetDevicesForm();
    Designer designer;
    const std::string twin = metadata_xml::FieldXml("b").Nick("a").Control("Text", "All", "20");
    RunDesigner(
        Document(Field("a", "DataType=\"string\" IsKey=\"true\"") + twin),
        [&](DialogDriver& d) {
            designer.General().m_bInputError = true;
            EXPECT_TRUE(designer.CheckCurrentField(0, true));
            EXPECT_EQ(boxes.Count(), 0);
            boxes.Expect(L"【a caption】的字段标识【a】已存在，请重新设置！", IDOK);
            EXPECT_FALSE(designer.CheckCurrentField(0, false));
            d.Click(IDC_DATAXML_CANCEL);
        },
        driver, &designer);
}

// A field name typed offers 应用 before the box is left.
TEST(DesignerGeneralTab, ATypedFieldNameOffersApplyAtOnce)
{
    ModalDriver driver;
    ResetDevicesForm();
    Designer designer;
    bool offered = false;
    RunDesigner(
        Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + Field("name")),
        [&](DialogDriver& d) {
            ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
            DialogDriver page(designer.General());
            page.SetText(IDC_FIELD_NAME, L"customer_name");
            offered = d.IsEnabled(IDC_DATAXML_APPLY);
            d.Click(IDC_DATAXML_OK);
        },
        driver, &designer);
    EXPECT_TRUE(offered);
}

// A field name another field has, or an identifier the rules refuse, typed
// after a valid caption change: the tab holds it until corrected, so the
// save check refuses 应用 and 确定 with its message, the "*" stays and 取消
// asks whether to save. Nothing is saved.
TEST(DesignerGeneralTab, ARefusedNameIsHeldAndNeverSavedPast)
{
    std::ifstream in(std::string(LOOMER_EXAMPLES_DIR) + "/qvd_customers.xml", std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    const wchar_t* const rules =
        L"字段标识设置规则如下：\n<1>. 标识不能为空；\n<2>. 标识只能包含英文字母、数字、下划线；"
        L"\n<3>. 标识不能为纯数字；\n<4>. 标识不能以下划线或数字开头；";
    const struct {
        const char* what;
        int box;
        const wchar_t* typed;
        std::vector<const wchar_t*> boxesOnApply; // the tab's, then the save check's
        std::vector<const wchar_t*> boxesOnOk;    // the tab's as the edit is left, the save check's
        const wchar_t* onCancel;                  // the tab's, before the question
    } cases[] = {
        {"another field's name",
         IDC_FIELD_NAME,
         L"city",
         {L"【建档时间】的字段名称【city】已存在，请重新设置！", L"【所在城市】的字段名称【city】已存在，请重新设置！"},
         {L"【所在城市】的字段名称【city】已存在，请重新设置！", L"【所在城市】的字段名称【city】已存在，请重新设置！"},
         L"【所在城市】的字段名称【city】已存在，请重新设置！"},
        {"an identifier the rules refuse", IDC_NICK_NAME, L"1bad", {rules, rules}, {rules, rules}, rules},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModalDriver driver;
        MessageBoxHook boxes;
        ResetDevicesForm();
        Designer designer;
        CString afterApply;
        bool applyOffered = false;
        const intptr_t result = RunDesigner(
            text,
            [&](DialogDriver& d) {
                ClickListItem(d, IDC_DATAXML_FIELDS, 3, 1);
                DialogDriver page(designer.General());
                page.SetText(IDC_DISPLAY_NAME, L"建档时间");
                page.Focus(c.box);
                page.SetText(c.box, c.typed);
                for (const wchar_t* box : c.boxesOnApply)
                    boxes.Expect(box, IDOK);
                d.Click(IDC_DATAXML_APPLY);
                afterApply = d.Caption();
                applyOffered = d.IsEnabled(IDC_DATAXML_APPLY);
                for (const wchar_t* box : c.boxesOnOk)
                    boxes.Expect(box, IDOK);
                d.Click(IDC_DATAXML_OK);
                boxes.Expect(c.onCancel, IDOK);
                boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
                d.Click(IDC_DATAXML_CANCEL);
            },
            driver, &designer);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(g_saves, 0) << g_savedXml;
        EXPECT_EQ(afterApply, CString(L"修改 订单*"));
        EXPECT_TRUE(applyOffered);
    }
}

// A caption another field has, or none, is held in the field as the name
// and identifier are: 确定 and 应用 refuse it each time with its message,
// the "*" stays and 取消 asks. Nothing is saved.
TEST(DesignerGeneralTab, ARefusedCaptionIsHeldAndNeverSavedPast)
{
    std::ifstream in(std::string(LOOMER_EXAMPLES_DIR) + "/qvd_customers.xml", std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    const struct {
        const char* what;
        const wchar_t* typed;
        const wchar_t* box;
        bool leftFirst; // the focus moved on before 确定
    } cases[] = {
        {"another field's caption, left", L"所在城市", L"显示名称【所在城市】已存在，请重新设置！", true},
        {"another field's caption, 确定 at once", L"所在城市", L"显示名称【所在城市】已存在，请重新设置！", false},
        {"an empty caption, left", L"", L"显示名称不能为空！", true},
        {"an empty caption, 确定 at once", L"", L"显示名称不能为空！", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModalDriver driver;
        MessageBoxHook boxes;
        ResetDevicesForm();
        Designer designer;
        CString afterApply;
        CString shownAfterOk;
        const intptr_t result = RunDesigner(
            text,
            [&](DialogDriver& d) {
                ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
                DialogDriver page(designer.General());
                page.Focus(IDC_DISPLAY_NAME);
                page.SetText(IDC_DISPLAY_NAME, c.typed);
                if (c.leftFirst) {
                    boxes.Expect(c.box, IDOK); // the tab's, as the edit is left
                    page.Focus(IDC_NICK_NAME);
                    boxes.Expect(c.box, IDOK); // the save check's
                } else {
                    boxes.Expect(c.box, IDOK);
                    boxes.Expect(c.box, IDOK);
                }
                d.Click(IDC_DATAXML_OK);
                shownAfterOk = page.Text(IDC_DISPLAY_NAME);
                boxes.Expect(c.box, IDOK);
                boxes.Expect(c.box, IDOK);
                d.Click(IDC_DATAXML_OK);
                boxes.Expect(c.box, IDOK);
                boxes.Expect(c.box, IDOK);
                d.Click(IDC_DATAXML_APPLY);
                afterApply = d.Caption();
                boxes.Expect(c.box, IDOK);
                boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
                d.Click(IDC_DATAXML_CANCEL);
            },
            driver, &designer);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(g_saves, 0) << g_savedXml;
        EXPECT_EQ(shownAfterOk, CString(c.typed));
        EXPECT_EQ(afterApply, CString(L"修改 订单*"));
    }
}

// A name or identifier emptied and refused on leaving is held in the field:
// the dialog is modified and 取消 asks whether to save, as for a refused
// caption. Nothing is saved.
TEST(DesignerGeneralTab, AnEmptiedNameOrIdentifierMakesCancelAsk)
{
    std::ifstream in(std::string(LOOMER_EXAMPLES_DIR) + "/qvd_customers.xml", std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    const struct {
        const char* what;
        int box;
        const wchar_t* message;
    } cases[] = {
        {"name", IDC_FIELD_NAME, L"字段名称不允许为空！"},
        {"identifier", IDC_NICK_NAME,
         L"字段标识设置规则如下：\n<1>. 标识不能为空；\n<2>. 标识只能包含英文字母、数字、下划线；"
         L"\n<3>. 标识不能为纯数字；\n<4>. 标识不能以下划线或数字开头；"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModalDriver driver;
        MessageBoxHook boxes;
        ResetDevicesForm();
        Designer designer;
        const intptr_t result = RunDesigner(
            text,
            [&](DialogDriver& d) {
                DialogDriver page(designer.General());
                page.Focus(c.box);
                page.SetText(c.box, L"");
                boxes.Expect(c.message, IDOK);
                d.Focus(IDC_DATAXML_OK);
                boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
                d.Click(IDC_DATAXML_CANCEL);
            },
            driver, &designer);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(g_saves, 0) << g_savedXml;
    }
}

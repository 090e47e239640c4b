// The general tab inside the main dialog: its edits reach the field list,
// the name-field choices and the modified mark.

#include <gtest/gtest.h>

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

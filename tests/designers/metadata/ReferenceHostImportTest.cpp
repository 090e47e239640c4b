// The table and view import over the reference host: the example SQLite
// connection's tables and views are listed, and the chosen table's columns
// arrive with their captions, keys and type codes.

#include <gtest/gtest.h>

#include "PageFixture.h"
#include "designers/metadata/DlgTableViewImport.h"
#include "host/HostCallbacks.h"
#include "platform/testing/ControlDriver.h"

using namespace metadata_pages_testing;
using namespace platform::testing;

namespace {
// The driver addresses the dialog's controls by these numbers, so they must match the ids the
// dialog's own template uses.
enum : int { IDC_CONNECTIONS = 2307, IDC_TABLES = 2308, IDC_NEXT = 2212, IDC_SELECT_ALL = 2007 };
}

TEST(ReferenceHostImport, ExampleTableArrivesWithItsCaptionsKeysAndTypes)
{
    // Declared ahead of the dialog because the context keeps a raw pointer to it, which the
    // callbacks need for as long as the dialog runs.
    host::HostSession session{host::Repository(LOOMER_EXAMPLE_REPO)};
    CDataXmlContext& context = DesignerDocument::Context();
    context.NewDocument();
    context.m_strConnectionName = L"demo";
    context.m_pHostContext = &session;
    context.m_pfnListDataConnections = host::ListDataConnections;
    context.m_pfnListTablesAndViews = host::ListTablesAndViews;
    context.m_pfnGetTableFields = host::GetTableFields;

    DevicesForm::CDevicesForm form;
    CDlgTableViewImport dialog;
    dialog.SetForm(&form);
    ModalDriver driver;
    // Registered before DoModal, which does not return until the dialog is closed; the script's
    // last click on IDOK is what ends it.
    driver.Expect(DialogId(CDlgTableViewImport::IDD), [&](DialogDriver& d) {
        EXPECT_NE(FindTreeItem(d, IDC_TABLES, L"表/customers"), nullptr);
        EXPECT_NE(FindTreeItem(d, IDC_TABLES, L"视图/order_totals"), nullptr);
        ClickTreeItem(d, IDC_TABLES, FindTreeItem(d, IDC_TABLES, L"表/orders"));
        d.Click(IDC_NEXT);
        d.Click(IDC_SELECT_ALL);
        d.Click(IDOK);
    });
    const intptr_t result = dialog.DoModal();
    // The context outlives this test while the session is a local, so the pointers are cleared
    // before the first ASSERT, which would return early and leave them dangling.
    context.m_pHostContext = nullptr;
    context.m_pfnListDataConnections = nullptr;
    context.m_pfnListTablesAndViews = nullptr;
    context.m_pfnGetTableFields = nullptr;
    context.m_strConnectionName = L"";
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetConnectionName(), CString(L"demo"));

    const OVDataXml::_ov__Table& table = *context.GetTable();
    // An ASSERT, because the loop below indexes six entries and must not run past a shorter list.
    ASSERT_EQ(table.Field.size(), 6u);
    const struct {
        const wchar_t* name;
        const wchar_t* caption;
        OVDataXml::ov__TkDataType type;
    } expected[] = {
        {L"order_no", L"订单号", OVDataXml::ov__TkDataType__string},
        {L"customer_id", L"客户编号", OVDataXml::ov__TkDataType__int},
        {L"order_date", L"下单日期", OVDataXml::ov__TkDataType__Date},
        {L"amount", L"金额", OVDataXml::ov__TkDataType__double},
        {L"paid", L"是否付款", OVDataXml::ov__TkDataType__bit},
        {L"remark", L"备注", OVDataXml::ov__TkDataType__string},
    };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(table.Field[i]->FieldName, expected[i].name);
        EXPECT_EQ(table.Field[i]->NickName, expected[i].caption);
        EXPECT_EQ(table.Field[i]->DataType, expected[i].type) << i;
    }
    // IsKey is an optional attribute held by pointer, so its presence is checked before it is
    // dereferenced.
    ASSERT_NE(table.Field[0]->IsKey, nullptr);
    EXPECT_TRUE(*table.Field[0]->IsKey);
    // The import has to fill the form's main table as well as the document's table.
    EXPECT_EQ(form.m_MainTable.m_Meta.m_vecFields.size(), 6u);
}

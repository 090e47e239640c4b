// The form controller's pickers and metadata parse, with a recording host
// behind the module document object: what reaches the form and what stays.

#include <gtest/gtest.h>

#include "frame/DevicesFormControl.h"
#include "frame/SingleInstances.h"
#include "model/XsdObject.h"
#include "tests/designers/module/DesignerHost.h"

#include "designers/module/ModuleObject.h"

using namespace DevicesForm;
using module_testing::DesignerHost;

namespace {

// Wraps the given field markup in a complete document for the table "orders". The argument goes in
// as it is, so Metadata("") yields a well-formed document that has a table but no field, which is
// the "no field" case further down.
std::string Metadata(const std::string& fields)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Table TableName=\"orders\">"
           "<ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>" +
           fields + "</ov:Table></ov:Orvex>";
}

// The arguments are joined into the markup unescaped, so they must not contain characters such as
// & or <.
std::string Field(const std::string& name, const std::string& nick, const std::string& display)
{
    std::string text = "<ov:Field DataType=\"string\"><ov:FieldName>" + name + "</ov:FieldName><ov:NickName>" + nick +
                       "</ov:NickName>";
    // A display name holding no text counts as none.
    text += display.empty() ? "<ov:DisplayName/>"
                            : "<ov:DisplayName><ov:Content>" + display + "</ov:Content></ov:DisplayName>";
    return text + "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/></ov:Field>";
}

// Members are built in declaration order and destroyed in reverse, so form exists before control
// receives its address and is still there when control goes.
class FormControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document object is reached through a global accessor and outlives the fixture's
        // members, while the context set here points at this fixture's host. TearDown resets the
        // object before host is destroyed, so no later test calls into a dead host.
        CModuleObject* document = GetModuleObject();
        document->m_pHostContext = &host;
        document->m_pfnPickObject = ToHostProc(&DesignerHost::Pick);
        document->m_pfnFetchMetadata = ToHostProc(&DesignerHost::Fetch);
        // Fields a failed fetch or parse must leave in place.
        form.m_MainTable.m_Meta.m_vecFields.emplace_back(L"old", L"old", L"旧字段");
        // The name list runs parallel to the field vector by index, so the seed adds one entry to
        // each.
        form.m_MainTable.m_Meta.m_DisplayNames.Add(L"旧字段");
    }
    void TearDown() override { ResetModuleObject(); }

    FieldList& Fields() { return form.m_MainTable.m_Meta.m_vecFields; }
    CStringArray& DisplayNames() { return form.m_MainTable.m_Meta.m_DisplayNames; }

    DesignerHost host;
    CDevicesForm form;
    CDevicesFormControl control{&form};
};

TEST_F(FormControlTest, ParseReplacesTheFieldsAndKeepsTheListsAligned)
{
    CString error;
    // A field without a display name shows its nick name in both.
    ASSERT_TRUE(control.ParseMetaData(
        Metadata(Field("order_no", "no", "订单号") + Field("total", "sum", "") + Field("cust", "cust", "客户")),
        error));
    EXPECT_TRUE(error.IsEmpty());
    // These two sizes are asserted, not just expected, because the lines below index entries 1 and
    // 2.
    ASSERT_EQ(Fields().size(), 3u);
    ASSERT_EQ(DisplayNames().GetSize(), 3);
    EXPECT_EQ(Fields()[1].GetName(), L"total");
    EXPECT_EQ(Fields()[1].NickName, L"sum");
    // The second field is named "total" with nick name "sum", so falling back to the field name
    // instead of the nick name would show up here.
    EXPECT_EQ(Fields()[1].DisplayName, L"sum");
    EXPECT_EQ(DisplayNames()[1], L"sum");
    EXPECT_EQ(DisplayNames()[2], L"客户");
    EXPECT_EQ(form.m_MainTable.m_strDbTableName, L"orders");
}

TEST_F(FormControlTest, AFailedParseOrFetchKeepsTheFields)
{
    struct Case {
        const char* what;
        std::string text;
        const wchar_t* error;
    } cases[] = {
        {"empty text", "", L""},
        {"not well-formed", "<ov:Orvex", L"解析元数据失败，请检查元数据是否正常。"},
        {"no field", Metadata(""), L"解析元数据失败，请检查元数据是否正常。"},
    };
    for (const Case& c : cases) {
        // Declared anew for each case, so a message left by one case cannot pass for the next
        // one's.
        CString error;
        EXPECT_FALSE(control.ParseMetaData(c.text, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        // One entry is the seeded field: a parse that cleared the list before failing would leave
        // 0.
        ASSERT_EQ(Fields().size(), 1u) << c.what;
        EXPECT_EQ(DisplayNames().GetSize(), 1) << c.what;
    }
    CString error;
    // The host has been given no metadata yet, so the fetch itself fails, with a message different
    // from the parse failure's.
    EXPECT_FALSE(control.FetchMetaData(L"qvd_missing", error));
    EXPECT_EQ(error, L"获取元数据失败,请检查元数据是否存在。");
    EXPECT_EQ(Fields()[0].GetName(), L"old");

    host.metadata = Metadata(Field("a", "a", "甲"));
    EXPECT_TRUE(control.FetchMetaData(L"qvd_a", error));
    EXPECT_EQ(Fields()[0].GetName(), L"a");
}

TEST_F(FormControlTest, TheMainTableCannotTakeADetailTablesMetadata)
{
    form.m_MainTable.m_Meta.m_strName = L"qvd_current";
    form.m_vecDetailTables.emplace_back();
    form.m_vecDetailTables[0].m_Meta.m_strName = L"qvd_lines";
    host.pickId = L"qvd_lines";
    host.pickName = L"明细";
    // The host answers qvd_lines each time, which is also the detail table's name. A single-table
    // form ignores the leftover detail table and accepts it; the other two kinds compare and
    // refuse.
    for (int kind : {FormSingleTable, FormMasterDetail, FormMasterOnly}) {
        form.m_nFormKind = kind;
        CString id, name, error;
        const bool accepted = control.SelectMetaData(nullptr, id, name, error);
        EXPECT_EQ(accepted, kind == FormSingleTable) << kind;
        EXPECT_EQ(error, kind == FormSingleTable ? L"" : L"主表选择元数据不能与从表相同，请重新选择。") << kind;
        EXPECT_EQ(host.pickKind, PickTableMetadata);
        EXPECT_EQ(host.pickCurrent, L"qvd_current");
    }
    // Declined: false and no text.
    host.pickId.Empty();
    // The form kind is still FormMasterOnly from the last pass. Both a refusal and a declined pick
    // return false, so the empty error text is what tells them apart.
    CString id, name, error;
    EXPECT_FALSE(control.SelectMetaData(nullptr, id, name, error));
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_EQ(form.m_MainTable.m_Meta.m_strName, L"qvd_current");
}

TEST_F(FormControlTest, TheDetailListFormIsStoredOnlyWhenChosen)
{
    control.SelectDetailListForm(nullptr); // no detail table: nothing
    // With two tables and index 1, a call that always used the first table would fail the checks
    // below.
    form.m_vecDetailTables.resize(2);
    form.m_nCurrentIndex = 1;
    // Taken after the resize, which may move the tables.
    CPageList& list = *form.m_vecDetailTables[1].m_PcList;
    list.m_strFormFile = L"qvm_old";
    // No pick has been set on the host, so this call is declined and the old file must survive it.
    control.SelectDetailListForm(nullptr);
    EXPECT_EQ(host.pickKind, PickForm);
    EXPECT_EQ(host.pickCurrent, L"qvm_old");
    EXPECT_EQ(list.GetFormFile(), L"qvm_old");
    host.pickId = L"qvm_lines";
    host.pickName = L"明细表单";
    control.SelectDetailListForm(nullptr);
    EXPECT_EQ(list.GetFormFile(), L"qvm_lines");
    EXPECT_EQ(list.GetFormTitle(), L"明细表单");
}

} // namespace

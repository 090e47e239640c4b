// The module document object's checks and helpers that need no document:
// validation, relation texts, table metadata from the host, name lookup.

#include <gtest/gtest.h>

#include <functional>

#include "ModuleHost.h"

using namespace DevicesForm;
using module_testing::MetadataText;
using module_testing::ModuleHost;

namespace {

// A form that passes every check of its kind.
CDevicesForm CompleteForm(int kind)
{
    // The content is the same whatever the kind: a named main table with SQL, and one titled
    // detail table whose single master field is matched by a single detail field. A failure in a
    // case below therefore stems from what that case changes.
    CDevicesForm form;
    form.m_nFormKind = kind;
    form.m_MainTable.m_Meta.m_strName = L"demo___qvd_orders";
    form.m_MainTable.m_strViewSql = L"select * from orders";
    CTableDetail detail;
    detail.m_Meta.m_strName = L"demo___qvd_order_lines";
    detail.SetTitle(L"明细");
    detail.m_strMasterFields = L"no";
    detail.m_strDetailFields = L"order_no";
    form.m_vecDetailTables.push_back(detail);
    return form;
}

// One row of the validation table: a complete form of the given kind, the change made to it, and
// the outcome. The message doubles as the expected result, so a row needs no separate pass flag.
struct ValidateCase {
    const char* name;
    int kind;
    std::function<void(CDevicesForm&)> change;
    const wchar_t* message; // null: passes
};

TEST(ModuleValidate, FirstFailedCheckGivesItsMessage)
{
    // Turns the mobile pages on and fills in the row layout they require. Without the layout a
    // form fails on that alone, as the "mobile row layout" case shows, and the captions and
    // collapse positions could not be tested by themselves.
    auto mobile = [](CDevicesForm& form) {
        form.m_MainTable.m_bMobilePages = true;
        form.m_MainTable.m_MobileList->m_strRowLayout = L"${no}";
    };
    const ValidateCase cases[] = {
        {"complete single table", FormSingleTable, [](CDevicesForm&) {}, nullptr},
        {"metadata before mobile", FormSingleTable,
         [](CDevicesForm& f) {
             // Two faults at once, as the mobile pages also lack a row layout. Getting the
             // metadata message proves which check runs first.
             f.m_MainTable.m_bMobilePages = true;
             f.m_MainTable.m_Meta.m_strName.Empty();
         },
         L"元数据不能为空。"},
        {"mobile row layout", FormSingleTable, [](CDevicesForm& f) { f.m_MainTable.m_bMobilePages = true; },
         L"移动列表页面明细行布局不能为空。"},
        {"mobile insert caption in view model", FormViewModel,
         [&](CDevicesForm& f) {
             mobile(f);
             f.m_MainTable.m_MobileInsert->m_strSaveCaption.Empty();
         },
         L"移动新增页面保存按钮名称不能为空。"},
        {"mobile update caption", FormSingleTable,
         [&](CDevicesForm& f) {
             mobile(f);
             f.m_MainTable.m_MobileUpdate->m_strSaveCaption.Empty();
         },
         L"移动修改页面保存按钮名称不能为空。"},
        {"master-detail skips mobile checks", FormMasterDetail,
         [&](CDevicesForm& f) {
             // Both the row layout and the insert caption are missing here, which a single table
             // would be refused for. The master-detail kind passes all the same.
             f.m_MainTable.m_bMobilePages = true;
             f.m_MainTable.m_MobileInsert->m_strSaveCaption.Empty();
         },
         nullptr},
        {"collapse off ignores position", FormSingleTable,
         [&](CDevicesForm& f) {
             // Position 0 is refused further down when collapsing is on. Here the flag stays off,
             // so the position is not looked at.
             mobile(f);
             f.m_MainTable.m_MobileInsert->m_nCollapsePosition = 0;
         },
         nullptr},
        {"collapse position 1 passes", FormSingleTable,
         [&](CDevicesForm& f) {
             // Together with the next case this fixes the lower bound: with collapsing on, 1 is
             // accepted and 0 is not.
             mobile(f);
             f.m_MainTable.m_MobileInsert->m_bCollapseLast = true;
             f.m_MainTable.m_MobileInsert->m_nCollapsePosition = 1;
         },
         nullptr},
        {"insert collapse position 0", FormSingleTable,
         [&](CDevicesForm& f) {
             mobile(f);
             f.m_MainTable.m_MobileInsert->m_bCollapseLast = true;
             f.m_MainTable.m_MobileInsert->m_nCollapsePosition = 0;
         },
         L"移动新增页面折叠位置不能为空。"},
        {"update collapse position -1", FormSingleTable,
         [&](CDevicesForm& f) {
             // Only the flag is set, so the position keeps the value a new form starts with.
             // Switching collapsing on without choosing a position must be refused.
             mobile(f);
             f.m_MainTable.m_MobileUpdate->m_bCollapseLast = true;
         },
         L"移动修改页面折叠位置不能为空。"},
        {"detail collapse position", FormSingleTable,
         [&](CDevicesForm& f) {
             mobile(f);
             f.m_MainTable.m_MobileDetail->m_bCollapseLast = true;
         },
         L"移动详情页面折叠位置不能为空。"},
        {"no detail tables", FormMasterOnly, [](CDevicesForm& f) { f.m_vecDetailTables.clear(); }, L"从表不能为空。"},
        {"detail metadata", FormMasterDetail, [](CDevicesForm& f) { f.m_vecDetailTables[0].m_Meta.m_strName.Empty(); },
         L"从表元数据不能为空。"},
        {"detail title", FormMasterDetail, [](CDevicesForm& f) { f.m_vecDetailTables[0].SetTitle(CString()); },
         L"从表标题不能为空。"},
        {"second detail table checked too", FormMasterDetail,
         [](CDevicesForm& f) { f.m_vecDetailTables.push_back(CTableDetail()); }, L"从表元数据不能为空。"},
        {"direct relation empty", FormMasterDetail,
         [](CDevicesForm& f) { f.m_vecDetailTables[0].m_strDetailFields.Empty(); }, L"从表关联关系不能为空。"},
        {"two fields against one", FormMasterDetail,
         [](CDevicesForm& f) { f.m_vecDetailTables[0].m_strMasterFields = L"no,line"; }, L"从表关联关系设置错误。"},
        {"two fields against one and a trailing comma", FormMasterDetail,
         [](CDevicesForm& f) {
             // A trailing comma counts as one more, blank field: "no,line" and "order_no," both
             // have two entries, so the counts agree and the form passes. Without the comma, in
             // the case before, it is two against one and an error.
             f.m_vecDetailTables[0].m_strMasterFields = L"no,line";
             f.m_vecDetailTables[0].m_strDetailFields = L"order_no,";
         },
         nullptr},
        {"many-to-many lacks its link table", FormMasterDetail,
         [](CDevicesForm& f) {
             // All four many-to-many fields are filled and only the link table's name is left
             // empty. The direct field pair from CompleteForm is still there, but it does not make
             // up for the missing name.
             CTableDetail& d = f.m_vecDetailTables[0];
             d.m_bManyToMany = true;
             d.m_strIndirectMasterField = L"no";
             d.m_strIndirectDetailField = L"order_no";
             d.m_strManyToManyMasterField = L"m";
             d.m_strManyToManyDetailField = L"d";
         },
         L"从表关联关系不能为空。"},
        {"view model without SQL", FormViewModel, [](CDevicesForm& f) { f.m_MainTable.m_strViewSql.Empty(); },
         L"视图模型SQL不能为空。"},
        {"tree needs only metadata", FormTree, [](CDevicesForm& f) { f.m_vecDetailTables.clear(); }, nullptr},
        {"unknown kinds pass", 9, [](CDevicesForm& f) { f.m_vecDetailTables.clear(); }, nullptr},
    };
    for (const ValidateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case changes its own fresh form. The form is declared before the object that is
        // given its address, so it is destroyed after it.
        CDevicesForm form = CompleteForm(c.kind);
        c.change(form);
        CModuleObject object;
        object.SetForm(&form);
        // A marker text: when validation passes, the message must come back exactly as it went in,
        // so the marker is the expected text for rows without a message.
        CString message = L"unchanged";
        const bool passed = object.Validate(message);
        EXPECT_EQ(c.message == nullptr, passed);
        EXPECT_EQ(CString(c.message ? c.message : L"unchanged"), message);
    }
}

// Builds a table from pairs of nick name and display name. The nick name is passed twice, so a
// field's first two names are equal and only the display name tells them apart in the relation
// text.
CTable TableWithFields(const std::vector<std::pair<const wchar_t*, const wchar_t*>>& fields)
{
    CTable table;
    for (const auto& [nick, display] : fields)
        table.m_Meta.m_vecFields.emplace_back(nick, nick, display);
    return table;
}

TEST(ModuleRelationText, PairsFieldsByPositionAndCountsTheRest)
{
    const CTable main = TableWithFields({{L"no", L"订单号"}, {L"cust", L"客户"}});
    CTableDetail detail;
    // Assigns only the table part of the detail, leaving the relation fields that CTableDetail
    // adds as they were. Those are set case by case below.
    static_cast<CTable&>(detail) = TableWithFields({{L"order_no", L"所属订单"}, {L"cust_id", L"客户号"}});

    // Fields pair up by position, and the surplus on either side is counted: one master field
    // against three detail fields gives one pair and 2 unpaired. A name the table does not have,
    // such as "missing", appears as it is in place of a display name.
    struct Case {
        const wchar_t* master;
        const wchar_t* detail;
        const wchar_t* text;
        int unpaired;
    } cases[] = {
        {L"no,cust", L"order_no,cust_id", L"订单号-所属订单,客户-客户号", 0},
        {L"no,cust", L"order_no", L"订单号-所属订单", 1},
        {L"no", L"order_no,cust_id,extra", L"订单号-所属订单", 2},
        {L"no,missing", L"order_no,cust_id", L"订单号-所属订单,missing-客户号", 0},
        {L"", L"", L"", 0},
        {L"no", L"", L"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        detail.m_strMasterFields = c.master;
        detail.m_strDetailFields = c.detail;
        // Starts at a value no case expects, so a function that left the count unwritten would
        // fail even where 0 is right.
        int unpaired = -1;
        EXPECT_EQ(CString(c.text), BuildRelationText(main, detail, false, &unpaired));
        EXPECT_EQ(c.unpaired, unpaired);
    }

    // The direct field lists still hold the last case's values and must not show in the text. The
    // many-to-many form is chosen by the third argument, not by the detail's own flag, which is
    // never set here.
    detail.m_strIndirectMasterField = L"cust";
    detail.m_strIndirectDetailField = L"cust_id";
    detail.m_strManyToManyTable = L"link";
    detail.m_strManyToManyMasterField = L"a";
    detail.m_strManyToManyDetailField = L"b";
    EXPECT_EQ(CString(L"客户-link.a&link.b-客户号"), BuildRelationText(main, detail, true));
}

TEST(ModuleTableMetadata, FieldsAndNameArraysLineUp)
{
    ModuleHost host;
    // The middle field has an empty display name on purpose, to test what is shown in its place.
    host.metadata[L"demo___qvd_lines"] =
        MetadataText("order_lines", {{"no", "订单号"}, {"qty", ""}, {"price", "单价"}});
    CDevicesForm form;
    CModuleObject object;
    host.Attach(object, form);

    CTable table;
    object.LoadTableMetaData(L"demo___qvd_lines", table);
    EXPECT_EQ(CString(L"order_lines"), table.m_strDbTableName);
    // Stops the test when the count is off, because the checks below index into the list.
    ASSERT_EQ(3u, table.m_Meta.m_vecFields.size());
    const CFieldItem& qty = table.m_Meta.m_vecFields[1];
    EXPECT_EQ(CString(L"col_qty"), qty.Name);
    EXPECT_EQ(CString(L"qty"), qty.DisplayName); // languages only: the nick name stands in
    EXPECT_EQ(20, qty.Order);
    EXPECT_EQ(DataTypeInt, qty.DataType);
    EXPECT_EQ(LookupNone, qty.SourceKind);
    // The two name arrays run parallel to the field list, so one index has to mean the same field
    // in all three: index 2 is "price" with its display name "单价".
    ASSERT_EQ(3, table.m_Meta.m_DisplayNames.GetSize());
    ASSERT_EQ(3, table.m_Meta.m_NickNames.GetSize());
    EXPECT_EQ(CString(L"单价"), table.m_Meta.m_DisplayNames[2]);
    EXPECT_EQ(CString(L"price"), table.m_Meta.m_NickNames[2]);

    // Nothing the host cannot give, or that does not read, changes the table.
    host.metadata[L"broken"] = "<ov:Orvex";
    host.metadata[L"empty"] = MetadataText("none", {});
    // The table still holds the three fields loaded above. A missing document, one that does not
    // parse and one without fields must each leave both the fields and the database name alone,
    // not clear them first.
    for (const wchar_t* id : {L"missing", L"broken", L"empty"}) {
        object.LoadTableMetaData(id, table);
        EXPECT_EQ(3u, table.m_Meta.m_vecFields.size()) << id;
        EXPECT_EQ(CString(L"order_lines"), table.m_strDbTableName) << id;
    }
}

TEST(ModuleObjectNames, LookupTakesWhatTheHostWrote)
{
    ModuleHost host;
    host.names[L"demo___qvm_a"] = L"表单A";
    CDevicesForm form;
    CModuleObject object;
    host.Attach(object, form);
    EXPECT_EQ(CString(L"表单A"), object.LookupObjectName(L"demo___qvm_a"));
    // The question mark comes from the host for an id it does not know, and the object hands it on
    // unchanged.
    EXPECT_EQ(CString(L"?"), object.LookupObjectName(L"unknown"));
    EXPECT_EQ(CString(), object.LookupObjectName(CString()));
    // Three lookups but only two reached the host: an empty id is answered with an empty name
    // without asking.
    EXPECT_EQ(2u, host.looked.size());

    // The callback is optional. Without it even an id that was resolved a moment ago gives an
    // empty name, so no earlier answer is reused.
    object.m_pfnGetObjectName = nullptr;
    EXPECT_EQ(CString(), object.LookupObjectName(L"demo___qvm_a"));
}

} // namespace

// The task designers write what the user did and nothing else: a value's
// row holds its field, a resolver's flags are shown and written whatever
// its kind, what lives in a metadata element kept as read is not offered, a
// title held per language is edited in the designer's language, and the
// duplicate-title message is said once.

#include <gtest/gtest.h>

#include "designers/workflow/DlgWKFProcAddInfo.h"
#include "designers/workflow/DlgWKFProcAdv.h"
#include "designers/workflow/DlgWKFProcAdvDef.h"
#include "designers/workflow/DlgWKFProcess.h"
#include "designers/workflow/DlgWfContent.h"
#include "designers/workflow/DlgWfContentExcept.h"
#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/CheckListBox.h"
#include "tests/designers/workflow/WfTaskHost.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;
using namespace wftask_testing;

namespace {

using Tables = CDlgWKFProcBusinessTable;

const std::string kTwins = wftask_testing::TwinFieldMetadata();

std::string Document(const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" "
           "version=\"1.0\">" +
           children + "</ov:Orvex>";
}

std::string Scheme(const std::string& file)
{
    return "<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"" + file + "\"/></ov:Scheme>";
}

// A business table of the task edit content with its metadata element and
// resolver as given.
std::string BusinessTable(const std::string& metadata, const std::string& resolver,
                          const std::string& values = std::string())
{
    return "<ov:Table ListStyle=\"None\" Action=\"Update\" UpdateMode=\"OneRow\">" + metadata + "<ov:TableResolver>" +
           resolver + "</ov:TableResolver>" + values + "</ov:Table>";
}

const std::string kOrdersMetadata =
    "<ov:SingleSchemaMetaData CommitDetail=\"true\">" + Scheme("qvd_orders") + "</ov:SingleSchemaMetaData>";
const std::string kOpenMetadata = "<ov:SingleClassMetaData ClassName=\"orders\"/>";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class WfTaskKeeps : public TaskDesignerTest {
protected:
    void SetUp() override
    {
        TaskDesignerTest::SetUp();
        host.metadata[L"qvd_twins"] = kTwins;
    }
};

// Changing only the value of field b's default value (b shown as 名称, as a
// is) keeps field b; so does its association value.
TEST_F(WfTaskKeeps, AValueKeepsItsFieldWhenOnlyTheValueChanges)
{
    const std::string text = Document(
        BusinessTable("<ov:SingleSchemaMetaData>" + Scheme("qvd_twins") + "</ov:SingleSchemaMetaData>",
                      "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_twins\"/>",
                      "<ov:DefaultValue NickName=\"b\">old</ov:DefaultValue>") +
        "<ov:Content><ov:Resolver><ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_twins\"/>"
        "</ov:Resolver><ov:Record><ov:Key NickName=\"b\"><ov:Value>old</ov:Value></ov:Key></ov:Record></ov:Content>");
    CWfProcessObject& object = *GetWfProcessObject();
    Attach(object, text);
    ASSERT_TRUE(object.Load());
    DevicesForm::CDevicesForm& form = *GetDevicesForm();
    for (bool defaults : {true, false}) {
        ModalDriver driver;
        driver.Expect(DialogId(CDlgWKFProcAdvDef::IDD), [](DialogDriver& d) {
            d.SetText(CDlgWKFProcAdvDef::IDC_VALUE, L"new");
            d.Click(IDOK);
        });
        CDlgWKFProcAdvDef dialog(nullptr, &form, defaults);
        dialog.m_nEditIndex = 0;
        ASSERT_EQ(IDOK, dialog.DoModal());
        form.Copy(*dialog.GetEditedForm());
    }
    EXPECT_EQ(DevicesForm::NamedValue(L"b", false, true, L"new"), form.m_vecProcessTables[0].m_vecDefaultValues[0]);
    EXPECT_EQ(DevicesForm::NamedValue(L"b", false, true, L"new"),
              form.m_vecAddedInfoTables[0].m_vecAssociationValues[0]);
}

// A value whose field the table does not have: its list shows an entry
// standing for the field as stored, and OK keeps the field, the value
// changed or not, until the user picks a field there; opened again after
// that, the list still offers the stored field, which gives it back.
TEST_F(WfTaskKeeps, AValueKeepsAFieldTheTableDoesNotHaveAndOffersItBack)
{
    const std::string text =
        Document(BusinessTable("<ov:SingleSchemaMetaData>" + Scheme("qvd_twins") + "</ov:SingleSchemaMetaData>",
                               "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_twins\"/>",
                               "<ov:DefaultValue NickName=\"gone\">old</ov:DefaultValue>") +
                 "<ov:Content><ov:Resolver><ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_twins\"/>"
                 "</ov:Resolver><ov:Record><ov:Key "
                 "NickName=\"gone\"><ov:Value>old</ov:Value></ov:Key></ov:Record></ov:Content>");
    CWfProcessObject& object = *GetWfProcessObject();
    Attach(object, text);
    ASSERT_TRUE(object.Load());
    DevicesForm::CDevicesForm& form = *GetDevicesForm();
    struct Case {
        const wchar_t* shown;
        const wchar_t* value; // typed, or null
        const wchar_t* pick;  // the entry picked in the list, or null
        DevicesForm::NamedValue expected;
    };
    const Case cases[] = {
        {L"gone", nullptr, nullptr, {L"gone", false, true, L"old"}},
        {L"gone", L"new", nullptr, {L"gone", false, true, L"new"}},
        {L"gone", nullptr, L"编号", {L"id", false, true, L"new"}},
        {L"编号", nullptr, L"gone", {L"gone", false, true, L"new"}},
    };
    for (const Case& each : cases) {
        for (bool defaults : {true, false}) {
            ModalDriver driver;
            driver.Expect(DialogId(CDlgWKFProcAdvDef::IDD), [&](DialogDriver& d) {
                EXPECT_EQ(CString(each.shown), d.Text(CDlgWKFProcAdvDef::IDC_FIELD));
                if (each.value)
                    d.SetText(CDlgWKFProcAdvDef::IDC_VALUE, each.value);
                if (each.pick)
                    d.SelectText(CDlgWKFProcAdvDef::IDC_FIELD, each.pick);
                d.Click(IDOK);
            });
            CDlgWKFProcAdvDef dialog(nullptr, &form, defaults);
            dialog.m_nEditIndex = 0;
            ASSERT_EQ(IDOK, dialog.DoModal());
            form.Copy(*dialog.GetEditedForm());
            const DevicesForm::NamedValue& saved = defaults ? form.m_vecProcessTables[0].m_vecDefaultValues[0]
                                                            : form.m_vecAddedInfoTables[0].m_vecAssociationValues[0];
            EXPECT_EQ(each.expected, saved);
        }
    }
}

// A business table whose resolver names its database table shows its
// AutoUpdateKey as stored and saves a change; one whose resolver holds no
// flags offers neither.
TEST_F(WfTaskKeeps, ResolverFlagsOfEveryKindAreShownAndWritten)
{
    const std::string text = Document(
        BusinessTable(kOrdersMetadata, "<ov:TableNameResolver TableName=\"orders\" AutoUpdateKey=\"false\"/>") +
        BusinessTable(kOrdersMetadata, "<ov:RegResolver>loomer___orders</ov:RegResolver>"));
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWKFProcess::IDD), [](DialogDriver& d) {
        const int autoKey = PageControlId(Tables::IDD, Tables::IDC_AUTO_KEY);
        EXPECT_FALSE(d.IsChecked(autoKey));
        d.SetCheck(autoKey, true);
        platform::testing::ClickListItem(d, PageControlId(Tables::IDD, Tables::IDC_TABLES), 1);
        EXPECT_FALSE(d.IsEnabled(autoKey));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, RunProcess(text));
    EXPECT_TRUE(Contains(host.savedText, "<ov:TableNameResolver TableName=\"orders\" AutoUpdateKey=\"true\""))
        << host.savedText;
}

// A metadata element of a kind kept as read: nothing that lives in it is
// offered, in either task designer.
TEST_F(WfTaskKeeps, WhatLivesInMetadataKeptAsReadIsNotOffered)
{
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWKFProcess::IDD), [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(PageControlId(Tables::IDD, Tables::IDC_COMMIT_DETAIL)));
        EXPECT_TRUE(d.IsEnabled(PageControlId(Tables::IDD, Tables::IDC_AUTO_KEY)));
        d.Click(PageControlId(Tables::IDD, Tables::IDC_ADVANCED));
        d.Click(IDCANCEL);
    });
    driver.Expect(DialogId(CDlgWKFProcAdv::IDD), [](DialogDriver& adv) {
        EXPECT_FALSE(adv.IsEnabled(CDlgWKFProcAdv::IDC_SELECT_EXCEPT));
        adv.Click(IDCANCEL);
    });
    RunProcess(Document(BusinessTable(kOpenMetadata, "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" "
                                                     "FileName=\"qvd_orders\"/>")));
    driver.Expect(DialogId(CDlgWfContent::IDD), [](DialogDriver& d) {
        EXPECT_FALSE(GetWfContentObject()->WritesMetadata(GetDevicesForm()->m_vecContentTables.at(0)));
        for (int id : {CDlgWfContent::IDC_BUSINESS_TITLE, CDlgWfContent::IDC_NO_DETAIL_LINK,
                       CDlgWfContent::IDC_SELECT_EXCEPT, CDlgWfContent::IDC_COLUMN_COUNT})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_TRUE(d.IsEnabled(CDlgWfContent::IDC_LAYOUT));
        d.Click(IDCANCEL);
    });
    RunContent(Document("<ov:Table ListStyle=\"None\" Action=\"Detail\">" + kOpenMetadata + "</ov:Table>"));
}

// A title held per language shows and edits the designer's language; the
// other languages stay.
TEST_F(WfTaskKeeps, ATitleHeldPerLanguageEditsTheShownLanguage)
{
    const std::string text =
        Document("<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleSchemaMetaData><ov:TableDesc>"
                 "<ov:Lang Culture=\"en-US\">Orders</ov:Lang><ov:Lang Culture=\"zh-CN\">订单</ov:Lang></ov:TableDesc>" +
                 Scheme("qvd_orders") + "</ov:SingleSchemaMetaData></ov:Table>");
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWfContent::IDD), [](DialogDriver& d) {
        EXPECT_EQ(CString(L"订单"), d.Text(CDlgWfContent::IDC_BUSINESS_TITLE));
        d.SetText(CDlgWfContent::IDC_BUSINESS_TITLE, L"销售订单");
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, RunContent(text));
    EXPECT_TRUE(Contains(host.savedText, "<ov:Lang Culture=\"en-US\">Orders</ov:Lang>")) << host.savedText;
    EXPECT_TRUE(Contains(host.savedText, "<ov:Lang Culture=\"zh-CN\">销售订单</ov:Lang>")) << host.savedText;
}

// After the duplicate-title message the next click goes where it is aimed:
// the message is not said again as the focus moves. The refused title is
// held: OK refuses it with the message once, and saves once it is
// corrected.
TEST_F(WfTaskKeeps, TheDuplicateTitleMessageIsSaidOnce)
{
    auto table = [](const char* file, const char* title) {
        return std::string("<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleSchemaMetaData><ov:TableDesc>"
                           "<ov:Content>") +
               title + "</ov:Content></ov:TableDesc>" + Scheme(file) + "</ov:SingleSchemaMetaData></ov:Table>";
    };
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWfContent::IDD), [&](DialogDriver& d) {
        d.SetText(CDlgWfContent::IDC_BUSINESS_TITLE, L"乙");
        boxes.Expect(L"该业务标题已经存在，请重新设置。", IDOK);
        d.Focus(CDlgWfContent::IDC_FIELD_SOURCE);
        EXPECT_EQ(1, boxes.Count());
        d.Focus(CDlgWfContent::IDC_FIELD_SOURCE);
        d.Focus(CDlgWfContent::IDC_BUSINESS_TITLE);
        d.Focus(CDlgWfContent::IDC_LAYOUT);
        EXPECT_EQ(1, boxes.Count());
        boxes.Expect(L"该业务标题已经存在，请重新设置。", IDOK);
        d.Click(IDOK);
        EXPECT_EQ(2, boxes.Count());
        EXPECT_EQ(0, host.saves);
        d.SetText(CDlgWfContent::IDC_BUSINESS_TITLE, L"丙");
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, RunContent(Document(table("qvd_orders", "甲") + table("qvd_leave", "乙"))));
    EXPECT_EQ(1, host.saves);
    EXPECT_TRUE(Contains(host.savedText, "<ov:Content>丙</ov:Content>")) << host.savedText;
}

} // namespace

namespace {

// A detail table of the task edit content on the orders metadata, and an
// added-info table whose association values are stored in the records
// {order_no} and {amount, remark}.
const std::string kRecords = Document(
    BusinessTable(kOrdersMetadata, "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>") +
    "<ov:Content><ov:Resolver><ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>"
    "</ov:Resolver><ov:Record><ov:Key NickName=\"order_no\"><ov:Value>v1</ov:Value></ov:Key></ov:Record>"
    "<ov:Record><ov:Key NickName=\"amount\"><ov:Value>v2</ov:Value></ov:Key>"
    "<ov:Key NickName=\"remark\"><ov:Value>v3</ov:Value></ov:Key></ov:Record></ov:Content>");

} // namespace

// Moving an association value keeps the records it does not cross: moved
// past a record's edge it changes places with its neighbour there, and no
// record is split. Moved down and back up it changes nothing.
TEST_F(WfTaskKeeps, MovingAnAssociationValueKeepsTheRecords)
{
    const int page = CDlgWKFProcAddInfo::IDD;
    const int grid = PageControlId(page, CDlgWKFProcAddInfo::IDC_VALUES);
    auto saved = [&](int moves) {
        host.savedText.clear();
        ModalDriver driver;
        driver.Expect(DialogId(CDlgWKFProcess::IDD), [&](DialogDriver& d) {
            platform::testing::ClickTab(d, CDlgWKFProcess::IDC_TABS, 1);
            for (int move = 0; move < moves; ++move) {
                platform::testing::ClickGridCell(d, grid, move == 0 ? 1 : 2, 1);
                d.Click(PageControlId(page, move == 0 ? CDlgWKFProcAddInfo::IDC_VALUE_DOWN
                                                      : CDlgWKFProcAddInfo::IDC_VALUE_UP));
            }
            d.Click(IDOK);
        });
        EXPECT_EQ(IDOK, RunProcess(kRecords));
        ResetWfProcessObject();
        return host.savedText;
    };
    const std::string untouched = saved(0);
    EXPECT_EQ(saved(1), Replaced(untouched, {{"NickName=\"order_no\">", "NickName=\"amount\">"}, {">v1<", ">v2<"}}));
    EXPECT_EQ(saved(2), untouched);
}

// An association value of a field the metadata lacks shows the stored name
// in its row, and an untouched save keeps it.
TEST_F(WfTaskKeeps, AnAssociationValueOfAFieldTheMetadataLacksShowsTheStoredName)
{
    const int grid = PageControlId(CDlgWKFProcAddInfo::IDD, CDlgWKFProcAddInfo::IDC_VALUES);
    const std::string text = Replaced(kRecords, {{"NickName=\"remark\"", "NickName=\"ghost\""}});
    CString shown;
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWKFProcess::IDD), [&](DialogDriver& d) {
        platform::testing::ClickTab(d, CDlgWKFProcess::IDC_TABS, 1);
        if (auto* values = dynamic_cast<CGridControl*>(d.Item(grid)))
            shown = values->GetCellText(3, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, RunProcess(text));
    ResetWfProcessObject();
    EXPECT_EQ(shown, CString(L"ghost"));
    EXPECT_NE(host.savedText.find("<ov:Key NickName=\"ghost\">"), std::string::npos) << host.savedText;
}

// A resolver stored naming no document (its table's metadata element names
// one) is written as read by an untouched save, its empty owner too.
TEST_F(WfTaskKeeps, AnUntouchedSaveKeepsAResolverThatNamesNoDocument)
{
    const std::string empty = "<ov:KnVolumeDataXmlResolver KnVolumeName=\"\" FileName=\"\"/>";
    const std::string text =
        Document(BusinessTable("<ov:SingleSchemaMetaData CommitDetail=\"true\">" + Scheme("qvd_orders") +
                                   "</ov:SingleSchemaMetaData>",
                               empty) +
                 "<ov:Content><ov:Resolver>" + empty +
                 "</ov:Resolver><ov:Record><ov:Key NickName=\"a\"><ov:Value>x</ov:Value></ov:Key></ov:Record>"
                 "</ov:Content>");
    CWfProcessObject& object = *GetWfProcessObject();
    Attach(object, text);
    object.m_strKnVolumeName = L"loomer";
    ASSERT_TRUE(object.Load());
    EXPECT_EQ(GetDevicesForm()->m_vecProcessTables.at(0).m_Meta.m_strName, CString(L"qvd_orders"));
    const std::string saved = object.Save();
    const std::string written =
        "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"\" FileName=\"\">";
    const size_t first = saved.find(written);
    ASSERT_NE(first, std::string::npos) << saved;
    EXPECT_NE(saved.find(written, first + 1), std::string::npos) << saved;
}

namespace {

// A content table on the orders metadata whose layout is stored as Normal,
// excluding fields stored with a derived kind, in an order of their own and
// one ("discount") that no field has; and one on metadata the host cannot
// deliver.
const std::string kExcluded =
    Document("<ov:Table ListStyle=\"Normal\" Action=\"Detail\"><ov:SingleSchemaMetaData><ov:Except>"
             "<ov:DelField xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"ov:FieldType\" "
             "NickName=\"remark\" IsEmpty=\"true\" Order=\"3\"/><ov:DelField NickName=\"order_no\"/>"
             "<ov:DelField NickName=\"discount\"/></ov:Except>" +
             Scheme("qvd_orders") +
             "</ov:SingleSchemaMetaData></ov:Table>"
             "<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleSchemaMetaData><ov:Except>"
             "<ov:DelField NickName=\"a\"/><ov:DelField NickName=\"b\"/></ov:Except>" +
             Scheme("qvd_missing") + "</ov:SingleSchemaMetaData></ov:Table>");

} // namespace

// The excluded fields are updated name by name: the picker confirmed as it
// opened changes nothing and leaves the designer unmarked (also for a table
// whose metadata cannot be fetched, whose stored names it shows); one more
// field ticked is added, the names stored keep their place and kind, and a
// name no field has is listed as stored and stays while it is ticked;
// without the metadata a stored name cleared is taken out, and listed
// again, cleared, so that it can be ticked back. A layout changed and set
// back changes nothing.
TEST_F(WfTaskKeeps, TheExcludedFieldsAndTheLayoutChangeOnlyAsTheUserChangesThem)
{
    auto pick = [](ModalDriver& driver, DialogDriver& d, int table, std::function<void(DialogDriver&)> ticks) {
        platform::testing::ClickListItem(d, CDlgWfContent::IDC_TABLES, table);
        driver.Expect(DialogId(CDlgWfContentExcept::IDD), [ticks](DialogDriver& p) {
            ticks(p);
            p.Click(IDOK);
        });
        d.Click(CDlgWfContent::IDC_SELECT_EXCEPT);
    };
    const std::vector<EditCase> cases = {
        {"picker confirmed",
         [&](ModalDriver& driver, DialogDriver& d) {
             pick(driver, d, 0, [](DialogDriver&) {});
             EXPECT_NE(d.Caption().Right(1), CString(L"*"));
         },
         {}},
        {"picker confirmed without the metadata",
         [&](ModalDriver& driver, DialogDriver& d) {
             pick(driver, d, 1, [](DialogDriver& p) {
                 auto* list = static_cast<CCheckListBox*>(p.Item(CDlgWfContentExcept::IDC_FIELDS));
                 ASSERT_EQ(list->GetCount(), 2);
                 EXPECT_EQ(list->GetCheck(1), BST_CHECKED);
             });
             EXPECT_NE(d.Caption().Right(1), CString(L"*"));
         },
         {}},
        {"one more field ticked",
         [&](ModalDriver& driver, DialogDriver& d) {
             pick(driver, d, 0, [](DialogDriver& p) { p.ToggleItemCheck(CDlgWfContentExcept::IDC_FIELDS, 3); });
         },
         {{"<ov:DelField NickName=\"discount\"></ov:DelField>",
           "<ov:DelField NickName=\"discount\"></ov:DelField>\n\t\t\t\t<ov:DelField "
           "NickName=\"amount\"></ov:DelField>"}}},
        {"one more field ticked, then cleared in a later opening",
         [&](ModalDriver& driver, DialogDriver& d) {
             pick(driver, d, 0, [](DialogDriver& p) { p.ToggleItemCheck(CDlgWfContentExcept::IDC_FIELDS, 3); });
             pick(driver, d, 0, [](DialogDriver& p) { p.ToggleItemCheck(CDlgWfContentExcept::IDC_FIELDS, 3); });
         },
         {}},
        {"a name without the metadata cleared, then ticked back in a later opening",
         [&](ModalDriver& driver, DialogDriver& d) {
             pick(driver, d, 1, [](DialogDriver& p) { p.ToggleItemCheck(CDlgWfContentExcept::IDC_FIELDS, 1); });
             pick(driver, d, 1, [](DialogDriver& p) {
                 auto* list = static_cast<CCheckListBox*>(p.Item(CDlgWfContentExcept::IDC_FIELDS));
                 ASSERT_EQ(list->GetCount(), 2);
                 CString text;
                 list->GetText(1, text);
                 EXPECT_EQ(text, CString(L"b"));
                 EXPECT_EQ(list->GetCheck(0), BST_CHECKED);
                 EXPECT_EQ(list->GetCheck(1), BST_UNCHECKED);
                 p.ToggleItemCheck(CDlgWfContentExcept::IDC_FIELDS, 1);
             });
         },
         {}},
        {"layout changed and set back",
         [](ModalDriver&, DialogDriver& d) {
             d.Select(CDlgWfContent::IDC_LAYOUT, 0);
             d.Select(CDlgWfContent::IDC_LAYOUT, 1);
         },
         {}},
    };
    auto saved = [&](const Edit& edit) {
        host.savedText.clear();
        ModalDriver driver;
        driver.Expect(DialogId(CDlgWfContent::IDD), [&](DialogDriver& d) {
            edit(driver, d);
            d.Click(IDOK);
        });
        EXPECT_EQ(IDOK, RunContent(kExcluded));
        ResetWfContentObject();
        return host.savedText;
    };
    const std::string untouched = saved([](ModalDriver&, DialogDriver&) {});
    ASSERT_NE(untouched.find("xsi:type=\"ov:FieldType\""), std::string::npos) << untouched;
    for (const EditCase& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(saved(each.edit), Replaced(untouched, each.changes));
    }
    std::string withoutA = untouched;
    const std::string a = "\n\t\t\t\t<ov:DelField NickName=\"a\"></ov:DelField>";
    ASSERT_NE(withoutA.find(a), std::string::npos) << untouched;
    withoutA.erase(withoutA.find(a), a.size());
    EXPECT_EQ(saved([&](ModalDriver& driver, DialogDriver& d) {
                  pick(driver, d, 1, [](DialogDriver& p) { p.ToggleItemCheck(CDlgWfContentExcept::IDC_FIELDS, 0); });
              }),
              withoutA);
}

// The easy-search designer as the entry point runs it, driven offscreen:
// the older kinds it converts, what a save writes and hands the host, a
// save the host answers with 0 or refuses, and the tree settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PickListHost.h"
#include "designers/picklists/DlgEasySearch.h"
#include "designers/picklists/DlgEasySearchKDXAdv.h"
#include "designers/picklists/DlgEasySearchTreeOthSet.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/res/Resource.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"

using namespace picklists_testing;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

const DialogId kDesigner(CDlgEasySearch::IDD);

int RunEasySearchEntryPoint(const std::string& text, bool alwaysSendId = false)
{
    return ShowDesignEasySearchDlg(L"客户", text, Context(), nullptr, Save, Connections, nullptr, Pick, Name, nullptr,
                                   Fetch, L"V", L"N", alwaysSendId);
}

std::string WithTree(std::string metadata)
{
    metadata.insert(metadata.find("<ov:Field "), "<ov:Tree IdField=\"no\" ParentIdField=\"no\" NameField=\"no\"/>");
    return metadata;
}

// The text without the line breaks and indents between its elements.
std::string Compact(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\t'; }), text.end());
    return text;
}

CDlgEasySearch& Designer(DialogDriver& d)
{
    return dynamic_cast<CDlgEasySearch&>(d.Dialog());
}

class EasySearchDesigner : public ::testing::Test {
protected:
    EasySearchDesigner() { host().metadata = MetadataDocument(); }
    FakeHost& host() { return m_scope.host; }

    HostScope m_scope;
    ModalDriver driver;
    MessageBoxHook boxes;
};

// The older kind opens converted and marked, and is written as the list
// kind with the count it did not carry.
TEST_F(EasySearchDesigner, OlderKindOpensMarkedAndSavesAsTheListKind)
{
    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_EQ(CString(L"修改 客户*"), d.Caption());
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnEasySearch FileName=\"qvd_orders\" RegName=\"old\" Context=\"V___bdcMain\" "
                     "OrderBy=\"no\"><ov:FilterSql>a = 1</ov:FilterSql></ov:KnEasySearch>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" "
                                            "TopCount=\"15\""))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("RegName=\"V___N\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("Context=\"V___bdcMain\" OrderBy=\"no\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find(">a = 1</ov:FilterSql>")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("KnEasySearch ")) << saved;
}

// An older tree stored where the older list is declared (named by its
// xsi:type) stays a tree.
TEST_F(EasySearchDesigner, OlderTreeOfADerivedKindStaysATree)
{
    host().metadata = WithTree(MetadataDocument());
    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_EQ(EasySearchStandardTree, Designer(d).Page().Values().mode);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnEasySearch xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:type=\"ov:KnTreeEasySearch\" OnlyLeafSelected=\"true\" FileName=\"qvd_orders\" "
                     "RegName=\"old\" Context=\"V___bdcMain\"/>")));
    EXPECT_NE(std::string::npos, host().savedText.find("<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"true\""))
        << host().savedText;
}

// A save the host answers with 0 rebuilds the working form from the text
// as the host left it: nothing of the earlier document is kept.
TEST_F(EasySearchDesigner, NothingSavedReloadsTheTextAsTheHostLeftIt)
{
    host().saveResult = 0;
    host().hostRewrite =
        CodeTableDocument("<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_other\" RegName=\"r\" "
                          "Context=\"V___bdcOther\" TopCount=\"30\"/>");
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        d.Click(CDlgEasySearch::IDC_SAVE);
        EXPECT_FALSE(d.Dialog().HasEnded());
        EXPECT_EQ(CString(L"bdcOther"), Designer(d).Page().Values().connection);
        EXPECT_EQ(30, Designer(d).Page().Values().topCount);
        EXPECT_EQ(CString(L"名称 qvd_other"), d.Text(CDlgEasySearchKDX::IDC_METADATA_NAME));
        host().saveResult = 1;
        host().hostRewrite.clear();
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                     "Description=\"说明\" Context=\"V___bdcMain\"><ov:SearchMethod>like</ov:SearchMethod>"
                     "</ov:KnVolumeEasySearch>")));
    EXPECT_EQ(2, host().saves);
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("FileName=\"qvd_other\" TopCount=\"30\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("说明")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("SearchMethod")) << saved;
}

// After a refused save the working form is still the list: the next save
// writes the same standard tree again, with the kept values.
TEST_F(EasySearchDesigner, RefusedSaveLeavesTheWorkingFormForTheNextSave)
{
    host().metadata = WithTree(MetadataDocument());
    host().saveResult = -1;
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        EXPECT_EQ(EasySearchStandardTree, Designer(d).Page().Values().mode);
        d.Click(CDlgEasySearch::IDC_SAVE);
        host().saveResult = 1;
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    boxes.Expect(L"主机拒绝保存", IDOK);
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeTreeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                     "Description=\"说明\" Context=\"V___bdcMain\" OnlyLeafSelected=\"true\"/>")));
    EXPECT_EQ(2, host().saves);
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"true\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("Description=\"说明\"")) << saved;
}

// A kept empty data right stands only while the user sets none.
TEST_F(EasySearchDesigner, DataRightTheUserSetsWinsOverAKeptEmptyOne)
{
    const std::string text =
        CodeTableDocument("<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                          "Context=\"V___bdcMain\"><ov:DataRight><ov:EmptyDataRight AllowAll=\"true\"/>"
                          "</ov:DataRight></ov:KnVolumeEasySearch>");
    driver.Expect(kDesigner, [](DialogDriver& d) { d.Click(CDlgEasySearch::IDC_SAVE); });
    EXPECT_EQ(1, RunEasySearchEntryPoint(text));
    EXPECT_NE(std::string::npos, host().savedText.find("<ov:EmptyDataRight AllowAll=\"true\"")) << host().savedText;

    driver.Expect(kDesigner, [](DialogDriver& d) {
        DataRightValues& right = Designer(d).Page().Values().right;
        right.index = 1;
        right.field = L"no";
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(text));
    EXPECT_EQ(std::string::npos, host().savedText.find("EmptyDataRight")) << host().savedText;
    EXPECT_NE(std::string::npos, host().savedText.find("<ov:OwnerDataRight NickName=\"no\"")) << host().savedText;
}

// Other metadata starts sort, filter condition and count anew; the data
// right, whatever its kind and with its message, and the filter's text for
// an empty value stay.
TEST_F(EasySearchDesigner, OtherMetadataKeepsTheDataRightAndTheFiltersEmptyValue)
{
    const char* const rights[] = {
        "<ov:EmptyDataRight AllowAll=\"false\"><ov:ErrorMessage><ov:Content>无权查看</ov:Content></ov:ErrorMessage>"
        "</ov:EmptyDataRight>",
        "<ov:OwnerDataRight NickName=\"no\"><ov:ErrorMessage><ov:Content>无权查看</ov:Content></ov:ErrorMessage>"
        "</ov:OwnerDataRight>",
        "<ov:RegDataRight>规则</ov:RegDataRight>",
    };
    for (const char* right : rights) {
        SCOPED_TRACE(right);
        driver.Expect(kDesigner, [this](DialogDriver& d) {
            host().pickId = L"qvd_other";
            host().pickName = L"其他";
            d.Click(CDlgEasySearchKDX::IDC_PICK_METADATA);
            d.Click(CDlgEasySearch::IDC_SAVE);
        });
        EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                         "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                         "Context=\"V___bdcMain\" OrderBy=\"no\" TopCount=\"30\"><ov:FilterSql EmptyMarco=\"1=1\">a = 1"
                         "</ov:FilterSql><ov:DataRight>" +
                         std::string(right) + "</ov:DataRight></ov:KnVolumeEasySearch>")));
        const std::string& saved = host().savedText;
        EXPECT_NE(std::string::npos, saved.find("FileName=\"qvd_other\" TopCount=\"15\"")) << saved;
        EXPECT_EQ(std::string::npos, saved.find("OrderBy")) << saved;
        EXPECT_EQ(std::string::npos, saved.find("a = 1")) << saved;
        EXPECT_NE(std::string::npos, saved.find("EmptyMarco=\"1=1\"")) << saved;
        EXPECT_NE(std::string::npos, Compact(saved).find(right)) << saved;
    }
}

// A switch between owner kinds of data right carries the message both hold;
// a right of a derived kind the user leaves alone keeps its kind.
TEST_F(EasySearchDesigner, DataRightKindSwitchCarriesTheMessageAndAnUntouchedDerivedKindStays)
{
    const struct {
        const char* stored;
        int index; // the kind the user picks; -1 none
        const char* saved;
    } cases[] = {
        {"<ov:OwnerDataRight NickName=\"no\"><ov:ErrorMessage><ov:Content>无权</ov:Content></ov:ErrorMessage>"
         "</ov:OwnerDataRight>",
         2, "<ov:OwnerOrgDataRight NickName=\"no\"><ov:ErrorMessage><ov:Content>无权</ov:Content>"},
        {"<ov:OwnerDataRight NickName=\"no\"><ov:ErrorMessage><ov:Content>无权</ov:Content></ov:ErrorMessage>"
         "</ov:OwnerDataRight>",
         3, "<ov:OrvexManagerDataRight IsDirect=\"true\" NickName=\"no\"><ov:ErrorMessage><ov:Content>无权"},
        {"<ov:OrvexManagerDataRight NickName=\"no\" IsDirect=\"false\"><ov:ErrorMessage><ov:Content>无权</ov:Content>"
         "</ov:ErrorMessage></ov:OrvexManagerDataRight>",
         5, "<ov:OrvexUserDataRight NickName=\"no\"><ov:ErrorMessage><ov:Content>无权"},
        {"<ov:OwnerDataRight xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:type=\"ov:OrvexManagerDataRight\" NickName=\"no\" IsDirect=\"false\"/>",
         -1, "xsi:type=\"ov:OrvexManagerDataRight\" IsDirect=\"false\" NickName=\"no\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        driver.Expect(kDesigner, [&c](DialogDriver& d) {
            if (c.index >= 0) {
                DataRightValues& right = Designer(d).Page().Values().right;
                right.index = c.index;
                right.direct = true;
            }
            d.Click(CDlgEasySearch::IDC_SAVE);
        });
        EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                         "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                         "Context=\"V___bdcMain\"><ov:DataRight>" +
                         std::string(c.stored) + "</ov:DataRight></ov:KnVolumeEasySearch>")));
        EXPECT_NE(std::string::npos, Compact(host().savedText).find(c.saved)) << host().savedText;
    }
}

// A standard tree over metadata without a tree shows the red warning and
// is not saved until the user picks another display mode.
TEST_F(EasySearchDesigner, StandardTreeOverMetadataWithoutATreeIsNotSaved)
{
    boxes.Expect(
        L"您目前所选的元数据未设置相关树，下拉面板展示方式不支持“树型展示（标准方式）”，请选择其他方式或在所选元"
        L"数据中设置树。",
        IDOK);
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        EXPECT_TRUE(d.IsVisible(CDlgEasySearchKDX::IDC_NO_TREE_WARNING));
        d.Click(CDlgEasySearch::IDC_SAVE);
        EXPECT_EQ(static_cast<unsigned>(MB_ICONERROR), boxes.Last().Icon());
        EXPECT_EQ(0, host().saves);
        d.Select(CDlgEasySearchKDX::IDC_MODE, 0);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeTreeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                     "Context=\"V___bdcMain\" OnlyLeafSelected=\"true\"/>")));
    EXPECT_EQ(1, host().saves);
    EXPECT_NE(std::string::npos, host().savedText.find("<ov:KnVolumeEasySearch ")) << host().savedText;
}

// "是" to the close question saves; a successful save confirms the run.
TEST_F(EasySearchDesigner, YesOnCloseConfirmsTheRunWhenTheHostSaved)
{
    driver.Expect(kDesigner, [](DialogDriver& d) { d.Close(); });
    boxes.Expect(L"是否保存已修改的内容？", IDYES);
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                     "Context=\"Main\"/>")));
    EXPECT_EQ(1, host().saves);
    EXPECT_NE(std::string::npos, host().savedText.find("Context=\"V___Main\"")) << host().savedText;
}

// The simple tree asks for its fields in turn and writes its tree.
TEST_F(EasySearchDesigner, SimpleTreeWritesItsTreeDefinition)
{
    driver.Expect(kDesigner, [](DialogDriver& d) {
        d.Select(CDlgEasySearchKDX::IDC_MODE, 2);
        EXPECT_TRUE(d.IsVisible(CDlgEasySearchKDX::IDC_CODE_FIELD));
        EXPECT_EQ(CString(L"订单号"), d.Text(CDlgEasySearchKDX::IDC_CODE_FIELD));
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                     "Context=\"V___bdcMain\"/>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("<ov:KnVolumeLoomerDataXml KnVolumeName=\"V\" FileName=\"qvd_orders\""))
        << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"no\" NameField=\"no\""))
        << saved;
}

// The standard tree is refused on metadata without a tree.
TEST_F(EasySearchDesigner, StandardTreeNeedsMetadataWithATree)
{
    driver.Expect(kDesigner, [](DialogDriver& d) {
        d.Select(CDlgEasySearchKDX::IDC_MODE, 1);
        EXPECT_EQ(EasySearchList, Designer(d).Page().Values().mode);
        d.Click(CDlgEasySearch::IDC_CLOSE);
    });
    boxes.Expect(L"所选元数据不支持该方式，请先在元数据中设置树。", IDOK);
    EXPECT_EQ(0, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                     "Context=\"V___bdcMain\"/>")));
}

// The fields the tree and advanced settings offer after their empty entry:
// 叶子 (leaf) and 名称 (title).
struct SettingFields {
    CStringArray names;
    CStringArray nicks;
    SettingFields()
    {
        names.Add(L"叶子");
        names.Add(L"名称");
        nicks.Add(L"leaf");
        nicks.Add(L"title");
    }
};

// A leaf field needs a leaf value.
TEST_F(EasySearchDesigner, TreeSettingsRefuseALeafFieldWithoutValue)
{
    CStringArray names;
    names.Add(L"叶子");
    CStringArray nicks;
    nicks.Add(L"leaf");
    CDlgEasySearchTreeOthSet settings;
    settings.SetFieldLists(names, nicks);
    driver.Expect(DialogId(CDlgEasySearchTreeOthSet::IDD), [](DialogDriver& d) {
        d.Select(CDlgEasySearchTreeOthSet::IDC_LEAF_FIELD, 1);
        EXPECT_EQ(CString(L"1"), d.Text(CDlgEasySearchTreeOthSet::IDC_LEAF_VALUE));
        d.SetText(CDlgEasySearchTreeOthSet::IDC_LEAF_VALUE, L"");
        d.Click(IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.SetText(CDlgEasySearchTreeOthSet::IDC_LEAF_VALUE, L"Y");
        d.Click(IDOK);
    });
    boxes.Expect(L"配置了叶节点字段，叶节点值默认为1，不能为空!", IDOK);
    ASSERT_EQ(IDOK, settings.DoModal());
    EXPECT_EQ(CString(L"leaf"), settings.m_strLeafField);
    EXPECT_EQ(CString(L"Y"), settings.m_strLeafValue);
    EXPECT_EQ(static_cast<unsigned>(MB_ICONERROR), boxes.Last().Icon());
}

// In a later opening of the tree settings, the entry that shows the leaf
// field as the document held it gives it back, with the empty leaf value
// read in place of the one an earlier opening filled in; a value the user
// typed stays.
TEST_F(EasySearchDesigner, TreeSettingsLeafFieldChosenBackLaterInTheRunIsTheOneRead)
{
    const SettingFields fields;
    struct Case {
        const wchar_t* givenField;
        const wchar_t* givenValue;
        const wchar_t* readField;
        const wchar_t* readValue;
        int pick;
        const wchar_t* field;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"leaf", L"1", L"", L"", 0, L"", L""},          {L"leaf", L"1", L"gone", L"", 3, L"gone", L""},
        {L"title", L"1", L"leaf", L"", 1, L"leaf", L""}, {L"leaf", L"5", L"", L"", 0, L"", L"5"},
        {L"leaf", L"1", L"", L"", 2, L"title", L"1"},
    };
    for (const Case& c : cases) {
        CDlgEasySearchTreeOthSet settings;
        settings.SetFieldLists(fields.names, fields.nicks);
        settings.m_strLeafField = c.givenField;
        settings.m_strLeafValue = c.givenValue;
        settings.SetRead(c.readField, c.readValue);
        driver.Expect(DialogId(CDlgEasySearchTreeOthSet::IDD), [&c](DialogDriver& d) {
            d.Select(CDlgEasySearchTreeOthSet::IDC_LEAF_FIELD, c.pick);
            EXPECT_EQ(CString(c.value), d.Text(CDlgEasySearchTreeOthSet::IDC_LEAF_VALUE));
            d.Click(IDOK);
        });
        ASSERT_EQ(IDOK, settings.DoModal()) << CString(c.readField).ToUtf8();
        EXPECT_EQ(CString(c.field), settings.m_strLeafField) << CString(c.readField).ToUtf8();
        EXPECT_EQ(CString(c.value), settings.m_strLeafValue) << CString(c.readField).ToUtf8();
    }
}

// Across openings of the run, a leaf field chosen back brings back the leaf
// value it held when it was left, while the value is still what leaving
// made of it: one filled in for another field goes, a value typed since
// stays (the empty entry leaves a typed value as it is).
TEST_F(EasySearchDesigner, TreeSettingsLeafFieldChosenBackAcrossOpeningsBringsItsValue)
{
    const SettingFields fields;
    // Each opening: a pick of the leaf field (-1 none), then a value typed
    // (null none); what it hands back.
    struct Opening {
        int pick;
        const wchar_t* typed;
        const wchar_t* field;
        const wchar_t* value;
    };
    const std::vector<std::vector<Opening>> runs = {
        {{-1, L"1", L"", L"1"}, {1, nullptr, L"leaf", L"1"}, {0, nullptr, L"", L"1"}},
        {{1, nullptr, L"leaf", L"1"}, {0, nullptr, L"", L""}},
        {{1, L"11", L"leaf", L"11"}, {0, nullptr, L"", L"11"}},
        {{1, L"11", L"leaf", L"11"}, {0, nullptr, L"", L"11"}, {1, nullptr, L"leaf", L"11"}},
    };
    for (size_t run = 0; run < runs.size(); ++run) {
        DetourRecords<CString> records;
        CString field;
        CString value;
        for (const Opening& opening : runs[run]) {
            CDlgEasySearchTreeOthSet settings;
            settings.SetFieldLists(fields.names, fields.nicks);
            settings.m_strLeafField = field;
            settings.m_strLeafValue = value;
            settings.SetRead(L"", L"");
            settings.SetLeafValueRecords(&records);
            driver.Expect(DialogId(CDlgEasySearchTreeOthSet::IDD), [&opening](DialogDriver& d) {
                if (opening.pick >= 0)
                    d.Select(CDlgEasySearchTreeOthSet::IDC_LEAF_FIELD, opening.pick);
                if (opening.typed)
                    d.SetText(CDlgEasySearchTreeOthSet::IDC_LEAF_VALUE, opening.typed);
                d.Click(IDOK);
            });
            ASSERT_EQ(IDOK, settings.DoModal()) << run;
            field = settings.m_strLeafField;
            value = settings.m_strLeafValue;
            EXPECT_EQ(CString(opening.field), field) << run;
            EXPECT_EQ(CString(opening.value), value) << run;
        }
    }
}

// In one opening: a leaf field chosen (its value filled in), a value typed,
// and the empty entry again: the typed value stays.
TEST_F(EasySearchDesigner, TreeSettingsTheEmptyLeafFieldLeavesATypedValue)
{
    const SettingFields fields;
    DetourRecords<CString> records;
    CDlgEasySearchTreeOthSet settings;
    settings.SetFieldLists(fields.names, fields.nicks);
    settings.SetRead(L"", L"");
    settings.SetLeafValueRecords(&records);
    driver.Expect(DialogId(CDlgEasySearchTreeOthSet::IDD), [](DialogDriver& d) {
        using Dlg = CDlgEasySearchTreeOthSet;
        d.Select(Dlg::IDC_LEAF_FIELD, 1);
        EXPECT_EQ(d.Text(Dlg::IDC_LEAF_VALUE), L"1");
        d.SetText(Dlg::IDC_LEAF_VALUE, L"Y");
        d.Select(Dlg::IDC_LEAF_FIELD, 0);
        EXPECT_EQ(d.Text(Dlg::IDC_LEAF_VALUE), L"Y");
        d.Click(IDOK);
    });
    ASSERT_EQ(IDOK, settings.DoModal());
    EXPECT_EQ(CString(L""), settings.m_strLeafField);
    EXPECT_EQ(CString(L"Y"), settings.m_strLeafValue);
}

// A leaf field the fields do not have shows as its stored name, in an entry
// after theirs; another field picked and that entry picked again give it
// back with the leaf value as it was, and OK takes it.
TEST_F(EasySearchDesigner, TreeSettingsALeafFieldTheFieldsLackShowsAndIsChosenBack)
{
    const SettingFields fields;
    CDlgEasySearchTreeOthSet settings;
    settings.SetFieldLists(fields.names, fields.nicks);
    settings.m_strLeafField = L"gone";
    settings.m_strLeafValue = L"";
    settings.SetRead(L"gone", L"");
    driver.Expect(DialogId(CDlgEasySearchTreeOthSet::IDD), [](DialogDriver& d) {
        using Dlg = CDlgEasySearchTreeOthSet;
        auto* combo = dynamic_cast<CComboBox*>(d.Item(Dlg::IDC_LEAF_FIELD));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetCount(), 4);
        EXPECT_EQ(d.Text(Dlg::IDC_LEAF_FIELD), L"gone");
        d.Select(Dlg::IDC_LEAF_FIELD, 2);
        EXPECT_EQ(d.Text(Dlg::IDC_LEAF_VALUE), L"1");
        d.Select(Dlg::IDC_LEAF_FIELD, 3);
        EXPECT_EQ(d.Text(Dlg::IDC_LEAF_FIELD), L"gone");
        EXPECT_EQ(d.Text(Dlg::IDC_LEAF_VALUE), L"");
        d.Click(IDOK);
    });
    ASSERT_EQ(IDOK, settings.DoModal());
    EXPECT_EQ(CString(L"gone"), settings.m_strLeafField);
    EXPECT_EQ(CString(L""), settings.m_strLeafValue);
}

// The short-code field shown on opening stands for the one handed in, also
// one the fields do not have: chosen again it is that field.
TEST_F(EasySearchDesigner, AdvancedShortCodeFieldChosenBackIsTheOneHandedIn)
{
    const SettingFields fields;
    // `read`: the field as the document held it when the run began, when an
    // earlier OK of the run handed in another one.
    struct Case {
        const wchar_t* given;
        std::vector<int> picks;
        const wchar_t* kept;
        const wchar_t* read = nullptr;
    };
    const Case cases[] = {
        {L"name", {1, 0}, L"name"},
        {L"name", {2}, L"title"},
        {L"leaf", {0}, L""},
        {L"leaf", {2, 1}, L"leaf"},
        {L"", {1, 0}, L""},
        {L"leaf", {0}, L"name", L"name"},
        {L"title", {1, 0}, L"name", L"name"},
        {L"leaf", {2}, L"title", L"name"},
        {L"leaf", {0}, L"", L""},
        {L"title", {1}, L"leaf", L"name"},
    };
    for (const Case& c : cases) {
        EasySearchPageValues values;
        values.pyField = c.given;
        CDlgEasySearchKDXAdv advanced;
        advanced.SetValues(values);
        if (c.read)
            advanced.SetReadPyField(c.read);
        advanced.SetFieldLists(fields.names, fields.nicks);
        driver.Expect(DialogId(CDlgEasySearchKDXAdv::IDD), [&c](DialogDriver& d) {
            for (const int pick : c.picks)
                d.Select(CDlgEasySearchKDXAdv::IDC_PY_FIELD, pick);
            d.Click(IDOK);
        });
        ASSERT_EQ(IDOK, advanced.DoModal());
        EXPECT_EQ(CString(c.kept), advanced.GetValues().pyField) << CString(c.given).ToUtf8();
    }
}

// A kind the designer does not edit opens in the code view.
TEST_F(EasySearchDesigner, OtherKindsOpenInTheCodeView)
{
    driver.Expect(IDD_VIEW_CODE_MODE, [](DialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(0, RunEasySearchEntryPoint(CodeTableDocument("<ov:LoomerEasySearch RegName=\"r\" DataXml=\"x\"/>")));
}

} // namespace

// A simple tree saved without an edit keeps what the designer shows no
// control for (the description, the id and name fields, the scheme's
// table name), and a tree field the metadata does not offer is kept, shown
// as stored, without counting as a change.
TEST_F(EasySearchDesigner, SimpleTreeSavedUntouchedKeepsItsValues)
{
    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_EQ(CString(L"修改 客户"), d.Caption());
        EXPECT_EQ(CString(L"订单号"), d.Text(CDlgEasySearchKDX::IDC_CODE_FIELD));
        EXPECT_EQ(CString(L"parent_no"), d.Text(CDlgEasySearchKDX::IDC_PARENT_FIELD));
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:PoorTreeEasySearch OnlyLeafSelected=\"true\" TopCount=\"200\" IdField=\"no\" "
                     "NameField=\"no\" RegName=\"V___N\" Description=\"按订单选择\" Context=\"V___bdcMain\">"
                     "<ov:PoorDbTree><ov:TableScheme><ov:KnVolumeLoomerDataXml TableName=\"orders\" KnVolumeName=\"V\" "
                     "FileName=\"qvd_orders\"/></ov:TableScheme>"
                     "<ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"parent_no\" NameField=\"no\"/>"
                     "</ov:PoorDbTree></ov:PoorTreeEasySearch>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("IdField=\"no\" NameField=\"no\" RegName=\"V___N\" "
                                            "Description=\"按订单选择\""))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<ov:KnVolumeLoomerDataXml TableName=\"orders\" KnVolumeName=\"V\" "
                                            "FileName=\"qvd_orders\""))
        << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"parent_no\" NameField=\"no\""))
        << saved;
}

// The scheme's table name belongs to the metadata it was read with: other
// metadata chosen drops it.
TEST_F(EasySearchDesigner, SimpleTreeOnOtherMetadataDropsTheTableName)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        host().pickId = L"qvd_other";
        host().pickName = L"其他";
        d.Click(CDlgEasySearchKDX::IDC_PICK_METADATA);
        d.Select(CDlgEasySearchKDX::IDC_PARENT_FIELD, 0);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:PoorTreeEasySearch RegName=\"V___N\" Context=\"V___bdcMain\">"
                     "<ov:PoorDbTree><ov:TableScheme><ov:KnVolumeLoomerDataXml TableName=\"orders\" KnVolumeName=\"V\" "
                     "FileName=\"qvd_orders\"/></ov:TableScheme>"
                     "<ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"no\" NameField=\"no\"/>"
                     "</ov:PoorDbTree></ov:PoorTreeEasySearch>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("FileName=\"qvd_other\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("TableName")) << saved;
}

// A maximum count larger than the document holds is as invalid as none: the
// message, and 15 in its place, never the number cut to 32 bits.
TEST_F(EasySearchDesigner, TooLargeMaximumCountFallsBackToFifteen)
{
    boxes.Expect(L"搜索项最大显示条数不合法，默认值为15。", IDOK);
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        driver.Expect(DialogId(CDlgEasySearchKDXAdv::IDD), [](DialogDriver& advanced) {
            advanced.SetText(CDlgEasySearchKDXAdv::IDC_TOP_COUNT, L"4294967297");
            advanced.Focus(CDlgEasySearchKDXAdv::IDC_SORT);
            EXPECT_EQ(CString(L"15"), advanced.Text(CDlgEasySearchKDXAdv::IDC_TOP_COUNT));
            advanced.Click(IDOK);
        });
        DialogDriver(Designer(d).Page()).Click(CDlgEasySearchKDX::IDC_ADVANCED);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"r\" "
                     "Context=\"V___bdcMain\" TopCount=\"30\"/>")));
    EXPECT_EQ(1, boxes.Count());
    EXPECT_NE(std::string::npos, host().savedText.find("TopCount=\"15\"")) << host().savedText;
}

// Metadata chosen away and back gives back the tree fields, the sort and the
// count as they stood when the page left it: an edit the user made before
// the detour stays, and a metadata chosen on the way brings back its own.
TEST_F(EasySearchDesigner, MetadataChosenBackKeepsTheEditsMadeBeforeTheDetour)
{
    host().metadata = metadata_xml::DocumentXml(std::string(metadata_xml::FieldXml("no").Caption("订单号")) +
                                                std::string(metadata_xml::FieldXml("product").Caption("产品")));
    const struct {
        std::vector<const wchar_t*> picks; // chosen in turn after the edit
        const char* nameField;
    } cases[] = {
        {{L"qvd_other", L"qvd_orders"}, "NameField=\"no\""},
        {{L"qvd_other", L"qvd_third", L"qvd_orders"}, "NameField=\"no\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picks.size());
        driver.Expect(kDesigner, [this, &c](DialogDriver& d) {
            DialogDriver page(Designer(d).Page());
            page.Select(CDlgEasySearchKDX::IDC_DISPLAY_FIELD, 0);
            for (const wchar_t* id : c.picks) {
                host().pickId = id;
                host().pickName = id;
                page.Click(CDlgEasySearchKDX::IDC_PICK_METADATA);
            }
            EXPECT_EQ(CString(L"订单号"), page.Text(CDlgEasySearchKDX::IDC_DISPLAY_FIELD));
            d.Click(CDlgEasySearch::IDC_SAVE);
        });
        EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                         "<ov:PoorTreeEasySearch RegName=\"V___N\" Context=\"V___bdcMain\" TopCount=\"30\">"
                         "<ov:PoorDbTree><ov:TableScheme><ov:KnVolumeLoomerDataXml TableName=\"orders\" "
                         "KnVolumeName=\"V\" FileName=\"qvd_orders\"/></ov:TableScheme>"
                         "<ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"no\" NameField=\"product\"/>"
                         "</ov:PoorDbTree></ov:PoorTreeEasySearch>")));
        const std::string& saved = host().savedText;
        EXPECT_NE(std::string::npos, saved.find(c.nameField)) << saved;
        EXPECT_NE(std::string::npos, saved.find("TableName=\"orders\"")) << saved;
        EXPECT_NE(std::string::npos, saved.find("TopCount=\"30\"")) << saved;
    }
}

// A metadata the run left keeps what it held for the whole run: chosen back
// from the document read, it gives back the edit made on it in a state the
// run reached, not only what it held before the first detour; a tree field
// the user changed since leaving (here on metadata of the same fields, whose
// choice left it as it was) keeps its present value.
TEST_F(EasySearchDesigner, MetadataLeftInAStateTheRunReachedGivesThatStateBack)
{
    host().metadata = metadata_xml::DocumentXml(std::string(metadata_xml::FieldXml("no").Caption("订单号")) +
                                                std::string(metadata_xml::FieldXml("product").Caption("产品")));
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        DialogDriver page(Designer(d).Page());
        const auto pick = [this, &page](const wchar_t* id) {
            host().pickId = id;
            host().pickName = id;
            page.Click(CDlgEasySearchKDX::IDC_PICK_METADATA);
        };
        pick(L"qvd_other");
        page.Select(CDlgEasySearchKDX::IDC_DISPLAY_FIELD, 0);
        pick(L"qvd_orders");
        EXPECT_EQ(CString(L"订单号"), page.Text(CDlgEasySearchKDX::IDC_DISPLAY_FIELD));
        pick(L"qvd_other");
        EXPECT_EQ(CString(L"订单号"), page.Text(CDlgEasySearchKDX::IDC_DISPLAY_FIELD));
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:PoorTreeEasySearch RegName=\"V___N\" Context=\"V___bdcMain\" TopCount=\"30\">"
                     "<ov:PoorDbTree><ov:TableScheme><ov:KnVolumeLoomerDataXml TableName=\"orders\" "
                     "KnVolumeName=\"V\" FileName=\"qvd_orders\"/></ov:TableScheme>"
                     "<ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"no\" NameField=\"product\"/>"
                     "</ov:PoorDbTree></ov:PoorTreeEasySearch>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("FileName=\"qvd_other\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("NameField=\"no\"")) << saved;
}

// Other metadata resets only the tree's first three fields: the leaf value
// and the root's parent code set on the other metadata stay when the
// metadata read is chosen back.
TEST_F(EasySearchDesigner, MetadataChosenBackKeepsTheTreeSettingsChoosingMetadataDoesNotReset)
{
    host().metadata = metadata_xml::DocumentXml(std::string(metadata_xml::FieldXml("no").Caption("订单号")) +
                                                std::string(metadata_xml::FieldXml("product").Caption("产品")));
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        DialogDriver page(Designer(d).Page());
        host().pickId = L"qvd_other";
        host().pickName = L"其他";
        page.Click(CDlgEasySearchKDX::IDC_PICK_METADATA);
        driver.Expect(DialogId(CDlgEasySearchTreeOthSet::IDD), [](DialogDriver& settings) {
            settings.SetText(CDlgEasySearchTreeOthSet::IDC_LEAF_VALUE, L"Y");
            settings.SetText(CDlgEasySearchTreeOthSet::IDC_ROOT_ID, L"0");
            settings.Click(IDOK);
        });
        page.Click(CDlgEasySearchKDX::IDC_TREE_SETTINGS);
        host().pickId = L"qvd_orders";
        host().pickName = L"qvd_orders";
        page.Click(CDlgEasySearchKDX::IDC_PICK_METADATA);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:PoorTreeEasySearch RegName=\"V___N\" Context=\"V___bdcMain\" TopCount=\"30\">"
                     "<ov:PoorDbTree><ov:TableScheme><ov:KnVolumeLoomerDataXml TableName=\"orders\" "
                     "KnVolumeName=\"V\" FileName=\"qvd_orders\"/></ov:TableScheme>"
                     "<ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"no\" NameField=\"product\"/>"
                     "</ov:PoorDbTree></ov:PoorTreeEasySearch>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("NameField=\"product\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("LeafValue=\"Y\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("RootId=\"0\"")) << saved;
}

// The tree kinds hold no sort and no filter condition: typed on the list
// and the tree chosen back, neither is written into the tree.
TEST_F(EasySearchDesigner, ATreeTakesNoSortOrFilterTypedOnTheList)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        DialogDriver page(Designer(d).Page());
        page.Select(CDlgEasySearchKDX::IDC_MODE, EasySearchList);
        driver.Expect(DialogId(CDlgEasySearchKDXAdv::IDD), [](DialogDriver& advanced) {
            advanced.SetText(CDlgEasySearchKDXAdv::IDC_SORT, L"no desc");
            advanced.Click(IDOK);
        });
        page.Click(CDlgEasySearchKDX::IDC_ADVANCED);
        page.Select(CDlgEasySearchKDX::IDC_MODE, EasySearchSimpleTree);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearchEntryPoint(CodeTableDocument(
                     "<ov:PoorTreeEasySearch RegName=\"V___N\" Context=\"V___bdcMain\" TopCount=\"30\">"
                     "<ov:PoorDbTree><ov:TableScheme><ov:KnVolumeLoomerDataXml TableName=\"orders\" "
                     "KnVolumeName=\"V\" FileName=\"qvd_orders\"/></ov:TableScheme>"
                     "<ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"no\" NameField=\"product\"/>"
                     "</ov:PoorDbTree></ov:PoorTreeEasySearch>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("<ov:PoorTreeEasySearch")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("OrderBy")) << saved;
}

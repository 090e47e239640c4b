// The code-table designer as the entry point runs it, driven offscreen:
// opening, the connection it reads, what a save hands the host, the close
// question, the kind switch and documents it cannot show.

#include <gtest/gtest.h>

#include <vector>

#include "PickListHost.h"
#include "designers/common/SavedTextReads.h"
#include "designers/picklists/DlgCodeTable.h"
#include "designers/picklists/DlgCodeTableKNDXAdv.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/res/Resource.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"

using namespace picklists_testing;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

const DialogId kDesigner(CDlgCodeTable::IDD);

std::string OnMetadata(const std::string& attributes, const std::string& children = "")
{
    return CodeTableDocument(
        "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" " + attributes +
        (children.empty() ? "/>" : ">" + children + "</ov:KnVolumeDataXmlCodeTable>"));
}

std::string OnDataView(const std::string& attributes)
{
    return CodeTableDocument("<ov:KnVolumeBDOCodeTable RegName=\"V___N\" KnVolumeName=\"V\" " + attributes + "/>");
}

CDlgCodeTable& Designer(DialogDriver& d)
{
    return dynamic_cast<CDlgCodeTable&>(d.Dialog());
}

bool EndsWithStar(const CString& caption)
{
    return !caption.IsEmpty() && caption.GetAt(caption.GetLength() - 1) == L'*';
}

class CodeTableDesigner : public ::testing::Test {
protected:
    CodeTableDesigner() { host().metadata = MetadataDocument(); }
    FakeHost& host() { return m_scope.host; }

    HostScope m_scope;
    ModalDriver driver;
    MessageBoxHook boxes;
};

// A Context qualified with a "bdc" connection reads as that connection and
// is written back as it was, without counting as a change.
TEST_F(CodeTableDesigner, ConnectionContextLoadsUnmarkedAndSavesUnchanged)
{
    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_EQ(CString(L"修改 订单"), d.Caption());
        EXPECT_EQ(CString(L"bdcMain"), Designer(d).MetadataPage().GetSettings().connection);
        EXPECT_FALSE(Designer(d).IsModified());
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnMetadata("Context=\"V___bdcMain\"")));
    EXPECT_NE(std::string::npos, host().savedText.find("Context=\"V___bdcMain\"")) << host().savedText;
}

// A Context that the save would qualify counts as a change at once; one
// qualified with the owner prefix reads without it and stays as it was.
TEST_F(CodeTableDesigner, UnqualifiedContextIsMarkedAndSavedQualified)
{
    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_TRUE(EndsWithStar(d.Caption())) << d.Caption().str().size();
        EXPECT_EQ(CString(L"Main"), Designer(d).MetadataPage().GetSettings().connection);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnMetadata("Context=\"Main\"")));
    EXPECT_NE(std::string::npos, host().savedText.find("Context=\"V___Main\"")) << host().savedText;

    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_FALSE(EndsWithStar(d.Caption()));
        EXPECT_EQ(CString(L"Main"), Designer(d).MetadataPage().GetSettings().connection);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(host().savedText));
    EXPECT_NE(std::string::npos, host().savedText.find("Context=\"V___Main\"")) << host().savedText;
}

struct SaveIdCase {
    const char* name;
    bool loaded;
    bool alwaysSendId;
    const wchar_t* picked; // the metadata chosen before saving; empty: none
    const wchar_t* expected;
};

class CodeTableSaveId : public CodeTableDesigner, public ::testing::WithParamInterface<SaveIdCase> {};

TEST_P(CodeTableSaveId, HandsTheHostTheSourceIdAsTheFlagSays)
{
    const SaveIdCase& c = GetParam();
    host().pickId = c.picked;
    host().pickName = L"选中的";
    driver.Expect(kDesigner, [&](DialogDriver& d) {
        if (*c.picked)
            d.Click(CDlgCodeTableKNDX::IDC_PICK_METADATA);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    const std::string text = c.loaded ? OnMetadata("Context=\"V___bdcMain\"") : std::string();
    EXPECT_EQ(1, RunCodeTableEntryPoint(text, L"V", L"N", c.alwaysSendId));
    EXPECT_EQ(1, host().saves);
    EXPECT_EQ(CString(c.expected), host().savedId);
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeTableSaveId,
                         ::testing::Values(SaveIdCase{"LoadedUnchanged", true, false, L"", L""},
                                           SaveIdCase{"LoadedUnchangedAlways", true, true, L"", L"qvd_orders"},
                                           SaveIdCase{"LoadedSamePicked", true, false, L"qvd_orders", L""},
                                           SaveIdCase{"LoadedOtherPicked", true, false, L"qvd_other", L"qvd_other"},
                                           SaveIdCase{"LoadedOtherPickedAlways", true, true, L"qvd_other",
                                                      L"qvd_other"},
                                           SaveIdCase{"NewPicked", false, false, L"qvd_other", L""},
                                           SaveIdCase{"NewPickedAlways", false, true, L"qvd_other", L""}),
                         [](const ::testing::TestParamInfo<SaveIdCase>& info) { return std::string(info.param.name); });

// "是" to the close question saves; a successful save confirms the run. A
// host that saves nothing keeps the dialog open without a word.
TEST_F(CodeTableDesigner, YesOnCloseConfirmsTheRunWhenTheHostSaved)
{
    driver.Expect(kDesigner, [](DialogDriver& d) { d.Close(); });
    boxes.Expect(L"是否保存已修改的内容？", IDYES);
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnMetadata("Context=\"Main\"")));
    EXPECT_EQ(1, host().saves);
    EXPECT_EQ(static_cast<unsigned>(MB_ICONWARNING), boxes.Last().Icon());

    host().saveResult = 0;
    driver.Expect(kDesigner, [](DialogDriver& d) {
        d.Click(CDlgCodeTable::IDC_CLOSE);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Click(CDlgCodeTable::IDC_CLOSE);
    });
    boxes.Expect(L"是否保存已修改的内容？", IDYES);
    boxes.Expect(L"是否保存已修改的内容？", IDNO);
    EXPECT_EQ(0, RunCodeTableEntryPoint(OnMetadata("Context=\"Main\"")));
    EXPECT_EQ(2, host().saves);
}

// A connection the host no longer lists stays, shown as stored, through the
// advanced settings and the save.
TEST_F(CodeTableDesigner, UnknownConnectionSurvivesTheAdvancedSettings)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        driver.Expect(DialogId(CDlgCodeTableKNDXAdv::IDD), [](DialogDriver& advanced) {
            EXPECT_EQ(CString(L"gone"), advanced.Text(CDlgCodeTableKNDXAdv::IDC_CONNECTION));
            advanced.Click(IDOK);
        });
        DialogDriver page(Designer(d).MetadataPage());
        page.Click(CDlgCodeTableKNDX::IDC_ADVANCED);
        EXPECT_TRUE(EndsWithStar(d.Caption()));
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnMetadata("Context=\"V___gone\"")));
    EXPECT_NE(std::string::npos, host().savedText.find("Context=\"V___gone\"")) << host().savedText;
}

// The filter is kept when it says more than the defaults, and dropped when
// it says nothing; the sort goes with its text.
TEST_F(CodeTableDesigner, AdvancedSettingsReachTheDocumentAtSave)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        driver.Expect(DialogId(CDlgCodeTableKNDXAdv::IDD), [](DialogDriver& advanced) {
            EXPECT_FALSE(advanced.IsEnabled(CDlgCodeTableKNDXAdv::IDC_FORMULA));
            advanced.SelectText(CDlgCodeTableKNDXAdv::IDC_CONNECTION, L"其他");
            advanced.SetText(CDlgCodeTableKNDXAdv::IDC_FILTER, L"");
            advanced.SetText(CDlgCodeTableKNDXAdv::IDC_SORT, L"order by no");
            advanced.Click(IDOK);
        });
        DialogDriver page(Designer(d).MetadataPage());
        page.Click(CDlgCodeTableKNDX::IDC_ADVANCED);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnMetadata("Context=\"V___bdcMain\"",
                                                   "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\">a = 1"
                                                   "</ov:FilterSql>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("Context=\"V___bdcOther\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("OrderBy=\"order by no\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("FilterSql")) << saved;
}

// A save never writes what our own reader would refuse: where the filter
// that open content names by its id is emptied, the open content holds the
// filter as it read in place of its reference, and the text saved reads.
TEST_F(CodeTableDesigner, AnEmptiedFilterThatOpenContentNamesIsKeptThere)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        driver.Expect(DialogId(CDlgCodeTableKNDXAdv::IDD), [](DialogDriver& advanced) {
            advanced.SetText(CDlgCodeTableKNDXAdv::IDC_FILTER, L"");
            advanced.Click(IDOK);
        });
        DialogDriver page(Designer(d).MetadataPage());
        page.Click(CDlgCodeTableKNDX::IDC_ADVANCED);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    const std::string document = CodeTableDocument(
        "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" "
        "Context=\"V___bdcMain\"><ov:FilterSql id=\"sql\" NeedParse=\"false\" SQLInject=\"true\">a = 1"
        "</ov:FilterSql></ov:KnVolumeDataXmlCodeTable><n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#sql\"/></n:Audit>");
    EXPECT_EQ(1, RunCodeTableEntryPoint(document));
    const std::string& saved = host().savedText;
    EXPECT_EQ(std::string::npos, saved.find("<ov:FilterSql")) << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<n:Audit xmlns:n=\"urn:n\"><ov:Other NeedParse=\"false\" SQLInject=\"true\">a = 1</ov:Other>"
                         "</n:Audit>"))
        << saved;
    std::string why;
    int line = 0;
    EXPECT_TRUE(ReadsBackAs(SavedKind::CodeTable)(saved, why, line)) << line << ": " << why << "\n" << saved;
}

// A stored column the view no longer has is kept as stored, its list
// showing it in an entry of its own, until the user picks another there;
// picking it in the list writes it.
TEST_F(CodeTableDesigner, AStoredColumnTheViewNoLongerHasIsKeptUntilAnotherIsPicked)
{
    host().columns = {L"", L"a", L"b"};
    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_FALSE(EndsWithStar(d.Caption()));
        EXPECT_EQ(CString(L"gone"), d.Text(CDlgCodeTableBD::IDC_CODE_FIELD));
        EXPECT_EQ(CString(L"b"), d.Text(CDlgCodeTableBD::IDC_DISPLAY_FIELD));
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnDataView("ValueField=\"gone\" NameField=\"b\" FileName=\"bdv_v\"")));
    EXPECT_NE(std::string::npos, host().savedText.find("ValueField=\"gone\" NameField=\"b\"")) << host().savedText;

    driver.Expect(kDesigner, [](DialogDriver& d) {
        d.Select(CDlgCodeTableBD::IDC_CODE_FIELD, 0);
        EXPECT_TRUE(EndsWithStar(d.Caption()));
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnDataView("ValueField=\"gone\" NameField=\"gone\" FileName=\"bdv_v\"")));
    EXPECT_NE(std::string::npos, host().savedText.find("ValueField=\"a\" NameField=\"gone\"")) << host().savedText;

    // Columns that match change nothing.
    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_FALSE(EndsWithStar(d.Caption()));
        d.Click(CDlgCodeTable::IDC_CLOSE);
    });
    EXPECT_EQ(0, RunCodeTableEntryPoint(OnDataView("ValueField=\"b\" NameField=\"a\" FileName=\"bdv_v\"")));
}

// The entry standing for a stored column the view does not list is chosen
// back after another column: the column read is written again, for the code
// and for the display column.
TEST_F(CodeTableDesigner, AStoredColumnTheViewLacksIsChosenBack)
{
    host().columns = {L"order_no", L"customer_name"};
    const struct {
        const char* what;
        int list;
        std::string stored;
    } cases[] = {
        {"code", CDlgCodeTableBD::IDC_CODE_FIELD, "ValueField=\"legacy_no\" NameField=\"customer_name\""},
        {"display", CDlgCodeTableBD::IDC_DISPLAY_FIELD, "ValueField=\"order_no\" NameField=\"legacy_no\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CString shown;
        CString other;
        driver.Expect(kDesigner, [&](DialogDriver& d) {
            shown = d.Text(c.list);
            d.SelectText(c.list, L"order_no");
            other = d.Text(c.list);
            d.SelectText(c.list, L"legacy_no");
            d.Click(CDlgCodeTable::IDC_SAVE);
        });
        EXPECT_EQ(1, RunCodeTableEntryPoint(OnDataView(c.stored + " FileName=\"bdv_v\"")));
        EXPECT_EQ(shown, CString(L"legacy_no"));
        EXPECT_EQ(other, CString(L"order_no"));
        EXPECT_NE(std::string::npos, host().savedText.find(c.stored)) << host().savedText;
    }
}

// A stored column belongs to the view it is stored for: another view picked
// offers its own columns only, and the column it takes is one of them;
// that view picked back offers the stored column again and gives it back.
TEST_F(CodeTableDesigner, AStoredColumnIsOfferedOnlyOnItsView)
{
    auto entries = [](DialogDriver& d, int list) {
        std::vector<CString> texts;
        auto* combo = dynamic_cast<CComboBox*>(d.Item(list));
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            texts.push_back(combo->GetLBText(i));
        return texts;
    };
    const std::string stored = "ValueField=\"legacy_no\" NameField=\"customer_name\"";
    for (const bool pickedBack : {false, true}) {
        SCOPED_TRACE(pickedBack ? "picked back" : "saved on the other view");
        host().columns = {L"order_no", L"customer_name"};
        std::vector<CString> onOther;
        std::vector<CString> back;
        driver.Expect(kDesigner, [&](DialogDriver& d) {
            host().columns = {L"code", L"title"};
            host().pickId = L"bdv_v2";
            host().pickName = L"v2";
            d.Click(CDlgCodeTableBD::IDC_PICK_VIEW);
            onOther = entries(d, CDlgCodeTableBD::IDC_CODE_FIELD);
            if (pickedBack) {
                host().columns = {L"order_no", L"customer_name"};
                host().pickId = L"bdv_v";
                host().pickName = L"v";
                d.Click(CDlgCodeTableBD::IDC_PICK_VIEW);
                back = entries(d, CDlgCodeTableBD::IDC_CODE_FIELD);
            }
            d.Click(CDlgCodeTable::IDC_SAVE);
        });
        EXPECT_EQ(1, RunCodeTableEntryPoint(OnDataView(stored + " FileName=\"bdv_v\"")));
        EXPECT_EQ(onOther, (std::vector<CString>{L"code", L"title"}));
        if (!pickedBack) {
            EXPECT_NE(host().savedText.find("ValueField=\"code\" NameField=\"code\""), std::string::npos)
                << host().savedText;
            continue;
        }
        EXPECT_EQ(back, (std::vector<CString>{L"order_no", L"customer_name", L"legacy_no"}));
        EXPECT_NE(host().savedText.find(stored + " RegName"), std::string::npos) << host().savedText;
    }
}

// The older kinds open converted, marked as changed, and keep what the
// designer does not edit.
TEST_F(CodeTableDesigner, OlderKindsConvertKeepingWhatTheyHold)
{
    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_TRUE(EndsWithStar(d.Caption()));
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(
                     CodeTableDocument("<ov:KnDataXmlCodeTable RegName=\"old\" Description=\"说明\" "
                                       "NameExpression=\"no\" FileName=\"qvd_orders\" Context=\"V___bdcMain\">"
                                       "<ov:CacheDependency><ov:DayChange Days=\"2\"/></ov:CacheDependency>"
                                       "</ov:KnDataXmlCodeTable>"),
                     L"V", L""));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_orders\" "
                                            "RegName=\"old\" Description=\"说明\""))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("NameExpression=\"no\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<ov:DayChange Days=\"2\">")) << saved;

    driver.Expect(kDesigner, [](DialogDriver& d) {
        EXPECT_TRUE(EndsWithStar(d.Caption()));
        EXPECT_EQ(CString(L"数据视图"), d.Text(CDlgCodeTable::IDC_KIND));
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    host().columns = {L"a", L"b"};
    EXPECT_EQ(1, RunCodeTableEntryPoint(CodeTableDocument("<ov:KnBDOCodeTable ValueField=\"b\" NameField=\"a\" "
                                                          "RegName=\"old\" Description=\"说明\" FileName=\"bdv_v\"/>"),
                                        L"V", L""));
    EXPECT_NE(std::string::npos, host().savedText.find("<ov:KnVolumeBDOCodeTable ValueField=\"b\" NameField=\"a\" "
                                                       "RegName=\"old\" Description=\"说明\""))
        << host().savedText;
}

// Switching to the data view and back brings the chosen metadata back; the
// description travels with the switch.
TEST_F(CodeTableDesigner, SwitchingKindsBackKeepsTheChosenSource)
{
    driver.Expect(kDesigner, [](DialogDriver& d) {
        d.Select(CDlgCodeTable::IDC_KIND, 1);
        EXPECT_TRUE(EndsWithStar(d.Caption()));
        EXPECT_TRUE(d.IsVisible(CDlgCodeTableBD::IDC_PICK_VIEW));
        d.Select(CDlgCodeTable::IDC_KIND, 0);
        EXPECT_EQ(CString(L"名称 qvd_orders"), d.Text(CDlgCodeTableKNDX::IDC_METADATA_NAME));
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnMetadata("Description=\"说明\" Context=\"V___bdcMain\"")));
    EXPECT_NE(std::string::npos,
              host().savedText.find("FileName=\"qvd_orders\" RegName=\"V___N\" Description=\"说明\""))
        << host().savedText;
}

// A data view that is not set, and its columns, are asked for in turn.
TEST_F(CodeTableDesigner, DataViewNeedsItsViewAndColumns)
{
    host().pickId = L"bdv_v";
    host().pickName = L"视图";
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        d.Click(CDlgCodeTable::IDC_SAVE);
        d.Select(CDlgCodeTable::IDC_KIND, 1);
        d.Click(CDlgCodeTable::IDC_SAVE);
        d.Click(CDlgCodeTableBD::IDC_PICK_VIEW);
        EXPECT_EQ(PickDataView, host().pickMask);
        d.Click(CDlgCodeTable::IDC_SAVE);
        host().columns = {L"a"};
        host().pickId = L"bdv_w";
        d.Click(CDlgCodeTableBD::IDC_PICK_VIEW);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    boxes.Expect(L"未设置元数据！", IDOK);
    boxes.Expect(L"未设置数据视图！", IDOK);
    boxes.Expect(L"编码字段为空！", IDOK);
    EXPECT_EQ(1, RunCodeTableEntryPoint(""));
    EXPECT_EQ(1, host().saves);
    EXPECT_NE(std::string::npos,
              host().savedText.find("<ov:KnVolumeBDOCodeTable ValueField=\"a\" NameField=\"a\" RegName=\"V___N\""))
        << host().savedText;
}

// A document the designer does not edit, or cannot read, opens in the code
// view rather than as an empty form that a save would write over it.
TEST_F(CodeTableDesigner, DocumentsItCannotShowOpenInTheCodeView)
{
    for (const std::string& text :
         {CodeTableDocument("<ov:SqlCodeTable RegName=\"r\"><ov:Sql>select 1</ov:Sql></ov:SqlCodeTable>"),
          std::string("<ov:Orvex version=\"1.0\"><ov:KnBDOCodeTable")}) {
        // A text that does not read is said so first.
        if (text.rfind("<?xml", 0) != 0)
            boxes.Expect(L"读取错误，文件格式不对！", IDOK);
        driver.Expect(IDD_VIEW_CODE_MODE, [&](DialogDriver& d) {
            EXPECT_EQ(CString(L"修改 订单"), d.Caption());
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(0, RunCodeTableEntryPoint(text));
        EXPECT_EQ(0, host().saves);
    }
}

} // namespace

// Sort and filter set on the metadata page survive a switch to the data
// view and back: the save writes what the user set last.
TEST_F(CodeTableDesigner, SwitchingKindsBackKeepsTheEditedSortAndFilter)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        driver.Expect(DialogId(CDlgCodeTableKNDXAdv::IDD), [](DialogDriver& advanced) {
            advanced.SetText(CDlgCodeTableKNDXAdv::IDC_FILTER, L"b = 2");
            advanced.SetText(CDlgCodeTableKNDXAdv::IDC_SORT, L"order by b");
            advanced.Click(IDOK);
        });
        DialogDriver page(Designer(d).MetadataPage());
        page.Click(CDlgCodeTableKNDX::IDC_ADVANCED);
        d.Select(CDlgCodeTable::IDC_KIND, 1);
        d.Select(CDlgCodeTable::IDC_KIND, 0);
        EXPECT_EQ(CString(L"order by b"), Designer(d).MetadataPage().GetSettings().sort);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(OnMetadata("Context=\"V___bdcMain\" OrderBy=\"order by a\"",
                                                   "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\">a = 1"
                                                   "</ov:FilterSql>")));
    const std::string& saved = host().savedText;
    EXPECT_NE(std::string::npos, saved.find("OrderBy=\"order by b\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find(">b = 2</ov:FilterSql>")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("a = 1")) << saved;
}

// Without an owner prefix the chosen connection and the name are written as
// they are, with no owner part.
TEST_F(CodeTableDesigner, EmptyOwnerPrefixWritesTheConnectionAsItIsAndTheNameRegistered)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        driver.Expect(DialogId(CDlgCodeTableKNDXAdv::IDD), [](DialogDriver& advanced) {
            advanced.SelectText(CDlgCodeTableKNDXAdv::IDC_CONNECTION, L"其他");
            advanced.Click(IDOK);
        });
        host().pickId = L"qvd_orders";
        host().pickName = L"订单";
        DialogDriver page(Designer(d).MetadataPage());
        page.Click(CDlgCodeTableKNDX::IDC_PICK_METADATA);
        page.Click(CDlgCodeTableKNDX::IDC_ADVANCED);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint("", L"", L"N"));
    EXPECT_NE(std::string::npos, host().savedText.find("FileName=\"qvd_orders\"")) << host().savedText;
    EXPECT_NE(std::string::npos, host().savedText.find("RegName=\"___N\"")) << host().savedText;
    EXPECT_NE(std::string::npos, host().savedText.find("Context=\"bdcOther\"")) << host().savedText;
}

// A code table over another owner's metadata keeps that owner when the user
// picks a view on the data-view kind and then chooses the metadata again.
TEST_F(CodeTableDesigner, MetadataChosenAgainKeepsItsOwner)
{
    host().pickId = L"bdv_v";
    host().pickName = L"视图";
    host().columns = {L"a"};
    driver.Expect(kDesigner, [](DialogDriver& d) {
        d.Select(CDlgCodeTable::IDC_KIND, 1);
        d.Click(CDlgCodeTableBD::IDC_PICK_VIEW);
        d.Select(CDlgCodeTable::IDC_KIND, 0);
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"other\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                     "Context=\"other___demo\"/>")));
    EXPECT_NE(std::string::npos, host().savedText.find("KnVolumeName=\"other\" FileName=\"qvd_orders\""))
        << host().savedText;
    EXPECT_NE(std::string::npos, host().savedText.find("Context=\"other___demo\"")) << host().savedText;
}

// A view or metadata document chosen away and back keeps what the run held
// for it before the detour: its owner, and for a view the columns, an edit
// made before included, though the view on the way lacks them.
TEST_F(CodeTableDesigner, SourceChosenBackKeepsItsOwnerAndColumns)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        d.Select(CDlgCodeTableBD::IDC_CODE_FIELD, 1);
        host().pickId = L"bdv_w";
        host().columns = {L"x", L"y"};
        d.Click(CDlgCodeTableBD::IDC_PICK_VIEW);
        host().pickId = L"bdv_v";
        host().columns = {L"a", L"b"};
        d.Click(CDlgCodeTableBD::IDC_PICK_VIEW);
        EXPECT_EQ(CString(L"b"), d.Text(CDlgCodeTableBD::IDC_CODE_FIELD));
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    host().columns = {L"a", L"b"};
    EXPECT_EQ(1, RunCodeTableEntryPoint(CodeTableDocument("<ov:KnVolumeBDOCodeTable RegName=\"V___N\" "
                                                          "KnVolumeName=\"other\" ValueField=\"a\" NameField=\"a\" "
                                                          "FileName=\"bdv_v\"/>")));
    for (const char* saved : {"ValueField=\"b\"", "NameField=\"a\"", "KnVolumeName=\"other\"", "FileName=\"bdv_v\""})
        EXPECT_NE(std::string::npos, host().savedText.find(saved)) << host().savedText;

    driver.Expect(kDesigner, [this](DialogDriver& d) {
        for (const wchar_t* id : {L"qvd_other", L"qvd_orders"}) {
            host().pickId = id;
            d.Click(CDlgCodeTableKNDX::IDC_PICK_METADATA);
        }
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    EXPECT_EQ(1, RunCodeTableEntryPoint(CodeTableDocument(
                     "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"other\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                     "Context=\"other___demo\"/>")));
    EXPECT_NE(std::string::npos, host().savedText.find("KnVolumeName=\"other\" FileName=\"qvd_orders\""))
        << host().savedText;
}

// A view the run left keeps what it held for the whole run: chosen back from
// the view read, it gives back the column chosen on it in a state the run
// reached, not only what it held before the first detour.
TEST_F(CodeTableDesigner, ViewLeftInAStateTheRunReachedGivesThatStateBack)
{
    driver.Expect(kDesigner, [this](DialogDriver& d) {
        const auto pick = [this, &d](const wchar_t* id, std::vector<std::wstring> columns) {
            host().pickId = id;
            host().columns = std::move(columns);
            d.Click(CDlgCodeTableBD::IDC_PICK_VIEW);
        };
        pick(L"bdv_w", {L"x", L"y"});
        d.Select(CDlgCodeTableBD::IDC_CODE_FIELD, 1);
        pick(L"bdv_v", {L"a", L"b"});
        EXPECT_EQ(CString(L"a"), d.Text(CDlgCodeTableBD::IDC_CODE_FIELD));
        pick(L"bdv_w", {L"x", L"y"});
        EXPECT_EQ(CString(L"y"), d.Text(CDlgCodeTableBD::IDC_CODE_FIELD));
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    host().columns = {L"a", L"b"};
    EXPECT_EQ(1, RunCodeTableEntryPoint(CodeTableDocument("<ov:KnVolumeBDOCodeTable RegName=\"V___N\" "
                                                          "KnVolumeName=\"other\" ValueField=\"a\" NameField=\"a\" "
                                                          "FileName=\"bdv_v\"/>")));
    for (const char* saved : {"ValueField=\"y\"", "FileName=\"bdv_w\""})
        EXPECT_NE(std::string::npos, host().savedText.find(saved)) << host().savedText;
}

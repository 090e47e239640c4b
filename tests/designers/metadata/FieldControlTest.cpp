// The field control page of the general tab and the control settings
// dialogs behind the advanced tab, driven inside the designer: what they
// change marks the designer, reaches the saved document and reads back.

#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "designers/metadata/DlgControlEasySearch.h"
#include "designers/metadata/DlgCtrDBConfig.h"
#include "designers/metadata/DlgDataControl.h"
#include "designers/metadata/DlgDataControlCheckbox.h"
#include "designers/metadata/DlgDataControlCombo.h"
#include "designers/metadata/DlgDataXmlControlUpload.h"
#include "designers/metadata/DlgDecoderGL.h"
#include "designers/metadata/FieldControlEdits.h"
#include "host/HostCallbacks.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"

using namespace metadata_pages_testing;
using namespace platform::testing;

namespace {

// Control ids as the dialogs' resources number them. They are unique only inside one dialog, which
// is why the related-fields text and its button have one pair of ids in the combo dialog and
// another in the search-box dialog. The enum is unscoped, so the values pass as plain ints.
enum : int {
    IDC_KIND = 2020,
    IDC_SOURCE_NAME = 2160,
    IDC_PICK_SOURCE = 2159,
    IDC_DEFAULT_VALUE = 5004,
    IDC_STORAGE = 2073,
    IDC_DATABASE_FIELDS = 2108,
    IDC_READ_ONLY = 2069,
    IDC_HINT_KIND = 2070,
    IDC_RELATED = 2197,
    IDC_SET_RELATED = 3199,
    IDC_COMBO_RELATED = 2169,
    IDC_COMBO_SET_RELATED = 2170,
    IDC_ADD_ROW = 2007,
    IDC_CHECK_VALUE = 2045,
    IDC_UNCHECK_VALUE = 2046,
};

// Opens the designer's inner pages to the tests and changes no behaviour. The pages belong to the
// designer, so these references end with it.
class Designer : public CDlgDataXml {
public:
    CDlgDataControl& ControlPage() { return m_pageGeneral.ControlPage(); }
    CDlgDataXmlAdavced& Advanced() { return m_pageAdvanced; }
};

// `children` goes in ahead of the control element, the place for lookups such as ov:EasySearch. No
// nick name is given; the tests count on it being the same as `name`, for example when they look
// for DataNickName="name".
std::string ControlField(const std::string& name, const std::string& caption, const std::string& dataType,
                         const std::string& control, const std::string& children = "")
{
    return metadata_xml::FieldXml(name).Caption(caption).DataType(dataType).Control(control).BeforeControl(children);
}

// A document of these fields and a key field at the end.
std::string Doc(const std::string& fields)
{
    // The type text closes its own quote, so the element gets DataType="int" IsKey="true". The key
    // is there because saving refuses a table without one, and it comes last so that the fields
    // under test keep their rows from 0.
    return Document(fields + ControlField("id", "主键", "int\" IsKey=\"true", "Text"));
}

// A plain substring search, so a part that spans two attributes also fixes their order and
// spacing.
bool Holds(const std::string& xml, const std::string& part)
{
    return xml.find(part) != std::string::npos;
}

// The host's picker chooses "qvct_region" (a code table) or "qves_client" (a
// search picker) by the mask it is asked with, and answers as the reference
// host does; names are "名称 " and the id.
bool PickByMask(CWnd*, HostContext, int mask, const CString&, CString& id, CString& name, CString& extra)
{
    // The code table wins when the mask allows both kinds. A test that needs the other answer for
    // such a mask installs its own picker.
    const CString chosen = (mask & PickCodeTable) ? L"qvct_region" : L"qves_client";
    host::AnswerPick(chosen, CString(L"名称 ") + chosen, id, name, extra);
    return true;
}

// Builds the same text as PickByMask, so a source shows the same name right after the pick and
// after the document is opened again.
bool NameOf(HostContext, const CString& id, CString& name)
{
    name = CString(L"名称 ") + id;
    return true;
}

// Installs the host callbacks, runs the designer and answers the dialogs it opens. A test first
// registers the dialogs and message boxes it expects, then calls Run, whose script has to close
// the designer with OK or Cancel.
class FieldControl : public ::testing::Test {
protected:
    // The context is shared by the whole process, so these callbacks stay in force for each
    // designer the test opens, the second run of a reopening test included.
    FieldControl()
    {
        CDataXmlContext& context = *GetDataXmlContext();
        context.m_pfnPickObject = PickByMask;
        context.m_pfnGetObjectName = NameOf;
    }
    // Takes the callbacks out again so they don't reach the next test. This also removes a picker
    // that a test put in place of PickByMask.
    ~FieldControl() override
    {
        CDataXmlContext& context = *GetDataXmlContext();
        context.m_pfnPickObject = nullptr;
        context.m_pfnGetObjectName = nullptr;
    }

    // Runs the designer on `text` with `script`, given the designer.
    void Run(const std::string& text, const std::function<void(DialogDriver&, Designer&)>& script)
    {
        // The form's data outlives a designer, so it is cleared first; otherwise a second run
        // would start with the fields of the one before. The designer itself is local: what a
        // script needs after Run must be copied out, not kept by reference.
        ResetDevicesForm();
        Designer designer;
        RunDesigner(
            text, [&](DialogDriver& d) { script(d, designer); }, driver, &designer);
    }

    // Opens the advanced tab and its control settings button.
    static void OpenControlSettings(DialogDriver& d, Designer& designer)
    {
        // Tab 2 is the advanced tab. The settings dialog is modal, so the click comes back only
        // when that dialog is closed. Its handler must be registered before, and the caller can
        // check the outcome on the next line.
        ClickTab(d, IDC_DATAXML_TABS, 2);
        DialogDriver(designer.Advanced()).Click(CDlgDataXmlAdavced::IDC_CONTROL_SETTINGS);
    }

    // An ordinary field shows three tabs and a hidden one shows one, so the count tells whether
    // the designer followed the control kind.
    static int TabCount(Designer& designer) { return designer.GetFieldTabs().GetItemCount(); }

    // Answers the modal dialogs by their ids, each with the handler registered for it.
    ModalDriver driver;
    // Answers message boxes by their text. A refused OK in a dialog shows up here as an expected
    // message.
    MessageBoxHook boxes;
};

// Adds two rows to the related-fields grid and types a pair in each: the
// decoder's field, then the caption of the field it fills.
void TypeTwoPairs(DialogDriver& g, const wchar_t* first, const wchar_t* firstCaption, const wchar_t* second,
                  const wchar_t* secondCaption)
{
    // Both rows are added before anything is typed. The first pair goes into grid row 1 and the
    // second into row 2, with the decoder's field in column 1. OK is left to the caller, so that a
    // test can try a faulty pair first.
    g.Click(IDC_ADD_ROW);
    g.Click(IDC_ADD_ROW);
    EditGridCell(g, CDlgDecoderGL::IDC_GRID, 1, 1, first);
    EditGridCell(g, CDlgDecoderGL::IDC_GRID, 1, 2, firstCaption);
    EditGridCell(g, CDlgDecoderGL::IDC_GRID, 2, 1, second);
    EditGridCell(g, CDlgDecoderGL::IDC_GRID, 2, 2, secondCaption);
}

} // namespace

// The order counts as well as the set, since it is the order in which the kinds are offered. For
// strings, 13 kinds are offered and index 11 is upload (16), which leaves only the hidden kind
// behind it. A Guid starts with the hidden kind, 14.
TEST(FieldControlEdits, KindsOfferedFollowTheDataType)
{
    using V = std::vector<int>;
    EXPECT_EQ(ControlKindsForDataType(7), (V{14, 1}));                  // Guid
    EXPECT_EQ(ControlKindsForDataType(1), (V{2, 1, 14}));               // Date
    EXPECT_EQ(ControlKindsForDataType(13), (V{16, 1}));                 // blob
    EXPECT_EQ(ControlKindsForDataType(15), (V{0, 1, 5, 7, 9, 13, 14})); // int
    EXPECT_EQ(ControlKindsForDataType(6).size(), 13u);                  // string, upload before hidden
    EXPECT_EQ(ControlKindsForDataType(6)[11], 16);
    EXPECT_EQ(ControlKindsForDataType(10).size(), 17u); // xml: all but custom
    EXPECT_EQ(ControlKindsForDataType(10).back(), 16);
}

// Choosing hidden (14) turns query mode 0 into 2, and leaving it turns 2 back into 0. Mode 1 is
// the user's own choice and survives both ways. A change between two visible kinds, 0 to 5,
// touches nothing.
TEST(FieldControlEdits, QueryModeFollowsTheHiddenKind)
{
    struct Case {
        int queryMode, previous, kind, expected;
    };
    const Case cases[] = {{0, 0, 14, 2}, {2, 14, 0, 0}, {1, 0, 14, 1}, {1, 14, 0, 1}, {0, 0, 5, 0}};
    for (const Case& c : cases) {
        DevicesForm::CFieldItem field;
        field.QueryMode = c.queryMode;
        ApplyControlKindChoice(field, c.previous, c.kind);
        EXPECT_EQ(field.QueryMode, c.expected) << c.queryMode << " " << c.previous << "->" << c.kind;
    }
}

// Kinds without settings get None and open no dialog. An empty upload path stays empty instead of
// becoming a bare prefix. LeadingDecimal reads up to the first character that is no digit, gives 0
// for no digits, and holds at the largest int instead of wrapping round. An empty text from
// CheckValuesProblem means the two values are fine.
TEST(FieldControlEdits, SettingsDialogByKindAndSmallRules)
{
    EXPECT_EQ(ControlSettingsDialogFor(4), ControlSettingsDialog::Hint);
    EXPECT_EQ(ControlSettingsDialogFor(10), ControlSettingsDialog::EasySearch);
    EXPECT_EQ(ControlSettingsDialogFor(15), ControlSettingsDialog::ReadOnly);
    for (int kind : {6, 14, 17})
        EXPECT_EQ(ControlSettingsDialogFor(kind), ControlSettingsDialog::None) << kind;
    EXPECT_EQ(UploadVirtualPath(L"d:\\files"), CString(L"`/d:\\files"));
    EXPECT_EQ(UploadVirtualPath(L""), CString());
    EXPECT_EQ(LeadingDecimal(L""), 0);
    EXPECT_EQ(LeadingDecimal(L"12ab"), 12);
    EXPECT_EQ(LeadingDecimal(L"99999999999"), 2147483647);
    EXPECT_EQ(CheckValuesProblem(L"1", L"0"), CString());
}

// A Guid field stored as a single-line text shows that kind beside the two
// its type offers and keeps it, looked at or not, until the user picks
// another; the hidden kind takes the tabs away.
TEST_F(FieldControl, StoredKindTheTypeDoesNotOfferStaysAndTheHiddenKindTakesTheTabsAway)
{
    const std::string guids =
        ControlField("guid", "标识", "Guid", "Text") + ControlField("guid2", "标识二", "Guid", "Text");
    // Set inside the scripts and checked after Run, when the designer is already gone.
    int tabsAtOpen = 0;
    int tabsAfterHidden = 0;
    // First run: the script only looks at both fields. The title without an asterisk shows that
    // selecting a field does not count as a change.
    Run(Doc(guids), [&](DialogDriver& d, Designer& designer) {
        DialogDriver page(designer.ControlPage());
        EXPECT_EQ(page.Text(IDC_KIND), CString(L"单行文本"));
        EXPECT_TRUE(page.IsVisible(CDlgDataControl::IDC_ALLOW_EMPTY));
        tabsAtOpen = TabCount(designer);
        ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
        EXPECT_EQ(page.Text(IDC_KIND), CString(L"单行文本"));
        EXPECT_EQ(d.Caption(), CString(L"修改 订单"));
        d.Click(IDC_DATAXML_OK);
    });
    ASSERT_EQ(g_saves, 1);
    // The hidden kind is the first one a Guid field is offered. A page that fell back to the first
    // offer for an unknown kind would save "Hidden" here without the user having touched anything.
    EXPECT_FALSE(Holds(g_savedXml, "Control=\"Hidden\"")) << g_savedXml;
    EXPECT_EQ(tabsAtOpen, 3);

    // The second run changes a field and then cancels, so the designer asks whether to save.
    // Answering No throws the change away.
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    Run(Doc(guids), [&](DialogDriver& d, Designer& designer) {
        DialogDriver page(designer.ControlPage());
        page.SelectText(IDC_KIND, L"隐藏域");
        tabsAfterHidden = TabCount(designer);
        EXPECT_EQ(d.Caption(), CString(L"修改 订单*"));
        // Another field of another kind brings the tabs back.
        ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
        EXPECT_EQ(TabCount(designer), 3);
        EXPECT_EQ(page.Text(IDC_KIND), CString(L"单行文本"));
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(tabsAfterHidden, 1);
}

// The first run writes the document and the second loads that very text, so the kind goes through
// both the writer and the reader. On reopening, the single tab must come from the stored kind
// alone, with no choice made on the page.
TEST_F(FieldControl, HiddenKindIsSavedAndReadBack)
{
    Run(Doc(ControlField("name", "名称", "string", "Text")), [&](DialogDriver& d, Designer& designer) {
        DialogDriver(designer.ControlPage()).SelectText(IDC_KIND, L"隐藏域");
        EXPECT_EQ(TabCount(designer), 1);
        d.Click(IDC_DATAXML_OK);
    });
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "Control=\"Hidden\"")) << g_savedXml;
    // Copied because g_savedXml is overwritten by the next save, while this text is the input of
    // the next run.
    const std::string saved = g_savedXml;
    Run(saved, [&](DialogDriver& d, Designer& designer) {
        EXPECT_EQ(DialogDriver(designer.ControlPage()).Text(IDC_KIND), CString(L"隐藏域"));
        EXPECT_EQ(TabCount(designer), 1);
        d.Click(IDC_DATAXML_CANCEL);
    });
}

TEST_F(FieldControl, CodeTablePickAndRelatedFieldsReachTheDocumentAndReadBack)
{
    // The combo is the third field, row 2. The two before it are the ones its lookup fills.
    const std::string text =
        Doc(ControlField("name", "客户名称", "string", "Text") + ControlField("code", "客户编号", "string", "Text") +
            ControlField("region", "地区", "string", "Text"));
    // Raised by the first OK in the grid below: "1a" begins with a digit. The dialog stays open
    // with what was typed, so only that one cell has to be corrected.
    boxes.Expect(L"主动字段、被动字段都不能为空，且主动字段只能包含英文字母、数字、下划线、不能为纯数字，不能以下划线和"
                 L"数字开头。",
                 IDOK);
    // Registered ahead of the combo dialog although it opens from inside it; the dialog id decides
    // which handler runs.
    driver.Expect(DialogId(CDlgDecoderGL::IDD), [](DialogDriver& g) {
        TypeTwoPairs(g, L"1a", L"客户名称", L"b", L"客户编号");
        g.Click(IDOK);
        EditGridCell(g, CDlgDecoderGL::IDC_GRID, 1, 1, L"a");
        g.Click(IDOK);
    });
    CString summary;
    driver.Expect(DialogId(CDlgDataControlCombo::IDD), [&](DialogDriver& c) {
        c.Click(IDC_COMBO_SET_RELATED);
        // Read after the click, which returns when the grid dialog has closed and its pairs have
        // been taken over.
        summary = c.Text(IDC_COMBO_RELATED);
        c.SetText(2044, L"请选择");
        c.Click(IDOK);
    });
    Run(text, [&](DialogDriver& d, Designer& designer) {
        ClickListItem(d, IDC_DATAXML_FIELDS, 2, 1);
        DialogDriver page(designer.ControlPage());
        // The button for picking a source appears only after the kind needs one, so the kind has
        // to be chosen before the pick.
        page.SelectText(IDC_KIND, L"下拉框");
        EXPECT_TRUE(page.IsVisible(IDC_PICK_SOURCE));
        page.Click(IDC_PICK_SOURCE);
        EXPECT_EQ(page.Text(IDC_SOURCE_NAME), CString(L"名称 qvct_region"));
        OpenControlSettings(d, designer);
        d.Click(IDC_DATAXML_OK);
    });
    // The summary reads as it will after reopening.
    EXPECT_EQ(summary, CString(L"name-a,code-b"));
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "Control=\"Combo\"")) << g_savedXml;
    // The document holds the id with three underscores ahead of it, not the name that the page
    // shows.
    EXPECT_TRUE(Holds(g_savedXml, "RegName=\"___qvct_region\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "DecoderNickName=\"a\" DataNickName=\"name\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "EmptyTitle=\"请选择\"")) << g_savedXml;

    // Opened again: the kind, the source and the pairs as saved.
    const std::string saved = g_savedXml;
    CString reopened;
    driver.Expect(DialogId(CDlgDataControlCombo::IDD), [&](DialogDriver& c) {
        reopened = c.Text(IDC_COMBO_RELATED);
        c.Click(IDCANCEL);
    });
    Run(saved, [&](DialogDriver& d, Designer& designer) {
        ClickListItem(d, IDC_DATAXML_FIELDS, 2, 1);
        DialogDriver page(designer.ControlPage());
        EXPECT_EQ(page.Text(IDC_KIND), CString(L"下拉框"));
        EXPECT_EQ(page.Text(IDC_SOURCE_NAME), CString(L"名称 qvct_region"));
        OpenControlSettings(d, designer);
        // Opening the settings and cancelling them leaves the title without an asterisk, so Cancel
        // closes the designer and no save question is expected.
        EXPECT_EQ(d.Caption(), CString(L"修改 订单"));
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(reopened, CString(L"name-a,code-b"));
}

// A text label's decoder is a code table or a search picker as the picked
// object is: by the host's kind text, or by the id when a host gives none.
TEST_F(FieldControl, TextLabelDecoderIsSavedAsTheKindOfThePickedObject)
{
    // `kindText` false stands for a host that fills in only the id and name. The saved element has
    // to be the same either way, now judged by the start of the id: qvct_ or qves_.
    struct Case {
        const wchar_t* id;
        bool kindText;
        const char* saved;
    };
    const Case cases[] = {
        {L"qvct_region", true, "<ov:CodeTable RegName=\"___qvct_region\""},
        {L"qves_client", true, "<ov:EasySearch RegName=\"___qves_client\""},
        {L"qvct_region", false, "<ov:CodeTable RegName=\"___qvct_region\""},
        {L"qves_client", false, "<ov:EasySearch RegName=\"___qves_client\""},
    };
    // The picker is a plain function pointer, so its lambda can't capture. It reaches the current
    // case through this static pointer.
    static const Case* current = nullptr;
    auto pick = [](CWnd*, HostContext, int mask, const CString&, CString& id, CString& name, CString& extra) {
        // A label accepts both kinds, so the mask must carry both bits. The answer, not the mask,
        // then decides which element is written.
        EXPECT_EQ(mask, PickCodeTable | PickEasySearch);
        host::AnswerPick(current->id, L"解码", id, name, extra);
        if (!current->kindText)
            extra.Empty();
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.id).ToUtf8() + (c.kindText ? " with its kind text" : " without a kind text"));
        current = &c;
        // Replaces the fixture's picker, which would answer each of these calls with the code
        // table.
        GetDataXmlContext()->m_pfnPickObject = pick;
        // Each round runs the designer once more, and the check below wants exactly one save per
        // round.
        g_saves = 0;
        CString shown;
        driver.Expect(DialogId(2086), [&](DialogDriver& t) {
            t.Click(2212);
            shown = t.Text(2004);
            t.Click(IDOK);
        });
        Run(Doc(ControlField("region", "地区", "string", "Text")), [&](DialogDriver& d, Designer& designer) {
            DialogDriver(designer.ControlPage()).SelectText(IDC_KIND, L"文本标签");
            OpenControlSettings(d, designer);
            d.Click(IDC_DATAXML_OK);
        });
        EXPECT_EQ(shown, CString(L"解码"));
        ASSERT_EQ(g_saves, 1);
        EXPECT_TRUE(Holds(g_savedXml, "Control=\"Label\"")) << g_savedXml;
        EXPECT_TRUE(Holds(g_savedXml, c.saved)) << g_savedXml;
    }
    // The cases are local to this test, so the static pointer must not go on pointing at them.
    current = nullptr;
}

TEST_F(FieldControl, CheckBoxValuesAreRefusedEmptyOrEqual)
{
    // In the order the dialog raises them: ticked value empty, unticked value empty, both equal.
    for (const wchar_t* message : {L"选中值不能为空。", L"非选中值不能为空。", L"选中值与非选中值不能相同。"})
        boxes.Expect(message, IDOK);
    // One handler covers all four OK clicks, because a refusal keeps the dialog open. The pairs
    // tried are an empty ticked value, then "1" with empty, "1" with "1", and at last "1" with
    // "2", which is accepted. Each step repairs the fault before it, so only one message is due at
    // a time.
    driver.Expect(DialogId(CDlgDataControlCheckbox::IDD), [](DialogDriver& c) {
        EXPECT_EQ(c.Text(IDC_CHECK_VALUE), CString(L"1"));
        c.SetText(IDC_CHECK_VALUE, L"");
        c.Click(IDOK);
        c.SetText(IDC_CHECK_VALUE, L"1");
        c.SetText(IDC_UNCHECK_VALUE, L"");
        c.Click(IDOK);
        c.SetText(IDC_UNCHECK_VALUE, L"1");
        c.Click(IDOK);
        c.SetText(IDC_UNCHECK_VALUE, L"2");
        c.SetCheck(IDC_READ_ONLY, true);
        c.Click(IDOK);
    });
    Run(Doc(ControlField("flag", "标志", "int", "CheckBox")), [&](DialogDriver& d, Designer& designer) {
        OpenControlSettings(d, designer);
        EXPECT_EQ(d.Caption(), CString(L"修改 订单*"));
        d.Click(IDC_DATAXML_OK);
    });
    EXPECT_EQ(boxes.Count(), 3);
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "UnCheckValue=\"2\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "ReadOnly=\"true\"")) << g_savedXml;
}

// The search-box dialog works on a copy: Cancel keeps the field as it was.
// Its pairs name the passive field by its whole nick name ("name2" is not
// "name").
TEST_F(FieldControl, SearchBoxCancelKeepsTheFieldAndPairsMatchWholeNickNames)
{
    // The client field, row 2, is linked to name2. The field "name" stands before it in the list,
    // so a search by the beginning of the nick name would stop at the wrong one.
    const std::string text =
        Doc(ControlField("name", "名称", "string", "Text") + ControlField("name2", "名称二", "string", "Text") +
            ControlField("client", "客户", "string", "EasySearch",
                         "<ov:EasySearch RegName=\"demo___qves_client\"><ov:AdditionInfo DataNickName=\"name2\" "
                         "DecoderNickName=\"b\"/></ov:EasySearch>"));
    CString related;
    // The first opening changes three settings and cancels.
    driver.Expect(DialogId(CDlgControlEasySearch::IDD), [&](DialogDriver& c) {
        related = c.Text(IDC_RELATED);
        EXPECT_TRUE(c.IsEnabled(IDC_SET_RELATED));
        c.SetCheck(IDC_READ_ONLY, true);
        c.Select(IDC_HINT_KIND, 2);
        c.SetText(2072, L"输入客户");
        c.Click(IDCANCEL);
    });
    // The second opening has the same dialog id, so it gets the handler registered second. The
    // unticked box shows that nothing of the cancelled edit was kept.
    driver.Expect(DialogId(CDlgControlEasySearch::IDD), [&](DialogDriver& c) {
        EXPECT_FALSE(c.IsChecked(IDC_READ_ONLY));
        c.SetCheck(IDC_READ_ONLY, true);
        c.Click(IDOK);
    });
    Run(text, [&](DialogDriver& d, Designer& designer) {
        ClickListItem(d, IDC_DATAXML_FIELDS, 2, 1);
        OpenControlSettings(d, designer);
        EXPECT_EQ(d.Caption(), CString(L"修改 订单"));
        // Looks at the field in the form directly, since a dialog opened again could hide a change
        // that had already got through to it.
        const DevicesForm::CFieldItem* field = CurrentFieldOf(GetDevicesForm());
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->ReadOnly);
        EXPECT_EQ(field->HintKind, 1);
        // The advanced tab is still in front, so the button is clicked without choosing the tab
        // again.
        DialogDriver(designer.Advanced()).Click(CDlgDataXmlAdavced::IDC_CONTROL_SETTINGS);
        EXPECT_EQ(d.Caption(), CString(L"修改 订单*"));
        d.Click(IDC_DATAXML_OK);
    });
    // The decoder's field b fills name2, whose caption is 名称二. A match on the first letters would
    // give "b-名称".
    EXPECT_EQ(related, CString(L"b-名称二"));
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "ReadOnly=\"true\"")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "输入客户")) << g_savedXml;
}

// The search box's related fields read the same after an edit as after
// reopening.
TEST_F(FieldControl, SearchBoxPairsReadAfterAnEditAsAfterReopening)
{
    // The search box starts with a source but no pairs, so the text compared comes from the edit
    // alone.
    const std::string text =
        Doc(ControlField("name", "名称", "string", "Text") + ControlField("code", "编号", "string", "Text") +
            ControlField("client", "客户", "string", "EasySearch", "<ov:EasySearch RegName=\"demo___qves_client\"/>"));
    driver.Expect(DialogId(CDlgDecoderGL::IDD), [](DialogDriver& g) {
        TypeTwoPairs(g, L"a", L"名称", L"b", L"编号");
        g.Click(IDOK);
    });
    CString edited;
    driver.Expect(DialogId(CDlgControlEasySearch::IDD), [&](DialogDriver& c) {
        c.Click(IDC_SET_RELATED);
        // Taken before OK, while the dialog still shows what it built from the edited pairs. The
        // reopened text is built from the saved document instead, and the two have to agree.
        edited = c.Text(IDC_RELATED);
        c.Click(IDOK);
    });
    Run(text, [&](DialogDriver& d, Designer& designer) {
        ClickListItem(d, IDC_DATAXML_FIELDS, 2, 1);
        OpenControlSettings(d, designer);
        d.Click(IDC_DATAXML_OK);
    });
    ASSERT_EQ(g_saves, 1);
    const std::string saved = g_savedXml;
    CString reopened;
    driver.Expect(DialogId(CDlgControlEasySearch::IDD), [&](DialogDriver& c) {
        reopened = c.Text(IDC_RELATED);
        c.Click(IDCANCEL);
    });
    Run(saved, [&](DialogDriver& d, Designer& designer) {
        ClickListItem(d, IDC_DATAXML_FIELDS, 2, 1);
        OpenControlSettings(d, designer);
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(edited, CString(L"a-名称,b-编号"));
    EXPECT_EQ(reopened, edited);
}

TEST_F(FieldControl, UploadPageRefusesEqualDatabaseFieldsAndKeepsItsChoices)
{
    // For the first OK, with the four lists as they opened. Choosing four different fields then
    // lets the dialog close.
    boxes.Expect(L"数据库设置字段不能相同。", IDOK);
    driver.Expect(DialogId(CDlgCtrDBConfig::IDD), [](DialogDriver& c) {
        c.Click(IDOK);
        c.SelectText(2112, L"路径");
        c.SelectText(2001, L"类型");
        c.SelectText(2002, L"大小");
        c.SelectText(2003, L"文件");
        c.Click(IDOK);
    });
    const std::string text =
        Doc(ControlField("file", "文件", "string", "Upload") + ControlField("path", "路径", "string", "Text") +
            ControlField("mime", "类型", "string", "Text") + ControlField("size", "大小", "int", "Text"));
    Run(text, [&](DialogDriver& d, Designer& designer) {
        DialogDriver page(designer.ControlPage());
        EXPECT_EQ(page.Text(IDC_KIND), CString(L"上传"));
        // An upload control has no default value, so its button is gone.
        EXPECT_FALSE(page.IsVisible(IDC_DEFAULT_VALUE));
        // The upload page is a child of the control page.
        DialogDriver upload(designer.ControlPage().UploadPage());
        EXPECT_EQ(upload.Text(IDC_STORAGE), CString(L"数据库"));
        EXPECT_EQ(upload.Text(4008), CString(L"10"));
        upload.SelectText(IDC_STORAGE, L"硬盘");
        // An empty limit does not keep the designer from saving. The id 4008 belongs to another
        // control in the default-value dialog.
        upload.SetText(4008, L"");
        upload.Click(IDC_DATABASE_FIELDS);
        EXPECT_EQ(d.Caption(), CString(L"修改 订单*"));
        d.Click(IDC_DATAXML_OK);
    });
    EXPECT_EQ(boxes.Count(), 1);
    ASSERT_EQ(g_saves, 1);
    // The lists show captions, but the document gets nick names: 路径 is stored as "path" and 大小 as
    // "size".
    EXPECT_TRUE(Holds(g_savedXml, "ServerPathField=\"path\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "MimeTypeField=\"mime\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "SizeField=\"size\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "ContentField=\"file\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "FileUploadProcessor")) << g_savedXml;
}

// The database field dialog shows each stored field by its nick name: "名称"
// is not taken for "名称编号", whose caption begins with it, and a stored
// name no field has stays named. Changing one list changes that one field.
TEST_F(FieldControl, DatabaseFieldsAreFoundByNickNameAndOnlyTheChangedOneIsWritten)
{
    CString shown[4];
    driver.Expect(DialogId(CDlgCtrDBConfig::IDD), [&](DialogDriver& c) {
        // Server path, MIME type, size and content, in the order of the attributes in the document
        // below.
        const int ids[4] = {2112, 2001, 2002, 2003};
        for (int i = 0; i < 4; ++i)
            shown[i] = c.Text(ids[i]);
        // Moves the size from 名称编号 to 大小 and leaves the other three lists alone.
        c.SelectText(2002, L"大小");
        c.Click(IDOK);
    });
    // "gone" belongs to no field of this document. It must be shown as it stands and be written
    // back, not emptied or replaced by some other field.
    const std::string upload =
        metadata_xml::FieldXml("file").Caption("文件").DataType("string").Control("Upload").AfterControl(
            "<ov:Upload ServerPathField=\"name\" MimeTypeField=\"gone\" "
            "SizeField=\"code\" ContentField=\"file\"/>");
    // 名称编号 is listed before 名称, so a search by the beginning of the caption would meet the wrong
    // field first.
    const std::string text =
        Doc(upload + ControlField("code", "名称编号", "string", "Text") +
            ControlField("name", "名称", "string", "Text") + ControlField("size", "大小", "int", "Text"));
    Run(text, [&](DialogDriver& d, Designer& designer) {
        DialogDriver(designer.ControlPage().UploadPage()).Click(IDC_DATABASE_FIELDS);
        d.Click(IDC_DATAXML_OK);
    });
    EXPECT_EQ(shown[0], CString(L"名称"));
    EXPECT_EQ(shown[1], CString(L"gone"));
    EXPECT_EQ(shown[2], CString(L"名称编号"));
    EXPECT_EQ(shown[3], CString(L"文件"));
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "ServerPathField=\"name\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "MimeTypeField=\"gone\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "SizeField=\"size\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "ContentField=\"file\"")) << g_savedXml;
}

TEST_F(FieldControl, DefaultValueCancelKeepsAndOkWrites)
{
    // The first opening types a value and cancels. Option 2017 is the one ticked at the start, and
    // it keeps 4008 disabled.
    driver.Expect(DialogId(2048), [](DialogDriver& c) {
        EXPECT_FALSE(c.IsEnabled(4008));
        EXPECT_TRUE(c.IsChecked(2017));
        c.SetText(2040, L"丢弃");
        c.Click(IDCANCEL);
    });
    // The second opening finds the text empty, so the cancelled value was dropped. Ticking 2016
    // enables 4008, and OK takes the new value over.
    driver.Expect(DialogId(2048), [](DialogDriver& c) {
        EXPECT_EQ(c.Text(2040), CString());
        c.SetCheck(2016, true);
        EXPECT_TRUE(c.IsEnabled(4008));
        c.SetText(2040, L"${today}");
        c.Click(IDOK);
    });
    Run(Doc(ControlField("name", "名称", "string", "Text")), [&](DialogDriver& d, Designer& designer) {
        DialogDriver page(designer.ControlPage());
        page.Click(IDC_DEFAULT_VALUE);
        EXPECT_EQ(d.Caption(), CString(L"修改 订单"));
        page.Click(IDC_DEFAULT_VALUE);
        EXPECT_EQ(d.Caption(), CString(L"修改 订单*"));
        d.Click(IDC_DATAXML_OK);
    });
    ASSERT_EQ(g_saves, 1);
    // The expression is saved as typed; the designer does not work out its value.
    EXPECT_TRUE(Holds(g_savedXml, "${today}")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "丢弃")) << g_savedXml;
}

// With every field deleted the control page shows no field: no kind,
// nothing ticked, no data source.
TEST_F(FieldControl, ControlPageShowsNothingOnceEveryFieldIsDeleted)
{
    // Two questions come up in this order: one for deleting the field, and one for saving on
    // Cancel, since the deletion is a change.
    boxes.Expect(L"确定删除该选中字段吗?", IDYES);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    // Uses Document() and not Doc(), whose extra key field would be left over and keep the list
    // from becoming empty. The field is a combo and allows empty, so its kind, tick and source
    // button would all be seen if the page kept its old state.
    Run(Document(std::string(metadata_xml::FieldXml("city")
                                 .Caption("城市")
                                 .Attributes("DataType=\"string\" IsEmpty=\"true\"")
                                 .Control("Combo"))),
        [&](DialogDriver& d, Designer& designer) {
            DialogDriver page(designer.ControlPage());
            EXPECT_EQ(page.Text(IDC_KIND), CString(L"下拉框"));
            EXPECT_EQ(page.IsChecked(CDlgDataControl::IDC_ALLOW_EMPTY), true);
            // The delete button works on the selected row, so the field is selected first.
            ClickListItem(d, IDC_DATAXML_FIELDS, 0, 1);
            d.Click(IDC_DATAXML_REMOVE);
            EXPECT_EQ(designer.GetFieldList().GetItemCount(), 0);
            // From here no field is current, and the page has to clear itself instead of showing
            // the deleted one.
            EXPECT_EQ(page.Text(IDC_KIND), CString());
            EXPECT_EQ(page.IsChecked(CDlgDataControl::IDC_ALLOW_EMPTY), false);
            EXPECT_FALSE(page.IsVisible(IDC_PICK_SOURCE));
            EXPECT_FALSE(page.IsVisible(IDC_DEFAULT_VALUE));
            d.Click(IDC_DATAXML_CANCEL);
        });
}

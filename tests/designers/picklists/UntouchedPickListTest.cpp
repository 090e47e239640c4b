// Code tables and easy searches opened and saved without an edit keep every
// stored value, whatever kind the search is stored in; what the dialogs
// cannot show stays as read until the user changes it; and a user without
// an owner prefix saves unqualified names in both designers.

#include <gtest/gtest.h>

#include <functional>

#include "PickListHost.h"
#include "designers/metadata/DlgLoomerLibDataRight.h"
#include "designers/picklists/DlgCodeTable.h"
#include "designers/picklists/DlgCodeTableKNDXAdv.h"
#include "designers/picklists/DlgEasySearch.h"
#include "designers/picklists/DlgEasySearchKDXAdv.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

using namespace picklists_testing;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// Runs the code-table and easy-search designers as modal dialogs over a fake host and checks the
// XML that reaches the save callback. A test queues its dialog steps and expected message boxes
// before calling the entry point, because that call does not return until the dialog ends. Steps
// for a nested dialog are queued from inside the outer step, ahead of the click that opens it.
// Save copies the text into the host's savedText, which is read once the entry point is back. An
// accepted save gives 1 here, and a designer closed without one gives 0.
const DialogId kEasySearch(CDlgEasySearch::IDD);
const DialogId kCodeTable(CDlgCodeTable::IDD);
// Control id inside the data-right dialog, used both to read the kind shown and to select another.
constexpr int kDataRightKind = 2232;

int RunEasySearch(const std::string& text, const CString& volume = L"V")
{
    // The volume V and name N match the "V___N" registered in most stored texts here. No data-view
    // column callback is passed, unlike in the code-table entry point.
    return ShowDesignEasySearchDlg(L"客户", text, Context(), nullptr, Save, Connections, nullptr, Pick, Name, nullptr,
                                   Fetch, volume, L"N", false);
}

std::string WithTree(std::string metadata)
{
    // Works on its own copy of the text. The field element must be present, since insert throws
    // std::out_of_range when find gives npos.
    metadata.insert(metadata.find("<ov:Field "), "<ov:Tree IdField=\"no\" ParentIdField=\"no\" NameField=\"no\"/>");
    return metadata;
}

std::string List(const std::string& attributes, const std::string& children = "")
{
    // The extra attributes land after Context in the same start tag, so they must not repeat a
    // name already written there: a duplicate attribute is not well-formed XML.
    return CodeTableDocument("<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                             "Context=\"V___bdcMain\" " +
                             attributes + ">" + children + "</ov:KnVolumeEasySearch>");
}

CDlgEasySearch& EasySearch(DialogDriver& d)
{
    // A cast to a reference throws std::bad_cast when another dialog is open, so a test cannot
    // carry on with the wrong one.
    return dynamic_cast<CDlgEasySearch&>(d.Dialog());
}

// Gives each test a fresh host whose metadata has a tree, so that a standard tree can be saved; a
// test that needs metadata without one overwrites it. The scope is declared first because the
// constructor body already uses the host, and members are destroyed in reverse order, so the
// driver and the box hook go before the host does.
class UntouchedPickList : public ::testing::Test {
protected:
    UntouchedPickList() { host().metadata = WithTree(MetadataDocument()); }
    FakeHost& host() { return m_scope.host; }

    HostScope m_scope;
    ModalDriver driver;
    MessageBoxHook boxes;
};

// Each stored kind, with the members its dialogs show no control for:
// saved with "保存" alone, every one is written back as read.
TEST_F(UntouchedPickList, EasySearchSavedWithoutAnEditKeepsEveryStoredValue)
{
    const struct {
        const char* what;
        // Every text but the last keeps its element kind. The last goes in as KnEasySearch and is
        // expected out as KnVolumeEasySearch, which is why its members are listed piece by piece
        // and its RegName "old" is not among them.
        std::string text;
        // Fragments that must appear literally in the saved text. Several stop before the end of a
        // tag so that they do not depend on how an empty element is closed. The count 4294967295
        // is 2^32 - 1, which a signed 32-bit int cannot hold, so it survives only if it never
        // passes through one.
        std::vector<std::string> kept;
    } cases[] = {
        {"a registered data right",
         List("", "<ov:DataRight><ov:RegDataRight>规则</ov:RegDataRight></ov:DataRight>"),
         {"<ov:RegDataRight>规则</ov:RegDataRight>"}},
        {"a combined data right",
         List("", "<ov:DataRight><ov:CompositeDataRight HasRightIfNoItem=\"true\"><ov:RightItem Style=\"And\">"
                  "<ov:OwnerDataRight NickName=\"no\"/></ov:RightItem></ov:CompositeDataRight></ov:DataRight>"),
         {"<ov:CompositeDataRight HasRightIfNoItem=\"true\">", "<ov:OwnerDataRight NickName=\"no\""}},
        {"a count of 0", List("TopCount=\"0\""), {"TopCount=\"0\""}},
        {"a count above the largest int", List("TopCount=\"4294967295\""), {"TopCount=\"4294967295\""}},
        {"a filter with an empty-value macro and an empty short-code field",
         List("PyField=\"\"", "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\" EmptyMarco=\"m\"/>"),
         {"PyField=\"\"", "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\" EmptyMarco=\"m\""}},
        {"a standard tree's sort and filter",
         CodeTableDocument("<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"true\" KnVolumeName=\"V\" "
                           "FileName=\"qvd_orders\" RegName=\"V___N\" Context=\"V___bdcMain\" OrderBy=\"no desc\">"
                           "<ov:FilterSql NeedParse=\"true\" SQLInject=\"false\" EmptyMarco=\"m\">a = 1</ov:FilterSql>"
                           "</ov:KnVolumeTreeEasySearch>"),
         {"<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"true\"", "OrderBy=\"no desc\"",
          "<ov:FilterSql NeedParse=\"true\" SQLInject=\"false\" EmptyMarco=\"m\">a = 1</ov:FilterSql>"}},
        {"a simple tree's sort, filter, display restriction and tree data right",
         CodeTableDocument(
             "<ov:PoorTreeEasySearch RegName=\"V___N\" Context=\"V___bdcMain\" OrderBy=\"no desc\">"
             "<ov:FilterSql NeedParse=\"true\" SQLInject=\"true\">a = 1</ov:FilterSql>"
             "<ov:PoorDbTree><ov:TableScheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"V\" FileName=\"qvd_orders\"/>"
             "</ov:TableScheme><ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"no\" NameField=\"no\" "
             "RestrictDisplay=\"true\"/><ov:DataRight><ov:OwnerOrgDataRight NickName=\"no\"/></ov:DataRight>"
             "</ov:PoorDbTree></ov:PoorTreeEasySearch>"),
         {"OrderBy=\"no desc\"", "<ov:FilterSql NeedParse=\"true\" SQLInject=\"true\">a = 1</ov:FilterSql>",
          "RestrictDisplay=\"true\"", "<ov:OwnerOrgDataRight NickName=\"no\""}},
        {"a simple tree on a metadata scheme of the older kind",
         CodeTableDocument("<ov:PoorTreeEasySearch RegName=\"V___N\" Context=\"V___bdcMain\"><ov:PoorDbTree>"
                           "<ov:TableScheme><ov:LoomerDataXml FileName=\"qvd_orders\" TableName=\"orders\"/>"
                           "</ov:TableScheme><ov:PoorDbTreeDefine IdField=\"no\" ParentIdField=\"no\" "
                           "NameField=\"no\"/></ov:PoorDbTree></ov:PoorTreeEasySearch>"),
         {"<ov:LoomerDataXml FileName=\"qvd_orders\" TableName=\"orders\""}},
        {"an older search converted with every member it shares",
         CodeTableDocument("<ov:KnEasySearch FileName=\"qvd_orders\" TopCount=\"20\" IdField=\"no\" NameField=\"no\" "
                           "RegName=\"old\" Description=\"说明\" Context=\"V___bdcMain\" "
                           "DisplayNameExpression=\"no\"><ov:CacheDependency><ov:DayChange Days=\"2\"/>"
                           "</ov:CacheDependency><ov:DataRight><ov:EmptyDataRight AllowAll=\"true\"/></ov:DataRight>"
                           "<ov:SearchMethod>like</ov:SearchMethod></ov:KnEasySearch>"),
         {"<ov:KnVolumeEasySearch ", "TopCount=\"20\" IdField=\"no\" NameField=\"no\"", "Description=\"说明\"",
          "DisplayNameExpression=\"no\"", "<ov:DayChange Days=\"2\"", "<ov:EmptyDataRight AllowAll=\"true\"",
          "<ov:SearchMethod>like</ov:SearchMethod>"}},
    };
    for (const auto& c : cases) {
        driver.Expect(kEasySearch, [](DialogDriver& d) { d.Click(CDlgEasySearch::IDC_SAVE); });
        EXPECT_EQ(1, RunEasySearch(c.text)) << c.what;
        // savedText still holds the previous case's text if a save did not happen, so these
        // searches mean something only together with the result of 1 checked above.
        for (const std::string& kept : c.kept)
            EXPECT_NE(std::string::npos, host().savedText.find(kept)) << c.what << ": " << kept << "\n"
                                                                      << host().savedText;
    }
}

// A standard tree over metadata without a tree is not saved, whether stored
// so or set on other metadata the user chooses.
TEST_F(UntouchedPickList, StandardTreeOnMetadataWithoutATreeIsNotSaved)
{
    // Replaces the fixture's metadata before the designer opens, so both the stored file and the
    // one picked later are fetched without a tree.
    host().metadata = MetadataDocument();
    const std::string text =
        CodeTableDocument("<ov:KnVolumeTreeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                          "Context=\"V___bdcMain\" OnlyLeafSelected=\"true\"/>");
    // Queued twice because saving is tried twice, first with the stored metadata and then with the
    // picked one.
    boxes.Expect(LoadResString(IDS_METADATA_HAS_NO_TREE), IDOK);
    boxes.Expect(LoadResString(IDS_METADATA_HAS_NO_TREE), IDOK);
    // Pick reports a cancelled choice while this id is empty. Fetch ignores the id it is asked
    // for, so "qvd_other" yields the same treeless text.
    host().pickId = L"qvd_other";
    host().pickName = L"其他";
    driver.Expect(kEasySearch, [](DialogDriver& d) {
        d.Click(CDlgEasySearch::IDC_SAVE);
        EXPECT_FALSE(d.Dialog().HasEnded());
        // The pick button belongs to the page inside the designer, so it needs a driver of its
        // own.
        DialogDriver(EasySearch(d).Page()).Click(CDlgEasySearchKDX::IDC_PICK_METADATA);
        d.Click(CDlgEasySearch::IDC_SAVE);
        EXPECT_FALSE(d.Dialog().HasEnded());
        // Both saves were refused and the designer is still open. Without this the modal loop
        // would not end and the entry point would not return.
        d.Dialog().EndDialog(IDCANCEL);
    });
    EXPECT_EQ(0, RunEasySearch(text));
    // Shows that the refusal came before the host's save callback, not from its answer.
    EXPECT_EQ(0, host().saves);
}

// The code table's filter is updated in place: its empty-value macro stays.
TEST_F(UntouchedPickList, CodeTableKeepsTheFiltersEmptyValueMacro)
{
    // The second filter has no SQL text. It covers an update that would drop a filter as empty and
    // lose the macro along with it.
    for (const char* filter :
         {"<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\" EmptyMarco=\"m\">a = 1</ov:FilterSql>",
          "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\" EmptyMarco=\"m\"/>"}) {
        driver.Expect(kCodeTable, [](DialogDriver& d) { d.Click(CDlgCodeTable::IDC_SAVE); });
        EXPECT_EQ(1, RunCodeTableEntryPoint(CodeTableDocument(
                         "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                         "Context=\"V___bdcMain\">" +
                         std::string(filter) + "</ov:KnVolumeDataXmlCodeTable>")));
        EXPECT_NE(std::string::npos, host().savedText.find("EmptyMarco=\"m\"")) << host().savedText;
    }
}

// A data right of a kind the data-right dialog does not offer shows as
// such, and OK keeps it; picking a kind of the list replaces it.
TEST_F(UntouchedPickList, DataRightOfAnotherKindStaysUntilTheUserPicksOne)
{
    const std::string text = List("", "<ov:DataRight><ov:RegDataRight>规则</ov:RegDataRight></ov:DataRight>");
    // -1 stands for leaving the selection alone, and 1 is the list index to select.
    for (const int pick : {-1, 1}) {
        // The fixture is captured because each level has to queue the next dialog's steps on the
        // same driver.
        driver.Expect(kEasySearch, [this, pick](DialogDriver& d) {
            driver.Expect(DialogId(CDlgEasySearchKDXAdv::IDD), [this, pick](DialogDriver& advanced) {
                driver.Expect(DialogId(CDlgLoomerLibDataRight::IDD), [pick](DialogDriver& right) {
                    EXPECT_EQ(CString(L"其他类型的数据权限（保持不变）"), right.Text(kDataRightKind));
                    // Control 2233 is expected to be hidden while the data right is of a kind the
                    // list does not offer.
                    EXPECT_FALSE(right.IsVisible(2233));
                    if (pick > 0)
                        right.Select(kDataRightKind, pick);
                    right.Click(IDOK);
                });
                advanced.Click(CDlgEasySearchKDXAdv::IDC_DATA_RIGHT);
                // Both inner dialogs are closed with OK, not cancelled, so the stored right passes
                // through each dialog's write-back before the designer saves.
                advanced.Click(IDOK);
            });
            DialogDriver(EasySearch(d).Page()).Click(CDlgEasySearchKDX::IDC_ADVANCED);
            d.Click(CDlgEasySearch::IDC_SAVE);
        });
        EXPECT_EQ(1, RunEasySearch(text));
        const bool kept = host().savedText.find("<ov:RegDataRight>规则</ov:RegDataRight>") != std::string::npos;
        // The stored right must survive exactly when nothing was picked: true for -1, false for 1.
        EXPECT_EQ(pick < 0, kept) << host().savedText;
        if (pick > 0) {
            // Index 1 is written as an owner right. The test never sets its field, yet "no", the
            // only field in the metadata, is expected.
            EXPECT_NE(std::string::npos, host().savedText.find("<ov:OwnerDataRight NickName=\"no\""))
                << host().savedText;
        }
    }
}

// A stored count outside what the box accepts is shown and written back as
// read when the user only passes through the box; what the user types is
// still checked.
TEST_F(UntouchedPickList, StoredCountIsCheckedOnlyWhenTyped)
{
    driver.Expect(kEasySearch, [this](DialogDriver& d) {
        driver.Expect(DialogId(CDlgEasySearchKDXAdv::IDD), [](DialogDriver& advanced) {
            EXPECT_EQ(CString(L"4294967295"), advanced.Text(CDlgEasySearchKDXAdv::IDC_TOP_COUNT));
            // Moving the focus into the count box and on to the sort box makes the count box lose
            // focus without an edit. Leaving it like that must not raise the message for an
            // illegal count.
            advanced.Focus(CDlgEasySearchKDXAdv::IDC_TOP_COUNT);
            advanced.Focus(CDlgEasySearchKDXAdv::IDC_SORT);
            advanced.Click(IDOK);
        });
        DialogDriver(EasySearch(d).Page()).Click(CDlgEasySearchKDX::IDC_ADVANCED);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearch(List("TopCount=\"4294967295\"")));
    // Has to stand before the second half, which brings up a message box on purpose.
    EXPECT_EQ(0, boxes.Count());
    EXPECT_NE(std::string::npos, host().savedText.find("TopCount=\"4294967295\"")) << host().savedText;

    // The stored 30 is overtyped with 0, the message appears, and 15 is saved: neither the typed
    // value nor the stored one comes back.
    boxes.Expect(L"搜索项最大显示条数不合法，默认值为15。", IDOK);
    driver.Expect(kEasySearch, [this](DialogDriver& d) {
        driver.Expect(DialogId(CDlgEasySearchKDXAdv::IDD), [](DialogDriver& advanced) {
            advanced.SetText(CDlgEasySearchKDXAdv::IDC_TOP_COUNT, L"0");
            advanced.Click(IDOK);
        });
        DialogDriver(EasySearch(d).Page()).Click(CDlgEasySearchKDX::IDC_ADVANCED);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearch(List("TopCount=\"30\"")));
    EXPECT_NE(std::string::npos, host().savedText.find("TopCount=\"15\"")) << host().savedText;
}

// In the tree modes the advanced settings end below what they show.
TEST_F(UntouchedPickList, AdvancedSettingsFitTheTreeModes)
{
    // Index 0 holds the client height in list mode and index 1 the height in simple-tree mode.
    int heights[2] = {};
    for (const int mode : {EasySearchList, EasySearchSimpleTree}) {
        EasySearchPageValues values;
        values.mode = mode;
        CDlgEasySearchKDXAdv advanced;
        // The mode has to be set before DoModal, so that the dialog already knows it when it
        // opens.
        advanced.SetValues(values);
        driver.Expect(DialogId(CDlgEasySearchKDXAdv::IDD), [&heights, mode](DialogDriver& d) {
            CRect client;
            d.Dialog().GetClientRect(&client);
            CRect lowest;
            // The data-right button stands for the lowest setting in both modes. GetWindowRect
            // answers in screen coordinates, so each rectangle is converted before it is compared
            // with the client area.
            d.Item(CDlgEasySearchKDXAdv::IDC_DATA_RIGHT)->GetWindowRect(&lowest);
            d.Dialog().ScreenToClient(&lowest);
            CRect ok;
            d.Item(IDOK)->GetWindowRect(&ok);
            d.Dialog().ScreenToClient(&ok);
            EXPECT_GT(ok.top, lowest.bottom);
            EXPECT_LE(ok.bottom, client.bottom);
            // Ten vertical dialog units turned into pixels, so the allowed gap follows the
            // dialog's font and not a fixed pixel count.
            const int margin = CDialog::DialogUnitsToPixels(CRect(0, 0, 0, 10)).Height();
            // Together with the check before it, this keeps the gap below OK between 0 and the
            // margin. A dialog that hid controls but kept its full height would fail here.
            EXPECT_LE(client.bottom - ok.bottom, margin);
            heights[mode == EasySearchList ? 0 : 1] = client.Height();
            // Cancelling is enough, as only the layout is looked at.
            d.Click(IDCANCEL);
        });
        advanced.DoModal();
    }
    // Strictly smaller: the tree mode has to shorten the dialog, not just leave its lower part
    // blank.
    EXPECT_LT(heights[1], heights[0]);
}

// A text that does not read is said to be unreadable before the code view
// shows it; a readable kind the designer does not edit opens without a word.
TEST_F(UntouchedPickList, UnreadableTextIsReportedBeforeTheCodeView)
{
    // The child's start tag is never closed, so the "<" of the root's end tag falls inside it and
    // the text is not well-formed.
    const std::string unreadable = CodeTableDocument("<ov:KnVolumeEasySearch FileName=\"x\"");
    // Well-formed, but its child is of a kind that the easy-search designer does not edit.
    const std::string otherKind = CodeTableDocument("<ov:LoomerEasySearch RegName=\"r\" DataXml=\"x\"/>");
    for (const bool codeTable : {false, true}) {
        // Both the message and the code view are queued ahead, since one call to the entry point
        // brings up the two of them.
        boxes.Expect(L"读取错误，文件格式不对！", IDOK);
        driver.Expect(IDD_VIEW_CODE_MODE, [](DialogDriver& d) { d.Click(IDCANCEL); });
        // The code view is cancelled, so nothing is saved and the result is 0 in both designers.
        EXPECT_EQ(0, codeTable ? RunCodeTableEntryPoint(unreadable) : RunEasySearch(unreadable));
        EXPECT_EQ(static_cast<unsigned>(MB_ICONINFORMATION), boxes.Last().Icon());
    }
    // The loop above has already raised boxes, so the check compares with this count and not with
    // zero.
    const int before = boxes.Count();
    driver.Expect(IDD_VIEW_CODE_MODE, [](DialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(0, RunEasySearch(otherKind));
    EXPECT_EQ(before, boxes.Count());
}

// Without an owner prefix the easy search, which needs a connection, saves
// its connection as it is and its name registered with the empty prefix, as
// the code table does.
TEST_F(UntouchedPickList, WithoutOwnerPrefixTheEasySearchSavesItsConnectionAsItIs)
{
    // The stored text is empty in this test, so the metadata file has to come from the pick
    // callback, which needs an id to answer with.
    host().pickId = L"qvd_orders";
    host().pickName = L"订单";
    driver.Expect(kEasySearch, [](DialogDriver& d) {
        DialogDriver page(EasySearch(d).Page());
        // The connection is chosen by its caption "主连接", while the saved Context carries its name,
        // "bdcMain".
        page.SelectText(CDlgEasySearchKDX::IDC_CONNECTION, L"主连接");
        page.Click(CDlgEasySearchKDX::IDC_PICK_METADATA);
        d.Click(CDlgEasySearch::IDC_SAVE);
    });
    EXPECT_EQ(1, RunEasySearch("", L""));
    // An empty prefix, the separator "___" and the name N give "___N".
    EXPECT_NE(std::string::npos, host().savedText.find("RegName=\"___N\"")) << host().savedText;
    // The opening quote is part of the search, so a context saved as "___bdcMain" or "V___bdcMain"
    // would not match.
    EXPECT_NE(std::string::npos, host().savedText.find("Context=\"bdcMain\"")) << host().savedText;
}

// A run saves more than once when the host saves nothing (the designer
// stays open): a value changed for the refused save and set back before the
// next is written as read, as by a save without an edit.
TEST_F(UntouchedPickList, AValueSetBackAfterARefusedSaveIsWrittenAsRead)
{
    // An empty sort stored, and a filter with a macro for an empty value.
    const std::string filter =
        "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\" EmptyMarco=\"m\">a = 1</ov:FilterSql>";
    // Lets one sequence of steps drive both designers. What differs between them is held as data:
    // the dialog ids, the control ids, how the advanced dialog is reached and which entry point is
    // run.
    const struct {
        const char* what;
        DialogId designer;
        DialogId advanced;
        int filterBox;
        int sortBox;
        int saveButton;
        std::function<void(DialogDriver&)> openAdvanced;
        std::string text;
        std::function<int(const std::string&)> run;
    } cases[] = {
        {"code table", kCodeTable, DialogId(CDlgCodeTableKNDXAdv::IDD), CDlgCodeTableKNDXAdv::IDC_FILTER,
         CDlgCodeTableKNDXAdv::IDC_SORT, CDlgCodeTable::IDC_SAVE,
         [](DialogDriver& d) {
             DialogDriver page(dynamic_cast<CDlgCodeTable&>(d.Dialog()).MetadataPage());
             page.Click(CDlgCodeTableKNDX::IDC_ADVANCED);
         },
         CodeTableDocument("<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_orders\" "
                           "RegName=\"V___N\" Context=\"V___bdcMain\" OrderBy=\"\">" +
                           filter + "</ov:KnVolumeDataXmlCodeTable>"),
         [](const std::string& text) { return RunCodeTableEntryPoint(text); }},
        {"easy search", kEasySearch, DialogId(CDlgEasySearchKDXAdv::IDD), CDlgEasySearchKDXAdv::IDC_FILTER,
         CDlgEasySearchKDXAdv::IDC_SORT, CDlgEasySearch::IDC_SAVE,
         [](DialogDriver& d) {
             DialogDriver page(EasySearch(d).Page());
             page.Click(CDlgEasySearchKDX::IDC_ADVANCED);
         },
         List("OrderBy=\"\"", filter), [](const std::string& text) { return RunEasySearch(text); }},
    };
    for (const auto& c : cases) {
        // The first run saves without an edit and yields the reference text. ASSERT stops the test
        // if that fails, since the later comparison would have nothing to stand on.
        driver.Expect(c.designer, [&c](DialogDriver& d) { d.Click(c.saveButton); });
        ASSERT_EQ(1, c.run(c.text)) << c.what;
        // Has to be a copy, because each later call of the save callback overwrites savedText,
        // even when its result is 0.
        const std::string untouched = host().savedText;
        driver.Expect(c.designer, [this, &c](DialogDriver& d) {
            const auto set = [&](const wchar_t* filterText, const wchar_t* sort) {
                // Capturing by reference is sound here: openAdvanced below runs the modal dialog
                // to its end before this lambda and its arguments go out of scope.
                driver.Expect(c.advanced, [&](DialogDriver& advanced) {
                    advanced.SetText(c.filterBox, filterText);
                    advanced.SetText(c.sortBox, sort);
                    advanced.Click(IDOK);
                });
                c.openAdvanced(d);
            };
            set(L"", L"no");
            // With 0 the Save callback reports that nothing was stored and sets no error text,
            // which it does only for a negative result. The designer must then stay open.
            host().saveResult = 0;
            d.Click(c.saveButton);
            EXPECT_FALSE(d.Dialog().HasEnded()) << c.what;
            set(L"a = 1", L"");
            // Lets the second save through, and also leaves the host accepting for the next case's
            // first run.
            host().saveResult = 1;
            d.Click(c.saveButton);
        });
        EXPECT_EQ(1, c.run(c.text)) << c.what;
        // Compares the whole text, not a fragment. The stored empty OrderBy has to come back as an
        // empty attribute and the filter with its macro, although both values were changed in
        // between.
        EXPECT_EQ(untouched, host().savedText) << c.what;
    }
}

} // namespace

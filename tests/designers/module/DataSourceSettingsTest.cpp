// The data-source settings of the module designer: forbidden pages, rows
// per page, the data right, the reset after a new metadata document, and
// the dialogs that edit them, as a user drives them.

#include <gtest/gtest.h>

#include "designers/metadata/DlgLoomerLibDataRight.h"
#include "designers/metadata/PageFixture.h"
#include "designers/module/DataSourceEdits.h"
#include "designers/module/DlgModuleAdv.h"
#include "designers/module/DlgModuleOther.h"
#include "designers/module/DlgModuleSourcePublic.h"
#include "model/DevicesForm.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/ModuleHost.h"

using namespace platform::testing;
using DevicesForm::CDevicesForm;

namespace {

// Checks how data-source settings are parsed, applied, reset and saved, first through free
// functions on bare tables and forms, then through the dialogs. The plain tests feed stored values
// in and compare what comes back, including values no dialog can show. The fixture's tests share
// one form, a modal driver and a message-box hook: a script for a dialog is registered first, then
// the click that opens it runs the script before returning. The control numbers belong to separate
// dialogs, so 2009 can stand for both the panel's advanced button and the workflow box of the
// other settings.
enum : int {
    IDC_DATA_RIGHT = 2008,
    IDC_ADVANCED = 2009,
    IDC_RIGHT_KIND = 2232,
    IDC_PAGE_SIZE = 2212,
    IDC_RESET = 2007,
    IDC_FILTER = 2213,
    IDC_AUTO_TRACK = 2216,
    IDC_OTHER_WORKFLOW = 2009,
    IDC_OTHER_MASTER_ONLY = 2010,
    IDC_OTHER_LIST = 2037,
    IDC_OTHER_INSERT = 2206,
    IDC_OTHER_UPDATE = 2013,
    IDC_OTHER_DETAIL = 2014,
    IDC_OTHER_DELETE = 2015,
};

// Compared character for character with the text of the box shown, so a change of wording in the
// dialog has to be made here too.
const wchar_t* const kPageSizeRange = L"请输入一个1至1000之间的整数";

// Parses a stored text into boxes and writes it out again without a table. With no earlier text to
// keep to, the result shows the written form alone.
CString Through(const CString& stored, bool allowAll)
{
    return ForbiddenPagesText(ForbiddenPagesFromText(stored), allowAll);
}

TEST(DataSourceEdits, ForbiddenPagesComeBackInTheirOwnForm)
{
    // Words come out in the fixed order Insert, Update, Detail, List, Delete, whatever order they
    // were stored in. With tokens only, "All" becomes all five words and "AllNoList" the four
    // without List; an empty text is written as "None" in both forms.
    const struct {
        const wchar_t* stored;
        const wchar_t* advanced; // "All" and "AllNoList" allowed
        const wchar_t* other;    // tokens only
    } cases[] = {
        {L"Update Insert", L"Insert Update", L"Insert Update"},
        {L"Insert Update ", L"Insert Update", L"Insert Update"},
        {L"", L"None", L"None"},
        {L"None", L"None", L"None"},
        {L"All", L"All", L"Insert Update Detail List Delete"},
        {L"AllNoList", L"AllNoList", L"Insert Update Detail Delete"},
        {L"Delete List", L"List Delete", L"List Delete"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Through(c.stored, true), CString(c.advanced)) << CString(c.stored).ToUtf8();
        EXPECT_EQ(Through(c.stored, false), CString(c.other)) << CString(c.stored).ToUtf8();
    }
}

// A box ticked and cleared again, or cleared and ticked again, gives back
// the text read: its words keep their places and carry no stray blank, a
// word ticked comes at its place in the written order, and a word that
// ticks no box stays.
TEST(DataSourceEdits, ABoxSetBackGivesBackTheTextRead)
{
    // The five flags stand for Insert, Update, Detail, List and Delete, in that order. So {false,
    // false, true, true, false} on a stored "Detail" ticks List as well and gives "Detail List".
    const struct {
        const wchar_t* stored;
        ForbiddenPages changed;
        const wchar_t* written; // with the change
    } cases[] = {
        {L"Detail", {false, false, true, true, false}, L"Detail List"},
        {L"Delete", {false, false, false, false, false}, L"None"},
        {L"Insert Update", {true, true, false, false, true}, L"Insert Update Delete"},
        {L"Update Insert", {true, true, false, true, false}, L"Update Insert List"},
        {L"Insert Update", {false, true, false, false, false}, L"Update"},
        {L"Insert List", {true, true, true, true, false}, L"Insert Update Detail List"},
        {L"richDisablePage", {false, true, false, false, false}, L"richDisablePage Update"},
        {L"None", {true, false, false, false, false}, L"Insert"},
    };
    for (const auto& c : cases) {
        DevicesForm::CTable table;
        table.SetDisablePage(c.stored);
        // Taken from the stored text before the table is changed, as these are the boxes the
        // second call sets back.
        const ForbiddenPages read = ForbiddenPagesFromText(c.stored);
        // Each case differs from the text read in at least one box, and the call has to return
        // true for it.
        ASSERT_TRUE(SetForbiddenPages(table, c.changed, false)) << CString(c.stored).ToUtf8();
        EXPECT_EQ(table.GetDisablePage(), CString(c.written)) << CString(c.stored).ToUtf8();
        SetForbiddenPages(table, read, false);
        // The way back starts from the changed text: "Update Insert" became "Update Insert List"
        // and must return as "Update Insert", not in the fixed order that a plain parse and write
        // would give.
        EXPECT_EQ(table.GetDisablePage(), CString(c.stored)) << CString(c.stored).ToUtf8();
    }
}

// Both ends of the range are accepted and their outer neighbours 0 and 1001 refused. Empty text, a
// sign, letters and digits followed by a letter are refused too.
TEST(DataSourceEdits, RowsPerPageAreOneToAThousand)
{
    for (const wchar_t* refused : {L"", L"0", L"1001", L"abc", L"-5", L"12a", L"99999"}) {
        // A start value that no refused text could produce, so the check below proves that a
        // refusal leaves the caller's number untouched.
        int size = 7;
        EXPECT_FALSE(ParsePageSize(refused, size)) << CString(refused).ToUtf8();
        EXPECT_EQ(size, 7);
    }
    // Naming std::pair in the first entry gives the list its element type; the other braces
    // convert to it. "010" must be read as decimal 10, not as octal 8.
    for (const auto& [text, value] : {std::pair{L"1", 1}, {L"1000", 1000}, {L"010", 10}}) {
        int size = 0;
        EXPECT_TRUE(ParsePageSize(text, size));
        EXPECT_EQ(size, value);
    }
}

// Kinds and list positions don't run in parallel: kind 8 sits at index 5 and kind 9 at index 4.
// Kinds without an entry, here 1, 4, 5, 6 and 12, fall back to index 0, the same as kind 0.
TEST(DataSourceEdits, DataRightIndexFollowsTheKindMapping)
{
    DevicesForm::CTable table;
    const std::pair<int, int> kindToIndex[] = {{0, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 0}, {6, 0},
                                               {7, 3}, {8, 5}, {9, 4}, {1, 0}, {12, 0}};
    for (const auto& [kind, index] : kindToIndex) {
        table.m_nDataRightKind = kind;
        EXPECT_EQ(DataRightIndexOfTable(table), index) << kind;
    }
}

// Index 0 is ambiguous, as it is both "no right" and the fallback for a kind without an entry.
// Confirming it must therefore leave a table of such a kind alone, while on a shown kind it is a
// real choice.
TEST(DataSourceEdits, ConfirmingAKindTheDialogCannotShowKeepsIt)
{
    for (int hidden : {4, 5, 6}) {
        DevicesForm::CTable table;
        table.m_nDataRightKind = hidden;
        table.m_bSupportData = true;
        table.m_strDataRightNickName = L"owner";
        // The empty field name and the direct flag passed here must not reach the table either:
        // the nickname stays "owner".
        ApplyDataRightChoice(table, DataRightIndexOfTable(table), L"", true);
        EXPECT_EQ(table.m_nDataRightKind, hidden);
        EXPECT_TRUE(table.m_bSupportData);
        EXPECT_EQ(table.m_strDataRightNickName, CString(L"owner"));
    }
    DevicesForm::CTable table;
    table.m_nDataRightKind = 2;
    table.m_bSupportData = true;
    // Kind 2 is shown at index 1, so index 0 is a change here: the kind and the support flag are
    // cleared, yet the field name and the direct flag are still written.
    ApplyDataRightChoice(table, 0, L"creator", true);
    EXPECT_EQ(table.m_nDataRightKind, 0);
    EXPECT_FALSE(table.m_bSupportData);
    EXPECT_EQ(table.m_strDataRightNickName, CString(L"creator"));
    EXPECT_TRUE(table.m_bDataRightIsDirect);
    // Index 3 stands for kind 7, and choosing a real right switches the support flag back on.
    ApplyDataRightChoice(table, 3, L"manager", false);
    EXPECT_EQ(table.m_nDataRightKind, 7);
    EXPECT_TRUE(table.m_bSupportData);
}

// "不控制" chosen after another kind, in a later opening or after a save:
// where the table read held no right the dialog shows, it is that right
// again; a right it shows is not, as "不控制" then is a change.
TEST(DataSourceEdits, NoRightChosenAgainGivesBackTheRightRead)
{
    // The first case stores kind 0 with support on, a pair that choosing index 0 on a shown kind
    // would not write; going back must restore that flag as well. Kind 7 has its own entry, so for
    // it index 0 ends in kind 0 with support off.
    struct Case {
        int kind;
        bool support;
        const wchar_t* nick;
        bool direct;
        int expectedKind;
        bool expectedSupport;
    } const cases[] = {
        {0, true, L"", false, 0, true},
        {4, true, L"owner", false, 4, true},
        {12, false, L"", true, 12, false},
        {7, false, L"owner", false, 0, false},
    };
    for (const Case& c : cases) {
        DevicesForm::CTable read;
        read.m_nDataRightKind = c.kind;
        read.m_bSupportData = c.support;
        read.m_strDataRightNickName = c.nick;
        read.m_bDataRightIsDirect = c.direct;
        // A copy takes the edits, while the table as read is passed along unchanged for
        // comparison.
        DevicesForm::CTable table = read;
        // Moves to kind 2 first, so that the table itself no longer tells which kind was read and
        // only the last argument can.
        ApplyDataRightChoice(table, 1, L"a", true, &read);
        ASSERT_EQ(table.m_nDataRightKind, 2) << c.kind;
        ApplyDataRightChoice(table, 0, L"a", true, &read);
        EXPECT_EQ(table.m_nDataRightKind, c.expectedKind) << c.kind;
        EXPECT_EQ(table.m_bSupportData, c.expectedSupport) << c.kind;
        // The field and the direct flag are compared only where the right read comes back; after a
        // real change they are not the stored ones.
        if (c.expectedKind == c.kind) {
            EXPECT_EQ(table.m_strDataRightNickName, CString(c.nick)) << c.kind;
            EXPECT_EQ(table.m_bDataRightIsDirect, c.direct) << c.kind;
        }
    }
}

// A stored field the table does not hold has an entry of its own in the
// dialog: the field chosen, the first one too, is the field written, and
// the stored one chosen back is kept.
TEST(DataSourceEdits, TheFieldChosenIsTheFieldWrittenAlsoTheFirst)
{
    DevicesForm::CTable read;
    read.m_Meta.m_strName = L"customers";
    read.m_Meta.m_vecFields.emplace_back(L"col_id", L"id", L"编号");
    read.m_Meta.m_vecFields.emplace_back(L"col_name", L"name", L"名称");
    read.m_nDataRightKind = 2;
    read.m_bSupportData = true;
    // Matches neither of the two fields above, so it can be chosen only through the extra entry.
    read.m_strDataRightNickName = L"unshown";
    const int index = DataRightIndexOfTable(read);
    ASSERT_GT(index, 0);
    for (const wchar_t* chosen : {L"id", L"name", L"unshown"}) {
        DevicesForm::CTable table = read;
        // Moves off the stored field first, so choosing "unshown" afterwards has to bring it back
        // rather than merely leave it alone.
        ApplyDataRightChoice(table, index, L"name", false, &read);
        ASSERT_EQ(table.m_strDataRightNickName, CString(L"name"));
        ApplyDataRightChoice(table, index, chosen, false, &read);
        EXPECT_EQ(table.m_strDataRightNickName, CString(chosen));
    }
}

// References into the old document can't survive a new one. Those that need a field fall to the
// first one, here "a"; layout, statistics and detail relations are emptied, and collapse positions
// return to -1.
TEST(DataSourceEdits, NewMetadataResetsWhatNamedTheOldFields)
{
    CDevicesForm form;
    DevicesForm::CTable& main = form.m_MainTable;
    main.m_Meta.m_vecFields.emplace_back(L"col_a", L"a", L"A");
    main.m_Meta.m_vecFields.emplace_back(L"col_b", L"b", L"B");
    main.m_PcList->m_nRowRightKind = DevicesForm::RowRightsByFieldValue;
    main.m_PcList->SetRowTitleField(L"old");
    main.m_strDataRightNickName = L"old";
    main.m_MobileList->SetRowLayout(L"{old}");
    main.m_vecStatFields.push_back({L"old", 0});
    main.m_MobileInsert->m_nCollapsePosition = 2;
    main.m_MobileDetail->m_nCollapsePosition = 1;
    DevicesForm::CTableDetail detail;
    detail.m_strMasterFields = L"old";
    detail.m_strDetailFields = L"x";
    detail.m_strRelationText = L"old-x";
    detail.m_strIndirectMasterField = L"old";
    detail.SetManyToManyText(L"old-l.m&l.d-x");
    detail.m_PcList->SetRowTitleField(L"x");
    form.m_vecDetailTables.push_back(detail);

    // The earlier values come from the same unchanged form, so the reset doesn't depend on a
    // difference in the document's name. The null pointer stands for a run that keeps no records
    // to give back.
    ResetAfterMetadataChange(form, MainMetadataValuesOf(form), nullptr);
    EXPECT_EQ(main.m_PcList->GetRowTitleField(), CString(L"a"));
    EXPECT_EQ(main.m_strDataRightNickName, CString(L"a"));
    EXPECT_EQ(main.m_MobileList->m_strRowLayout, CString());
    EXPECT_TRUE(main.m_vecStatFields.empty());
    EXPECT_EQ(main.m_MobileInsert->m_nCollapsePosition, -1);
    EXPECT_EQ(main.m_MobileDetail->m_nCollapsePosition, -1);
    const DevicesForm::CTableDetail& reset = form.m_vecDetailTables[0];
    // Each relation text of the detail table and its list's title field has to be empty, since one
    // left over would still name a field of the old main document.
    for (const CString& text :
         {reset.m_strMasterFields, reset.m_strDetailFields, reset.m_strRelationText, reset.m_strIndirectMasterField,
          reset.GetManyToManyText(), reset.m_PcList->GetRowTitleField()})
        EXPECT_TRUE(text.IsEmpty()) << text.ToUtf8();
}

// A document chosen back after replacements: what the replacement that left
// it reset is given back as the run held it then, edits made before the
// first replacement included, the detail table that kept its document with
// its relation; another document chosen resets it.
TEST(DataSourceEdits, TheMetadataChosenBackGivesBackWhatItsReplacementTook)
{
    CDevicesForm read;
    DevicesForm::CTable& main = read.m_MainTable;
    main.m_Meta.m_strName = L"qvd_orders";
    main.m_Meta.m_strCaption = L"销售订单";
    main.m_Meta.m_vecFields.emplace_back(L"col_no", L"order_no", L"订单号");
    main.m_Meta.m_vecFields.emplace_back(L"col_paid", L"paid", L"已付");
    main.m_PcList->m_nRowRightKind = DevicesForm::RowRightsByFieldValue;
    main.m_PcList->SetRowTitleField(L"paid");
    main.m_strDataRightNickName = L"paid";
    main.m_MobileList->SetRowLayout(L"{order_no}");
    main.m_vecStatFields.push_back({L"order_no", 1});
    main.m_MobileUpdate->m_nCollapsePosition = 1;
    DevicesForm::CTableDetail lines;
    lines.m_nReadIndex = 0;
    lines.m_Meta.m_strName = L"qvd_order_lines";
    lines.m_strMasterFields = L"order_no";
    lines.m_strDetailFields = L"order_no";
    lines.m_strRelationText = L"订单号-订单号";
    read.m_vecDetailTables = {lines, lines};
    // Both tables are copies of one value, so as read only this index tells them apart.
    read.m_vecDetailTables[1].m_nReadIndex = 1;

    const struct {
        const wchar_t* chosen;
        bool givenBack;
    } cases[] = {{L"qvd_orders", true}, {L"qvd_customers", false}};
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, as the resets below change the form. The records
        // have to outlive both resets: the first fills them and the second draws on them.
        CDevicesForm form = read;
        ResetRecords records;
        // Edits of the run before the replacement.
        form.m_MainTable.m_vecStatFields.push_back({L"paid", 0});
        form.m_vecDetailTables[0].m_strRelationText = L"订单号-订单号,已付-已付";
        // Must be captured before the name and title change, because the reset needs the state
        // that the old document belonged to.
        MainMetadataValues before = MainMetadataValuesOf(form);
        form.m_MainTable.m_Meta.m_strName = L"qvd_customers";
        form.m_MainTable.SetTitle(L"客户");
        ResetAfterMetadataChange(form, before, &records);
        // Confirms that the first replacement really emptied the relation; without this, the
        // values checked at the end might simply never have been taken.
        ASSERT_TRUE(form.m_vecDetailTables[0].m_strMasterFields.IsEmpty());
        // The second detail table's document replaced on the way.
        form.m_vecDetailTables[1].m_Meta.m_strName = L"qvd_customers";
        // Taken anew, since the document being left is now the customers one and no longer the
        // orders one.
        before = MainMetadataValuesOf(form);
        form.m_MainTable.m_Meta.m_strName = c.chosen;
        ResetAfterMetadataChange(form, before, &records);
        const DevicesForm::CTable& now = form.m_MainTable;
        const DevicesForm::CTableDetail& kept = form.m_vecDetailTables[0];
        SCOPED_TRACE(CString(c.chosen).ToUtf8());
        // The field list is never altered, so a plain reset lands on its first field, order_no,
        // while a giving back returns the stored "paid".
        EXPECT_EQ(now.m_PcList->GetRowTitleField(), CString(c.givenBack ? L"paid" : L"order_no"));
        EXPECT_EQ(now.m_strDataRightNickName, CString(c.givenBack ? L"paid" : L"order_no"));
        EXPECT_EQ(now.m_MobileList->m_strRowLayout, CString(c.givenBack ? L"{order_no}" : L""));
        // Two entries are the one read and the one added in this run before the first replacement.
        EXPECT_EQ(now.m_vecStatFields.size(), c.givenBack ? 2u : 0u);
        EXPECT_EQ(now.m_MobileUpdate->m_nCollapsePosition, c.givenBack ? 1 : -1);
        // The title was empty when the orders document was left, so choosing that document back
        // removes the title set for customers.
        EXPECT_EQ(now.GetTitle(), CString(c.givenBack ? L"" : L"客户"));
        EXPECT_EQ(kept.m_strMasterFields, CString(c.givenBack ? L"order_no" : L""));
        EXPECT_EQ(kept.m_strRelationText, CString(c.givenBack ? L"订单号-订单号,已付-已付" : L""));
        // Empty in both cases: this table's own document was replaced in between, so its old
        // relation no longer fits even when the main document returns.
        EXPECT_TRUE(form.m_vecDetailTables[1].m_strMasterFields.IsEmpty());
    }
}

// Holds what the dialog tests share: the form under edit, the scripted driver, the message-box
// hook and the last caption seen. The form outlives each panel, so one test can open the panel
// several times and see what the earlier run stored.
class DataSourceDialogs : public ::testing::Test {
protected:
    // One field named "a" is enough for the data-right dialog to have something to pick. The
    // document's name stays empty until a test sets it.
    void SetUp() override { form.m_MainTable.m_Meta.m_vecFields.emplace_back(L"col_a", L"a", L"A"); }

    // The public panel in a captioned window, as the data-source page holds it.
    void RunPanel(const ModalDriver::Script& inside)
    {
        CDlgModuleSourcePublic panel(nullptr, &form);
        metadata_pages_testing::CPageHost host(panel, CDlgModuleSourcePublic::IDD);
        // Registered before DoModal below, which does not return until this script has closed the
        // window.
        driver.Expect(DialogId(metadata_pages_testing::kPageHostId), [&](DialogDriver& d) {
            // The script needs a driver on the panel itself, as the buttons it clicks are the
            // panel's and not the surrounding window's.
            DialogDriver page(panel);
            inside(page);
            // Read after the script has played and before the window closes, so it shows whether
            // the edits marked the caption with a star.
            caption = d.Caption();
            // Closing with Cancel undoes nothing: what an inner dialog stored on its own OK stays
            // in the form.
            d.Click(IDCANCEL);
        });
        host.DoModal();
    }

    CDevicesForm form;
    ModalDriver driver;
    MessageBoxHook boxes;
    CString caption;
};

} // namespace

TEST_F(DataSourceDialogs, AdvancedSettingsRefuseRowsOutsideTheRangeAndStoreTheirForm)
{
    // Stored out of the fixed order on purpose, so that a needless rewrite by the dialog would
    // show up as "Insert Update".
    form.m_MainTable.SetDisablePage(L"Update Insert");
    form.m_MainTable.m_nPageSize = 25;
    RunPanel([&](DialogDriver& page) {
        // The script must be in place before the button is clicked further down, since that click
        // runs the whole dialog.
        driver.Expect(DialogId(CDlgModuleAdv::IDD), [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_PAGE_SIZE), CString(L"25"));
            for (const wchar_t* refused : {L"0", L"1001"}) {
                d.SetText(IDC_PAGE_SIZE, refused);
                // The answer is queued first because the box opens, and has to be answered, during
                // the click on OK.
                boxes.Answer(IDOK);
                d.Click(IDOK);
                ASSERT_EQ(boxes.Count(), 1) << CString(refused).ToUtf8();
                EXPECT_EQ(boxes.Last().text, CString(kPageSizeRange));
                // The range message carries no icon flag, unlike the missing-metadata message,
                // which is an error box.
                EXPECT_EQ(boxes.Last().Icon(), 0u);
                // Empties the record so that the count of one holds for the next refused value
                // too. The dialog is still open after a refusal, and the script goes on in it.
                boxes.Clear();
            }
            d.SetText(IDC_PAGE_SIZE, L"1000");
            d.SetText(IDC_FILTER, L"amount > 0");
            d.Click(IDOK);
        });
        page.Click(IDC_ADVANCED);
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    EXPECT_EQ(form.m_MainTable.m_nPageSize, 1000);
    EXPECT_EQ(form.m_MainTable.m_FilterSql.Text, CString(L"amount > 0"));
    // The boxes were left as they opened: the text stays as stored.
    EXPECT_EQ(form.m_MainTable.GetDisablePage(), CString(L"Update Insert"));

    // "重置默认" then OK: the defaults, with no forbidden page.
    form.m_nFormKind = DevicesForm::FormViewModel;
    // The flag is set, yet its box must stay hidden for this kind of form.
    form.m_MainTable.m_bAutoTrackField = true;
    RunPanel([&](DialogDriver& page) {
        driver.Expect(DialogId(CDlgModuleAdv::IDD), [&](DialogDriver& d) {
            EXPECT_FALSE(d.IsVisible(IDC_AUTO_TRACK));
            d.Click(IDC_RESET);
            d.Click(IDOK);
        });
        page.Click(IDC_ADVANCED);
    });
    // The run before left 1000 rows, a filter and two forbidden pages, so each default checked
    // here is a real change.
    EXPECT_EQ(form.m_MainTable.m_nPageSize, 10);
    EXPECT_TRUE(form.m_MainTable.m_FilterSql.Text.IsEmpty());
    EXPECT_EQ(form.m_MainTable.GetDisablePage(), CString(L"None"));
    EXPECT_TRUE(form.m_MainTable.m_FilterSql.SQLInject);

    // Cancel leaves the form as it was.
    RunPanel([&](DialogDriver& page) {
        driver.Expect(DialogId(CDlgModuleAdv::IDD), [&](DialogDriver& d) {
            // A valid number, so only Cancel can be what keeps it out of the form.
            d.SetText(IDC_PAGE_SIZE, L"3");
            d.Click(IDCANCEL);
        });
        page.Click(IDC_ADVANCED);
    });
    EXPECT_EQ(form.m_MainTable.m_nPageSize, 10);
}

// A stored page size the spin cannot reach shows as stored; OK without a
// change keeps it and is not refused, also after a typed change set back.
TEST_F(DataSourceDialogs, AdvancedSettingsKeepAStoredPageSizeOutsideTheRange)
{
    // The values lie on both sides of the range: 70000 doesn't fit in 16 bits, and 4294967295 is
    // -1 in the int that holds it but has to be shown unsigned.
    const struct {
        unsigned stored;
        const wchar_t* shown;
    } cases[] = {{5000, L"5000"}, {70000, L"70000"}, {0, L"0"}, {4294967295u, L"4294967295"}};
    for (const auto& c : cases) {
        for (bool typedBack : {false, true}) {
            form.m_MainTable.m_nPageSize = static_cast<int>(c.stored);
            RunPanel([&](DialogDriver& page) {
                driver.Expect(DialogId(CDlgModuleAdv::IDD), [&](DialogDriver& d) {
                    EXPECT_EQ(d.Text(IDC_PAGE_SIZE), CString(c.shown));
                    if (typedBack) {
                        // A valid size in between makes the field differ for a moment; restoring
                        // the shown text has to count as no change again.
                        d.SetText(IDC_PAGE_SIZE, L"20");
                        d.SetText(IDC_PAGE_SIZE, c.shown);
                    }
                    d.Click(IDOK);
                });
                page.Click(IDC_ADVANCED);
            });
            EXPECT_EQ(boxes.Count(), 0) << c.stored;
            // Compared as unsigned, so that the -1 held in the table matches the 4294967295 it was
            // stored from.
            EXPECT_EQ(static_cast<unsigned>(form.m_MainTable.m_nPageSize), c.stored) << typedBack;
        }
    }
}

// The first run is refused although the form already has a field, because its metadata has no name
// yet. The later runs set the name and get the dialog.
TEST_F(DataSourceDialogs, DataRightNeedsMetadataAndKeepsAKindItCannotShow)
{
    boxes.Answer(IDOK);
    // No dialog script is registered, as the click must end in the message box alone.
    RunPanel([&](DialogDriver& page) { page.Click(IDC_DATA_RIGHT); });
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, CString(L"请先选择元数据！"));
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
    EXPECT_NE(caption.Right(1), CString(L"*"));

    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    // Kind 5 has no entry and shows as index 0, so a plain OK must neither clear the kind nor the
    // support flag.
    form.m_MainTable.m_nDataRightKind = 5;
    form.m_MainTable.m_bSupportData = true;
    RunPanel([&](DialogDriver& page) {
        driver.Expect(DialogId(CDlgLoomerLibDataRight::IDD), [&](DialogDriver& d) { d.Click(IDOK); });
        page.Click(IDC_DATA_RIGHT);
    });
    EXPECT_EQ(form.m_MainTable.m_nDataRightKind, 5);
    EXPECT_TRUE(form.m_MainTable.m_bSupportData);

    RunPanel([&](DialogDriver& page) {
        driver.Expect(DialogId(CDlgLoomerLibDataRight::IDD), [&](DialogDriver& d) {
            d.Select(IDC_RIGHT_KIND, 1);
            d.Click(IDOK);
        });
        page.Click(IDC_DATA_RIGHT);
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    EXPECT_EQ(form.m_MainTable.m_nDataRightKind, 2);
    // No field was picked in the script, so the only field there is, "a", is taken for the new
    // right.
    EXPECT_EQ(form.m_MainTable.m_strDataRightNickName, CString(L"a"));
}

// Starts from "AllNoList", which ticks every page but the list. Ticking the list too has to be
// refused; after that the same opening continues with a valid choice.
TEST_F(DataSourceDialogs, OtherSettingsWriteTokensAndRefuseAllFourPages)
{
    form.m_nFormKind = DevicesForm::FormMasterOnly;
    form.m_MainTable.SetDisablePage(L"AllNoList");
    // Lives outside the script because its two result flags are read after the dialog has closed.
    CDlgModuleOther other(nullptr, &form);
    driver.Expect(DialogId(CDlgModuleOther::IDD), [&](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_OTHER_MASTER_ONLY));
        EXPECT_TRUE(d.IsVisible(IDC_OTHER_WORKFLOW));
        EXPECT_FALSE(d.IsChecked(IDC_OTHER_LIST));
        EXPECT_TRUE(d.IsChecked(IDC_OTHER_DETAIL));
        d.Click(IDC_OTHER_LIST);
        boxes.Answer(IDOK);
        d.Click(IDOK);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, CString(L"列表页面、新增页面、修改页面和详情页面不允许同时勾选。"));
        // Takes the list tick back, which leaves the four pages the dialog opened with.
        d.Click(IDC_OTHER_LIST);
        d.Click(IDC_OTHER_WORKFLOW); // the workflow starts from the detail page: it cannot be forbidden
        EXPECT_FALSE(d.IsEnabled(IDC_OTHER_DETAIL));
        EXPECT_FALSE(d.IsChecked(IDC_OTHER_DETAIL));
        d.Click(IDOK);
    });
    ASSERT_EQ(other.DoModal(), IDOK);
    // Detail went when the workflow was ticked, leaving three of the four words. This dialog
    // writes single words and never the short form it read.
    EXPECT_EQ(form.m_MainTable.GetDisablePage(), CString(L"Insert Update Delete"));
    EXPECT_TRUE(other.m_bStartWorkflow);
    EXPECT_TRUE(other.m_bMasterOnly);
}

// What the panel's dialogs and the other settings change is written by the
// document object and read back.
TEST_F(DataSourceDialogs, ChangesSurviveSaveAndReopen)
{
    form.m_strKnVolumeName = L"loomer";
    form.SetConnectionName(L"demo");
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    RunPanel([&](DialogDriver& page) {
        driver.Expect(DialogId(CDlgModuleAdv::IDD), [&](DialogDriver& d) {
            d.SetText(IDC_PAGE_SIZE, L"40");
            d.SetText(IDC_FILTER, L"amount > 0");
            d.Click(IDOK);
        });
        page.Click(IDC_ADVANCED);
        // Registered only once the advanced dialog has closed, so each click meets the script
        // meant for it.
        driver.Expect(DialogId(CDlgLoomerLibDataRight::IDD), [&](DialogDriver& d) {
            d.Select(IDC_RIGHT_KIND, 1);
            d.Click(IDOK);
        });
        page.Click(IDC_DATA_RIGHT);
    });
    // Checked before the other settings are opened, so the star comes from the two panel dialogs
    // alone.
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    CDlgModuleOther other(nullptr, &form);
    driver.Expect(DialogId(CDlgModuleOther::IDD), [&](DialogDriver& d) {
        // The form starts with no forbidden page, so these two ticks give exactly "Insert Delete"
        // below.
        d.Click(IDC_OTHER_INSERT);
        d.Click(IDC_OTHER_DELETE);
        d.Click(IDOK);
    });
    ASSERT_EQ(other.DoModal(), IDOK);

    // The checks that follow read this second object, so a setting that reached only the form in
    // memory and not the saved text would fail them.
    const CDevicesForm reopened = module_testing::SavedAndReopened(form);
    const DevicesForm::CTable& table = reopened.m_MainTable;
    EXPECT_EQ(reopened.GetConnectionName(), CString(L"demo"));
    EXPECT_EQ(table.m_nPageSize, 40);
    EXPECT_EQ(table.m_FilterSql.Text, CString(L"amount > 0"));
    EXPECT_EQ(table.m_nDataRightKind, 2);
    EXPECT_EQ(table.m_strDataRightNickName, CString(L"a"));
    EXPECT_EQ(table.GetDisablePage(), CString(L"Insert Delete"));
}

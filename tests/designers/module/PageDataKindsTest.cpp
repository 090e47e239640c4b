// Page settings of another kind than the page's own (a mobile page's
// settings on a desktop page, a list's statistics settings on a detail
// table's list, a kind this version does not know): the designer opens the
// document, an untouched save or an edit elsewhere keeps them as read, and
// a setting of that page typed carries them into the page's own kind with
// every member the two kinds share, changing only that setting.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "PageMakerSaves.h"
#include "designers/module/DesktopPageRules.h"

using namespace DevicesForm;
using namespace module_testing;

namespace {

// The document opened in the designer, changed (or not) and saved.
std::string SavedText(const std::string& document, const std::function<void(CDevicesForm&)>& edit = {})
{
    const Saved saved = SaveAfter(document, edit);
    EXPECT_FALSE(saved.unsupported) << document;
    return saved.text;
}

struct KindCase {
    const char* name;
    const char* golden;
    // The page's own settings (the first element starting so) and the
    // settings of another kind put in their place.
    const char* open;
    const char* close;
    const char* other;
    // A setting of the page typed, and what the page's settings then hold.
    std::function<void(CDevicesForm&)> edit;
    std::vector<std::string> carried;
};

const KindCase kCases[] = {
    {"mobile list settings on the desktop list",
     "single-table-mobile.xml",
     "<ov:NormalStatListData",
     "</ov:NormalStatListData>",
     "<ov:MobileListData NoDataCaption=\"手机无数据\" ShowDeleteButton=\"false\">"
     "<ov:Header ContentType=\"TemplateFile\">head.ftl</ov:Header>"
     "<ov:RowDisplay ContentType=\"TemplateFile\">row.ftl</ov:RowDisplay></ov:MobileListData>",
     [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_bShowTitle = false; },
     {"<ov:NormalStatListData ", "NoDataCaption=\"手机无数据\"", "ShowTitle=\"false\"",
      "<ov:Header ContentType=\"TemplateFile\">head.ftl</ov:Header>",
      "<ov:RowDisplay ContentType=\"TemplateFile\">row.ftl</ov:RowDisplay>"}},
    {"statistics list settings on a detail table's list",
     "master-detail.xml",
     "<ov:NormalListData",
     "</ov:NormalListData>",
     "<ov:NormalStatListData TotalCaption=\"总计\" NoDataCaption=\"无明细\" OperationCaption=\"操作\" "
     "ShowListHeader=\"true\" OperatorPosition=\"None\" OperatorWidth=\"100\" ShowTitle=\"true\" "
     "TitleFormat=\"明细\" ShowMultiDelete=\"true\" ShowPage=\"true\"></ov:NormalStatListData>",
     [](CDevicesForm& form) { form.m_vecDetailTables[0].m_PcList->m_bShowPage = false; },
     {"<ov:NormalListData ", "NoDataCaption=\"无明细\"", "OperatorPosition=\"None\"", "TitleFormat=\"明细\"",
      "ShowPage=\"false\""}},
    {"mobile detail settings on the desktop detail page",
     "single-table-mobile.xml",
     "<ov:NormalDetailData",
     "</ov:NormalDetailData>",
     "<ov:MobileDetailData ShowImage=\"true\" CollapseLast=\"false\" TitleFormat=\"t\" "
     "IgnoreEmptyField=\"true\"></ov:MobileDetailData>",
     [](CDevicesForm& form) { form.m_MainTable.m_PcDetail->m_nSpaceMode = 2; },
     {"<ov:NormalDetailData ", "IgnoreEmptyField=\"true\"", "TitleFormat=\"t\"", "SpaceMode=\"Border\""}},
    {"desktop list settings on the mobile list",
     "single-table-mobile.xml",
     "<ov:MobileStatListData",
     "</ov:MobileStatListData>",
     "<ov:NormalStatListData TotalCaption=\"合计\" NoDataCaption=\"列表无数据\" OperationCaption=\"操作\" "
     "ShowListHeader=\"true\" OperatorWidth=\"100\" ShowTitle=\"true\" ShowMultiDelete=\"true\" ShowPage=\"true\">"
     "<ov:RowDisplay ContentType=\"Text\">${no}</ov:RowDisplay></ov:NormalStatListData>",
     [](CDevicesForm& form) { form.m_MainTable.m_MobileList->m_bSingleDelete = false; },
     {"<ov:MobileStatListData ", "NoDataCaption=\"列表无数据\"", "ShowDeleteButton=\"false\"",
      "<ov:RowDisplay ContentType=\"Text\">${no}</ov:RowDisplay>"}},
    {"desktop edit settings on a mobile edit page",
     "single-table-mobile.xml",
     "<ov:MobileEditData",
     "</ov:MobileEditData>",
     "<ov:NormalEditData ShowTitle=\"false\" SaveButtonCaption=\"提交\" CollapseLast=\"false\">"
     "</ov:NormalEditData>",
     [](CDevicesForm& form) { form.m_MainTable.m_MobileInsert->m_bCollapseLast = true; },
     {"<ov:MobileEditData ", "SaveButtonCaption=\"提交\"", "CollapseLast=\"true\""}},
    {"settings of a kind this version does not know",
     "single-table-mobile.xml",
     "<ov:NormalEditData",
     "</ov:NormalEditData>",
     "<ov:FutureEditData Mode=\"wide\"><ov:Part/></ov:FutureEditData>",
     [](CDevicesForm& form) { form.m_MainTable.m_PcInsert->m_strSaveCaption = L"提交"; },
     {"<ov:NormalEditData ", "SaveButtonCaption=\"提交\""}},
};

// The settings of a page, from the first `open` on to the end of its
// ov:PageData, in the page maker of a text.
std::string SettingsOf(const std::string& text, const std::string& open)
{
    const std::string maker = PageMakerOf(text);
    const size_t at = maker.find(open);
    if (at == std::string::npos)
        return "(no " + open + ")";
    return maker.substr(at, maker.find("</ov:PageData>", at) - at);
}

// The page maker of a text without those settings.
std::string PageMakerWithout(const std::string& text, const std::string& open)
{
    std::string maker = PageMakerOf(text);
    const std::string settings = SettingsOf(text, open);
    const size_t at = maker.find(settings);
    return at == std::string::npos ? maker : maker.erase(at, settings.size());
}

} // namespace

TEST(PageDataKinds, SettingsOfAnotherKindStayAsReadUntilThePageIsEdited)
{
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string document = ReplacedElement(GoldenText(c.golden), c.open, c.close, c.other);
        const std::string untouched = SavedText(document);
        ASSERT_FALSE(untouched.empty());
        EXPECT_EQ(PageMakerOf(untouched), PageMakerOf(document));

        // An edit on another page leaves them as read.
        const std::string titled = SavedText(document, [](CDevicesForm& form) { form.m_strTitle = L"改过的模块"; });
        EXPECT_EQ(PageMakerOf(titled), PageMakerOf(document));

        // The page's own setting typed: the settings take the page's kind,
        // with what the two kinds share and the setting typed.
        const std::string edited = SavedText(document, c.edit);
        const std::string settings = SettingsOf(edited, c.carried.front());
        for (const std::string& expected : c.carried)
            EXPECT_NE(settings.find(expected), std::string::npos) << expected << " in " << settings;
        // Nothing else of the page maker changed.
        EXPECT_EQ(PageMakerWithout(edited, c.carried.front()), PageMakerWithout(document, c.other));
    }
}

// An edit page's settings of the other edit kind: plain ones on a form with
// detail tables, the detail tables' on a form without. They keep their kind
// (and what only it holds) while the user keeps the form's kind and the tab
// style, also when he types another setting of the page; a change of the
// tab style on a form with detail tables gives them the detail tables' kind.
TEST(PageDataKinds, EditSettingsOfTheOtherEditKindKeepTheirKindUntilTheTabStyleChanges)
{
    const struct {
        const char* golden;
        const char* open; // the page's settings, the first element starting so after its item
        const char* close;
        const char* other; // settings of the other edit kind in their place
        bool detailTables;
    } cases[] = {
        {"master-detail.xml", "<ov:NormalMultiEditData", "</ov:NormalMultiEditData>",
         "<ov:NormalEditData DialogMode=\"true\" ShowTitle=\"false\" SaveButtonCaption=\"提交\" "
         "CollapseLast=\"false\"></ov:NormalEditData>",
         true},
        {"master-only.xml", "<ov:NormalMultiEditData", "</ov:NormalMultiEditData>",
         "<ov:NormalEditData DialogMode=\"true\" ShowTitle=\"false\" SaveButtonCaption=\"提交\" "
         "CollapseLast=\"false\"></ov:NormalEditData>",
         true},
        {"single-table.xml", "<ov:NormalEditData", "</ov:NormalEditData>",
         "<ov:NormalMultiEditData UseTabStyle=\"false\" DialogMode=\"true\" ShowTitle=\"false\" "
         "SaveButtonCaption=\"提交\" CollapseLast=\"false\"><ov:TableData TableName=\"lines\"></ov:TableData>"
         "</ov:NormalMultiEditData>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string golden = GoldenText(c.golden);
        for (const bool update : {false, true}) {
            SCOPED_TRACE(update ? "update page" : "insert page");
            const size_t item = golden.find(update ? "<ov:Item Style=\"Update\"" : "<ov:Item Style=\"Insert\"");
            ASSERT_NE(item, std::string::npos);
            const std::string document =
                golden.substr(0, item) + ReplacedElement(golden.substr(item), c.open, c.close, c.other);
            EXPECT_EQ(PageMakerOf(SavedText(document)), PageMakerOf(document));

            const std::string titled = SavedText(document, [update](CDevicesForm& form) {
                CTable& main = form.m_MainTable;
                (update ? main.m_PcUpdate : main.m_PcInsert)->m_bShowTitle = true;
            });
            std::string expected = c.other;
            expected.replace(expected.find("ShowTitle=\"false\""), 17, "ShowTitle=\"true\"");
            EXPECT_EQ(PageMakerOf(titled), PageMakerOf(Swap(document, c.other, expected)));
            if (!c.detailTables)
                continue;
            const std::string noTabs = PageMakerOf(SavedText(document, [](CDevicesForm& form) {
                form.m_MainTable.m_PcInsert->m_bEditDetails = false;
                form.m_MainTable.m_PcUpdate->m_bEditDetails = false;
            }));
            EXPECT_NE(
                noTabs.find("<ov:NormalMultiEditData UseTabStyle=\"false\" DialogMode=\"true\" ShowTitle=\"false\" "
                            "SaveButtonCaption=\"提交\""),
                std::string::npos)
                << noTabs;
        }
    }
}

// Detail settings stored on a page of another kind hold some of the page's
// own settings (the title shown, empty fields hidden): a change of such a
// setting alone is written into them, which keep their kind and what only
// it holds; a setting they cannot hold changed carries them into the
// page's kind.
TEST(PageDataKinds, SettingsOfAnotherKindHoldAChangeOfWhatTheyHave)
{
    const std::string detail =
        "<ov:NormalDetailData DialogMode=\"true\" NormalCancelCaption=\"返回\" ShowTitle=\"true\" "
        "SpaceMode=\"Border\" IgnoreEmptyField=\"true\"></ov:NormalDetailData>";
    const struct {
        const char* name;
        const char* item; // the page's item, and its settings after it
        const char* open;
        const char* close;
        std::function<void(CDevicesForm&)> edit;
        std::string from; // what the edit changes in the settings stored
        std::string to;   // nothing: they take the page's kind `open`
    } cases[] = {
        {"the desktop list's title", "<ov:Item Style=\"List\"", "<ov:NormalStatListData", "</ov:NormalStatListData>",
         [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_bShowTitle = false; }, "ShowTitle=\"true\"",
         "ShowTitle=\"false\""},
        {"the desktop insert page's title", "<ov:Item Style=\"Insert\"", "<ov:NormalEditData", "</ov:NormalEditData>",
         [](CDevicesForm& form) { form.m_MainTable.m_PcInsert->m_bShowTitle = false; }, "ShowTitle=\"true\"",
         "ShowTitle=\"false\""},
        {"the mobile detail page's empty fields", "<ov:MobileDetailData", "<ov:MobileDetailData",
         "</ov:MobileDetailData>",
         [](CDevicesForm& form) { form.m_MainTable.m_MobileDetail->m_bIgnoreEmptyField = false; },
         "IgnoreEmptyField=\"true\"", "IgnoreEmptyField=\"false\""},
        {"the mobile detail page's image", "<ov:MobileDetailData", "<ov:MobileDetailData", "</ov:MobileDetailData>",
         [](CDevicesForm& form) { form.m_MainTable.m_MobileDetail->m_bShowImage = true; }, "", ""},
        {"the desktop insert page's save caption", "<ov:Item Style=\"Insert\"", "<ov:NormalEditData",
         "</ov:NormalEditData>", [](CDevicesForm& form) { form.m_MainTable.m_PcInsert->m_strSaveCaption = L"提交"; },
         "", ""},
    };
    const std::string golden = GoldenText("single-table-mobile.xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t item = golden.find(c.item);
        ASSERT_NE(item, std::string::npos);
        const std::string document =
            golden.substr(0, item) + ReplacedElement(golden.substr(item), c.open, c.close, detail);
        ASSERT_EQ(PageMakerOf(SavedText(document)), PageMakerOf(document));
        const std::string edited = SavedText(document, c.edit);
        if (!c.to.empty()) {
            std::string expected = detail;
            expected.replace(expected.find(c.from), c.from.size(), c.to);
            EXPECT_EQ(PageMakerOf(edited), PageMakerOf(Swap(document, detail, expected)));
        } else {
            EXPECT_NE(SettingsOf(edited, c.open).find(c.open), std::string::npos) << PageMakerOf(edited);
        }
    }
}

// The delete page forbidden takes the list's multiple delete with it: list
// settings of another kind, which hold no multiple delete, stay as read. The
// multiple delete turned off alone is a setting of the list the user typed,
// and carries them into the list's kind.
TEST(PageDataKinds, SettingsOfAnotherKindStayWhenTheDeletePageTakesTheMultipleDelete)
{
    const std::string detail = "<ov:NormalDetailData DialogMode=\"true\" NormalCancelCaption=\"返回\" "
                               "ShowTitle=\"true\" SpaceMode=\"Border\"></ov:NormalDetailData>";
    const std::string golden = GoldenText("single-table-mobile.xml");
    const size_t item = golden.find("<ov:Item Style=\"List\"");
    ASSERT_NE(item, std::string::npos);
    const std::string document = golden.substr(0, item) + ReplacedElement(golden.substr(item), "<ov:NormalStatListData",
                                                                          "</ov:NormalStatListData>", detail);
    const auto multiDeleteOff = [](CDevicesForm& form) {
        ASSERT_TRUE(MultiDeleteOf(*form.m_MainTable.m_PcList, form.m_nFormKind));
        MultiDeleteOf(*form.m_MainTable.m_PcList, form.m_nFormKind) = false;
    };
    const std::string forbidden = SavedText(document, [&](CDevicesForm& form) {
        ASSERT_TRUE(form.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled);
        form.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled = false;
        multiDeleteOff(form);
    });
    EXPECT_EQ(PageMakerOf(forbidden), PageMakerOf(SavedText(document)));
    const std::string typed = SavedText(document, multiDeleteOff);
    EXPECT_NE(SettingsOf(typed, "<ov:NormalStatListData").find("ShowMultiDelete=\"false\""), std::string::npos)
        << PageMakerOf(typed);
}

// The totals the list shows stay as the page holds them when the last
// statistic is taken out: list settings of another kind, which hold no
// totals, stay as read. Statistics given to a list read without any write
// its totals, which carries them into the list's kind.
TEST(PageDataKinds, SettingsOfAnotherKindStayWhenTheLastStatisticGoes)
{
    const std::string detail =
        "<ov:NormalDetailData DialogMode=\"true\" NormalCancelCaption=\"返回\" "
        "ShowTitle=\"true\" SpaceMode=\"Border\" IgnoreEmptyField=\"true\"></ov:NormalDetailData>";
    const std::string golden = GoldenText("single-table-mobile.xml");
    const size_t item = golden.find("<ov:Item Style=\"List\"");
    ASSERT_NE(item, std::string::npos);
    const std::string withoutStatistics =
        golden.substr(0, item) +
        ReplacedElement(golden.substr(item), "<ov:NormalStatListData", "</ov:NormalStatListData>", detail);
    const std::string document = Swap(withoutStatistics, "</ov:SingleDbStatSource>",
                                      "<ov:Stat CalcMode=\"First\" UseSubTotal=\"true\"><ov:StatField NickName=\"no\" "
                                      "Method=\"SUM\"></ov:StatField></ov:Stat></ov:SingleDbStatSource>");
    ASSERT_EQ(PageMakerOf(SavedText(document)), PageMakerOf(document));
    const std::string out = SavedText(document, [](CDevicesForm& form) {
        ASSERT_EQ(form.m_MainTable.m_vecStatFields.size(), 1u);
        form.m_MainTable.m_vecStatFields.clear();
    });
    EXPECT_EQ(out.find("<ov:Stat "), std::string::npos);
    EXPECT_EQ(PageMakerOf(out), PageMakerOf(document));

    const std::string given = SavedText(withoutStatistics, [](CDevicesForm& form) {
        form.m_MainTable.m_vecStatFields.push_back({L"no", 0});
    });
    EXPECT_NE(SettingsOf(given, "<ov:NormalStatListData").find("TotalCaption="), std::string::npos)
        << PageMakerOf(given);
}

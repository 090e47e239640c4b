// The multi-field picker: the current choice ticked, the new one joined in
// table order.

#include <gtest/gtest.h>

#include "PageFixture.h"
#include "designers/metadata/DlgSelectMultiFields.h"
#include "platform/ui/ListCtrl.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {
constexpr int IDC_FIELD_LIST = 2005;
}

TEST(SelectMultiFields, CurrentChoiceIsTickedByWholeIdentifiers)
{
    EXPECT_TRUE(IsInFieldList(L"b,a", L"a"));
    EXPECT_FALSE(IsInFieldList(L"a", L"ab"));
    EXPECT_FALSE(IsInFieldList(L"", L"a"));

    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Document(Field("a") + Field("ab") + Field("c"))));
    CDlgSelectMultiFields dialog;
    dialog.SetTable(&doc.Table());
    dialog.SetSelectedNickNames(L"a");
    ModalDriver driver;
    driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [&](DialogDriver& d) {
        auto* list = static_cast<CListCtrl*>(d.Item(IDC_FIELD_LIST));
        EXPECT_TRUE(list->GetCheck(0));
        EXPECT_FALSE(list->GetCheck(1));
        list->SetCheck(0, FALSE);
        list->SetCheck(1, TRUE);
        list->SetCheck(2, TRUE);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelectedNickNames(), CString(L"ab,c"));
    EXPECT_EQ(dialog.GetSelectedDisplayNames(), CString(L"ab caption,c caption"));
}

TEST(SelectMultiFields, NothingTickedGivesEmptyTextsAndCancelKeepsTheChoice)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Document(Field("a"))));
    CDlgSelectMultiFields dialog;
    dialog.SetTable(&doc.Table());
    dialog.SetSelectedNickNames(L"a");
    ModalDriver driver;
    driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [](DialogDriver& d) { d.Click(IDCANCEL); });
    dialog.DoModal();
    EXPECT_EQ(dialog.GetSelectedNickNames(), CString(L"a"));

    driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [&](DialogDriver& d) {
        static_cast<CListCtrl*>(d.Item(IDC_FIELD_LIST))->SetCheck(0, FALSE);
        d.Click(IDOK);
    });
    dialog.DoModal();
    EXPECT_TRUE(dialog.GetSelectedNickNames().IsEmpty());
    EXPECT_TRUE(dialog.GetSelectedDisplayNames().IsEmpty());
}

// The choice is updated item by item: an identifier no row shows is kept,
// a row unticked goes, a row ticked is appended; left as shown (or set
// back), the choice is the one handed in, order and all.
TEST(SelectMultiFields, ChoiceIsUpdatedItemByItem)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Document(Field("a") + Field("b") + Field("c"))));
    const struct {
        const char* name;
        std::vector<int> toggled; // rows clicked, in order
        const wchar_t* nickNames;
        const wchar_t* displayNames;
    } cases[] = {
        {"confirmed as shown", {}, L"richOtherFields,c,a", L"a caption,c caption"},
        {"set back", {1, 1}, L"richOtherFields,c,a", L"a caption,c caption"},
        {"one unticked", {0}, L"richOtherFields,c", L"c caption"},
        {"one ticked", {1}, L"richOtherFields,c,a,b", L"a caption,b caption,c caption"},
    };
    for (const auto& c : cases) {
        CDlgSelectMultiFields dialog;
        dialog.SetTable(&doc.Table());
        dialog.SetSelectedNickNames(L"richOtherFields,c,a");
        ModalDriver driver;
        driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [&](DialogDriver& d) {
            auto* list = static_cast<CListCtrl*>(d.Item(IDC_FIELD_LIST));
            for (int row : c.toggled)
                list->SetCheck(row, !list->GetCheck(row));
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        EXPECT_EQ(dialog.GetSelectedNickNames(), CString(c.nickNames)) << c.name;
        EXPECT_EQ(dialog.GetSelectedDisplayNames(), CString(c.displayNames)) << c.name;
    }
}

// A row newly ticked takes its place in table order among the entries: a
// field unticked and ticked again in a later opening (or a new run) comes
// back where a choice made in table order had it.
TEST(SelectMultiFields, ARowTickedTakesItsPlaceInTableOrder)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Document(Field("a") + Field("b") + Field("c"))));
    const struct {
        const wchar_t* handedIn;
        int ticked;
        const wchar_t* nickNames;
    } cases[] = {
        {L"c", 1, L"b,c"},
        {L"a,c", 1, L"a,b,c"},
        {L"richOtherFields,c", 0, L"richOtherFields,a,c"},
        {L"a", 2, L"a,c"},
    };
    for (const auto& c : cases) {
        CDlgSelectMultiFields dialog;
        dialog.SetTable(&doc.Table());
        dialog.SetSelectedNickNames(c.handedIn);
        ModalDriver driver;
        driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [&](DialogDriver& d) {
            static_cast<CListCtrl*>(d.Item(IDC_FIELD_LIST))->SetCheck(c.ticked, TRUE);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << CString(c.handedIn).ToUtf8();
        EXPECT_EQ(dialog.GetSelectedNickNames(), CString(c.nickNames)) << CString(c.handedIn).ToUtf8();
    }
}

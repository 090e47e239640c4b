// The general tab as a user edits a field: focus-out checks, the data type
// list, the length limit and the key flag.

#include <gtest/gtest.h>

#include "PageFixture.h"
#include "designers/metadata/DlgDataNormal.h"
#include "frame/res/Resource.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/ui/MessageBox.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// The scripts find controls by these ids, so a number here has to change together with the id of
// the same control in the page's dialog resource.
enum : int {
    IDC_FIELD_NAME = 2004,
    IDC_NICK_NAME = 2027,
    IDC_DISPLAY_NAME = 2028,
    IDC_IS_KEY = 2009,
    IDC_DATA_TYPE = 2032,
    IDC_LENGTH = 2029,
};

// Holds what one test shares between openings. Every OpenOn builds a new tab and host over the
// same doc, so edits made in one opening are what the next one starts from. Boxes a script will
// raise must be expected before OpenOn is called, because they appear while it is still running.
class GeneralTab : public ::testing::Test {
protected:
    // Opens the tab on field `index` and runs `script` on it.
    void OpenOn(size_t index, const std::function<void(DialogDriver&)>& script)
    {
        CDlgDataNormal tab(&doc.form);
        // The field is made current in three places, the tab, the model table and the working
        // context. All three must mean the same index before the window opens.
        tab.SetCurrentField(doc.Context().GetSoap(), &doc.Table(), &doc.ElementAt(index));
        doc.form.m_MainTable.m_Meta.SetCurrentFieldName(doc.FieldAt(index).Name);
        doc.Context().SetCurrentFieldName(doc.ElementAt(index).FieldName);
        CPageHost host(tab, IDD_DATA_NORMAL.value);
        ModalDriver driver;
        // Registered before DoModal, which returns only once the dialog has closed. The references
        // captured here stay valid because the script runs inside that call.
        driver.Expect(DialogId(kPageHostId), [&](DialogDriver& d) {
            // Two drivers are needed: this one reaches the controls of the tab, while d works on
            // the host window that owns the title and the cancel button.
            DialogDriver page(tab);
            script(page);
            // Read after the script and before the close, while the title still shows whether the
            // edits marked the document as changed.
            caption = d.Caption();
            // As the main dialog does when it closes.
            tab.m_nUpdating = 1;
            // Ends the modal loop. The tests find their edits in doc although the host is
            // cancelled, so a change has to be stored while the user edits and not on closing.
            d.Click(IDCANCEL);
        });
        host.DoModal();
    }

    DesignerDocument doc;
    MessageBoxHook boxes;
    CString caption;
};

} // namespace

TEST_F(GeneralTab, LengthAboveTheLimitIsCutToTheLimitWithItsMessage)
{
    ASSERT_TRUE(doc.Open(Document(Field("a"))));
    boxes.Expect(L"允许录入长度最大值不能超过2147483647！", IDOK);
    CString shown;
    OpenOn(0, [&](DialogDriver& page) {
        // One above the limit of 2147483647, the largest signed 32-bit value. The text is read
        // back without moving the focus, so the cut must happen during the change itself.
        page.SetText(IDC_LENGTH, L"2147483648");
        shown = page.Text(IDC_LENGTH);
    });
    EXPECT_EQ(shown, CString(L"2147483647"));
    ASSERT_NE(doc.ElementAt(0).Length, nullptr);
    EXPECT_EQ(*doc.ElementAt(0).Length, 2147483647u);
    EXPECT_EQ(caption, CString(L"元数据设置*"));
}

// A rejected identifier or name stays in the document field until
// corrected, so that the save checks see it; the model and the working
// context keep the one accepted last.
TEST_F(GeneralTab, InvalidIdentifierShowsTheRulesAndIsHeldInTheDocumentOnly)
{
    ASSERT_TRUE(doc.Open(Document(Field("a") + Field("b"))));
    boxes.Expect(L"字段标识设置规则如下：\n<1>. 标识不能为空；\n<2>. 标识只能包含英文字母、数字、下划线；\n<3>. "
                 L"标识不能为纯数字；\n<4>. 标识不能以下划线或数字开头；",
                 IDOK);
    OpenOn(0, [&](DialogDriver& page) {
        // Breaks only the fourth rule: the text is not empty, holds just letters and digits and is
        // not all digits, but it starts with a digit.
        page.SetText(IDC_NICK_NAME, L"1abc");
        page.Focus(IDC_DISPLAY_NAME);
    });
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
    EXPECT_EQ(doc.ElementAt(0).NickName, L"1abc");
    EXPECT_EQ(doc.FieldAt(0).NickName, CString(L"a"));
    EXPECT_EQ(caption, CString(L"元数据设置*"));
}

TEST_F(GeneralTab, DuplicateFieldNameIsRejectedAndHeldInTheDocumentOnly)
{
    ASSERT_TRUE(doc.Open(Document(Field("a") + Field("b"))));
    // The message names the edited field by its caption and the clashing one by its field name.
    boxes.Expect(L"【a caption】的字段名称【b】已存在，请重新设置！", IDOK);
    OpenOn(0, [&](DialogDriver& page) {
        page.SetText(IDC_FIELD_NAME, L"b");
        page.Focus(IDC_NICK_NAME);
    });
    EXPECT_EQ(doc.ElementAt(0).FieldName, L"b");
    EXPECT_EQ(doc.FieldAt(0).Name, CString(L"a"));
    EXPECT_EQ(doc.Context().GetCurrentFieldName(), L"a");
    EXPECT_EQ(caption, CString(L"元数据设置*"));
}

TEST_F(GeneralTab, AcceptedNamesReachDocumentAndModel)
{
    // The delete info refers to the field as "a", which is both its name and its identifier at
    // this point. Giving them different new values, "c" and "code", shows which of the two the
    // reference follows.
    ASSERT_TRUE(doc.Open(Document(Field("a") + Field("b"), "<ov:FakeDeleteInfo FieldName=\"a\" Value=\"1\"/>")));
    OpenOn(0, [&](DialogDriver& page) {
        page.SetText(IDC_FIELD_NAME, L"c");
        page.SetText(IDC_NICK_NAME, L"code");
        page.SetText(IDC_DISPLAY_NAME, L"编码");
        // No edit follows the display name, so the focus has to leave it for its check to run.
        page.Focus(IDC_FIELD_NAME);
    });
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(doc.ElementAt(0).FieldName, L"c");
    EXPECT_EQ(doc.ElementAt(0).NickName, L"code");
    EXPECT_EQ(doc.FieldAt(0).Name, CString(L"c"));
    EXPECT_EQ(doc.FieldAt(0).NickName, CString(L"code"));
    EXPECT_EQ(doc.FieldAt(0).DisplayName, CString(L"编码"));
    // Follows the identifier and not the field name, in spite of the attribute being called
    // FieldName.
    EXPECT_EQ(doc.Table().FakeDeleteInfo->FieldName, L"code");
    EXPECT_NE(doc.Saved().find("编码"), std::string::npos);
    EXPECT_EQ(caption, CString(L"元数据设置*"));
}

TEST_F(GeneralTab, DuplicateDisplayNameIsAUniquenessMessage)
{
    ASSERT_TRUE(doc.Open(Document(Field("a") + Field("b"))));
    boxes.Expect(L"显示名称【b caption】已存在，请重新设置！", IDOK);
    OpenOn(0, [&](DialogDriver& page) {
        page.SetText(IDC_DISPLAY_NAME, L"b caption");
        page.Focus(IDC_FIELD_NAME);
    });
    EXPECT_EQ(boxes.Last().caption, CString(L"唯一性检查"));
    EXPECT_EQ(doc.FieldAt(0).DisplayName, CString(L"a caption"));
}

TEST_F(GeneralTab, TypeOutsideTheListIsShownAndKept)
{
    ASSERT_TRUE(doc.Open(Document(Field("a", "DataType=\"Guid\""))));
    CString shown;
    OpenOn(0, [&](DialogDriver& page) {
        // GetCurSel gives -1 when nothing is selected, so reading this text also shows that the
        // foreign type has an entry of its own and that it is the selected one.
        shown = static_cast<CComboBox*>(page.Item(IDC_DATA_TYPE))
                    ->GetLBText(static_cast<CComboBox*>(page.Item(IDC_DATA_TYPE))->GetCurSel());
    });
    EXPECT_EQ(shown, CString(L"Guid"));
    EXPECT_EQ(doc.ElementAt(0).DataType, OVDataXml::ov__TkDataType__Guid);
    // No asterisk: merely showing such a type must not count as a change.
    EXPECT_EQ(caption, CString(L"元数据设置"));

    OpenOn(0, [&](DialogDriver& page) { page.SelectText(IDC_DATA_TYPE, L"整型(Int)"); });
    EXPECT_EQ(doc.ElementAt(0).DataType, OVDataXml::ov__TkDataType__int);
    EXPECT_EQ(doc.FieldAt(0).DataType, 15);
}

// A length held by a field of another type is the one a change to text
// keeps: the length box shows it, as reopening the field does.
TEST_F(GeneralTab, LengthShownWhenTheTypeBecomesTextIsTheHeldOne)
{
    ASSERT_TRUE(
        doc.Open(Document(metadata_xml::FieldXml("a").DataType("int").BeforeControl("<ov:Length>3</ov:Length>"))));
    CString shown;
    OpenOn(0, [&](DialogDriver& page) {
        page.SelectText(IDC_DATA_TYPE, L"字符型(String)");
        shown = page.Text(IDC_LENGTH);
    });
    EXPECT_EQ(shown, CString(L"3"));
    ASSERT_NE(doc.ElementAt(0).Length, nullptr);
    // The box and the document are checked separately, since a default written on the type change
    // could replace the stored 3 without being seen.
    EXPECT_EQ(*doc.ElementAt(0).Length, 3u);
}

TEST_F(GeneralTab, KeyRemovesTheEmptyFlag)
{
    ASSERT_TRUE(doc.Open(Document(Field("a", "DataType=\"string\" IsEmpty=\"true\""))));
    OpenOn(0, [&](DialogDriver& page) { page.Click(IDC_IS_KEY); });
    ASSERT_NE(doc.ElementAt(0).IsKey, nullptr);
    EXPECT_TRUE(*doc.ElementAt(0).IsKey);
    // Null means the attribute is gone, which differs from one stored as false.
    EXPECT_EQ(doc.ElementAt(0).IsEmpty, nullptr);
    EXPECT_TRUE(doc.FieldAt(0).IsKey);
}

// 主键 changed and set back: the field says again whether it may be empty
// as it was stored, in the document and in the model.
TEST_F(GeneralTab, KeyChangedAndSetBackKeepsTheEmptyFlagAsStored)
{
    struct Case {
        const char* attributes;
        // The document knows three states, true, false and absent, while the model has a plain
        // bool in which absent and false look the same.
        const bool* isEmpty; // as stored; null when absent
    };
    static const bool yes = true;
    static const bool no = false;
    const Case cases[] = {
        {"DataType=\"string\" IsKey=\"true\" IsEmpty=\"true\"", &yes},
        {"DataType=\"string\" IsKey=\"true\" IsEmpty=\"false\"", &no},
        {"DataType=\"string\" IsKey=\"true\"", nullptr},
        {"DataType=\"string\" IsEmpty=\"true\"", &yes},
        {"DataType=\"string\" IsEmpty=\"false\"", &no},
    };
    for (const Case& c : cases) {
        // The same doc is opened once per case, and a field left from the round before could
        // otherwise stand at index 0.
        doc.form.m_MainTable.m_Meta.m_vecFields.clear();
        ASSERT_TRUE(doc.Open(Document(Field("a", c.attributes))));
        ASSERT_EQ(c.isEmpty && *c.isEmpty, doc.FieldAt(0).IsEmpty) << c.attributes;
        // Both clicks happen in one opening. The first three cases go from key to no key and back,
        // the last two pass through the key state, which removes the flag, so the stored value has
        // to be remembered meanwhile.
        OpenOn(0, [&](DialogDriver& page) {
            page.Click(IDC_IS_KEY);
            page.Click(IDC_IS_KEY);
        });
        if (c.isEmpty) {
            ASSERT_NE(doc.ElementAt(0).IsEmpty, nullptr) << c.attributes;
            EXPECT_EQ(*c.isEmpty, *doc.ElementAt(0).IsEmpty) << c.attributes;
        } else {
            EXPECT_EQ(doc.ElementAt(0).IsEmpty, nullptr) << c.attributes;
        }
        EXPECT_EQ(c.isEmpty && *c.isEmpty, doc.FieldAt(0).IsEmpty) << c.attributes;
    }
}

TEST_F(GeneralTab, CaptionTypedForAFieldWithoutOneIsStoredAsPlainText)
{
    std::string text = Document(Field("a"));
    const std::string caption = "<ov:DisplayName><ov:Content>a caption</ov:Content></ov:DisplayName>";
    // The searched text must match what Document writes exactly; if it is not found, replace
    // throws std::out_of_range and the test fails here.
    text.replace(text.find(caption), caption.size(), "<ov:DisplayName/>");
    ASSERT_TRUE(doc.Open(text));
    OpenOn(0, [&](DialogDriver& page) {
        page.SetText(IDC_DISPLAY_NAME, L"编码");
        page.Focus(IDC_FIELD_NAME);
    });
    EXPECT_EQ(doc.FieldAt(0).DisplayName, CString(L"编码"));
    EXPECT_NE(doc.Saved().find("<ov:Content>编码</ov:Content>"), std::string::npos) << doc.Saved();
}

// A stored length wider than the input limit shows as stored, and stays.
TEST_F(GeneralTab, AStoredLengthAboveTheSignedRangeShowsAsStored)
{
    ASSERT_TRUE(doc.Open(
        Document(metadata_xml::FieldXml("a").DataType("string").BeforeControl("<ov:Length>4294967295</ov:Length>"))));
    CString shown;
    OpenOn(0, [&](DialogDriver& page) { shown = page.Text(IDC_LENGTH); });
    // The largest unsigned 32-bit value; formatted as a signed number it would read -1, and under
    // the input limit it would be cut to 2147483647.
    EXPECT_EQ(shown, CString(L"4294967295"));
    ASSERT_NE(doc.ElementAt(0).Length, nullptr);
    EXPECT_EQ(*doc.ElementAt(0).Length, 4294967295u);
}

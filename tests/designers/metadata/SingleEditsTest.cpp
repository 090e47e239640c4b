// One edit changes one thing: hints and table descriptions held per
// language, expression items with an empty-value marker, the validation
// rules confirmed without a change, and the other table settings confirmed
// without a change.

#include <gtest/gtest.h>

#include <functional>

#include "DesignerFixture.h"
#include "designers/metadata/DlgDataXmlConstraints.h"
#include "designers/metadata/DlgDataXmlOthSet.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"

using namespace metadata_pages_testing;
using namespace platform::testing;

namespace {

enum : int {
    IDC_HINT_POSITION = 2071,
    IDC_PLACE_HOLDER = 2100,
    IDC_MAIL_LENGTH = 2087,
    IDC_FIXED_LENGTH = 2082,
    IDC_LENGTH_KIND = 2083
};
enum : int { IDC_DESCRIPTION = 2043 };

const char* const kLanguageHint = "<ov:Hint Position=\"Front\"><ov:Lang Culture=\"en-US\">Type it</ov:Lang>"
                                  "<ov:Lang Culture=\"zh-CN\">请输入</ov:Lang></ov:Hint>";

// Every run of the designer needs a key field to save.
const std::string kKeyField = Field("id", "DataType=\"int\" IsKey=\"true\"");

class Designer : public CDlgDataXml {
public:
    CDlgDataXmlAdavced& Advanced() { return m_pageAdvanced; }
};

bool Holds(const std::string& xml, const std::string& part)
{
    return xml.find(part) != std::string::npos;
}

// The text from the first `from` to the end of the first `to` after it.
std::string Part(const std::string& xml, const std::string& from, const std::string& to)
{
    const size_t start = xml.find(from);
    if (start == std::string::npos)
        return std::string();
    const size_t end = xml.find(to, start);
    return end == std::string::npos ? xml.substr(start) : xml.substr(start, end + to.size() - start);
}

class SingleEdits : public ::testing::Test {
protected:
    // Runs the designer on `text`: `script` on the main dialog, then OK.
    void Run(const std::string& text, const std::function<void(DialogDriver&, Designer&)>& script)
    {
        ResetDevicesForm();
        Designer designer;
        RunDesigner(
            text,
            [&](DialogDriver& d) {
                script(d, designer);
                d.Click(IDC_DATAXML_OK);
            },
            driver, &designer);
    }

    // The saved text of the document after OK without an edit.
    std::string Untouched(const std::string& text)
    {
        Run(text, [](DialogDriver&, Designer&) {});
        return g_savedXml;
    }

    static void OpenAdvanced(DialogDriver& d, Designer& designer, int button)
    {
        ClickTab(d, IDC_DATAXML_TABS, 2);
        DialogDriver(designer.Advanced()).Click(button);
    }

    ModalDriver driver;
    MessageBoxHook boxes;
};

} // namespace

// A hint held per language shows the designer language's entry; changing
// its position or its text keeps the other languages.
TEST(HintsPerLanguage, ShownAndEditedInTheDesignerLanguage)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Document(Field("city", "DataType=\"string\"", kLanguageHint))));
    EXPECT_EQ(doc.FieldAt(0).Hint, CString(L"请输入"));
    doc.FieldAt(0).HintPosition = 2;
    std::string saved = doc.Saved();
    EXPECT_TRUE(Holds(saved, "<ov:Lang Culture=\"en-US\">Type it</ov:Lang>")) << saved;
    EXPECT_TRUE(Holds(saved, "<ov:Lang Culture=\"zh-CN\">请输入</ov:Lang>")) << saved;
    EXPECT_TRUE(Holds(saved, "<ov:Hint Position=\"End\">")) << saved;
    EXPECT_FALSE(Holds(Part(saved, "<ov:Hint", "</ov:Hint>"), "<ov:Content>")) << saved;

    doc.FieldAt(0).Hint = L"城市";
    saved = doc.Saved();
    EXPECT_TRUE(Holds(saved, "<ov:Lang Culture=\"en-US\">Type it</ov:Lang>")) << saved;
    EXPECT_TRUE(Holds(saved, "<ov:Lang Culture=\"zh-CN\">城市</ov:Lang>")) << saved;
}

// An expression's empty-value marker stays when its text, a flag or the
// field's control kind changes.
TEST(ExpressionMarkers, KeptThroughEditsOfTheValueAndTheControlKind)
{
    const std::string edit = "<ov:Edit><ov:DefaultValue EmptyMarco=\"无\">a</ov:DefaultValue></ov:Edit>";
    const std::string query = "<ov:ListDetail><ov:QueryDefaultValue EmptyMarco=\"全部\">b</ov:QueryDefaultValue>"
                              "<ov:QueryEndDefaultValue EmptyMarco=\"末\">c</ov:QueryEndDefaultValue></ov:ListDetail>";
    const struct {
        const char* what;
        std::function<void(DevicesForm::CFieldItem&)> edit;
        const char* changed;
    } cases[] = {
        {"default text", [](DevicesForm::CFieldItem& f) { f.DefaultValue.Text = L"x"; }, ">x</ov:DefaultValue>"},
        {"default flag", [](DevicesForm::CFieldItem& f) { f.DefaultValue.SQLInject = false; }, "SQLInject=\"false\""},
        {"query default text", [](DevicesForm::CFieldItem& f) { f.QueryDefaultValue.Text = L"y"; },
         ">y</ov:QueryDefaultValue>"},
        {"query default flag", [](DevicesForm::CFieldItem& f) { f.QueryEndDefaultValue.NeedParse = true; },
         "NeedParse=\"true\""},
        {"control kind", [](DevicesForm::CFieldItem& f) { f.ControlType = DevicesForm::ControlTextArea; },
         "Control=\"TextArea\""},
    };
    for (const auto& c : cases) {
        DesignerDocument doc;
        ASSERT_TRUE(doc.Open(Document(Field("city", "DataType=\"string\"", edit + query))));
        c.edit(doc.FieldAt(0));
        const std::string saved = doc.Saved();
        EXPECT_TRUE(Holds(saved, c.changed)) << c.what << "\n" << saved;
        for (const char* marker : {"EmptyMarco=\"无\"", "EmptyMarco=\"全部\"", "EmptyMarco=\"末\""})
            EXPECT_TRUE(Holds(saved, marker)) << c.what << ": " << marker << "\n" << saved;
    }
}

// "后面" and "前面" leave the place-holder flag as it is; only "控件内" makes
// the display name the place holder.
TEST_F(SingleEdits, HintPositionInFrontOrAfterLeavesThePlaceHolder)
{
    CString shown;
    driver.Expect(DialogId(2026), [&](DialogDriver& h) {
        h.SelectText(IDC_HINT_POSITION, L"后面");
        shown = h.IsChecked(IDC_PLACE_HOLDER) ? L"ticked" : L"clear";
        h.Click(IDOK);
    });
    Run(Document(Field("city", "DataType=\"string\" PlaceHolder=\"false\"",
                       "<ov:Hint Position=\"PlaceHolder\"><ov:Content>城市</ov:Content></ov:Hint>") +
                 kKeyField),
        [](DialogDriver& d, Designer& designer) {
            OpenAdvanced(d, designer, CDlgDataXmlAdavced::IDC_CONTROL_SETTINGS);
        });
    ASSERT_EQ(g_saves, 1);
    EXPECT_EQ(shown, CString(L"clear"));
    EXPECT_TRUE(Holds(g_savedXml, "PlaceHolder=\"false\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "<ov:Hint Position=\"End\">")) << g_savedXml;
}

// The validation settings confirmed without a change leave the rule as
// stored: patterns, the rules beside the detected kind, no empty minimum.
TEST_F(SingleEdits, ValidationConfirmedUnchangedChangesNothing)
{
    const char* const rules[] = {
        "<ov:Constraints><ov:Mobile Pattern=\"^1[0-9]{10}$\"/><ov:StringLength Length=\"11\"/></ov:Constraints>",
        "<ov:Constraints><ov:ChinaTelcom Pattern=\"^1(33|53)\"/><ov:SingleValue/></ov:Constraints>",
        "<ov:Constraints><ov:Email/><ov:StringLength Length=\"80\"/></ov:Constraints>",
        "<ov:Constraints><ov:StringLength Length=\"20\"/><ov:DateRange LowValue=\"2024-01-01\"/></ov:Constraints>",
        "<ov:Constraints><ov:MultipleNotEmpty OtherFields=\"id\"/></ov:Constraints>",
    };
    for (const char* rule : rules) {
        const std::string text = Document(Field("phone", "DataType=\"string\"", rule) + kKeyField);
        const std::string untouched = Untouched(text);
        driver.Expect(DialogId(CDlgDataXmlConstraints::IDD), [](DialogDriver& c) { c.Click(IDOK); });
        Run(text, [](DialogDriver& d, Designer& designer) {
            OpenAdvanced(d, designer, CDlgDataXmlAdavced::IDC_CONSTRAINTS);
        });
        EXPECT_EQ(Part(g_savedXml, "<ov:Constraints", "</ov:Constraints>"),
                  Part(untouched, "<ov:Constraints", "</ov:Constraints>"))
            << rule;
        EXPECT_FALSE(Holds(g_savedXml, "StringMinLength")) << rule;
    }
}

// The mail page shows and edits a stored maximum length where it is; a
// kind the user chooses applies its reset.
TEST_F(SingleEdits, MailLengthKeptWhereStoredAndAChosenKindResetsTheRule)
{
    const std::string text = Document(
        Field("mail", "DataType=\"string\"",
              "<ov:Constraints><ov:Email/><ov:StringLength Length=\"80\"/><ov:Regex Message=\"m\" Pattern=\"@\"/>"
              "</ov:Constraints>") +
        kKeyField);
    CString shown;
    driver.Expect(DialogId(CDlgDataXmlConstraints::IDD), [&](DialogDriver& c) {
        shown = c.Text(IDC_MAIL_LENGTH);
        c.SetText(IDC_MAIL_LENGTH, L"100");
        c.Click(IDOK);
    });
    Run(text,
        [](DialogDriver& d, Designer& designer) { OpenAdvanced(d, designer, CDlgDataXmlAdavced::IDC_CONSTRAINTS); });
    EXPECT_EQ(shown, CString(L"80"));
    EXPECT_TRUE(Holds(g_savedXml, "<ov:StringLength Length=\"100\">")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "FixLength")) << g_savedXml;

    boxes.Expect(L"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？", IDYES);
    driver.Expect(DialogId(CDlgDataXmlConstraints::IDD), [](DialogDriver& c) {
        c.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"常规");
        c.Select(IDC_LENGTH_KIND, 0); // the page shows the stored length as a range first
        c.SetText(IDC_FIXED_LENGTH, L"5");
        c.Click(IDOK);
    });
    Run(text,
        [](DialogDriver& d, Designer& designer) { OpenAdvanced(d, designer, CDlgDataXmlAdavced::IDC_CONSTRAINTS); });
    EXPECT_TRUE(Holds(g_savedXml, "<ov:FixLength Length=\"5\">")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "StringLength")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "<ov:Email")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "Pattern=\"@\"")) << g_savedXml;
}

// The other settings confirmed without a change add nothing to the tree or
// the soft delete; a description held per language is shown and typed in
// the designer language's entry.
TEST_F(SingleEdits, OtherSettingsConfirmedUnchangedAndDescriptionPerLanguage)
{
    std::string text = Document(
        Field("id", "DataType=\"int\" IsKey=\"true\"") + Field("parent") + Field("name"),
        "<ov:Tree IdField=\"id\" ParentIdField=\"parent\"/><ov:FakeDeleteInfo FieldName=\"name\" Value=\"1\"/>");
    const std::string desc = "<ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>";
    text.replace(text.find(desc), desc.size(),
                 "<ov:TableDesc><ov:Lang Culture=\"en-US\">Orders</ov:Lang>"
                 "<ov:Lang Culture=\"zh-CN\">订单</ov:Lang></ov:TableDesc>");
    const std::string untouched = Untouched(text);
    CString shown;
    driver.Expect(DialogId(CDlgDataXmlOthSet::IDD), [&](DialogDriver& o) {
        shown = o.Text(IDC_DESCRIPTION);
        o.Click(IDOK);
    });
    Run(text, [](DialogDriver& d, Designer&) { d.Click(IDC_DATAXML_OTHER_SETTINGS); });
    EXPECT_EQ(shown, CString(L"订单"));
    EXPECT_EQ(g_savedXml, untouched);

    driver.Expect(DialogId(CDlgDataXmlOthSet::IDD), [](DialogDriver& o) {
        o.SetText(IDC_DESCRIPTION, L"销售订单");
        o.Click(IDOK);
    });
    Run(text, [](DialogDriver& d, Designer&) { d.Click(IDC_DATAXML_OTHER_SETTINGS); });
    EXPECT_TRUE(Holds(g_savedXml, "<ov:Lang Culture=\"en-US\">Orders</ov:Lang>")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "<ov:Lang Culture=\"zh-CN\">销售订单</ov:Lang>")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "SearchType")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "AllowNull")) << g_savedXml;
}

// The validation rule of a field: the rules without a window, and the
// constraints dialog with its pages driven from the designer's advanced tab.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DesignerFixture.h"
#include "designers/metadata/ConstraintRules.h"
#include "designers/metadata/DlgDataXmlConstraints.h"
#include "designers/metadata/DlgDataXmlConstraintsPublic.h"
#include "designers/metadata/DlgSelectMultiFields.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"

using namespace metadata_pages_testing;
using namespace platform::testing;

namespace {

enum : int { IDC_LOW = 2095, IDC_HIGH = 2096, IDC_MAIL_OTHER = 5019, IDC_CAPTIONS = 2079, IDC_CHOOSE = 2080 };

class Designer : public CDlgDataXml {
public:
    CDlgDataXmlAdavced& Advanced() { return m_pageAdvanced; }
};

std::string RuleField(const std::string& name, const std::string& dataType, const std::string& rules = "")
{
    return metadata_xml::FieldXml(name).DataType(dataType).AfterControl(rules);
}

std::string Doc(const std::string& fields)
{
    return Document(fields + std::string(metadata_xml::FieldXml("id").Caption("主键").Attributes(
                                 "DataType=\"int\" IsKey=\"true\"")));
}

bool Holds(const std::string& xml, const std::string& part)
{
    return xml.find(part) != std::string::npos;
}

class Constraints : public ::testing::Test {
protected:
    // Runs the designer on the first field's constraints dialog with
    // `script`, then OK saves (unless `save` is off). With `between`, the
    // designer then runs it and opens the dialog again with `later`.
    void Run(const std::string& text, const ModalDriver::Script& script, bool save = true,
             const ModalDriver::Script& between = nullptr, const ModalDriver::Script& later = nullptr)
    {
        driver.Expect(DialogId(CDlgDataXmlConstraints::IDD), script);
        if (between)
            driver.Expect(DialogId(CDlgDataXmlConstraints::IDD), later);
        ResetDevicesForm();
        Designer designer;
        RunDesigner(
            text,
            [&](DialogDriver& d) {
                ClickTab(d, IDC_DATAXML_TABS, 2);
                DialogDriver(designer.Advanced()).Click(CDlgDataXmlAdavced::IDC_CONSTRAINTS);
                caption = d.Caption();
                if (between) {
                    between(d);
                    DialogDriver(designer.Advanced()).Click(CDlgDataXmlAdavced::IDC_CONSTRAINTS);
                }
                d.Click(save ? IDC_DATAXML_OK : IDC_DATAXML_CANCEL);
            },
            driver, &designer);
    }

    ModalDriver driver;
    MessageBoxHook boxes;
    CString caption;
};

} // namespace

TEST(ConstraintRules, KindsAndTheKindAFieldOpensWith)
{
    using V = std::vector<int>;
    EXPECT_EQ(ValidationKindsForDataType(13), (V{12}));
    EXPECT_EQ(ValidationKindsForDataType(8), (V{8, 9, 12}));
    EXPECT_EQ(ValidationKindsForDataType(6).size(), 9u);

    OVDataXml::_ov__Field field;
    field.DataType = OVDataXml::ov__TkDataType__double;
    // Without a rule: a new document's numeric field opens on its kind, an
    // existing document's on "不校验"; a remembered entry wins in a new one.
    EXPECT_EQ(InitialValidationChoice(field, false, -1).kind, CheckDouble);
    EXPECT_EQ(InitialValidationChoice(field, true, -1).kind, CheckNone);
    EXPECT_EQ(InitialValidationChoice(field, false, 1).kind, CheckNone);
    field.DataType = OVDataXml::ov__TkDataType__string;
    EXPECT_EQ(InitialValidationChoice(field, true, -1).index, 8);
}

TEST(ConstraintRules, ChecksFollowTheMessages)
{
    ConstraintValues values;
    values.kind = CheckInt;
    values.low = L"5";
    values.high = L"5";
    EXPECT_EQ(CheckConstraintValues(values), IDS_NUMBER_CHECK_RULES.value);
    values.high.Empty();
    EXPECT_EQ(CheckConstraintValues(values), 0);
    values.low = L"0.5";
    EXPECT_EQ(CheckConstraintValues(values), IDS_NUMBER_CHECK_RULES.value); // a whole number for 整型
    values.kind = CheckDouble;
    EXPECT_EQ(CheckConstraintValues(values), 0);

    values.kind = CheckGeneral;
    EXPECT_EQ(CheckConstraintValues(values), IDS_FIXED_LENGTH_RULES.value);
    values.lengthKind = 1;
    values.minLength = L"5";
    values.maxLength = L"3";
    EXPECT_EQ(CheckConstraintValues(values), IDS_RANGE_LENGTH_RULES.value);

    // "起始日期不能大于结束日期": equal dates pass, a later start does not.
    EXPECT_TRUE(IsDateRangeAccepted(L"2024-03-01", L"2024-03-01"));
    EXPECT_FALSE(IsDateRangeAccepted(L"2024-03-02", L"2024-03-01"));
    EXPECT_TRUE(IsDateRangeAccepted(L"", L"2024-03-01"));
    EXPECT_FALSE(IsDateRangeAccepted(L"", L""));

    EXPECT_EQ(BoundText(0.5), CString(L"0.5"));
    EXPECT_EQ(BoundText(-5), CString(L"-5"));
    EXPECT_EQ(BoundText(2.7), CString(L"2.7"));
    EXPECT_EQ(BoundText(100), CString(L"100"));
    EXPECT_EQ(BoundText(0.000001), CString(L"0.000001"));
}

TEST_F(Constraints, IntegerMinimumWritesItsRangeAndEqualBoundsAreRefused)
{
    boxes.Expect(L"校验类型为浮点或整型时，输入的值必须为正整数，且最大值必须大于最小值！", IDOK);
    Run(Doc(RuleField("qty", "int")), [](DialogDriver& c) {
        EXPECT_EQ(c.Text(CDlgDataXmlConstraints::IDC_KIND), CString(L"不校验"));
        c.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"整型");
        c.SetText(IDC_LOW, L"5");
        c.SetText(IDC_HIGH, L"5");
        c.Click(IDOK);
        c.SetText(IDC_HIGH, L"");
        c.Click(IDOK);
    });
    EXPECT_EQ(caption, CString(L"修改 订单*"));
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "<ov:IntRange LowValue=\"5\">")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "HighValue")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "<ov:Int>")) << g_savedXml;
}

// Opening the dialog changes nothing: Cancel leaves the document as it was,
// without the "*".
TEST_F(Constraints, CancelLeavesTheDocumentAsItWas)
{
    Run(Doc(RuleField("amount", "double")), [](DialogDriver& c) { c.Click(IDCANCEL); });
    EXPECT_EQ(caption, CString(L"修改 订单"));
    ASSERT_EQ(g_saves, 1);
    EXPECT_FALSE(Holds(g_savedXml, "Constraints")) << g_savedXml;
}

// A stored range keeps its fraction and sign, is shown as written, and is
// written back as it was while the user leaves it alone.
TEST_F(Constraints, StoredBoundsAreShownAndKeptAsStored)
{
    CString low;
    CString high;
    Run(Doc(RuleField("rate", "double",
                      "<ov:Constraints><ov:Double/><ov:DoubleRange LowValue=\"-0.1\" HighValue=\"100\"/>"
                      "</ov:Constraints>")),
        [&](DialogDriver& c) {
            low = c.Text(IDC_LOW);
            high = c.Text(IDC_HIGH);
            c.Click(IDOK);
        });
    EXPECT_EQ(low, CString(L"-0.1"));
    EXPECT_EQ(high, CString(L"100"));
    EXPECT_TRUE(Holds(g_savedXml, "LowValue=\"-0.1\" HighValue=\"100\"")) << g_savedXml;
}

// The other fields name whole nick names: taking "a" out of "a,ab" leaves
// "ab", and "ab" never counts as "a".
TEST_F(Constraints, OtherFieldsMatchWholeNickNames)
{
    CString before;
    CString after;
    driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [](DialogDriver& p) {
        ToggleListCheck(p, 2005, 1); // "a caption" (after "mail caption") off
        p.Click(IDOK);
    });
    driver.Expect(DialogId(CDlgDataXmlConstraintsPublic::IDD), [&](DialogDriver& o) {
        before = o.Text(IDC_CAPTIONS);
        o.Click(IDC_CHOOSE);
        after = o.Text(IDC_CAPTIONS);
        o.Click(IDOK);
    });
    Run(Doc(RuleField("mail", "string",
                      "<ov:Constraints><ov:Email/><ov:MultipleNotEmpty OtherFields=\"a,ab\"/></ov:Constraints>") +
            RuleField("a", "string") + RuleField("ab", "string")),
        [](DialogDriver& c) {
            EXPECT_EQ(c.Text(CDlgDataXmlConstraints::IDC_KIND), CString(L"邮件"));
            c.Click(IDC_MAIL_OTHER);
            c.Click(IDOK);
        });
    EXPECT_EQ(before, CString(L"a caption,ab caption"));
    EXPECT_EQ(after, CString(L"ab caption"));
    EXPECT_TRUE(Holds(g_savedXml, "OtherFields=\"ab\"")) << g_savedXml;
}

// A regular expression is no kind of the pages: it survives "不校验".
TEST_F(Constraints, RegularExpressionSurvivesAndRoundTrips)
{
    Run(Doc(RuleField("code", "string",
                      "<ov:Constraints><ov:Email/><ov:Regex Message=\"只能是字母\" Pattern=\"^[a-z]+$\"/>"
                      "</ov:Constraints>")),
        [](DialogDriver& c) {
            c.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"不校验");
            c.Click(IDOK);
        });
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "Pattern=\"^[a-z]+$\"")) << g_savedXml;
    EXPECT_FALSE(Holds(g_savedXml, "<ov:Email")) << g_savedXml;
    const std::string saved = g_savedXml;
    Run(saved, [](DialogDriver& c) {
        EXPECT_EQ(c.Text(CDlgDataXmlConstraints::IDC_KIND), CString(L"不校验"));
        c.Click(IDOK);
    });
    EXPECT_TRUE(Holds(g_savedXml, "Message=\"只能是字母\" Pattern=\"^[a-z]+$\"")) << g_savedXml;
}

// "不校验" chosen for a patterned mobile rule is what reopening shows: no
// kind's element stays behind to be read as a kind; a regular expression
// beside it stays.
TEST_F(Constraints, NoCheckChosenIsWhatReopeningShows)
{
    const struct {
        const char* rule;
        const char* kept;
    } cases[] = {
        {"<ov:ChinaMobile Pattern=\"^1\"/>", nullptr},
        {"<ov:ChinaMobile Pattern=\"^1\"/><ov:Regex Message=\"m\" Pattern=\"^x$\"/>", "Pattern=\"^x$\""},
    };
    for (const auto& c : cases) {
        Run(Doc(RuleField("phone", "string", std::string("<ov:Constraints>") + c.rule + "</ov:Constraints>")),
            [](DialogDriver& d) {
                EXPECT_EQ(d.Text(CDlgDataXmlConstraints::IDC_KIND), CString(L"移动号码"));
                d.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"不校验");
                d.Click(IDOK);
            });
        EXPECT_FALSE(Holds(g_savedXml, "ChinaMobile")) << c.rule << g_savedXml;
        if (c.kept)
            EXPECT_TRUE(Holds(g_savedXml, c.kept)) << c.rule << g_savedXml;
        const std::string saved = g_savedXml;
        CString reopened;
        Run(saved, [&](DialogDriver& d) {
            reopened = d.Text(CDlgDataXmlConstraints::IDC_KIND);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(reopened, CString(L"不校验")) << c.rule;
    }
}

// A rule after another date field keeps the stored field when the table
// offers no other date field.
TEST_F(Constraints, DateAfterKeepsItsFieldWithoutAnotherDateField)
{
    Run(Doc(RuleField("due", "Date",
                      "<ov:Constraints><ov:Date/><ov:DateAfter BeforeNickName=\"start\"/>"
                      "</ov:Constraints>")),
        [](DialogDriver& c) {
            EXPECT_EQ(c.Text(CDlgDataXmlConstraints::IDC_KIND), CString(L"日期"));
            c.Click(IDOK);
        });
    EXPECT_TRUE(Holds(g_savedXml, "BeforeNickName=\"start\"")) << g_savedXml;
}

// A rule stored without its kind's marker opens on the kind of its other
// elements, and OK without a change writes it back as it was read.
TEST_F(Constraints, RuleWithoutItsMarkerOpensOnItsKindAndOkKeepsIt)
{
    const struct {
        const char* dataType;
        const char* rule;
        const wchar_t* kind;
        const char* marker;
    } cases[] = {
        {"int", "<ov:IntRange LowValue=\"1\"/>", L"整型", "<ov:Int>"},
        {"Decimal", "<ov:DoubleRange LowValue=\"0\"/>", L"浮点型", "<ov:Double>"},
        {"Date", "<ov:CurrentDate/>", L"日期", "<ov:Date>"},
        {"Date", "<ov:DateRange LowValue=\"2024-01-01\" HighValue=\"2024-12-31\"/>", L"日期", "<ov:Date>"},
    };
    for (const auto& c : cases) {
        CString shown;
        Run(Doc(RuleField("value", c.dataType, std::string("<ov:Constraints>") + c.rule + "</ov:Constraints>")),
            [&](DialogDriver& d) {
                shown = d.Text(CDlgDataXmlConstraints::IDC_KIND);
                d.Click(IDOK);
            });
        EXPECT_EQ(shown, CString(c.kind)) << c.rule;
        const std::string rule(c.rule);
        const std::string start = rule.substr(0, rule.find_first_of(" />"));
        EXPECT_TRUE(Holds(g_savedXml, "<ov:Constraints>")) << c.rule << g_savedXml;
        EXPECT_TRUE(Holds(g_savedXml, start)) << c.rule << g_savedXml;
        EXPECT_FALSE(Holds(g_savedXml, c.marker)) << c.rule << g_savedXml;
    }
    // Stored values come back as stored.
    Run(Doc(RuleField("value", "Decimal", "<ov:Constraints><ov:DoubleRange LowValue=\"0\"/></ov:Constraints>")),
        [](DialogDriver& d) { d.Click(IDOK); });
    EXPECT_TRUE(Holds(g_savedXml, "<ov:DoubleRange LowValue=\"0\"")) << g_savedXml;
    Run(Doc(RuleField("value", "Date",
                      "<ov:Constraints><ov:DateRange LowValue=\"2024-01-01\" HighValue=\"2024-12-31\"/>"
                      "</ov:Constraints>")),
        [](DialogDriver& d) { d.Click(IDOK); });
    EXPECT_TRUE(Holds(g_savedXml, "LowValue=\"2024-01-01\" HighValue=\"2024-12-31\"")) << g_savedXml;
}

// The kind a rule opened on, chosen again after another, is no change of
// kind: the rule keeps its missing marker, and the user's bound is written.
TEST_F(Constraints, KindChosenAgainKeepsTheRuleWithoutItsMarker)
{
    boxes.Expect(L"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？", IDYES);
    Run(Doc(RuleField("value", "int", "<ov:Constraints><ov:IntRange LowValue=\"1\"/></ov:Constraints>")),
        [](DialogDriver& d) {
            d.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"不校验");
            d.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"整型");
            d.SetText(IDC_LOW, L"2");
            d.Click(IDOK);
        });
    EXPECT_FALSE(Holds(g_savedXml, "<ov:Int>")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "<ov:IntRange LowValue=\"2\"")) << g_savedXml;
}

// The other-validation dialog and its field picker confirmed as they show
// keep a field list naming no field of the table.
TEST_F(Constraints, OtherFieldsNamingNoFieldAreKeptWhenConfirmedAsShown)
{
    driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [](DialogDriver& p) { p.Click(IDOK); });
    driver.Expect(DialogId(CDlgDataXmlConstraintsPublic::IDD), [&](DialogDriver& o) {
        o.Click(IDC_CHOOSE);
        o.Click(IDOK);
    });
    Run(Doc(RuleField("mail", "string",
                      "<ov:Constraints><ov:Email/><ov:MultipleNotEmpty OtherFields=\"richOtherFields\"/>"
                      "</ov:Constraints>")),
        [](DialogDriver& c) {
            c.Click(IDC_MAIL_OTHER);
            c.Click(IDOK);
        });
    EXPECT_TRUE(Holds(g_savedXml, "<ov:MultipleNotEmpty OtherFields=\"richOtherFields\">")) << g_savedXml;
}

// A kind changed and set back, with the question answered yes each way,
// leaves the stored rule as read: the elements of other kinds a document
// holds and a marker's pattern.
TEST_F(Constraints, KindChangedAndSetBackLeavesTheRuleAsRead)
{
    const struct {
        const char* dataType;
        const char* rule;
        const wchar_t* kind;
        const wchar_t* other;
    } cases[] = {
        {"string", "<ov:ChinaMobile Pattern=\"p1\"/><ov:ChinaTelcom Pattern=\"p2\"/><ov:SingleValue/>", L"移动号码",
         L"常规"},
        {"string", "<ov:Email/><ov:FixLength Length=\"5\"/><ov:Mobile/><ov:SingleValue/>", L"手机号码", L"邮件"},
        {"int", "<ov:IntRange LowValue=\"1\"/><ov:SingleValue/>", L"整型", L"不校验"},
    };
    for (const auto& c : cases) {
        const std::string text =
            Doc(RuleField("value", c.dataType, std::string("<ov:Constraints>") + c.rule + "</ov:Constraints>"));
        {
            ModalDriver none;
            RunDesigner(
                text, [](DialogDriver& d) { d.Click(IDC_DATAXML_OK); }, none);
        }
        const std::string untouched = g_savedXml;
        // Each way the rule holds the unique flag, so each change asks.
        boxes.Expect(L"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？", IDYES);
        boxes.Expect(L"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？", IDYES);
        CString shown;
        Run(text, [&](DialogDriver& d) {
            shown = d.Text(CDlgDataXmlConstraints::IDC_KIND);
            d.SelectText(CDlgDataXmlConstraints::IDC_KIND, c.other);
            d.SelectText(CDlgDataXmlConstraints::IDC_KIND, c.kind);
            d.Click(IDOK);
        });
        EXPECT_EQ(shown, CString(c.kind)) << c.rule;
        EXPECT_EQ(g_savedXml, untouched) << c.rule;
    }
}

// A rule of the kind the field had before its data type changed is shown as
// the data type's own kind: a change writes the rule the dialog shows, with
// its marker and without the other kind's elements; OK without a change
// leaves the stored rule alone.
TEST_F(Constraints, ARuleOfAnotherDataTypeIsReplacedByTheKindShownOnAChange)
{
    enum : int { IDC_DATE_KIND = 2076 };
    struct Case {
        const char* what;
        std::string field;
        std::function<void(DialogDriver&)> edit;
        std::vector<std::string> kept;
        std::vector<std::string> gone;
    };
    const std::string doubleRule =
        "<ov:Constraints><ov:Double/><ov:DoubleRange LowValue=\"1.5\" HighValue=\"99.5\"/></ov:Constraints>";
    const std::vector<Case> cases{
        {"a decimal rule on an int field, a maximum typed",
         RuleField("qty", "int", doubleRule),
         [](DialogDriver& c) {
             EXPECT_EQ(c.Text(CDlgDataXmlConstraints::IDC_KIND), CString(L"整型"));
             EXPECT_EQ(c.Text(IDC_LOW), CString(L""));
             c.SetText(IDC_HIGH, L"50");
         },
         {"<ov:Int>", "<ov:IntRange HighValue=\"50\""},
         {"Double"}},
        {"a string rule on a date field, not after today picked",
         RuleField("day", "Date", "<ov:Constraints><ov:StringLength Length=\"100\"/></ov:Constraints>"),
         [](DialogDriver& c) {
             EXPECT_EQ(c.Text(CDlgDataXmlConstraints::IDC_KIND), CString(L"日期"));
             c.SelectText(IDC_DATE_KIND, L"不大于当前日期");
         },
         {"<ov:Date>", "<ov:CurrentDate"},
         {"StringLength"}},
        {"the decimal rule confirmed without a change",
         RuleField("qty", "int", doubleRule),
         [](DialogDriver&) {},
         {"<ov:Double>", "LowValue=\"1.5\" HighValue=\"99.5\""},
         {"ov:Int"}},
    };
    for (const Case& c : cases) {
        Run(Doc(c.field), [&](DialogDriver& d) {
            c.edit(d);
            d.Click(IDOK);
        });
        for (const std::string& part : c.kept)
            EXPECT_TRUE(Holds(g_savedXml, part)) << c.what << ": " << part << "\n" << g_savedXml;
        for (const std::string& part : c.gone)
            EXPECT_FALSE(Holds(g_savedXml, part)) << c.what << ": " << part << "\n" << g_savedXml;
    }
}

// A kind changed and confirmed, then the kind read picked again in a later
// opening of the run (after 应用, in the same run, or after another field
// was selected and this one again) shows the rule as read and saves it as
// read: the length the other kind held in the meantime is not taken for
// the rule's own.
TEST_F(Constraints, KindSetBackInALaterOpeningSavesTheRuleAsRead)
{
    const struct {
        const char* rule;
        const wchar_t* other;
        int questions;          // how many times the switch question is asked (answered yes)
        const wchar_t* maximum; // the maximum length the general page shows again
    } cases[] = {
        {"<ov:StringLength Length=\"100\"/>", L"邮件", 2, L"100"},
        // The phone page holds nothing: back to 常规 asks nothing, and the
        // rule read gives the length OK asks for.
        {"<ov:StringLength Length=\"100\"/>", L"手机号码", 1, L"100"},
        {"<ov:StringLength Length=\"20\"/><ov:StringMinLength MinLength=\"2\"/><ov:SingleValue/>", L"身份证", 2, L"20"},
    };
    enum Between { Apply, Nothing, AnotherField };
    for (const auto& c : cases) {
        const std::string text =
            Doc(RuleField("name", "string", std::string("<ov:Constraints>") + c.rule + "</ov:Constraints>"));
        {
            ModalDriver none;
            RunDesigner(
                text, [](DialogDriver& d) { d.Click(IDC_DATAXML_OK); }, none);
        }
        const std::string untouched = g_savedXml;
        for (const Between between : {Apply, Nothing, AnotherField}) {
            SCOPED_TRACE(testing::Message() << c.rule << ", way " << between);
            for (int i = 0; i < c.questions; ++i)
                boxes.Expect(L"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？", IDYES);
            CString shownMax;
            Run(
                text,
                [&](DialogDriver& k) {
                    k.SelectText(CDlgDataXmlConstraints::IDC_KIND, c.other);
                    k.Click(IDOK);
                },
                true,
                [between](DialogDriver& d) {
                    if (between == Apply)
                        d.Click(IDC_DATAXML_APPLY);
                    if (between == AnotherField) {
                        ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
                        ClickListItem(d, IDC_DATAXML_FIELDS, 0, 1);
                        ClickTab(d, IDC_DATAXML_TABS, 2);
                    }
                },
                [&](DialogDriver& k) {
                    k.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"常规");
                    shownMax = k.Page(2025).Text(2085);
                    k.Click(IDOK);
                });
            EXPECT_EQ(shownMax.ToUtf8(), CString(c.maximum).ToUtf8());
            EXPECT_EQ(g_savedXml, untouched);
        }
    }
}

// A length as large as a rule holds (the largest unsigned number), loaded on
// the mail page or typed on the mail or general page, is written as shown.
TEST_F(Constraints, TheLargestLengthIsWrittenAsShown)
{
    enum : int { IDC_MAIL_LENGTH = 2087, IDC_FIXED_LENGTH = 2082 };
    const struct {
        const char* what;
        const char* rule;
        std::function<void(DialogDriver&)> edit;
        const char* written;
    } cases[] = {
        {"a stored length shown on the mail page", "<ov:Mobile/><ov:FixLength Length=\"4294967295\"/>",
         [](DialogDriver& k) {
             k.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"邮件");
             EXPECT_EQ(k.Page(2066).Text(IDC_MAIL_LENGTH).ToUtf8(), "4294967295");
         },
         "<ov:FixLength Length=\"4294967295\""},
        {"typed on the mail page", "<ov:Email/><ov:FixLength Length=\"5\"/>",
         [](DialogDriver& k) { k.Page(2066).SetText(IDC_MAIL_LENGTH, L"4294967295"); },
         "<ov:FixLength Length=\"4294967295\""},
        {"a longer number typed on the mail page", "<ov:Email/><ov:FixLength Length=\"5\"/>",
         [](DialogDriver& k) { k.Page(2066).SetText(IDC_MAIL_LENGTH, L"99999999999"); },
         "<ov:FixLength Length=\"4294967295\""},
        {"typed as the general page's fixed length", "<ov:FixLength Length=\"5\"/>",
         [](DialogDriver& k) { k.Page(2025).SetText(IDC_FIXED_LENGTH, L"4294967295"); },
         "<ov:FixLength Length=\"4294967295\""},
    };
    for (const auto& c : cases) {
        Run(Doc(RuleField("name", "string", std::string("<ov:Constraints>") + c.rule + "</ov:Constraints>")),
            [&](DialogDriver& k) {
                c.edit(k);
                k.Click(IDOK);
            });
        EXPECT_TRUE(Holds(g_savedXml, c.written)) << c.what << "\n" << g_savedXml;
    }
}

// A rule stored as a kind the data type does not offer (a phone rule on an
// int field) is shown as the data type's kind: a change of the unique flag
// or of the fields that must not all be empty changes that element only,
// and the stored kind's elements stay.
TEST_F(Constraints, TheCommonValuesChangedKeepARuleOfAnotherDataType)
{
    const std::string rule = "<ov:Constraints><ov:SingleValue><ov:Message><ov:Content>m</ov:Content></ov:Message>"
                             "</ov:SingleValue><ov:ChinaMobile Pattern=\"p1\"/><ov:ChinaTelcom Pattern=\"p2\"/>"
                             "<ov:MultipleNotEmpty OtherFields=\"id\"/></ov:Constraints>";
    const struct {
        const char* what;
        std::function<void(DialogDriver&)> other; // the other-checks dialog
        const char* gone;
    } cases[] = {
        {"the unique flag cleared", [](DialogDriver& o) { o.Click(2074); }, "<ov:SingleValue>"},
        {"the fields cleared", [](DialogDriver& o) { o.Click(IDC_CHOOSE); }, "<ov:MultipleNotEmpty"},
    };
    for (const auto& c : cases) {
        if (std::string(c.gone) == "<ov:MultipleNotEmpty")
            driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [](DialogDriver& p) {
                ToggleListCheck(p, 2005, 1); // "主键" off
                p.Click(IDOK);
            });
        driver.Expect(DialogId(CDlgDataXmlConstraintsPublic::IDD), [&](DialogDriver& o) {
            c.other(o);
            o.Click(IDOK);
        });
        Run(Doc(RuleField("qty", "int", rule)), [](DialogDriver& k) {
            EXPECT_EQ(k.Text(CDlgDataXmlConstraints::IDC_KIND), CString(L"整型"));
            k.Page(2065).Click(5004);
            k.Click(IDOK);
        });
        EXPECT_FALSE(Holds(g_savedXml, c.gone)) << c.what << "\n" << g_savedXml;
        for (const char* kept : {"<ov:ChinaMobile Pattern=\"p1\"", "<ov:ChinaTelcom Pattern=\"p2\""})
            EXPECT_TRUE(Holds(g_savedXml, kept)) << c.what << ": " << kept << "\n" << g_savedXml;
        EXPECT_FALSE(Holds(g_savedXml, "<ov:Int")) << c.what << "\n" << g_savedXml;
    }
}

// The mail page's length typed and cleared again in a later opening of the
// run, or in a run of the document that the first saved, writes the rule a
// mail rule without a length is written as: a length of none (0).
TEST_F(Constraints, AMailLengthClearedIsWrittenAsNone)
{
    enum : int { IDC_MAIL_LENGTH = 2087 };
    const std::string text = Doc(RuleField("name", "string"));
    const auto chooseMail = [](DialogDriver& k) {
        k.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"邮件");
        k.Click(IDOK);
    };
    Run(text, chooseMail);
    const std::string confirmed = g_savedXml;
    ASSERT_TRUE(Holds(confirmed, "<ov:FixLength Length=\"0\"")) << confirmed;
    const auto typeLength = [](DialogDriver& k) {
        k.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"邮件");
        k.Page(2066).SetText(IDC_MAIL_LENGTH, L"5");
        k.Click(IDOK);
    };
    const auto clearLength = [](DialogDriver& k) {
        k.Page(2066).SetText(IDC_MAIL_LENGTH, L"");
        k.Click(IDOK);
    };
    // A later opening of the same run, after 应用.
    Run(
        text, typeLength, true, [](DialogDriver& d) { d.Click(IDC_DATAXML_APPLY); }, clearLength);
    EXPECT_EQ(g_savedXml, confirmed);
    // A new run of the document saved with the length.
    Run(text, typeLength);
    const std::string typed = g_savedXml;
    ASSERT_TRUE(Holds(typed, "<ov:FixLength Length=\"5\"")) << typed;
    Run(typed, clearLength);
    EXPECT_EQ(g_savedXml, confirmed);
}

// A control set back after another control's edit gives back what it owns
// and nothing else: the save is the one of the other edit alone. The kind
// box leaves the page and comes back to it holding the length typed; the
// unique flag ticked again, in a later opening after 应用, brings back its
// element as read, message and all, beside the fields the run chose.
TEST_F(Constraints, AControlSetBackKeepsAnotherControlsEdit)
{
    enum : int { IDC_GENERAL = 2025, IDC_FIXED = 2082, IDC_GENERAL_OTHER = 5022, IDC_UNIQUE = 2074 };
    const std::string text =
        Doc(RuleField("name", "string",
                      "<ov:Constraints><ov:SingleValue><ov:Message><ov:Content>客户</ov:Content></ov:Message>"
                      "</ov:SingleValue><ov:FixLength Length=\"7\"/></ov:Constraints>") +
            RuleField("other", "string"));
    const auto typed = [](DialogDriver& k) { k.Page(IDC_GENERAL).SetText(IDC_FIXED, L"900"); };
    // The other checks of the general page, with `script` and OK; the field
    // list's entry ticked when `tick`.
    const auto otherChecks = [this](DialogDriver& k, bool tick, std::function<void(DialogDriver&)> script) {
        if (tick) {
            driver.Expect(DialogId(CDlgSelectMultiFields::IDD), [](DialogDriver& p) {
                ToggleListCheck(p, 2005, 0);
                p.Click(IDOK);
            });
        }
        driver.Expect(DialogId(CDlgDataXmlConstraintsPublic::IDD), [script, tick](DialogDriver& o) {
            script(o);
            if (tick)
                o.Click(IDC_CHOOSE);
            o.Click(IDOK);
        });
        k.Page(IDC_GENERAL).Click(IDC_GENERAL_OTHER);
    };
    const auto applyBetween = [](DialogDriver& d) { d.Click(IDC_DATAXML_APPLY); };

    // The length typed alone; then typed, 邮件 (the page's values dropped,
    // the mail page showing the length stored) and 常规 again.
    Run(text, [&](DialogDriver& k) {
        typed(k);
        k.Click(IDOK);
    });
    const std::string typedAlone = g_savedXml;
    EXPECT_TRUE(Holds(typedAlone, "Length=\"900\"")) << typedAlone;
    for (int question = 0; question < 2; ++question)
        boxes.Expect(L"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？", IDYES);
    Run(text, [&](DialogDriver& k) {
        typed(k);
        k.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"邮件");
        k.SelectText(CDlgDataXmlConstraints::IDC_KIND, L"常规");
        k.Click(IDOK);
    });
    EXPECT_EQ(g_savedXml, typedAlone);

    // A field chosen alone; then the unique flag cleared with it, 应用, and
    // ticked again in a later opening.
    Run(text, [&](DialogDriver& k) {
        otherChecks(k, true, [](DialogDriver&) {});
        k.Click(IDOK);
    });
    const std::string chosenAlone = g_savedXml;
    EXPECT_TRUE(Holds(chosenAlone, "<ov:Content>客户</ov:Content>")) << chosenAlone;
    Run(
        text,
        [&](DialogDriver& k) {
            otherChecks(k, true, [](DialogDriver& o) { o.Click(IDC_UNIQUE); });
            k.Click(IDOK);
        },
        true, applyBetween,
        [&](DialogDriver& k) {
            otherChecks(k, false, [](DialogDriver& o) { o.Click(IDC_UNIQUE); });
            k.Click(IDOK);
        });
    EXPECT_EQ(g_savedXml, chosenAlone);
}

// A general rule stored with a length of 0 (shown as none) is the
// document's own: OK as opened, or with only the unique flag changed,
// writes it back as read; a length the user gives is still checked.
TEST_F(Constraints, AStoredLengthOfNoneIsNotRefusedUntouched)
{
    enum : int { IDC_GENERAL = 2025, IDC_FIXED = 2082, IDC_GENERAL_OTHER = 5022, IDC_UNIQUE = 2074 };
    const std::string text = Doc(RuleField("name", "string",
                                           "<ov:Constraints><ov:MultipleNotEmpty OtherFields=\"id\"/><ov:NotEmpty/>"
                                           "<ov:FixLength Length=\"0\"/></ov:Constraints>"));
    const struct {
        const char* what;
        std::function<void(DialogDriver&)> edit;
        const char* written;
    } cases[] = {
        {"confirmed as opened", [](DialogDriver&) {}, "<ov:FixLength Length=\"0\">"},
        {"the unique flag ticked",
         [this](DialogDriver& k) {
             driver.Expect(DialogId(CDlgDataXmlConstraintsPublic::IDD), [](DialogDriver& o) {
                 o.Click(IDC_UNIQUE);
                 o.Click(IDOK);
             });
             k.Page(IDC_GENERAL).Click(IDC_GENERAL_OTHER);
         },
         "<ov:SingleValue"},
        {"a length typed and cleared again",
         [](DialogDriver& k) {
             k.Page(IDC_GENERAL).SetText(IDC_FIXED, L"5");
             k.Page(IDC_GENERAL).SetText(IDC_FIXED, L"");
         },
         "<ov:FixLength Length=\"0\">"},
    };
    for (const auto& c : cases) {
        Run(text, [&](DialogDriver& k) {
            c.edit(k);
            k.Click(IDOK);
        });
        EXPECT_TRUE(Holds(g_savedXml, c.written)) << c.what << "\n" << g_savedXml;
        EXPECT_TRUE(Holds(g_savedXml, "<ov:FixLength Length=\"0\">")) << c.what << "\n" << g_savedXml;
    }

    // A length typed, 应用, and cleared again in a later opening gives back
    // the rule as read.
    const std::string untouched = g_savedXml;
    Run(
        text,
        [](DialogDriver& k) {
            k.Page(IDC_GENERAL).SetText(IDC_FIXED, L"5");
            k.Click(IDOK);
        },
        true, [](DialogDriver& d) { d.Click(IDC_DATAXML_APPLY); },
        [](DialogDriver& k) {
            k.Page(IDC_GENERAL).SetText(IDC_FIXED, L"");
            k.Click(IDOK);
        });
    EXPECT_EQ(g_savedXml, untouched);

    ConstraintValues read;
    read.kind = CheckGeneral;
    EXPECT_EQ(CheckConstraintChanges(read, read), 0);
    ConstraintValues typed = read;
    read.fixedLength = 5;
    EXPECT_EQ(CheckConstraintChanges(read, typed), IDS_FIXED_LENGTH_RULES.value); // a length cleared
    ConstraintValues other = typed;
    other.kind = CheckMail;
    EXPECT_EQ(CheckConstraintChanges(other, typed), IDS_FIXED_LENGTH_RULES.value); // another kind's rule
}

// A length box holds at most the largest length a rule holds: a larger
// number typed shows that length at once, the length OK writes and a later
// opening shows.
TEST_F(Constraints, ALengthAboveTheLargestIsShownAsTheLargest)
{
    enum : int { IDC_MAIL_LENGTH = 2087, IDC_FIXED = 2082, IDC_MAX = 2085 };
    const struct {
        const char* what;
        const char* rule;
        int page;
        int box;
        const char* written;
    } cases[] = {
        {"the mail length", "<ov:Email/><ov:FixLength Length=\"5\"/>", 2066, IDC_MAIL_LENGTH,
         "<ov:FixLength Length=\"4294967295\""},
        {"the fixed length", "<ov:FixLength Length=\"4294967295\"/>", 2025, IDC_FIXED,
         "<ov:FixLength Length=\"4294967295\""},
        {"the maximum length", "<ov:StringLength Length=\"9\"/>", 2025, IDC_MAX,
         "<ov:StringLength Length=\"4294967295\""},
    };
    for (const auto& c : cases) {
        Run(Doc(RuleField("name", "string", std::string("<ov:Constraints>") + c.rule + "</ov:Constraints>")),
            [&](DialogDriver& k) {
                k.Page(c.page).SetText(c.box, L"42949672951");
                EXPECT_EQ(k.Page(c.page).Text(c.box).ToUtf8(), "4294967295") << c.what;
                k.Click(IDOK);
            });
        EXPECT_TRUE(Holds(g_savedXml, c.written)) << c.what << "\n" << g_savedXml;
    }
}

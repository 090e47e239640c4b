// The general tab in a whole run of the designer, played as a user plays it
// and compared with the untouched save of the same document: a renamed
// identifier reaches every member of the table and of the other fields that
// names it, and nothing else; a dialog confirmed without a change after the
// rename keeps it; keys ticked on several fields and cleared give each field
// back what it said.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "TestFiles.h"
#include "frame/EntryPoints.h"
#include "platform/testing/ScriptRunner.h"

using namespace metadata_pages_testing;

namespace {

struct Outcome {
    std::string saved; // the save of OK, where it is the run's only one
    std::string failure;
    std::string last; // the run's last save, after any 应用
};

// Opens the document in the designer as the entry point does and plays
// `lines` on the main dialog, then presses OK.
Outcome PlayDesigner(const std::string& text, const std::string& lines)
{
    Outcome outcome;
    ResetDevicesForm();
    if (!ReadForTheDesigner(text)) {
        outcome.failure = "the document does not read";
        return outcome;
    }
    const std::string script = "dialog " + std::to_string(IDD_DATA_XML.value) + "\n" + lines +
                               (lines.empty() ? "" : "\n") + "click " + std::to_string(IDC_DATAXML_OK) + "\n";
    const platform::testing::ScriptParse parse = platform::testing::ParseScript(script);
    if (!parse.error.empty()) {
        outcome.failure = parse.error;
        return outcome;
    }
    CDlgDataXml designer;
    GiveTheDocumentRead(designer, text);
    platform::testing::ScriptRunner runner(parse.actions);
    runner.Run([&] { designer.DoModal(); });
    GetDataXmlContext()->m_pfnSave = nullptr;
    outcome.failure = runner.Failure();
    outcome.saved = g_saves == 1 ? g_savedXml : std::string();
    outcome.last = g_savedXml;
    return outcome;
}

// The same through the entry point, whose designer edits the tree the
// working context read (the fixture's steps read the text a second time);
// `last` is the run's last save.
Outcome PlayEntryPoint(const std::string& text, const std::string& lines)
{
    Outcome outcome;
    g_savedXml.clear();
    g_saves = 0;
    const std::string script = "dialog " + std::to_string(IDD_DATA_XML.value) + "\n" + lines + "click " +
                               std::to_string(IDC_DATAXML_OK) + "\n";
    const platform::testing::ScriptParse parse = platform::testing::ParseScript(script);
    if (!parse.error.empty()) {
        outcome.failure = parse.error;
        return outcome;
    }
    platform::testing::ScriptRunner runner(parse.actions);
    runner.Run([&] {
        ShowDesignDataDlg(L"订单", L"demo", text, nullptr, nullptr, KeepSavedText, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, L"vol");
    });
    outcome.failure = runner.Failure();
    outcome.last = g_savedXml;
    return outcome;
}

// The example with `added` put in before the first `marker`.
std::string Example(const char* name, const std::string& marker, const std::string& added)
{
    std::string text = designer_testing::ExampleDocument(name);
    const size_t at = text.find(marker);
    if (at == std::string::npos) {
        ADD_FAILURE() << name << " holds no " << marker;
        return text;
    }
    return text.insert(at, added);
}

std::string Filled(std::string pattern, const std::string& id)
{
    const size_t at = pattern.find("%s");
    return at == std::string::npos ? pattern : pattern.replace(at, 2, id);
}

const std::string kFilePath = "<ov:Field DataType=\"string\" IsEmpty=\"true\"><ov:FieldName>file_path</ov:FieldName>"
                              "<ov:NickName>file_path</ov:NickName><ov:DisplayName><ov:Content>文件路径</ov:Content>"
                              "</ov:DisplayName><ov:Length>200</ov:Length>"
                              "<ov:Control Control=\"Text\" Order=\"50\" DefaultShow=\"All\"/></ov:Field>";

// A field of the customers, after 文件路径, holding `members`.
std::string CustomerField(const char* name, const char* caption, const char* kind, const std::string& members)
{
    return std::string("<ov:Field DataType=\"string\" IsEmpty=\"true\"><ov:FieldName>") + name +
           "</ov:FieldName><ov:NickName>" + name + "</ov:NickName><ov:DisplayName><ov:Content>" + caption +
           "</ov:Content></ov:DisplayName><ov:Control Control=\"" + kind + "\" Order=\"60\" DefaultShow=\"All\"/>" +
           members + "</ov:Field>";
}

// The constraints dialog of the list's row `row`, confirmed without a change.
std::string ConstraintsConfirmed(int row)
{
    return "row 2299 " + std::to_string(row) + "\ntab 2006 2\nclick 2151:5009\ndialog 2023\nclick IDOK";
}

struct RenameCase {
    const char* what;
    std::string document;
    int row; // the renamed field's row in the field list
    const char* from;
    const char* to;
    // What the run does after the rename; empty for nothing.
    std::string then;
    // The members that name the field, as the untouched save writes them,
    // with %s for the identifier.
    std::vector<std::string> references;
};

} // namespace

TEST(GeneralTabRun, ARenamedIdentifierReachesEveryMemberThatNamesIt)
{
    const std::string amountRules = "<ov:DoubleRange LowValue=\"0\"/>";
    // clang-format off
    const std::vector<RenameCase> cases{
        {"the path member of an upload held by a text field",
         Example("qvd_customers.xml", "\t</ov:Table>",
                 kFilePath + CustomerField("attachment", "附件", "Text",
                     "<ov:Upload ServerPathField=\"file_path\" MimeTypeField=\"file_type\" SizeField=\"file_size\" "
                     "IsView=\"true\" MaxSize=\"2097152\"><ov:FileUploadProcessor UploadPath=\"D:/files\" "
                     "VirtualPath=\"/files\"/></ov:Upload>")),
         4, "file_path", "stored_path", "", {"ServerPathField=\"%s\""}},
        {"the content member of an upload stored nowhere the model names",
         Example("qvd_customers.xml", "\t</ov:Table>",
                 kFilePath + CustomerField("scan", "扫描件", "Upload",
                     "<ov:Upload ServerPathField=\"scan_path\" ContentField=\"file_path\" MimeTypeField=\"scan_type\" "
                     "SizeField=\"scan_size\"/>")),
         4, "file_path", "stored_path", "", {"ContentField=\"%s\""}},
        {"a number rule's lower bound, its dialog confirmed unchanged",
         Example("qvd_orders.xml", amountRules, "<ov:NumberAfter BeforeNickName=\"paid\"/>"),
         4, "paid", "is_paid", ConstraintsConfirmed(3), {"BeforeNickName=\"%s\""}},
        {"a number rule's upper bound, its dialog confirmed unchanged",
         Example("qvd_orders.xml", amountRules, "<ov:NumberBefore AfterNickName=\"paid\"/>"),
         4, "paid", "is_paid", ConstraintsConfirmed(3), {"AfterNickName=\"%s\""}},
        {"a date comparison the date page does not show, its dialog confirmed unchanged",
         Example("qvd_orders.xml", "<ov:CurrentDate/>", "<ov:DateAfter BeforeNickName=\"paid\"/>"),
         4, "paid", "is_paid", ConstraintsConfirmed(2), {"BeforeNickName=\"%s\""}},
        {"a number rule's lower bound, the rule changed and set back in a later opening",
         Example("qvd_orders.xml", amountRules, "<ov:NumberAfter BeforeNickName=\"paid\"/>"),
         4, "paid", "is_paid",
         "row 2299 3\ntab 2006 2\nclick 2151:5009\ndialog 2023\ntext 2065:2095 5\nclick IDOK\n"
         "click 2151:5009\ndialog 2023\ntext 2065:2095 0\nclick IDOK",
         {"BeforeNickName=\"%s\""}},
        {"the other fields of a rule, its dialog confirmed unchanged",
         Example("qvd_orders.xml", amountRules, "<ov:MultipleNotEmpty OtherFields=\"remark,paid\"/>"),
         4, "paid", "is_paid", ConstraintsConfirmed(3), {"OtherFields=\"remark,%s\""}},
        {"the tree fields",
         Example("qvd_orders.xml", "\t\t<ov:Field",
                 "<ov:Tree IdField=\"order_no\" ParentIdField=\"paid\" LeafField=\"paid\" NameField=\"remark\"/>"),
         4, "paid", "is_paid", "", {"ParentIdField=\"%s\"", "LeafField=\"%s\""}},
        {"the name field", designer_testing::ExampleDocument("qvd_orders.xml"),
         0, "order_no", "number", "", {"NameField=\"%s\""}},
        {"the soft-delete field",
         Example("qvd_orders.xml", "\t\t<ov:Field", "<ov:FakeDeleteInfo FieldName=\"paid\" Value=\"1\"/>"),
         4, "paid", "is_paid", "", {"FieldName=\"%s\""}},
        {"a search picker's addition info and reference value",
         Example("qvd_orders.xml", "</ov:EasySearch>", "<ov:RefValue Field=\"paid\" RefField=\"id\"/>"),
         4, "paid", "is_paid", "", {"<ov:RefValue Field=\"%s\""}},
        {"the search picker's own addition info", designer_testing::ExampleDocument("qvd_orders.xml"),
         1, "customer_id", "client_id", "", {"DataNickName=\"%s\""}},
    };
    // clang-format on
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome untouched = PlayDesigner(c.document, "");
        ASSERT_EQ(untouched.failure, "");
        ASSERT_FALSE(untouched.saved.empty());
        std::string expected = untouched.saved;
        std::vector<std::string> references = c.references;
        references.push_back("<ov:NickName>%s</ov:NickName>");
        for (const std::string& reference : references) {
            const std::string from = Filled(reference, c.from);
            const size_t at = expected.find(from);
            ASSERT_NE(at, std::string::npos) << from << "\n" << expected;
            expected.replace(at, from.size(), Filled(reference, c.to));
            ASSERT_EQ(expected.find(from), std::string::npos) << from << " is written twice";
        }
        const std::string rename = "row 2299 " + std::to_string(c.row) + "\ntab 2006 0\ntext 2001:2027 " + c.to +
                                   "\nfocus 2002" + (c.then.empty() ? "" : "\n" + c.then);
        const Outcome renamed = PlayDesigner(c.document, rename);
        ASSERT_EQ(renamed.failure, "");
        EXPECT_EQ(renamed.saved, expected);
    }
}

TEST(GeneralTabRun, KeysTickedOnTwoFieldsAndClearedGiveEachFieldItsOwn)
{
    // 创建时间 and 所在城市 may be empty; each key cleared in turn, in the
    // order ticked and the other order.
    const std::string customers = designer_testing::ExampleDocument("qvd_customers.xml");
    const Outcome untouched = PlayDesigner(customers, "");
    ASSERT_EQ(untouched.failure, "");
    auto key = [](int row, int state) {
        return "row 2299 " + std::to_string(row) + "\ntab 2006 0\ncheck 2001:2009 " + std::to_string(state) + "\n";
    };
    for (const std::string& script :
         {key(3, 1) + key(2, 1) + key(3, 0) + key(2, 0), key(3, 1) + key(2, 1) + key(2, 0) + key(3, 0)}) {
        SCOPED_TRACE(script);
        const Outcome run = PlayDesigner(customers, script);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.saved, untouched.saved);
    }
}

TEST(GeneralTabRun, ATreeFieldRenamedAndTakenAwayInTheTreeSettingsIsGone)
{
    // The tree settings know the stored leaf field by its new identifier:
    // its list's empty entry takes it away instead of giving back the
    // identifier it had.
    const std::string orders =
        Example("qvd_orders.xml", "\t\t<ov:Field", "<ov:Tree IdField=\"order_no\" LeafField=\"paid\"/>");
    const Outcome run = PlayDesigner(orders, "row 2299 4\ntab 2006 0\ntext 2001:2027 is_paid\nfocus 2002\n"
                                             "click 5007\ndialog 2150\nclick 2212\ndialog 2085\n"
                                             "expect 2003 \"是否付款\"\nselect 2003 0\nclick IDOK\nclick IDOK");
    ASSERT_EQ(run.failure, "");
    EXPECT_NE(run.saved.find("<ov:Tree IdField=\"order_no\">"), std::string::npos) << run.saved;
    EXPECT_EQ(run.saved.find("LeafField"), std::string::npos) << run.saved;
}

// After a rename in the run, the rules dialog gives back a field's rule as
// read, named by the new identifiers; a later opening that changes that
// rule again, or looks at the rule as read (another kind picked, then 取消),
// still edits the rule the field holds: the run saves what the same steps
// save without the rename, with the identifier renamed. The rename comes
// first, or after the rule was set back and applied.
TEST(GeneralTabRun, ARuleGivenBackAfterARenameStaysWhileTheFieldHoldsIt)
{
    const std::string orders = designer_testing::ExampleDocument("qvd_orders.xml");
    const std::string rename = "row 2299 5\ntab 2006 0\ntext 2001:2027 remark2\nfocus 2002\n";
    const std::string amount = "row 2299 3\ntab 2006 2\n";
    auto maximum = [](const std::string& value) {
        return "click 2151:5009\ndialog 2023\ntext 2065:2096 " + value + "\nclick IDOK\n";
    };
    const std::string setBack = maximum("100") + maximum("\"\"");
    const std::string otherKindCancelled = "click 2151:5009\ndialog 2023\nselect 2075 \"不校验\"\n"
                                           "box \"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？\" yes\n"
                                           "click IDCANCEL\n";
    const std::string dateDetour = "row 2299 2\ntab 2006 2\nclick 2151:5009\ndialog 2023\nselect 2075 \"不校验\"\n"
                                   "click IDOK\nclick 2151:5009\ndialog 2023\nselect 2075 \"日期\"\n"
                                   "select 2022:2076 0\nclick IDOK\n";
    const struct {
        const char* what;
        std::string before; // the steps before the rename
        std::string after;  // the steps after it
        const char* rule;   // what the save holds of the rule, or empty
    } cases[] = {
        {"a maximum set back, then another", "", amount + setBack + maximum("200"),
         "<ov:DoubleRange LowValue=\"0\" HighValue=\"200\"></ov:DoubleRange>"},
        {"a maximum set back, then another kind picked and cancelled", "", amount + setBack + otherKindCancelled,
         "<ov:DoubleRange LowValue=\"0\"></ov:DoubleRange>"},
        {"a maximum applied, set back before the rename, applied after it, then another",
         amount + maximum("100") + "click 5000\n" + maximum("\"\""), "click 5000\n" + amount + maximum("200"),
         "<ov:DoubleRange LowValue=\"0\" HighValue=\"200\"></ov:DoubleRange>"},
        {"a date kind taken away, then picked again and changed", "", dateDetour, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome kept = PlayDesigner(orders, c.before + c.after);
        ASSERT_EQ(kept.failure, "");
        ASSERT_FALSE(kept.last.empty());
        std::string expected = kept.last;
        const std::string from = "<ov:NickName>remark</ov:NickName>";
        expected.replace(expected.find(from), from.size(), "<ov:NickName>remark2</ov:NickName>");
        const Outcome renamed = PlayDesigner(orders, c.before + rename + c.after);
        ASSERT_EQ(renamed.failure, "");
        EXPECT_EQ(renamed.last, expected);
        if (*c.rule)
            EXPECT_NE(renamed.last.find(c.rule), std::string::npos) << renamed.last;
    }
}

// A field read and removed after an 应用 stays behind the designer's records
// of what was read: another field given its identifier and a new data type
// after a second 应用 takes the records of the field as read. The applies
// change nothing of what the run saves (the name field chosen first lets
// the first one be clicked).
TEST(GeneralTabRun, AFieldRemovedBetweenAppliesLeavesItsRecordsAsRead)
{
    const std::string orders = designer_testing::ExampleDocument("qvd_orders.xml");
    auto steps = [](const std::string& apply) {
        return "select 2002 1\nrow 2299 1\n" + apply + "click 5009\nbox \"确定删除该选中字段吗?\" yes\n" + apply +
               "row 2299 3\ntab 2006 0\ntext 2001:2004 customer_id\nfocus 2002\nselect 2001:2032 0\n";
    };
    const Outcome plain = PlayEntryPoint(orders, steps(""));
    ASSERT_EQ(plain.failure, "");
    ASSERT_FALSE(plain.last.empty());
    const Outcome applied = PlayEntryPoint(orders, steps("click 5000\n"));
    ASSERT_EQ(applied.failure, "");
    EXPECT_EQ(applied.last, plain.last);
}

namespace {

// The text of `saved` from `from` to the end of the field it is in.
std::string FieldFrom(const std::string& saved, const std::string& from)
{
    const size_t at = saved.find(from);
    if (at == std::string::npos)
        return std::string();
    return saved.substr(at, saved.find("</ov:Field>", at) - at);
}

struct DetourCase {
    const char* what;
    std::string document;
    // The steps, each 应用 between them written "%a".
    std::string steps;
    // Where the field saved starts, and what it holds.
    const char* field;
    const char* held;
};

std::string WithApplies(std::string steps, const std::string& apply)
{
    for (size_t at = steps.find("%a"); at != std::string::npos; at = steps.find("%a", at + apply.size()))
        steps.replace(at, 2, apply);
    return steps;
}

} // namespace

// A choice of the field editors that resets other settings gives back what
// each value held when the run left it, across openings of the field's
// dialogs, with 应用 between the steps or without: the data type the length,
// and the control kind, the validation kind its page, the display type its
// own settings, the hint kind its text, the control kind the query mode.
TEST(GeneralTabRun, AChoiceChosenBackGivesBackWhatTheRunLeftItHolding)
{
    const std::string customers = designer_testing::ExampleDocument("qvd_customers.xml");
    const std::string nameDetail = "<ov:ListDetail ListWidth=\"200\" Search=\"true\"/>";
    const auto nameDisplay = [&](const std::string& display) {
        std::string text = customers;
        return text.replace(text.find(nameDetail), nameDetail.size(),
                            "<ov:ListDetail ListWidth=\"200\" Search=\"true\"><ov:ListDisplay>" + display +
                                "</ov:ListDisplay></ov:ListDetail>");
    };
    std::string orders = designer_testing::ExampleDocument("qvd_orders.xml");
    const std::string amountDetail = "<ov:ListDetail ListWidth=\"100\"/>";
    orders.replace(orders.find(amountDetail), amountDetail.size(),
                   "<ov:ListDetail ListWidth=\"100\"><ov:ListDisplay><ov:DoubleDisplay Format=\"#,##0.000\"/>"
                   "</ov:ListDisplay></ov:ListDetail>");
    const std::string name = "<ov:FieldName>name<";
    const std::string list = "row 2299 1\ntab 2006 1\nclick 2134/5007\ndialog 2005\n";
    const std::string rules = "click 2151:5009\ndialog 2023\n";
    const std::string hint = "click 2151:5008\ndialog 2026\n";
    const std::string question = "box \"切换为其他校验类型，将删除当前类型设置的数据，确认删除吗？\" yes\n";
    const std::vector<DetourCase> cases{
        {"the length of a field read", customers,
         "row 2299 1\ntext 2001:2029 77\n%aselect 2001:2032 \"整型(Int)\"\n%aselect 2001:2032 \"字符型(String)\"\n",
         "<ov:FieldName>name<", "<ov:Length>77</ov:Length>"},
        {"the length of a field added", customers,
         "click 5008\ntext 2001:2029 30\n%aselect 2001:2032 \"整型(Int)\"\n%aselect 2001:2032 \"字符型(String)\"\n",
         "<ov:FieldName>field1<", "<ov:Length>30</ov:Length>"},
        {"the validation kind's maximum length", customers,
         "row 2299 1\ntab 2006 2\n" + rules + "text 2025:2085 120\nclick IDOK\n%a" + rules + "select 2075 邮件\n" +
             question + "click IDOK\n%a" + rules + "select 2075 常规\n" + question + "click IDOK\n",
         "<ov:FieldName>name<", "<ov:StringLength Length=\"120\""},
        {"an abbreviation's length", nameDisplay("<ov:AbbrDisplay DisplayMode=\"End\" MaxLength=\"20\"/>"),
         list + "text 2027:2060 25\nclick IDOK\n%aclick 2134/5007\ndialog 2005\nselect 2029 数字\nclick IDOK\n%a"
                "click 2134/5007\ndialog 2005\nselect 2029 缩略\nclick IDOK\n",
         "<ov:FieldName>name<", "MaxLength=\"25\""},
        {"a normal display's escaping", nameDisplay("<ov:NormalDisplay EscapeString=\"false\"/>"),
         list + "check 2028:2057 1\nclick IDOK\n%aclick 2134/5007\ndialog 2005\nselect 2029 缩略\nclick IDOK\n%a"
                "click 2134/5007\ndialog 2005\nselect 2029 常规\nclick IDOK\n",
         "<ov:FieldName>name<", "<ov:NormalDisplay EscapeString=\"true\""},
        {"a number's format", orders,
         "row 2299 3\ntab 2006 1\nclick 2134/5007\ndialog 2005\nclick 2014:3009\ndialog 2092\ntext 3128:3129 1\n"
         "click IDOK\nclick IDOK\n%aclick 2134/5007\ndialog 2005\nselect 2029 缩略\nclick IDOK\n%a"
         "click 2134/5007\ndialog 2005\nselect 2029 数字\nclick IDOK\n",
         "<ov:FieldName>amount<", "<ov:DoubleDisplay Format=\"#,##0.0\""},
        {"a detail abbreviation's length",
         [&] {
             std::string text = customers;
             return text.replace(text.find(nameDetail), nameDetail.size(),
                                 "<ov:ListDetail ListWidth=\"200\" Search=\"true\"><ov:DetailDisplay>"
                                 "<ov:AbbrDisplay DisplayMode=\"End\" MaxLength=\"20\"/></ov:DetailDisplay>"
                                 "</ov:ListDetail>");
         }(),
         "row 2299 1\ntab 2006 1\nclick 2134:2012\ndialog 2159\ntext 2027:2060 25\nclick IDOK\n%a"
         "click 2134:2012\ndialog 2159\nselect 2029 数字\nclick IDOK\n%a"
         "click 2134:2012\ndialog 2159\nselect 2029 缩略\nclick IDOK\n",
         "<ov:FieldName>name<", "MaxLength=\"25\""},
        {"the query mode of a kind", customers,
         "click 2296\ndialog 2087\nclick 9179 1 3\ndialog 2093\ncheck 2009 1\nclick IDOK\nclick IDOK\n%a"
         "row 2299 1\nselect 2001:2020 隐藏域\n%aselect 2001:2020 单行文本\n",
         "<ov:FieldName>name<", "Search=\"only\""},
        {"a number's format left in an opening cancelled", orders,
         "row 2299 3\ntab 2006 1\nclick 2134/5007\ndialog 2005\nselect 2029 缩略\nclick IDOK\n%a"
         "click 2134/5007\ndialog 2005\nselect 2029 数字\nclick 2014:3009\ndialog 2092\ntext 3128:3129 1\n"
         "click IDOK\nselect 2029 缩略\nclick IDCANCEL\n"
         "click 2134/5007\ndialog 2005\nselect 2029 数字\nclick IDOK\n",
         "<ov:FieldName>amount<", "<ov:DoubleDisplay Format=\"#,##0.000\""},
        {"the control kind a data type held", customers,
         "tab 2006 0\nselect 2001:2032 \"货币(Money)\"\nselect 2001:2020 单行文本\n%a"
         "select 2001:2032 \"整型(Int)\"\n",
         // The kind chosen after the type left is the user's: it stays.
         "<ov:FieldName>id<", "Control=\"Text\""},
        {"the hint's text", customers,
         "row 2299 1\ntab 2006 2\n" + hint + "text 2072 请输入名称\nclick IDOK\n%a" + hint +
             "select 2070 不需要提示信息\nclick IDOK\n%a" + hint + "select 2070 自定义提示信息\nclick IDOK\n",
         "<ov:FieldName>name<", "<ov:Content>请输入名称</ov:Content>"},
    };
    for (const DetourCase& c : cases) {
        for (const char* apply : {"click 5000\n", ""}) {
            SCOPED_TRACE(std::string(c.what) + (*apply ? ", with 应用" : ", without 应用"));
            const Outcome outcome = PlayEntryPoint(c.document, WithApplies(c.steps, apply));
            ASSERT_EQ(outcome.failure, "");
            const std::string field = FieldFrom(outcome.last, c.field);
            EXPECT_NE(field.find(c.held), std::string::npos) << outcome.last;
        }
    }
}

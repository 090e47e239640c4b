// A value the general tab refused, held in its field, in a whole run of the
// designer as the entry point runs it: nothing else names the field by it
// until it is accepted, the save's check points at the field that holds
// it, and a run that ends with it accepted saves what the same rename typed
// in a good order saves. The upload's database fields confirmed untouched
// change nothing.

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
    std::string failure;
    std::string last; // the run's last save
    int saves = 0;
};

// Opens the document through the entry point and plays `lines` on the main
// dialog, then presses OK.
Outcome Play(const std::string& text, const std::string& lines)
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
        ShowDesignDataDlg(L"客户", L"demo", text, nullptr, nullptr, KeepSavedText, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, L"vol");
    });
    outcome.failure = runner.Failure();
    outcome.last = g_savedXml;
    outcome.saves = g_saves;
    return outcome;
}

// The customers, with `added` put in before the first `marker`.
std::string Customers(const std::string& marker = "", const std::string& added = "")
{
    std::string text = designer_testing::ExampleDocument("qvd_customers.xml");
    if (marker.empty())
        return text;
    const size_t at = text.find(marker);
    if (at == std::string::npos) {
        ADD_FAILURE() << "the customers hold no " << marker;
        return text;
    }
    return text.insert(at, added);
}

// The customers, whose name field is also the tree's name field.
std::string CustomersWithTree()
{
    return Customers("\t\t<ov:Field", "<ov:Tree IdField=\"id\" NameField=\"name\"/>");
}

// Row `row` of the field list, its identifier typed on the general tab
// (shown as the designer opens) and the box left.
std::string Identifier(int row, const std::string& typed)
{
    return "row 2299 " + std::to_string(row) + "\ntext 2001:2027 " + typed + "\nfocus 2002\n";
}

std::string Box(const std::string& text, const std::string& caption = "")
{
    return "box \"" + text + "\" ok" + (caption.empty() ? "" : " \"" + caption + "\"") + "\n";
}

const std::string kApply = "click 5000\n";

struct RunCase {
    const char* what;
    std::string document;
    std::string steps;
    // Steps that do the same in an order the tab accepts at once.
    std::string same;
};

} // namespace

// 客户名称 takes 所在城市's identifier (refused, held), then 所在城市 is
// renamed: the held identifier is accepted with the run, and the table's
// name field and the tree follow it, as they follow the same renames typed
// the other way round. With 应用 before the rename (refused, pointing at
// 客户名称), after it, or none.
TEST(HeldRefusals, AnIdentifierAcceptedLaterTakesEveryReferenceAlong)
{
    const std::string refused =
        Identifier(1, "city") + Box("【客户名称】的字段标识【city】已存在，请重新设置！", "唯一性检查");
    const std::string renamed = Identifier(2, "city2");
    const std::string inOrder = Identifier(2, "city2") + Identifier(1, "city");
    const std::string applyRefused = kApply + Box("【客户名称】的字段标识【city】已存在，请重新设置！");
    // clang-format off
    const std::vector<RunCase> cases{
        {"no 应用", CustomersWithTree(), refused + renamed, inOrder},
        {"应用 after the rename", CustomersWithTree(), refused + renamed + kApply, inOrder},
        {"应用 while refused", CustomersWithTree(),
         refused + applyRefused + "row 2299 2\n" + Box("【客户名称】的字段标识【city】已存在，请重新设置！", "唯一性检查") +
             "text 2001:2027 city2\nfocus 2002\n",
         inOrder},
    };
    // clang-format on
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome expected = Play(c.document, c.same);
        ASSERT_EQ(expected.failure, "");
        ASSERT_NE(expected.last.find("NameField=\"city\""), std::string::npos) << expected.last;
        const Outcome run = Play(c.document, c.steps);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.last, expected.last);
    }
}

// An identifier the rules refuse is held on 所在城市 while the table's name
// field, or the tree's code field, is chosen: they take the identifier last
// accepted, and follow the correction.
TEST(HeldRefusals, ARefusedIdentifierIsNeverTakenAsAName)
{
    const std::string rules = "字段标识设置规则如下：\\n<1>. 标识不能为空；\\n<2>. 标识只能包含英文字母、数字、下划线；"
                              "\\n<3>. 标识不能为纯数字；\\n<4>. 标识不能以下划线或数字开头；";
    const std::string refused = Identifier(2, "1bad") + Box(rules);
    const std::string nameField = "select 2002 3\n";
    const std::string treeId = "click 5007\ndialog 2150\nclick 2212\ndialog 2085\nselect 2000 3\nclick IDOK\n"
                               "click IDOK\n";
    const std::string corrected = Identifier(2, "city2");
    // clang-format off
    const std::vector<RunCase> cases{
        {"the table's name field", Customers(), refused + nameField + corrected, nameField + corrected},
        {"the table's name field, 应用 between", Customers(),
         refused + nameField + kApply + Box(rules) + "text 2001:2027 city2\nfocus 2002\n", nameField + corrected},
        {"the tree's code field", CustomersWithTree(), refused + treeId + corrected, treeId + corrected},
    };
    // clang-format on
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome expected = Play(c.document, c.same);
        ASSERT_EQ(expected.failure, "");
        ASSERT_EQ(expected.last.find("\"city\""), std::string::npos) << expected.last;
        const Outcome run = Play(c.document, c.steps);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.last, expected.last);
        EXPECT_EQ(run.last.find("1bad"), std::string::npos) << run.last;
    }
}

// 所在城市 takes 客户名称's identifier: the save's check, however the run is
// confirmed, names 所在城市 and points at it, so that the correction typed
// next renames 所在城市.
TEST(HeldRefusals, TheSaveCheckPointsAtTheFieldHoldingTheRefusal)
{
    const std::string refused =
        Identifier(2, "name") + Box("【所在城市】的字段标识【name】已存在，请重新设置！", "唯一性检查");
    const std::string checked = Box("【所在城市】的字段标识【name】已存在，请重新设置！");
    const std::string corrected = "text 2001:2027 nm\nfocus 2002\n";
    const std::vector<RunCase> cases{
        {"应用", Customers(), refused + kApply + checked + corrected, Identifier(2, "nm")},
        {"确定", Customers(), refused + "click 2120\n" + checked + corrected, Identifier(2, "nm")},
        {"取消, then 是", Customers(),
         refused + "click 2121\nbox \"是否保存对【客户】的更改？\" yes\n" + checked + corrected, Identifier(2, "nm")},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome expected = Play(c.document, c.same);
        ASSERT_EQ(expected.failure, "");
        const Outcome run = Play(c.document, c.steps);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.last, expected.last);
    }
}

// An upload field stored on disk without a content field: its database
// fields confirmed without a change, once or in two openings, save what the
// untouched run saves.
TEST(HeldRefusals, UploadDatabaseFieldsConfirmedUntouchedChangeNothing)
{
    const std::string document = Customers(
        "\t</ov:Table>",
        "<ov:Field DataType=\"string\" IsEmpty=\"true\"><ov:FieldName>scan</ov:FieldName><ov:NickName>scan"
        "</ov:NickName><ov:DisplayName><ov:Content>扫描件</ov:Content></ov:DisplayName><ov:Control Control=\"Upload\" "
        "Order=\"60\" DefaultShow=\"All\"/><ov:Upload ServerPathField=\"city\" MimeTypeField=\"created\" "
        "SizeField=\"name\"><ov:FileUploadProcessor UploadPath=\"D:/files\" VirtualPath=\"/files\"/></ov:Upload>"
        "</ov:Field>");
    const Outcome untouched = Play(document, "");
    ASSERT_EQ(untouched.failure, "");
    ASSERT_NE(untouched.last.find("ServerPathField=\"city\""), std::string::npos) << untouched.last;
    const std::string confirmed = "click 2012:2108\ndialog 2029\nclick IDOK\n";
    for (const std::string& steps : {"row 2299 4\n" + confirmed, "row 2299 4\n" + confirmed + confirmed}) {
        SCOPED_TRACE(steps);
        const Outcome run = Play(document, steps);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.last, untouched.last);
    }
}

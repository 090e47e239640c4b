// What a choice remembers for the run, played through the entry point as the
// host runs it, with and without 应用 between the steps: a value comes back
// only where it still holds what leaving the choice set it to, an opening
// that ends with 取消 at any level leaves no trace, and what a record names
// follows renames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "TestFiles.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/FieldDetours.h"
#include "frame/EntryPoints.h"
#include "platform/testing/ScriptRunner.h"

using namespace metadata_pages_testing;

namespace {

// The run's last save of `text` played by `lines` on the main dialog, then
// OK; the script's failure, if any, is reported.
std::string PlayEntryPoint(const std::string& text, const std::string& lines)
{
    g_savedXml.clear();
    g_saves = 0;
    const std::string script = "dialog " + std::to_string(IDD_DATA_XML.value) + "\n" + lines + "click " +
                               std::to_string(IDC_DATAXML_OK) + "\n";
    const platform::testing::ScriptParse parse = platform::testing::ParseScript(script);
    EXPECT_EQ(parse.error, "");
    platform::testing::ScriptRunner runner(parse.actions);
    runner.Run([&] {
        ShowDesignDataDlg(L"客户", L"demo", text, nullptr, nullptr, KeepSavedText, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, L"vol");
    });
    EXPECT_EQ(runner.Failure(), "") << script;
    return g_savedXml;
}

// The steps joined, with 应用 between them or not.
std::string Joined(const std::vector<std::string>& steps, bool apply)
{
    std::string lines;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i && apply)
            lines += "click 5000\n";
        lines += steps[i];
    }
    return lines;
}

// The element of the field named `name` in `xml`.
std::string FieldElement(const std::string& xml, const std::string& name)
{
    const size_t at = xml.find("<ov:FieldName>" + name + "</ov:FieldName>");
    if (at == std::string::npos)
        return std::string();
    const size_t begin = xml.rfind("<ov:Field ", at);
    const size_t end = xml.find("</ov:Field>", at);
    return xml.substr(begin, end - begin);
}

struct Row {
    const char* name;
    const char* document; // of the examples, with `from` replaced by `to`
    const char* from;
    const char* to;
    bool applies; // 应用 between the steps (a cancelled first step leaves nothing to apply)
    std::vector<std::string> steps;
    const char* field; // whose element the save is looked at in
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
};

// The query settings' row of 客户名称, given `field`, its not-in-list box
// ticked where `tick`, then ended with `ending` in both dialogs.
std::string QueryRow(const std::string& lines, const char* ending)
{
    return "click 2296\n  dialog 2087\n  click 9179 1 3\n    dialog 2093\n" + lines + "    click " + ending +
           "\n  click " + ending + "\n";
}

// The soft-delete setting, played by `lines`, ended with `ending` in both
// dialogs.
std::string SoftDelete(const std::string& lines, const char* ending)
{
    return "click 5007\n  dialog 2150\n  click 2053\n    dialog 2017\n" + lines + "    click " + ending + "\n  click " +
           ending + "\n";
}

// 金额's list display played by `lines`, then OK.
std::string ListDisplay(const std::string& lines)
{
    return "row 2299 3\ntab 2006 1\nclick 2134/5007\n  dialog 2005\n" + lines + "  click IDOK\n";
}

const Row kRows[] = {
    {"a kind chosen after the type left is kept when the type comes back",
     "qvd_customers.xml",
     "",
     "",
     true,
     {"row 2299 2\nselect 2001:2032 \"整型(Int)\"\n", "select 2001:2002:2020 复选框\n",
      "select 2001:2032 \"字符型(String)\"\nexpect 2001:2002:2020 复选框\n"},
     "city",
     {"Control=\"CheckBox\""},
     {"Control=\"Text\""}},
    {"a query box ticked in a cancelled opening does not come back",
     "qvd_customers.xml",
     "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>", // 所在城市 not yet queried
     "<ov:ListDetail ListWidth=\"120\" Search=\"false\"/>",
     false,
     {QueryRow("    select 2000 所在城市\n    check 2009 1\n    select 2000 客户名称\n", "IDCANCEL"),
      QueryRow("    select 2000 所在城市\n    expect 2009 0\n", "IDOK")},
     "city",
     {"Search=\"true\""},
     {"Search=\"only\""}},
    {"a delete value typed in a cancelled opening does not come back",
     "qvd_customers.xml",
     "",
     "",
     false,
     {SoftDelete("    select 2003 所在城市\n    text 2051 X1\n    select 2003 0\n", "IDCANCEL"),
      SoftDelete("    select 2003 所在城市\n    expect 2051 \"\"\n    text 2051 1\n", "IDOK")},
     nullptr,
     {"FieldName=\"city\""},
     {"X1"}},
    {"a display type chosen back keeps what other controls set before it left",
     "qvd_orders.xml",
     "",
     "",
     true,
     {ListDisplay("  select 2029 数字\n  click 2152:5004\n    dialog 2054\n    check 2049 1\n    select 2055 前缀\n"
                  "    text 2056 -\n    click IDOK\n"),
      ListDisplay("  select 2029 自动\n  select 2029 数字\n")},
     "amount",
     {"Style=\"Bold\"", "Seperator=\"-\""},
     {}},
};

} // namespace

TEST(RunMemory, AChoiceGivesBackOnlyWhatItsLeavingSetAndNothingOfACancelledOpening)
{
    for (const Row& row : kRows) {
        std::string document = designer_testing::ExampleDocument(row.document);
        if (*row.from) {
            const size_t at = document.find(row.from);
            ASSERT_NE(at, std::string::npos) << row.from;
            document.replace(at, std::string(row.from).size(), row.to);
        }
        for (const bool apply : {false, true}) {
            if (apply && !row.applies)
                continue;
            SCOPED_TRACE(std::string(row.name) + (apply ? ", with 应用 between the steps" : ""));
            const std::string saved = PlayEntryPoint(document, Joined(row.steps, apply));
            const std::string looked = row.field ? FieldElement(saved, row.field) : saved;
            EXPECT_FALSE(looked.empty()) << saved;
            for (const std::string& part : row.holds)
                EXPECT_NE(looked.find(part), std::string::npos) << part << " in\n" << looked;
            for (const std::string& part : row.lacks)
                EXPECT_EQ(looked.find(part), std::string::npos) << part << " in\n" << looked;
        }
    }
}

TEST(RunMemory, WhatAValidationRecordNamesFollowsARename)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Document(Field("a") + Field("b") + Field("d"))));
    auto& records = GetDataXml()->DetoursOf(doc.ElementAt(0)).validation;
    ConstraintValues held;
    held.kind = CheckGeneral;
    held.otherFields = L"b,d";
    held.dateField = L"d";
    ConstraintValues left = held;
    left.otherFields.Empty();
    left.dateField.Empty();
    records.Take(records.KeyOf(CheckGeneral), held, left);
    GetDataXml()->NoteRename(L"b", L"b2");
    GetDataXml()->NoteRename(L"d", L"d2");
    ConstraintValues now = left;
    records.GiveBack(records.KeyOf(CheckGeneral), now, ConstraintDetourMembers());
    EXPECT_EQ(now.otherFields, CString(L"b2,d2"));
    EXPECT_EQ(now.dateField, CString(L"d2"));
}

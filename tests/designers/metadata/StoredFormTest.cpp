// The document object keeps what the document stored while the user leaves
// it: the form's order with its stored numbers, an unstated allow-empty
// flag, a lookup's pairs and owner, a link's flags and owner. Each edit
// changes the member it changes, in place.

#include <gtest/gtest.h>

#include <vector>

#include "MetadataFixture.h"
#include "designers/metadata/FieldListEdits.h"

using namespace metadata_testing;

namespace {

// Opens small XML documents in a MetadataDocument, edits them through the form model or the
// field-list functions, saves them and compares the resulting text. The order tests parse the
// saved text again in a second document, so they do not depend on how it is laid out. The lookup
// and link tests search the text itself for fragments, so they do depend on the attribute order
// the serializer writes. An edit to the model shows in the text returned by the next Save, which
// is why the tests save again after editing.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string OrderedControl(int order)
{
    return "<ov:Control Control=\"Text\" Order=\"" + std::to_string(order) + "\" DefaultShow=\"All\"/>";
}

// A document of fields named f0, f1, ... stored in this order with these
// order numbers.
std::string OrderedDocument(const std::vector<int>& orders)
{
    std::string fields;
    // Names follow the position in the document, not the order number: {20, 10} gives f0 with 20
    // and f1 with 10, so a sorted list and a stored list read differently.
    for (size_t i = 0; i < orders.size(); ++i)
        fields += Field("DataType=\"string\"", OrderedControl(orders[i]), "f" + std::to_string(i));
    return Document(fields);
}

// "name:order" of each model field, in the designer's order.
std::string ModelOrder(MetadataDocument& run)
{
    std::string text;
    // Entries end in a space, the last one too, so the expected strings need the trailing space.
    for (const auto& field : run.form.m_MainTable.m_Meta.m_vecFields)
        text += field.Name.ToUtf8() + ":" + std::to_string(field.Order) + " ";
    return text;
}

// "name:order" of each field of a saved text, in the text's order.
std::string SavedOrder(const std::string& saved)
{
    // A separate document with its own form, so the result comes from the saved text alone and not
    // from the objects that wrote it.
    MetadataDocument reread;
    reread.document.SetForm(&reread.form);
    // The returned word matches no expected list, so a text that fails to load shows up as a
    // failed comparison.
    if (!reread.context.LoadXml(saved))
        return "unreadable";
    std::string text;
    // Control is dereferenced, so this suits texts whose fields all carry a Control element.
    for (const OVDataXml::_ov__Field* field : reread.context.GetTable()->Field)
        text += CString(field->FieldName).ToUtf8() + ":" + std::to_string(field->Control->Order) + " ";
    return text;
}

TEST(StoredForm, FieldsListInTheFormsOrderAndSaveAsStored)
{
    struct Case {
        std::vector<int> orders;
        const char* listed;
        const char* saved;
    };
    // In the last case the numbers sort by value: f1:5, f0:7, f2:100. Sorted as text, 100 would
    // come first. The saved text keeps f0 ahead of f1 in both unsorted cases.
    const std::vector<Case> cases = {
        {{20, 10}, "f1:10 f0:20 ", "f0:20 f1:10 "},
        {{100, 200, 300, 400, 500, 600},
         "f0:100 f1:200 f2:300 f3:400 f4:500 f5:600 ",
         "f0:100 f1:200 f2:300 f3:400 f4:500 f5:600 "},
        {{7, 5, 100}, "f1:5 f0:7 f2:100 ", "f0:7 f1:5 f2:100 "},
    };
    for (const Case& c : cases) {
        MetadataDocument run;
        ASSERT_TRUE(run.Open(OrderedDocument(c.orders)));
        EXPECT_EQ(ModelOrder(run), c.listed);
        const std::string saved = run.document.Save();
        EXPECT_EQ(SavedOrder(saved), c.saved);
        EXPECT_FALSE(Contains(saved, "IsEmpty")) << "a field stored without the flag keeps saying nothing";
    }
}

TEST(StoredForm, AMoveRenumbersAndAMoveBackIsNoChange)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(OrderedDocument({20, 10, 100})));
    // The baseline is a save rather than the input string, so differences in formatting between
    // the two do not count as changes.
    const std::string untouched = run.document.Save();
    auto& table = *run.context.GetTable();
    auto& fields = run.form.m_MainTable.m_Meta.m_vecFields;
    // The list starts as f1:10 f0:20 f2:100. Moving index 0 down one gives f0, f1, f2, numbered
    // 10, 20, 30, so f2 drops from 100 to 30 without having moved. The result 1 matches the
    // field's new index.
    ASSERT_EQ(MoveField(run.context.GetSoap(), table, fields, 0, 1), 1);
    EXPECT_EQ(SavedOrder(run.document.Save()), "f0:10 f1:20 f2:30 ");
    ASSERT_EQ(MoveField(run.context.GetSoap(), table, fields, 1, -1), 0);
    // With the stored sequence back, the stored numbers 20, 10 and 100 must return as well;
    // renumbering to 10, 20, 30 again would make this differ.
    EXPECT_EQ(run.document.Save(), untouched);
}

TEST(StoredForm, AnAddedFieldComesAfterTheStoredNumbers)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(OrderedDocument({500, 600})));
    AddField(run.context.GetSoap(), *run.context.GetTable(), run.form.m_MainTable.m_Meta.m_vecFields, L"字段");
    // The new field gets 610, ten past the stored 600, and the stored numbers are not renumbered.
    EXPECT_EQ(SavedOrder(run.document.Save()), "f0:500 f1:600 field1:610 ");
}

std::string LookupField(const std::string& control, const std::string& lookup, const std::string& name)
{
    return Field("DataType=\"string\"",
                 lookup + "<ov:Control Control=\"" + control + "\" Order=\"10\" DefaultShow=\"All\"/>", name);
}

TEST(StoredForm, ALookupUpdatedInPlaceKeepsItsOwnerAndPairs)
{
    // A radio group's pairs follow a renamed field; a combo's pair edited
    // keeps the other owner's code table.
    MetadataDocument run;
    // Both fields carry Order 10, and the edits below rely on index 0 being r and index 1 being c,
    // as in the document.
    ASSERT_TRUE(run.Open(
        Document(LookupField("RadioGroup",
                             "<ov:CodeTable RegName=\"other___qvct_state\"><ov:AdditionInfo DataNickName=\"a\" "
                             "DecoderNickName=\"x\"/></ov:CodeTable>",
                             "r") +
                 LookupField("Combo",
                             "<ov:CodeTable RegName=\"other___qvct_city\"><ov:AdditionInfo DataNickName=\"a\" "
                             "DecoderNickName=\"y\"/></ov:CodeTable>",
                             "c"))));
    // The first half of a pair is DataNickName and the second DecoderNickName, so this turns a/x
    // into a2/x.
    run.FieldAt(0).AdditionInfo[0].first = L"a2";
    run.FieldAt(1).AdditionInfo.emplace_back(L"b", L"z");
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "RegName=\"other___qvct_state\"")) << saved;
    // The serializer writes DecoderNickName before DataNickName, the reverse of the input above.
    EXPECT_TRUE(Contains(saved, "DecoderNickName=\"x\" DataNickName=\"a2\"")) << saved;
    EXPECT_TRUE(Contains(saved, "RegName=\"other___qvct_city\"")) << saved;
    EXPECT_TRUE(Contains(saved, "DecoderNickName=\"z\" DataNickName=\"b\"")) << saved;
    // Another code table the user sets is the host owner's.
    run.FieldAt(1).CodeTable = L"qvct_town";
    // The model takes the bare name, and the save adds the owner in front: qvct_town becomes
    // demo___qvct_town, where the pair edit alone had left other___.
    EXPECT_TRUE(Contains(run.document.Save(), "RegName=\"demo___qvct_town\""));
}

TEST(StoredForm, ASearchPickersCascadePairEditedKeepsItsOwner)
{
    MetadataDocument run;
    ASSERT_TRUE(
        run.Open(Document(LookupField("EasySearch",
                                      "<ov:EasySearch RegName=\"other___qves_city\"><ov:AdditionInfo "
                                      "DataNickName=\"a\" DecoderNickName=\"x\"/><ov:RefValue Field=\"a\" "
                                      "RefField=\"p\"/><ov:RefValue Field=\"b\" RefField=\"q\"/></ov:EasySearch>",
                                      "s"))));
    // Stops the test before the index below could run past the end of the pairs.
    ASSERT_EQ(run.FieldAt(0).RefValue.size(), 2u);
    run.FieldAt(0).RefValue[1].second = L"r";
    const std::string saved = run.document.Save();
    // The owner sits on the same element as the edited pair, so rebuilding that element from the
    // model's bare name would lose it.
    EXPECT_TRUE(Contains(saved, "RegName=\"other___qves_city\"")) << saved;
    EXPECT_TRUE(Contains(saved, "Field=\"a\" RefField=\"p\"")) << saved;
    EXPECT_TRUE(Contains(saved, "Field=\"b\" RefField=\"r\"")) << saved;
}

std::string LinkField(const std::string& decoration)
{
    return Field("DataType=\"string\"", Control() +
                                            "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>" +
                                            decoration + "</ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>");
}

TEST(StoredForm, AReportLinkEditedWritesWhatChanged)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(LinkField(
        "<ov:KnReportHrefDisplay Target=\"_parent\"><ov:ReportContent KnVolumeName=\"other\" FileName=\"qvr_sales\" "
        "ShowToolbar=\"true\"><ov:WriteMode/><ov:Parameters><ov:Parameter Name=\"year\">2024</ov:Parameter>"
        "</ov:Parameters></ov:ReportContent></ov:KnReportHrefDisplay>"))));
    auto& setting = run.FieldAt(0).ListDisplay->LinkSetting;
    setting.m_bShowToolbar = false;
    setting.m_vecReportParams[0].Value = L"2025";
    const std::string saved = run.document.Save();
    // The closing bracket in the fragment matters: it fails if another attribute is written after
    // ShowToolbar.
    EXPECT_TRUE(
        Contains(saved, "<ov:ReportContent KnVolumeName=\"other\" FileName=\"qvr_sales\" ShowToolbar=\"false\">"))
        << saved;
    EXPECT_TRUE(Contains(saved, "<ov:Parameter Name=\"year\">2025</ov:Parameter>")) << saved;
    EXPECT_TRUE(Contains(saved, "Target=\"_parent\"")) << saved;
    // The whole saved text is searched, not just the link. Display= keeps its equals sign because
    // element names such as LinkDisplay contain the bare word.
    for (const char* never :
         {"ShowParamPanel", "DirectMakeReport", "AutoRefresh", "SubmitVerify", "Enable", "Display="})
        EXPECT_FALSE(Contains(saved, never)) << never << "\n" << saved;
}

TEST(StoredForm, AFormLinkOfAnotherPageKeepsItsOwner)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(LinkField("<ov:KnHrefDisplay><ov:KnContent FileName=\"qvm_orders\" "
                                            "KnVolumeName=\"other\" Style=\"Detail\"/></ov:KnHrefDisplay>"))));
    auto& setting = run.FieldAt(0).ListDisplay->LinkSetting;
    setting.m_strStyle = L"Update";
    std::string saved = run.document.Save();
    // Changing the style leaves the target page alone, so the owner stays other.
    EXPECT_TRUE(Contains(saved, "Style=\"Update\" KnVolumeName=\"other\" FileName=\"qvm_orders\"")) << saved;
    // A different page is a new target, so the stored owner no longer applies and demo is written.
    // The edit goes through the same setting after a save, which must still reach the next one.
    setting.m_strFormFile = L"qvm_customers";
    saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "KnVolumeName=\"demo\" FileName=\"qvm_customers\"")) << saved;
}

} // namespace

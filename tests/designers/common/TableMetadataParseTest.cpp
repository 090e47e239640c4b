/*
 * Checks how the text of a table document becomes the field list of a CTable, and how the parse
 * options decide which parts are filled in, left alone or cleared. The parse tests start from a
 * table that already holds one old field, so a replaced list, an untouched one and an emptied one
 * can be told apart. One document with three differing fields serves the successful parses, and a
 * handful of unusable texts the failing ones. The last test obtains the same document through a
 * callback set on a document object, the step that comes before parsing when only an id is known.
 */
#include <gtest/gtest.h>

#include "designers/common/TableMetadataParse.h"
#include "model/Table.h"
#include "model/XsdObject.h"

using DevicesForm::CTable;

namespace {

// Three fields: a key with a code table, one whose display name is a
// language list and which has a search picker, one with a plain name.
const char kMetadata[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
  <ov:Table TableName="T_ORDERS">
    <ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>
    <ov:Field DataType="int" IsKey="true">
      <ov:FieldName>ID</ov:FieldName><ov:NickName>id</ov:NickName>
      <ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>
      <ov:CodeTable RegName="p___qvct_a"/>
      <ov:Control Control="Text" Order="7" DefaultShow="All"/>
    </ov:Field>
    <ov:Field DataType="string">
      <ov:FieldName>NAME</ov:FieldName><ov:NickName>name</ov:NickName>
      <ov:DisplayName><ov:Lang Culture="en">Name</ov:Lang></ov:DisplayName>
      <ov:EasySearch RegName="p___qves_a"/>
      <ov:Control Control="Text" Order="2" DefaultShow="All"/>
    </ov:Field>
    <ov:Field DataType="string">
      <ov:FieldName>NOTE</ov:FieldName><ov:NickName>note</ov:NickName>
      <ov:DisplayName><ov:Content>备注</ov:Content></ov:DisplayName>
      <ov:Control Control="Text" Order="3" DefaultShow="All"/>
    </ov:Field>
  </ov:Table>
</ov:Orvex>
)";

// None of these old values occurs in kMetadata, so finding one after a parse proves that the part
// was left alone. The two name lists are filled by hand beside the field because they are lists of
// their own, which the options treat separately.
CTable TableWithOldField()
{
    CTable table;
    table.m_strDbTableName = L"OLD";
    table.m_Meta.m_vecFields.emplace_back(L"OLD", L"old", L"旧");
    table.m_Meta.m_DisplayNames.Add(L"旧");
    table.m_Meta.m_NickNames.Add(L"old");
    return table;
}

// Copies the list into a vector so that one comparison covers its length, content and order.
std::vector<CString> Names(const CStringArray& array)
{
    return std::vector<CString>(array.begin(), array.end());
}

} // namespace

TEST(TableMetadataParseTest, FieldsAndNamesFollowTheOptions)
{
    CTable plain = TableWithOldField();
    // The default options take the table name and the lookup kinds, but not the key flag, the
    // order or the nick name list, as the checks below show.
    const MetadataParseResult plainResult = ParseTableMetadata(kMetadata, plain, MetadataParseOptions());
    EXPECT_TRUE(plainResult.read);
    EXPECT_FALSE(plainResult.complete); // one field lacks a display text
    EXPECT_EQ(plain.m_strDbTableName, CString(L"T_ORDERS"));
    ASSERT_EQ(plain.m_Meta.m_vecFields.size(), 3u);
    // These references point into the vector of plain, so they hold only as long as that table is
    // not parsed again.
    const auto& id = plain.m_Meta.m_vecFields[0];
    const auto& name = plain.m_Meta.m_vecFields[1];
    EXPECT_EQ(id.Name, CString(L"ID"));
    EXPECT_EQ(id.NickName, CString(L"id"));
    EXPECT_EQ(id.DisplayName, CString(L"编号"));
    EXPECT_FALSE(id.IsKey); // not asked for
    // The document says 7; the field keeps 0 because orderAndType is off.
    EXPECT_EQ(id.Order, 0);
    EXPECT_EQ(id.SourceKind, DevicesForm::LookupCodeTable);
    EXPECT_EQ(name.DisplayName, CString(L"name")); // a language list shows the nick name
    EXPECT_EQ(name.SourceKind, DevicesForm::LookupEasySearch);
    // Three fields but two entries: NAME has only a language list, so it shows its nick name in
    // the field yet is skipped here. Positions in this list therefore need not match positions in
    // m_vecFields.
    EXPECT_EQ(Names(plain.m_Meta.m_DisplayNames), (std::vector<CString>{L"编号", L"备注"}));
    EXPECT_EQ(Names(plain.m_Meta.m_NickNames), std::vector<CString>{L"old"}); // not kept: untouched

    CTable full = TableWithOldField();
    MetadataParseOptions options;
    options.keyFlag = true;
    options.orderAndType = true;
    // With this on, NAME enters the display list as "name", so the list has one entry per field in
    // field order, and the result of this run counts as complete.
    options.listFallbackDisplayNames = true;
    options.nickNames = MetadataParseOptions::EveryNickName;
    const MetadataParseResult fullResult = ParseTableMetadata(kMetadata, full, options);
    EXPECT_TRUE(fullResult.complete);
    EXPECT_TRUE(full.m_Meta.m_vecFields[0].IsKey);
    EXPECT_FALSE(full.m_Meta.m_vecFields[1].IsKey);
    EXPECT_EQ(full.m_Meta.m_vecFields[0].Order, 7);
    EXPECT_EQ(full.m_Meta.m_vecFields[0].DataType, DevicesForm::DataTypeInt);
    EXPECT_EQ(Names(full.m_Meta.m_DisplayNames), (std::vector<CString>{L"编号", L"name", L"备注"}));
    EXPECT_EQ(Names(full.m_Meta.m_NickNames), (std::vector<CString>{L"id", L"name", L"note"}));

    CTable displayed = TableWithOldField();
    // Starts again from the defaults so that the switches set for the full run do not carry over.
    options = MetadataParseOptions();
    options.sourceKind = false;
    options.tableName = false;
    // Lists the nick names only of fields with a display text of their own: "id" and "note" are
    // in, "name" is not.
    options.nickNames = MetadataParseOptions::DisplayedNickNames;
    ParseTableMetadata(kMetadata, displayed, options);
    // The fields were replaced while the old table name stayed, so the two are independent of each
    // other.
    EXPECT_EQ(displayed.m_strDbTableName, CString(L"OLD"));
    EXPECT_EQ(displayed.m_Meta.m_vecFields[0].SourceKind, DevicesForm::LookupNone);
    EXPECT_EQ(Names(displayed.m_Meta.m_NickNames), (std::vector<CString>{L"id", L"note"}));
}

TEST(TableMetadataParseTest, UnreadableTextClearsOnlyWhenAskedTo)
{
    // Four ways to yield no fields: no text, no XML, a root without a table, and a table without
    // fields. The last is well-formed and names its table "T", but it still counts as unread and
    // that name is not taken over.
    const char* const unreadable[] = {
        "",
        "not xml",
        R"(<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0"/>)",
        R"(<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0"><ov:Table TableName="T">)"
        R"(<ov:TableDesc><ov:Content>t</ov:Content></ov:TableDesc></ov:Table></ov:Orvex>)",
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        CTable kept = TableWithOldField();
        const MetadataParseResult keptResult = ParseTableMetadata(text, kept, MetadataParseOptions());
        EXPECT_FALSE(keptResult.read);
        EXPECT_TRUE(keptResult.complete); // the old, complete field list stays
        EXPECT_EQ(kept.m_Meta.m_vecFields.size(), 1u);
        EXPECT_EQ(kept.m_strDbTableName, CString(L"OLD"));

        CTable cleared = TableWithOldField();
        // Clearing happens before the text is read, so a failed read leaves the table empty, and
        // the result is then not complete. EveryNickName is set as well because the nick name list
        // is left untouched by default.
        MetadataParseOptions options;
        options.clearBeforeRead = true;
        options.clearTableNameBeforeRead = true;
        options.nickNames = MetadataParseOptions::EveryNickName;
        const MetadataParseResult clearedResult = ParseTableMetadata(text, cleared, options);
        EXPECT_FALSE(clearedResult.read);
        EXPECT_FALSE(clearedResult.complete);
        EXPECT_TRUE(cleared.m_Meta.m_vecFields.empty());
        EXPECT_EQ(cleared.m_Meta.m_DisplayNames.GetSize(), 0);
        EXPECT_EQ(cleared.m_Meta.m_NickNames.GetSize(), 0);
        EXPECT_TRUE(cleared.m_strDbTableName.IsEmpty());
    }
}

namespace {
// Plays the host: it knows a single id and answers it with kMetadata. For other ids it returns
// false, sets the error and leaves xml as it was.
bool FetchKnown(void* /*context*/, const CString& id, std::string& xml, CString& error)
{
    if (id == L"qvd_known") {
        xml = kMetadata;
        return true;
    }
    error = L"没有";
    return false;
}
} // namespace

TEST(TableMetadataParseTest, FetchGoesThroughTheDocumentsCallback)
{
    // The overrides do nothing of interest; the test needs the object only for its callback slot.
    struct Document : DevicesForm::CXsdObject {
        std::string Save() override { return {}; }
        bool Load() override { return true; }
        bool Validate(CString&) override { return true; }
    } document;
    std::string text;
    CString error;
    // Must run before the callback is set. It asks for the id the callback would know, so the
    // failure can come only from the empty slot.
    EXPECT_FALSE(FetchTableMetadata(document, L"qvd_known", text, error)); // no callback
    document.m_pfnFetchMetadata = DevicesForm::ToHostProc(&FetchKnown);
    EXPECT_TRUE(FetchTableMetadata(document, L"qvd_known", text, error));
    EXPECT_EQ(text, kMetadata);
    EXPECT_FALSE(FetchTableMetadata(document, L"qvd_other", text, error));
    // The error text set by the callback has to reach the caller unchanged.
    EXPECT_EQ(error, CString(L"没有"));
}

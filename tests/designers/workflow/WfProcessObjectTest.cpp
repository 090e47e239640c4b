// The task edit-content document object on what it reads and writes back
// untouched: older reference forms, a metadata element and resolver that
// name different documents, kept resolver attributes, open content and
// attributes that were absent.

#include <gtest/gtest.h>

#include "designers/workflow/WfProcessObject.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "tests/designers/workflow/WfTaskHost.h"

using namespace wftask_testing;

namespace {

// Wraps the body in the root element that declares the ov prefix; without it the fragments used in
// these tests would not be well-formed with namespaces.
std::string Document(const std::string& body)
{
    return "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">" + body + "</ov:Orvex>";
}

// A business table of this metadata element and this resolver.
std::string BusinessTable(const std::string& metadata, const std::string& resolver)
{
    // Both arguments are complete elements. The metadata goes directly into the table, the
    // resolver inside its TableResolver.
    return "<ov:Table ListStyle=\"None\" Action=\"Update\">" + metadata + "<ov:TableResolver>" + resolver +
           "</ov:TableResolver></ov:Table>";
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Runs a text through load and save on the shared document object. Tests then check two things:
// the saved text that Resave() returns, and the form behind GetDevicesForm(), which still holds
// what the first load produced.
class WfProcessObject : public ProcessHostTest {
protected:
    // Loads the text and saves it without an edit; the form keeps what
    // was loaded.
    std::string Resave(const std::string& text)
    {
        CWfProcessObject& object = *GetWfProcessObject();
        Attach(object, text);
        // Older references carry no volume name, and this one is written for them:
        // DataXml="qvd_orders" is saved as KnVolumeName="loomer" FileName="qvd_orders".
        object.m_strKnVolumeName = L"loomer";
        EXPECT_TRUE(object.Load());
        const std::string saved = object.Save();
        // What was saved reads back (into a form of its own).
        const DevicesForm::CDevicesForm loaded = *GetDevicesForm();
        // Load() fills the form behind GetDevicesForm(), so reading the saved text again
        // overwrites it. That is why the form was copied, not referenced, before this point and is
        // assigned back afterwards; otherwise the callers would be checking the second load.
        CWfProcessObject again;
        Attach(again, saved);
        EXPECT_TRUE(again.Load()) << saved;
        *GetDevicesForm() = loaded;
        return saved;
    }
};

// The two halves of one business table's reference, each pasted into the document as it stands.
struct OlderFormCase {
    const char* metadata;
    const char* resolver;
};

TEST_F(WfProcessObject, OlderReferenceFormsOpenOnTheirDocumentMarkedAndSaveInTheCurrentForm)
{
    // In the first three cases both halves are older. The fourth has an older metadata element
    // with a current resolver and the fifth the reverse, so one older half must be enough to mark
    // the document.
    const OlderFormCase cases[] = {
        {"<ov:SingleSchemaMetaData><ov:Scheme><ov:KnLoomerDataXml FileName=\"qvd_orders\"/></ov:Scheme>"
         "</ov:SingleSchemaMetaData>",
         "<ov:DataXmlResolver DataXml=\"qvd_orders\"/>"},
        {"<ov:SingleSchemaMetaData><ov:Scheme><ov:LoomerDataXml FileName=\"qvd_orders\"/></ov:Scheme>"
         "</ov:SingleSchemaMetaData>",
         "<ov:KnDataXmlResolver FileName=\"qvd_orders\"/>"},
        {"<ov:SingleXmlMetaData DataXml=\"qvd_orders\"/>", "<ov:DataXmlResolver DataXml=\"qvd_orders\"/>"},
        {"<ov:SingleKnXmlMetaData FileName=\"qvd_orders\"/>",
         "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>"},
        {"<ov:SingleSchemaMetaData><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" "
         "FileName=\"qvd_orders\"/></ov:Scheme></ov:SingleSchemaMetaData>",
         "<ov:DataXmlResolver DataXml=\"qvd_orders\"/>"},
    };
    for (const OlderFormCase& c : cases) {
        // The document object and the form are shared, so both are reset; a case must not pass on
        // tables or marks left by the one before.
        ResetWfProcessObject();
        ResetDevicesForm();
        const std::string saved = Resave(Document(BusinessTable(c.metadata, c.resolver)));
        const DevicesForm::CDevicesForm& form = *GetDevicesForm();
        // A fatal check, since the next line takes the first table.
        ASSERT_EQ(1u, form.m_vecProcessTables.size()) << c.metadata;
        const DevicesForm::CTableProcess& table = form.m_vecProcessTables[0];
        // The caption comes from the fetched document, which proves that the older reference was
        // resolved and not merely kept as text.
        EXPECT_EQ(CString(L"名称 qvd_orders"), table.m_Meta.m_strCaption) << c.metadata;
        EXPECT_FALSE(table.m_Meta.m_vecFields.empty()) << c.metadata;
        // The form was copied after Save() ran, so the mark is still set once the text has been
        // produced.
        EXPECT_TRUE(form.m_bNeedsSave) << c.metadata;
        // Whichever form was read, the metadata is written with this one element.
        EXPECT_TRUE(Has(saved, "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\">")) << saved;
        EXPECT_TRUE(Has(saved, "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"></ov:KnVolumeDataXmlResolver>"))
            << saved;
        // A reference whose name was lost in the conversion would show up here as an empty
        // attribute.
        EXPECT_FALSE(Has(saved, "FileName=\"\"")) << saved;
    }
}

TEST_F(WfProcessObject, MetadataAndResolverNamingDifferentDocumentsKeepBothNamesAndTheKeptAttributes)
{
    // The designer shows the resolver's document; the metadata element
    // keeps naming its own, with the attributes of the older form.
    const std::string saved = Resave(Document(
        BusinessTable("<ov:SingleKnXmlMetaData FileName=\"qvd_leave\" TableName=\"t_leave\" SearchCtrlMethod=\"m\" "
                      "JsonDataType=\"Object\"><ov:TableDesc><ov:Content>请假</ov:Content></ov:TableDesc>"
                      "</ov:SingleKnXmlMetaData>",
                      "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>")));
    // The resolver names qvd_orders and the metadata element qvd_leave; the caption follows the
    // resolver.
    EXPECT_EQ(CString(L"名称 qvd_orders"), GetDevicesForm()->m_vecProcessTables[0].m_Meta.m_strCaption);
    // The older element is rewritten in the current form and gains the volume name, but its file
    // name is not replaced by the resolver's.
    EXPECT_TRUE(Has(saved, "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_leave\">")) << saved;
    EXPECT_TRUE(Has(saved, "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"></ov:KnVolumeDataXmlResolver>")) << saved;
    // The match runs up to the closing bracket, so these three attributes must come in this order
    // with nothing after them.
    EXPECT_TRUE(Has(saved, "TableName=\"t_leave\" SearchCtrlMethod=\"m\" JsonDataType=\"Object\">")) << saved;
    EXPECT_TRUE(Has(saved, "<ov:Content>请假</ov:Content>")) << saved;
}

TEST_F(WfProcessObject, ResolversKeepTheirTableNameAndFlags)
{
    // Covers both places where a resolver occurs: in a business table, with one flag given, and in
    // a content element, with both flags given.
    const std::string saved = Resave(Document(
        BusinessTable("<ov:SingleSchemaMetaData><ov:Scheme><ov:KnVolumeLoomerDataXml TableName=\"orders\" "
                      "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/></ov:Scheme></ov:SingleSchemaMetaData>",
                      "<ov:KnVolumeDataXmlResolver TableName=\"orders\" AutoUpdateKey=\"false\" "
                      "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>") +
        "<ov:Content><ov:Resolver><ov:KnVolumeDataXmlResolver TableName=\"t_leave\" AutoUpdateKey=\"true\" "
        "AutoTrackField=\"true\" KnVolumeName=\"loomer\" FileName=\"qvd_leave\"/></ov:Resolver>"
        "<ov:Record><ov:Key NickName=\"id\"><ov:Value>${id}</ov:Value></ov:Key></ov:Record></ov:Content>"));
    EXPECT_TRUE(Has(saved, "<ov:KnVolumeLoomerDataXml TableName=\"orders\" KnVolumeName=\"loomer\" "
                           "FileName=\"qvd_orders\">"))
        << saved;
    // The source gives AutoUpdateKey but no AutoTrackField. The flag is written out as false, so
    // here an absent flag is made explicit.
    EXPECT_TRUE(Has(saved, "<ov:KnVolumeDataXmlResolver TableName=\"orders\" AutoUpdateKey=\"false\" "
                           "AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\">"))
        << saved;
    // Flags that were read as true stay true, unlike those of a table added in the designer, which
    // the next test checks.
    EXPECT_TRUE(Has(saved, "<ov:KnVolumeDataXmlResolver TableName=\"t_leave\" AutoUpdateKey=\"true\" "
                           "AutoTrackField=\"true\" KnVolumeName=\"loomer\" FileName=\"qvd_leave\">"))
        << saved;
}

TEST_F(WfProcessObject, AnAddedInfoTableAddedInTheDesignerGeneratesNoKeysAndTracksNoFields)
{
    // Nothing is loaded: the table is built in memory and put into the form, so the saved flags
    // are what a new table starts with.
    CWfProcessObject& object = *GetWfProcessObject();
    Attach(object);
    object.m_strKnVolumeName = L"loomer";
    DevicesForm::CTableProcAddedInfo table;
    table.m_Meta.m_strName = L"qvd_leave";
    // One association value gives the record a key to write.
    table.m_vecAssociationValues.emplace_back(CString(L"id"), false, true, CString(L"1"));
    GetDevicesForm()->m_vecAddedInfoTables = {table};
    const std::string saved = object.Save();
    // AutoUpdateKey follows the element name directly, so no TableName is written for a table that
    // has none.
    EXPECT_TRUE(Has(saved, "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"false\" AutoTrackField=\"false\" "
                           "KnVolumeName=\"loomer\" FileName=\"qvd_leave\">"))
        << saved;
}

TEST_F(WfProcessObject, MetadataOfAnotherKindIsWrittenBackAsRead)
{
    // The metadata element is one the designer has no form for, while the resolver is an ordinary
    // one, so the table can still be loaded.
    const std::string saved = Resave(
        Document(BusinessTable("<ov:FutureMetaData Kind=\"x\"><ov:Part>a</ov:Part></ov:FutureMetaData>",
                               "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>")));
    EXPECT_TRUE(Has(saved, "<ov:FutureMetaData Kind=\"x\"><ov:Part>a</ov:Part></ov:FutureMetaData>")) << saved;
    // The unknown element stands alone; no metadata element of the usual kind is written beside
    // it.
    EXPECT_FALSE(Has(saved, "SingleSchemaMetaData")) << saved;
}

TEST_F(WfProcessObject, AbsentAttributesOfTheMetadataElementStayAbsent)
{
    const std::string saved = Resave(Document(BusinessTable(
        "<ov:SingleSchemaMetaData TableName=\"orders\"><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" "
        "FileName=\"qvd_orders\"/></ov:Scheme></ov:SingleSchemaMetaData>",
        "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>")));
    // The bracket right after TableName shows that no second attribute was added to the element.
    EXPECT_TRUE(Has(saved, "<ov:SingleSchemaMetaData TableName=\"orders\">")) << saved;
    // The whole text is searched, so none of these names may turn up on any element, not just on
    // the metadata.
    for (const char* invented : {"JsonDataType", "DisableAutoDetailLink", "ColumnCount", "CommitDetail"})
        EXPECT_FALSE(Has(saved, invented)) << invented << "\n" << saved;
}

TEST_F(WfProcessObject, FieldsAddedAndOverriddenAreWrittenBack)
{
    const std::string resolver = "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>";
    // The same adjustments are placed once in the older element and once in the current one, where
    // they stand before the scheme. Both must be saved with the same parts.
    for (const std::string& metadata :
         {std::string("<ov:SingleKnXmlMetaData FileName=\"qvd_orders\">") + kAdjustments + "</ov:SingleKnXmlMetaData>",
          std::string("<ov:SingleSchemaMetaData>") + kAdjustments +
              "<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/></ov:Scheme>"
              "</ov:SingleSchemaMetaData>"}) {
        ResetWfProcessObject();
        ResetDevicesForm();
        const std::string saved = Resave(Document(BusinessTable(metadata, resolver)));
        for (const char* part : kAdjustmentsWritten)
            EXPECT_TRUE(Has(saved, part)) << part << "\n" << saved;
    }
}

} // namespace

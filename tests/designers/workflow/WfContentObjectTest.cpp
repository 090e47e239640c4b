// The task read-only content document object on what it writes back
// untouched: open content, the scheme's table name, attributes that were
// absent, and a title held in another form.

#include <gtest/gtest.h>

#include "designers/workflow/WfContentObject.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "tests/designers/workflow/WfTaskHost.h"

using namespace wftask_testing;

namespace {

// The tables are inserted unescaped, so callers pass complete ov:Table elements. The prefix is
// bound here and need not be declared again in them.
std::string Document(const std::string& tables)
{
    return "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">" + tables + "</ov:Orvex>";
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class WfContentObject : public TaskHostTest {
protected:
    // The base sets up first because the metadata below is stored in its host. The document object
    // and the form are shared beyond a single test, so both are emptied here as well as in
    // TearDown.
    void SetUp() override
    {
        TaskHostTest::SetUp();
        ResetWfContentObject();
        ResetDevicesForm();
        host.metadata[L"qvd_orders"] = ExampleMetadata("qvd_orders");
    }
    void TearDown() override
    {
        ResetWfContentObject();
        ResetDevicesForm();
        TaskHostTest::TearDown();
    }

    // Loads the text and saves it without an edit.
    std::string Resave(const std::string& text)
    {
        // Loads into the shared object, saves, then loads the result into a second object to show
        // that the written text can be read again. The text is taken before that second load, so
        // the second load cannot change what the caller examines. EXPECT is used because a fatal
        // assertion cannot stand in a function that returns a value.
        CWfContentObject& object = *GetWfContentObject();
        Attach(object, text);
        object.m_strKnVolumeName = L"loomer";
        EXPECT_TRUE(object.Load());
        const std::string saved = object.Save();
        CWfContentObject again;
        Attach(again, saved);
        EXPECT_TRUE(again.Load()) << saved;
        return saved;
    }
};

TEST_F(WfContentObject, MetadataOfAnotherKindIsWrittenBackAsRead)
{
    // The metadata element is a kind this test expects the object not to interpret. Its attribute
    // and its child must both come back, along with the attributes of the table around it.
    const std::string saved = Resave(Document("<ov:Table ListStyle=\"Table\" Action=\"Detail\">"
                                              "<ov:FutureMetaData Kind=\"x\"><ov:Part>a</ov:Part></ov:FutureMetaData>"
                                              "</ov:Table>"));
    EXPECT_TRUE(Has(saved, "<ov:Table ListStyle=\"Table\" Action=\"Detail\">")) << saved;
    EXPECT_TRUE(Has(saved, "<ov:FutureMetaData Kind=\"x\"><ov:Part>a</ov:Part></ov:FutureMetaData>")) << saved;
}

TEST_F(WfContentObject, AbsentAttributesStayAbsentAndTheSchemesTableNameStays)
{
    const std::string saved = Resave(Document(
        "<ov:Table ListStyle=\"Table\" Action=\"Detail\"><ov:SingleSchemaMetaData TableName=\"orders\">"
        "<ov:Scheme><ov:KnVolumeLoomerDataXml TableName=\"orders\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>"
        "</ov:Scheme></ov:SingleSchemaMetaData></ov:Table>"));
    // The closing bracket is part of the match: TableName has to be the last attribute of its tag,
    // so nothing may be added after it. The scheme's own TableName is followed by KnVolumeName and
    // cannot satisfy this check.
    EXPECT_TRUE(Has(saved, "TableName=\"orders\">")) << saved;
    EXPECT_TRUE(Has(saved, "<ov:KnVolumeLoomerDataXml TableName=\"orders\" KnVolumeName=\"loomer\" "
                           "FileName=\"qvd_orders\">"))
        << saved;
    // Neither attribute is in the loaded text, so finding one would mean the save had filled in a
    // default.
    for (const char* invented : {"JsonDataType", "CommitDetail"})
        EXPECT_FALSE(Has(saved, invented)) << invented << "\n" << saved;
}

TEST_F(WfContentObject, AConvertedTableKeepsItsTitleInEveryForm)
{
    struct TitleCase {
        const char* title;
        const char* written; // a part of it as written
    };
    // The first title is a single text, the second has one text per culture. For the second the
    // English text is checked, which would be lost if the save kept just the Chinese one.
    const TitleCase cases[] = {
        {"<ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>", "<ov:Content>订单</ov:Content>"},
        {"<ov:TableDesc><ov:Lang Culture=\"zh-CN\">订单</ov:Lang><ov:Lang Culture=\"en\">Orders</ov:Lang>"
         "</ov:TableDesc>",
         "<ov:Lang Culture=\"en\">Orders</ov:Lang>"},
    };
    for (const TitleCase& c : cases) {
        // SetUp runs once for the test and not once per case, so the loop does its own resets to
        // keep the previous title out of this load.
        ResetWfContentObject();
        ResetDevicesForm();
        const std::string saved = Resave(Document(std::string("<ov:Table ListStyle=\"None\" Action=\"Detail\">"
                                                              "<ov:SingleKnXmlMetaData FileName=\"qvd_orders\">") +
                                                  c.title + "</ov:SingleKnXmlMetaData></ov:Table>"));
        // The input uses SingleKnXmlMetaData, so this shows that the table really was converted
        // and the title did not survive merely because the element was copied through.
        EXPECT_TRUE(Has(saved, "<ov:SingleSchemaMetaData")) << saved;
        EXPECT_TRUE(Has(saved, c.written)) << c.title << "\n" << saved;
    }
}

TEST_F(WfContentObject, FieldsAddedAndOverriddenAreWrittenBackInEveryForm)
{
    for (const char* kind : {"SingleKnXmlMetaData FileName=\"qvd_orders\"", "SingleSchemaMetaData"}) {
        ResetWfContentObject();
        ResetDevicesForm();
        // Cuts the element name off its attributes for the closing tag. The first kind gives
        // SingleKnXmlMetaData; the second has no space, so find returns npos and substr keeps the
        // whole string.
        const std::string name = std::string(kind).substr(0, std::string(kind).find(' '));
        // The older form names its file in an attribute of its own, while the current one needs a
        // scheme for it. Both thus refer to qvd_orders and must write the same adjustments.
        const std::string scheme = name == "SingleSchemaMetaData"
                                       ? "<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" "
                                         "FileName=\"qvd_orders\"/></ov:Scheme>"
                                       : "";
        const std::string saved =
            Resave(Document(std::string("<ov:Table ListStyle=\"Table\" Action=\"Detail\"><ov:") + kind + ">" +
                            kAdjustments + scheme + "</ov:" + name + "></ov:Table>"));
        for (const char* part : kAdjustmentsWritten)
            EXPECT_TRUE(Has(saved, part)) << kind << ": " << part << "\n" << saved;
    }
}

} // namespace

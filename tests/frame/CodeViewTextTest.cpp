// What the code views decode of a stored document, against the readers.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/CodeViewText.h"
#include "schema/XmlConformance.h"
#include "tests/EncodedText.h"

namespace {

std::string Document(const std::string& text)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\">"
           "<ov:Table TableName=\"t\"><ov:TableDesc><ov:Content>" +
           text + "</ov:Content></ov:TableDesc></ov:Table></ov:Orvex>";
}

std::string Conformed(const std::string& text)
{
    loomer::schema::ConformedText out;
    EXPECT_TRUE(loomer::schema::ConformDocument(text, out)) << out.error;
    return out.text;
}

} // namespace

// A document in another encoding, decoded for the box, is a UTF-8 text
// whose declaration says so and which the readers read as they read the
// stored one; a text in UTF-8 is shown as it is.
TEST(CodeViewText, DecodedTextReadsAsTheStoredOne)
{
    const std::string text = Document("销售订单");
    const std::vector<std::pair<const char*, std::string>> encoded = {
        {"UTF-16 with its byte-order mark", Encoded(text, "UTF-16LE", "\xFF\xFE")},
        {"UTF-16 big-endian", Encoded(text, "UTF-16BE", "\xFE\xFF")},
        {"GB18030", Encoded(text, "GB18030")},
        {"ISO-8859-1", Encoded(Document("café"), "ISO-8859-1")},
    };
    for (const auto& [name, stored] : encoded) {
        SCOPED_TRACE(name);
        std::string decoded;
        ASSERT_TRUE(DecodeStoredDocument(stored, decoded));
        EXPECT_EQ(0u, decoded.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << decoded;
        EXPECT_EQ(Conformed(stored), Conformed(decoded));
    }
    std::string untouched = "kept";
    EXPECT_FALSE(DecodeStoredDocument(text, untouched));
    EXPECT_FALSE(DecodeStoredDocument("\xEF\xBB\xBF" + text, untouched));
    EXPECT_EQ("kept", untouched);
}

// A 16-bit text without mark or declaration is found by its NUL bytes: it
// is shown as its text, not as 8-bit text with a NUL between letters.
TEST(CodeViewText, SixteenBitTextWithoutMarkIsFoundByItsNulBytes)
{
    const std::string text = Document("销售订单");
    const std::string withoutDeclaration = text.substr(text.find('\n') + 1);
    for (const char* form : {"UTF-16LE", "UTF-16BE"}) {
        SCOPED_TRACE(form);
        const std::string declaration = std::string("<?xml version=\"1.0\" encoding=\"") + form + "\"?>\n";
        const std::string stored = Encoded(text, form).substr(2 * declaration.size());
        std::string decoded;
        bool lossy = true;
        ASSERT_TRUE(DecodeStoredDocument(stored, decoded, &lossy));
        EXPECT_FALSE(lossy);
        EXPECT_EQ(withoutDeclaration, decoded);
    }
}

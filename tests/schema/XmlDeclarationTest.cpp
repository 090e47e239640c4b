// The declaration reader shared by the readers and the code views.

#include <gtest/gtest.h>

#include <string>

#include "schema/XmlDeclaration.h"

// The encoding name is taken from the declaration that opens the text only.
TEST(XmlDeclaration, FindsTheEncodingNameOfTheOpeningDeclarationOnly)
{
    struct Case {
        const char* text;
        const char* name; // nullptr when none is found
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"GB18030\"?><a/>", "GB18030"},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding = 'utf-16' ?><a/>", "utf-16"},
        {"<?xml\nencoding=\"\"?><a/>", ""},
        {"<?xml version=\"1.0\"?><a encoding=\"GB18030\"/>", nullptr},
        {" <?xml version=\"1.0\" encoding=\"GB18030\"?><a/>", nullptr},
        {"<?xml-stylesheet encoding=\"GB18030\"?><a/>", nullptr},
        {"<?xml version=\"1.0\" encoding=GB18030?><a/>", nullptr},
        {"<?xml version=\"1.0\" encoding=\"GB18030?><a/>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        size_t at = 0;
        size_t length = 0;
        const bool found = loomer::schema::DeclaredEncodingAt(text, at, length);
        EXPECT_EQ(c.name != nullptr, found);
        if (found && c.name)
            EXPECT_EQ(c.name, text.substr(at, length));
    }
}

// The check every designer's save runs before the host sees the text: a
// text our own reader refuses is never handed over, and the user is told
// where and why; a text that reads is handed over as it is.

#include <gtest/gtest.h>

#include <string>

#include "designers/common/SavedTextReads.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/ui/MessageBox.h"

using platform::testing::MessageBoxHook;

TEST(SavedTextReads, OnlyATextThatReadsReachesTheHost)
{
    const std::string table = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                              "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\">\n"
                              "<ov:FilterSql NeedParse=\"false\">paid = 1</ov:FilterSql>\n"
                              "</ov:KnVolumeDataXmlCodeTable>\n"
                              "<ov:AuditNote href=\"#gone\"/>\n"
                              "</ov:Orvex>";
    const struct {
        const char* name;
        std::string text;
        int result; // of the save
    } cases[] = {
        {"reads", table.substr(0, table.find("<ov:AuditNote")) + "</ov:Orvex>", 1},
        {"a reference to no element", table, -1},
        {"a text cut off", table.substr(0, table.find("<ov:FilterSql")), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxHook boxes;
        if (c.result < 0)
            boxes.Answer(IDOK);
        int calls = 0;
        const int result = SaveThroughHost(nullptr, true, c.text, ReadsBackAs(SavedKind::CodeTable), [&](CString&) {
            ++calls;
            return 1;
        });
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.result > 0 ? 1 : 0, calls);
        EXPECT_EQ(c.result > 0 ? 0 : 1, boxes.Count());
        if (c.result > 0 || boxes.Count() != 1)
            continue;
        const std::wstring text(boxes.Last().text.GetString());
        EXPECT_EQ(0u, text.find(L"文档未保存：写出的文档中，元素<")) << boxes.Last().text.ToUtf8();
        EXPECT_NE(std::wstring::npos, text.find(L"所做的修改仍保留在设计器中。")) << boxes.Last().text.ToUtf8();
        EXPECT_EQ(static_cast<unsigned>(MB_ICONERROR), boxes.Last().Icon());
    }
}

// The one box a code table's save of `text` shows when our reader refuses
// what it would write; the host is never reached.
static CString RefusedSaveBox(const std::string& text)
{
    MessageBoxHook boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(-1, SaveThroughHost(nullptr, true, text, ReadsBackAs(SavedKind::CodeTable), [](CString&) { return 1; }));
    EXPECT_EQ(1, boxes.Count());
    return boxes.Count() ? boxes.Last().text : CString();
}

// A character XML cannot hold (a control character a host delivered, as it
// is or by a character reference) is told in the designer's language with
// the element that holds it, in its text or an attribute.
TEST(SavedTextReads, ACharacterXmlCannotHoldIsToldWithItsElement)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                             "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\"";
    const struct {
        const char* name;
        std::string text;
        const wchar_t* message;
    } cases[] = {
        {"in a text, by reference",
         head + ">\n<ov:FilterSql NeedParse=\"false\">paid&#x1; = 1</ov:FilterSql>\n</ov:KnVolumeDataXmlCodeTable>\n"
                "</ov:Orvex>",
         L"文档未保存：元素<ov:FilterSql>中含有XML文档不能容纳的字符（U+0001），写出的文档不能被重新读取。\n"
         L"所做的修改仍保留在设计器中。"},
        {"in an attribute, as it is", head + " Description=\"a\vb\">\n</ov:KnVolumeDataXmlCodeTable>\n</ov:Orvex>",
         L"文档未保存：元素<ov:KnVolumeDataXmlCodeTable>中含有XML文档不能容纳的字符（U+000B），写出的文档不能被重新"
         L"读取。\n所做的修改仍保留在设计器中。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CString(c.message), RefusedSaveBox(c.text));
    }
}

// What the reader refused is told in the designer's language by the element
// that holds it and what that is, not by a line of a text the user never
// sees.
TEST(SavedTextReads, ARefusalIsToldByItsElement)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                             "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\">\n";
    const std::string filter = "<ov:FilterSql NeedParse=\"false\">paid = 1</ov:FilterSql>\n";
    const std::string tail = "</ov:KnVolumeDataXmlCodeTable>\n</ov:Orvex>";
    const struct {
        const char* name;
        std::string text;
        const wchar_t* what;
    } cases[] = {
        {"a reference to no element",
         head + filter + "</ov:KnVolumeDataXmlCodeTable>\n<ov:AuditNote href=\"#gone\"/>\n</ov:Orvex>",
         L"元素<ov:AuditNote>引用的“#gone”在文档中没有对应的元素"},
        {"an attribute's value", head + "<ov:FilterSql NeedParse=\"maybe\">paid = 1</ov:FilterSql>\n" + tail,
         L"元素<ov:FilterSql>的属性NeedParse的值“maybe”不是它能取的值"},
        {"an id twice",
         head + "<ov:FilterSql id=\"a\" NeedParse=\"false\">paid = 1</ov:FilterSql>\n<ov:CacheDependency id=\"a\"/>\n" +
             tail,
         L"元素<ov:CacheDependency>的标识（id）也是另一个元素的标识"},
        {"an element out of place", head + filter + "<ov:Bogus/>\n" + tail,
         L"元素<ov:KnVolumeDataXmlCodeTable>在此处不能含有元素<ov:Bogus>"},
        {"a text cut off", head, L"元素<KnVolumeDataXmlCodeTable>没有结束"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CString(L"文档未保存：写出的文档中，") + c.what +
                      L"，文档不能被重新读取。\n所做的修改仍保留在设计器中。",
                  RefusedSaveBox(c.text));
    }
}

// A code view's save that does not read is told in the designer's language,
// and says that the edits are only in the view, which 取消 drops.
TEST(SavedTextReads, ACodeViewsRefusalSaysTheEditsAreOnlyInTheView)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                             "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\"/>\n"
                             "</ov:Orvex>x";
    MessageBoxHook boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(-1, SaveThroughHost(
                      nullptr, true, text, ReadsBackAs(SavedKind::CodeTable), [](CString&) { return 1; },
                      EditsKeptIn::CodeView));
    ASSERT_EQ(1, boxes.Count());
    EXPECT_EQ(
        CString(
            L"文档未保存：写出的文档不能被重新读取（第4行：文本不是格式正确的XML：根元素之外还有文本，或没有根元素）"
            L"。\n所做的修改只保留在此视图中，按“取消”将丢失这些修改。"),
        boxes.Last().text);
}
